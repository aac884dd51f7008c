#include "archive_manager/operations/archiveoperations.h"

#include "archive_manager/operations/operationsteps.h"
#include "archive_manager/operations/operationwindow.h"
#include "archive_manager/operations/shoparchive.h"
#include "common/routines.h"
#include "platform/db/archivelock.h"
#include "platform/db/dbfile.h"

using namespace OperationSteps;

namespace {

// Checks the archive and compacts it in place, through its own connection under SQLite's
// locks: a shop program that keeps it open, or reaches it through a link, reads the compacted
// archive and loses no commit; the file, its links and its journal mode stay. The archive is
// held from the check to the end, so no other operation runs on it meanwhile.
bool repairAndCompact(OperationWindow &window, const QString &path, DbError *error)
{
    showStatus(window, QStringLiteral("Riparazione dell'archivio principale in corso..."));
    ArchiveLock lock;
    if (!lock.acquire(path, ShopArchive::password(), error) || !lock.archive().checkIntegrity(error)
        || !DbFile::passStep(DbFile::Step::ArchiveRead, lock.path(), error))
        return false;
    showStatus(window, QStringLiteral("Compattazione dell'archivio principale in corso."));
    if (!lock.compact(error))
        return false;
    showStatus(window, QStringLiteral("Eliminazione..."));
    showStatus(window, QStringLiteral("Renaming..."));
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
