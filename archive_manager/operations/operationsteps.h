#pragma once

#include "platform/db/dberror.h"

#include <QString>

#include <optional>

class Database;

namespace Dossaro {

class OperationWindow;

// The steps that the four archive operations share.
namespace OperationSteps {

// The operations' file dialog: an Open dialog on the program folder for an archive, where
// the folder must exist and the file need not; an initial file in a missing folder is
// proposed by its name alone. Nothing when the user cancels.
std::optional<QString> chooseArchiveFile(const QString &title, const QString &initialFile);

// The two files of the operations that copy from one into the other, each written into its
// label as soon as chosen. Nothing when the user cancels either dialog.
struct ChosenFiles
{
    QString origin;
    QString destination;
};
std::optional<ChosenFiles> chooseOriginAndDestination(OperationWindow &window, const QString &originFile,
                                                      const QString &destinationFile);

// The one file that the empty and the repair work on, shown as origin and destination; a
// file that does not exist is reported and asked for again. Nothing when the user cancels.
std::optional<QString> chooseArchiveInPlace(OperationWindow &window);

// A file exists for the checks when it is a file, not a folder.
bool archiveFileExists(const QString &path);

// Writes the status line and lets it repaint before the step it announces.
void showStatus(OperationWindow &window, const QString &text);

// The access gate and the confirmation (message 15 with the operation's title); true when
// the operation may go on.
bool accessAndConfirm(OperationWindow &window, const QString &title);

// A cancelled dialog: the pointer back to normal, the mode kept.
void endCancelled(OperationWindow &window);

// The normal end after the closing messages: mode 0, boxes disabled, normal pointer.
void endNormally(OperationWindow &window);

// A failure that stopped an operation, shown with the engine's own text; the mode stays.
void reportFailure(OperationWindow &window, const DbError &error);

// The same for the empty and the repair, which work on the archive in place: when another
// program holds it (3356), the user is told to close the shop program first.
void reportFailureInPlace(OperationWindow &window, const DbError &error);

// DELETE of the rows of one document type in the lines or deposits table. The type compares
// ignoring case, as the shop programs' engine compares text.
bool deleteDocumentRows(Database &database, const QString &table, const QString &documentType,
                        DbError *error);

// Removes a work file that the operation itself created, with its journal files, unless
// released.
class WorkFile
{
public:
    explicit WorkFile(QString path) : m_path(std::move(path)) {}
    ~WorkFile();
    WorkFile(const WorkFile &) = delete;
    WorkFile &operator=(const WorkFile &) = delete;

    void release() { m_path.clear(); }

private:
    QString m_path;
};

} // namespace OperationSteps

} // namespace Dossaro
