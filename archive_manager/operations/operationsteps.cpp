/*
 * Shared steps of the operations. They choose files through the platform file chooser and check
 * that an archive file exists. Status updates let the window repaint. The access gate is followed
 * by a Yes/No confirmation. They end an operation as cancelled or as done, report database
 * failures and delete one document type's rows from a table. An operation calls them in this
 * order: choose files, accessAndConfirm, do its work, then endNormally or a report. WorkFile
 * removes its file when destroyed unless its path is empty.
 */
#include "archive_manager/operations/operationsteps.h"

#include "archive_manager/operations/operationwindow.h"
#include "common/app.h"
#include "common/routines.h"
#include "platform/db/database.h"
#include "platform/db/dbfile.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/uiservices.h"

#include <QDir>
#include <QFileInfo>

namespace Dossaro {

namespace OperationSteps {

namespace {

// The file name the dialog starts with, in the program folder. The dialog cannot show a
// folder that is missing: given a path into one it shows it cut and answers with a path under
// the program folder that the user never typed. Such a file is proposed by its name alone.
QString proposedFile(const QString &initialFile)
{
    // A relative name is resolved against the program folder. For example, "Backup/x.mdb" with no
    // Backup folder there is proposed as "x.mdb".
    const QFileInfo file(QDir(App::path()), initialFile);
    return file.dir().exists() ? initialFile : file.fileName();
}

} // namespace

std::optional<QString> chooseArchiveFile(const QString &title, const QString &initialFile)
{
    FileChooserRequest request;
    request.mode = FileChooserRequest::Mode::Open;
    request.title = title;
    request.filter = QStringLiteral("Archivio (*.mdb)|*.mdb");
    request.defaultExtension = QStringLiteral("mdb");
    request.fileName = proposedFile(initialFile);
    request.initialFolder = App::path();
    // A missing file can be chosen, so a new destination name can be typed; archiveFileExists
    // checks the origin afterwards.
    request.fileMustExist = false;
    return UiServices::fileChooser().choose(request);
}

std::optional<ChosenFiles> chooseOriginAndDestination(OperationWindow &window, const QString &originFile,
                                                      const QString &destinationFile)
{
    const std::optional<QString> origin = chooseArchiveFile(QStringLiteral("Selezione del file di origine"), originFile);
    if (!origin)
        return std::nullopt;
    // The origin label is set before the destination is asked for, so cancelling then leaves the
    // chosen origin on show.
    window.setOriginText(*origin);
    const std::optional<QString> destination =
        chooseArchiveFile(QStringLiteral("Selezione del file di destinazione"), destinationFile);
    if (!destination)
        return std::nullopt;
    window.setDestinationText(*destination);
    return ChosenFiles{*origin, *destination};
}

std::optional<QString> chooseArchiveInPlace(OperationWindow &window)
{
    // Loops until an existing file is chosen or the dialog is cancelled; each missing file shows
    // message 41 and reopens the dialog.
    for (;;) {
        const std::optional<QString> chosen =
            chooseArchiveFile(QStringLiteral("Selezione del file di origine"), window.ArchivePath());
        if (!chosen)
            return std::nullopt;
        window.setOriginText(*chosen);
        // Both labels show the same file, since the operation reads and writes it in place.
        window.setDestinationText(*chosen);
        showStatus(window, QStringLiteral("Controllo esistenza archivio in corso..."));
        if (archiveFileExists(*chosen))
            return chosen;
        Common::ShowMessage(41, {QStringLiteral("Errore DataBase")});
    }
}

bool archiveFileExists(const QString &path)
{
    // An empty path is refused first; isFile() is false for a folder and for a missing path.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void showStatus(OperationWindow &window, const QString &text)
{
    window.setStatusText(text);
    // Yielding after each status lets the label repaint while long work runs on the same thread.
    window.yieldToWindowSystem();
}

bool accessAndConfirm(OperationWindow &window, const QString &title)
{
    // A failed gate returns false without asking for confirmation.
    if (!window.CheckAccessPassword())
        return false;
    // Only a Yes answer continues; any other answer counts as a refusal.
    return Common::ShowMessage(15, {title}) == MessageAnswer::Yes;
}

void endCancelled(OperationWindow &window)
{
    // The mode stays selected, so the user can start the operation again.
    window.setBusyPointer(false);
}

void endNormally(OperationWindow &window)
{
    // Order: the mode is cleared, the boxes are disabled, the form takes its no-mode look, then
    // the pointer is restored.
    window.setSelectedOperation(Operation::None);
    window.DisableArchiveBoxes();
    window.SetFormState(Operation::None);
    window.setBusyPointer(false);
}

void reportFailure(OperationWindow &window, const DbError &error)
{
    window.setBusyPointer(false);
    // The error's number goes into the title and its text into the body.
    UiServices::messageBox().show(QStringLiteral("Si è verificato un errore non previsto:\r\n\r\n") + error.text,
                                  MessageStyle::Critical,
                                  QStringLiteral("Errore non previsto n. %1").arg(error.number));
}

void reportFailureInPlace(OperationWindow &window, const DbError &error)
{
    // Only an archive held by another program gets the message asking to close it; any other error
    // gets the generic report.
    if (error.number != DbErrorNumber::HeldByAnotherProgram)
        return reportFailure(window, error);
    window.setBusyPointer(false);
    UiServices::messageBox().show(QStringLiteral("E' necessario chiudere prima Vestalia 2 !"),
                                  MessageStyle::Critical, QStringLiteral("Procedura Interrotta!"));
}

bool deleteDocumentRows(Database &database, const QString &table, const QString &documentType,
                        DbError *error)
{
    // The document type is bound as a parameter and compared case-insensitively against the "Tipo
    // Documento" column, whose name holds a space.
    return database.execute(QLatin1String("DELETE FROM ") + Database::quoteName(table)
                                + QLatin1String(" WHERE \"Tipo Documento\" = ? COLLATE NOCASE"),
                            {documentType}, error);
}

WorkFile::~WorkFile()
{
    // An empty path means there is nothing to remove.
    if (!m_path.isEmpty())
        DbFile::removeLeftover(m_path);
}

} // namespace OperationSteps

} // namespace Dossaro
