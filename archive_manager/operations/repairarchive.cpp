#include "archive_manager/operations/archiveoperations.h"

#include "archive_manager/operations/archivesalvage.h"
#include "archive_manager/operations/operationsteps.h"
#include "archive_manager/operations/operationwindow.h"
#include "archive_manager/operations/shoparchive.h"
#include "common/routines.h"
#include "platform/db/archivelock.h"
#include "platform/db/dbfile.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/uiservices.h"

#include <QFileInfo>

#include <optional>

namespace Dossaro {

using namespace OperationSteps;

namespace {

// Checks the archive and compacts it in place, through its own connection under SQLite's
// locks: a shop program that keeps it open, or reaches it through a link, reads the compacted
// archive and loses no commit; the file, its links and its journal mode stay. An archive that
// fails the check is salvaged instead (salvage receives what came back). The archive is held
// from the check to the end, so no other operation runs on it meanwhile.
bool repairAndCompact(OperationWindow &window, const QString &path, std::optional<ArchiveSalvage::Outcome> *salvage,
                      DbError *error)
{
    showStatus(window, QStringLiteral("Riparazione dell'archivio principale in corso..."));
    ArchiveLock lock;
    DbError damage;
    if (!lock.acquire(path, ShopArchive::password(), error))
        return false;
    // A salvage that was stopped leaves work files of its own.
    DbFile::removeLeftovers(QFileInfo(lock.path()).absolutePath(), {ShopArchive::workFilePattern()});
    const bool sound = lock.archive().checkIntegrity(&damage);
    if (!sound && damage.number != DbErrorNumber::CorruptDatabase)
        return dbFail(error, damage);
    if (sound && !DbFile::passStep(DbFile::Step::ArchiveRead, lock.path(), error))
        return false;
    showStatus(window, QStringLiteral("Compattazione dell'archivio principale in corso."));
    if (!sound)
        salvage->emplace();
    if (sound ? !lock.compact(error) : !ArchiveSalvage::salvage(lock, &**salvage, error))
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
    std::optional<ArchiveSalvage::Outcome> salvage;
    if (!repairAndCompact(window, path, &salvage, &error)) {
        reportFailureInPlace(window, error);
        return;
    }
    showStatus(window, QStringLiteral("Operazione terminata con successo!"));
    if (!salvage)
        Common::ShowMessage(54, {QStringLiteral("Procedura Riparazione")});
    else
        UiServices::messageBox().show(ArchiveSalvage::report(*salvage),
                                      salvage->isWhole() ? MessageStyle::Information : MessageStyle::Exclamation,
                                      QStringLiteral("Procedura Riparazione"));
    endNormally(window);
}

} // namespace Dossaro
