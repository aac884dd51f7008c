#include "archive_manager/operations/archiveoperations.h"

#include "archive_manager/archivecatalog.h"
#include "archive_manager/operations/operationsteps.h"
#include "archive_manager/operations/operationwindow.h"
#include "archive_manager/operations/shoparchive.h"
#include "common/routines.h"
#include "platform/db/archivelock.h"
#include "platform/db/dbfile.h"

#include <QDate>
#include <QFileInfo>

namespace Dossaro {

using namespace OperationSteps;

namespace {

const QString operationTitle = QStringLiteral("Procedura Backup");

int documentArchiveCount()
{
    int count = 0;
    for (const ArchiveBox &archive : ArchiveCatalog::archives())
        count += archive.isDocumentArchive() ? 1 : 0;
    return count;
}

// A table that is already gone needs no dropping.
bool dropTable(Database &copy, const QString &table, DbError *error)
{
    DbError dropError;
    if (copy.execute(QLatin1String("DROP TABLE ") + Database::quoteName(table), &dropError)
        || dropError.number == DbErrorNumber::TableDoesNotExist)
        return true;
    return dbFail(error, dropError);
}

// Drops from the copy the fixed tables and every unticked archive with its document rows,
// and the lines and deposits tables when no document archive is left; all or nothing.
bool leaveOutUntickedArchives(OperationWindow &window, Database &copy, DbError *error)
{
    DbTransaction transaction(copy);
    if (!transaction.begin(error))
        return false;
    for (const QString &table : ShopArchive::fixedTables()) {
        showStatus(window, QLatin1String("Eliminazione della tabella ") + table + QLatin1String(" in corso..."));
        if (!dropTable(copy, table, error))
            return false;
    }
    int removedDocumentArchives = 0;
    for (const OperationWindow::ArchiveBox &box : window.archiveBoxes()) {
        if (box.ticked)
            continue;
        showStatus(window, QLatin1String("Eliminazione della tabella ") + box.table + QLatin1String(" in corso..."));
        if (!dropTable(copy, box.table, error))
            return false;
        showStatus(window, QStringLiteral("Svuotamento della tabella Dettagli in corso..."));
        const QString documentType = ShopArchive::documentType(box.table);
        if (documentType.isEmpty())
            continue;
        if (!deleteDocumentRows(copy, ArchiveCatalog::linesTable(), documentType, error))
            return false;
        ++removedDocumentArchives;
        if (!deleteDocumentRows(copy, ArchiveCatalog::depositsTable(), documentType, error))
            return false;
    }
    if (removedDocumentArchives == documentArchiveCount()
        && (!dropTable(copy, ArchiveCatalog::linesTable(), error)
            || !dropTable(copy, ArchiveCatalog::depositsTable(), error)))
        return false;
    return transaction.commit(error);
}

// Engine steps between two nudges of the disk: a few megabytes of copied pages.
constexpr int writebackSteps = 200000;

// A compacted copy of the archive in the work file, in incremental vacuum mode: the pages of
// the tables dropped from it can then be given back without compacting the whole copy again.
// The disk writes the copy while it is being made, rather than all at its flush.
bool copyArchive(const QString &origin, const QString &workPath, DbError *error)
{
    Database source;
    if (!ShopArchive::open(source, origin, Database::ReadOnly, error)
        // Taken by the next compaction only; the archive itself keeps its mode.
        || !source.query(QStringLiteral("PRAGMA auto_vacuum = INCREMENTAL"), {}, nullptr, error))
        return false;
    source.setProgressHandler(writebackSteps, [workPath] { DbFile::startWriteback(workPath); });
    return source.compactInto(workPath, error);
}

// Leaves out of the copy in the work file what the user did not tick, checks it and gives
// back the pages it no longer uses.
bool reduceCopy(OperationWindow &window, const QString &workPath, DbError *error)
{
    Database copy;
    // A work file: were the machine to stop, it would be made again from the start.
    if (!ShopArchive::open(copy, workPath, Database::ReadWrite, error)
        || !copy.query(QStringLiteral("PRAGMA journal_mode = OFF"), {}, nullptr, error)
        || !copy.execute(QStringLiteral("PRAGMA synchronous = OFF"), error)
        || !leaveOutUntickedArchives(window, copy, error))
        return false;
    showStatus(window, QStringLiteral("Riparazione in corso..."));
    if (!copy.checkIntegrity(error, Database::Check::Quick))
        return false;
    showStatus(window, QStringLiteral("Compattazione in corso."));
    return copy.execute(QStringLiteral("PRAGMA incremental_vacuum"), error);
}

// The backup is built and compacted in a work file beside the destination, under a name of
// its own run and held while in use, with the archive's permissions from its first byte; only
// then the very file written takes the destination's name, which it never takes from an
// existing file. The archive is only read, in one snapshot that holds every change committed
// to it.
bool writeBackup(OperationWindow &window, const QString &origin, const QString &destination,
                 DbError *error)
{
    const QString folder = QFileInfo(destination).absolutePath();
    showStatus(window, QStringLiteral("Copia del file sorgente in quello di destinazione in corso..."));
    DbFile::removeLeftovers(folder, {ShopArchive::workFilePattern()});
    DbFile::HeldFile work;
    if (!ArchiveLock::settle(origin, error)
        || !work.create(ShopArchive::workFileName(folder), origin, error))
        return false;
    WorkFile workFile(work.path());
    if (!copyArchive(origin, work.path(), error))
        return false;
    // The copy holds the archive's records as they were read: a damaged one is the archive's
    // damage, not the work file's.
    if (!reduceCopy(window, work.path(), error))
        return dbFail(error, ShopArchive::namingDamagedOrigin(*error, origin));
    showStatus(window, QLatin1String("Renaming di ") + destination);
    if (!DbFile::finishWorkFile(work.path(), origin, error) || !DbFile::installHeldFile(work, destination, error))
        return false;
    workFile.release();
    return true;
}

} // namespace

void BackupArchives(OperationWindow &window)
{
    QString origin;
    QString destination;
    for (;;) {
        showStatus(window, QStringLiteral("Selezione del file di destinazione in corso..."));
        const std::optional<ChosenFiles> chosen = chooseOriginAndDestination(
            window, window.ArchivePath(), ShopArchive::backupFileName(QDate::currentDate()));
        if (!chosen)
            return endCancelled(window);
        origin = chosen->origin;
        destination = chosen->destination;

        showStatus(window, QStringLiteral("Controllo esistenza origine in corso..."));
        if (!archiveFileExists(origin)) {
            Common::ShowMessage(41, {QStringLiteral("Errore in Origine")});
            continue;
        }
        showStatus(window, QStringLiteral("Controllo esistenza destinazione in corso..."));
        if (QFileInfo::exists(destination)) {
            Common::ShowMessage(42);
            continue;
        }
        break;
    }
    if (!accessAndConfirm(window, operationTitle))
        return;

    window.setBusyPointer(true);
    DbError error;
    if (!writeBackup(window, origin, destination, &error)) {
        window.setBusyPointer(false);
        // The destination may have appeared while the backup was being written.
        if (error.number == DbErrorNumber::FileAlreadyExists)
            Common::ShowMessage(42);
        else
            reportFailure(window, error);
        return;
    }
    showStatus(window, QLatin1String("Procedura di riparazione e compattazione dell'archivio ")
                           + QFileInfo(destination).fileName() + QLatin1String(" eseguita con successo!"));
    Common::ShowMessage(54, {operationTitle});
    showStatus(window, QStringLiteral("Operazione terminata con successo!"));
    endNormally(window);
}

} // namespace Dossaro
