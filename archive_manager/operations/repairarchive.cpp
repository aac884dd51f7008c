#include "archive_manager/operations/archiveoperations.h"

#include "archive_manager/operations/operationsteps.h"
#include "archive_manager/operations/operationwindow.h"
#include "archive_manager/operations/shoparchive.h"
#include "common/routines.h"
#include "platform/db/archivelock.h"
#include "platform/db/dbfile.h"

#include <QDir>
#include <QFileInfo>

using namespace OperationSteps;

namespace {

// Checks the archive and compacts it into a work file beside it, which replaces the archive
// in one step once complete: the archive's name holds the old archive or the new one at
// every instant. The archive is held from the check to the replacement, so no other
// program's change falls between the two.
bool repairAndCompact(OperationWindow &window, const QString &path, DbError *error)
{
    const QDir folder(QFileInfo(path).absolutePath());
    const QString compacted = folder.filePath(ShopArchive::compactionFileName());
    const QString kept = folder.filePath(ShopArchive::keptArchiveFileName());

    showStatus(window, QStringLiteral("Riparazione dell'archivio principale in corso..."));
    ArchiveLock lock;
    Database archive;
    if (!DbFile::refuseWorkName(path, {compacted, kept}, error) || !lock.acquire(path, error)
        || !ShopArchive::open(archive, path, Database::ReadOnly, error) || !archive.checkIntegrity(error))
        return false;
    showStatus(window, QStringLiteral("Compattazione dell'archivio principale in corso."));
    if (!DbFile::createWorkFile(compacted, path, error))
        return false;
    WorkFile compactedFile(compacted);
    if (!archive.compactInto(compacted, error))
        return false;
    archive.close();

    showStatus(window, QStringLiteral("Eliminazione..."));
    if (!DbFile::removeLeftover(kept, error))
        return false;
    showStatus(window, QStringLiteral("Renaming..."));
    if (!lock.replaceWith(compacted, kept, error))
        return false;
    compactedFile.release();
    // The old archive was kept only until the new one was safely in its place.
    DbFile::removeLeftover(kept);
    DbFile::syncFolder(kept);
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
