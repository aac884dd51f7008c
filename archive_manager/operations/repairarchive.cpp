#include "archive_manager/operations/archiveoperations.h"

#include "archive_manager/operations/operationsteps.h"
#include "archive_manager/operations/operationwindow.h"
#include "archive_manager/operations/shoparchive.h"
#include "common/routines.h"
#include "platform/db/dbfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace OperationSteps;

namespace {

// Checks the archive and compacts it into a new file beside it, which takes the archive's
// name only once complete; the old archive keeps another name until then and comes back if
// the new one cannot take its place.
bool repairAndCompact(OperationWindow &window, const QString &path, DbError *error)
{
    const QDir folder(QFileInfo(path).absolutePath());
    const QString compacted = folder.filePath(ShopArchive::compactionFileName());
    const QString kept = folder.filePath(ShopArchive::keptArchiveFileName());

    showStatus(window, QStringLiteral("Riparazione dell'archivio principale in corso..."));
    Database archive;
    if (!ShopArchive::open(archive, path, Database::ReadOnly, error))
        return false;
    // Holding the write lock until the new file is in place keeps other programs from
    // writing changes into the file that is about to be replaced.
    Database writeLock;
    if (!writeLock.open(path, Database::ReadWrite, error)
        || !writeLock.execute(QStringLiteral("BEGIN IMMEDIATE"), error)
        || !archive.checkIntegrity(error))
        return false;
    showStatus(window, QStringLiteral("Compattazione dell'archivio principale in corso."));
    if (!archive.compactInto(compacted, error))
        return false;
    WorkFile compactedFile(compacted);
    archive.close();
    // The shop programs and their users keep the access they had to the archive.
    if (!QFile::setPermissions(compacted, QFile::permissions(path)))
        return dbFail(error, DbErrorNumber::FileAccessError, compacted);

    showStatus(window, QStringLiteral("Eliminazione..."));
    if (!DbFile::renameWithoutReplacing(path, kept, error))
        return false;
    showStatus(window, QStringLiteral("Renaming..."));
    if (!DbFile::renameWithoutReplacing(compacted, path, error)) {
        // The old archive goes back under its name; when even that fails, it stays whole
        // under the kept name, and the user must learn where it is.
        if (!DbFile::renameWithoutReplacing(kept, path) && error)
            error->text += QStringLiteral("\r\nL'archivio originale si trova in ")
                           + QDir::toNativeSeparators(kept) + u'.';
        return false;
    }
    compactedFile.release();
    writeLock.close();
    QFile::remove(kept);
    return true;
}

} // namespace

void RepairArchive(OperationWindow &window)
{
    const std::optional<QString> chosen = chooseArchiveInPlace(window);
    if (!chosen)
        return endCancelled(window);
    const QString path = *chosen;
    if (!accessAndConfirm(window, QStringLiteral("Riparazione")))
        return;

    DbError error;
    if (!repairAndCompact(window, path, &error)) {
        reportFailureInPlace(window, error);
        return;
    }
    showStatus(window, QStringLiteral("Operazione terminata con successo!"));
    Common::ShowMessage(54, {QStringLiteral("Procedura Riparazione")});
    endNormally(window);
}
