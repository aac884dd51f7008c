/*
 * Restores the ticked archives from an origin archive file into a destination archive file.
 * RestoreArchives asks for both files until they exist and differ, then passes the access gate and
 * the confirmation, and hands over to restoreTickedArchives. That step opens the origin only for
 * reading and holds the destination through an ArchiveLock. It attaches the origin to the
 * destination's connection under the originSchema name and runs every delete and copy as SQL on
 * that one connection, inside one write transaction. The Outcome it returns picks the closing
 * message.
 */
#include "archive_manager/operations/archiveoperations.h"

#include "archive_manager/archivecatalog.h"
#include "archive_manager/operations/operationsteps.h"
#include "archive_manager/operations/operationwindow.h"
#include "archive_manager/operations/shoparchive.h"
#include "common/app.h"
#include "common/routines.h"
#include "platform/db/archivelock.h"
#include "platform/db/dbfile.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/uiservices.h"

#include <QDate>
#include <QDir>

namespace Dossaro {

using namespace OperationSteps;

namespace {

const QString operationTitle = QStringLiteral("Procedura Ripristino");
const QString originSchema = QStringLiteral("origine");

// Done means committed. TableMissing stops at the first ticked table the origin lacks and hands
// its name out through missingTable. Failed leaves the reason in the DbError.
enum class Outcome { Done, TableMissing, Failed };

// True when the origin has no such table.
bool IsTableMissing(const Database &origin, const QString &table)
{
    return origin.tableName(table).isEmpty();
}

// Copies the origin's rows into the destination's table of the same name, matching the
// columns by name (the origin's columns must all exist in the destination).
bool copyRows(const Database &origin, Database &destination, const QString &table,
              const QString &documentType, DbError *error)
{
    // The column list comes from the origin. Destination columns that the origin lacks get their
    // defaults, and an origin column the destination lacks makes the INSERT fail.
    const QStringList columns = origin.fieldNames(table, error);
    if (columns.isEmpty())
        return false;
    QStringList names;
    for (const QString &column : columns)
        names.append(Database::quoteName(column));
    const QString list = names.join(QLatin1String(", "));
    // For a table T with columns A and B, the statement reads INSERT INTO main.T (A, B) SELECT A,
    // B FROM origine.T, with each name passed through quoteName. Here main is the destination and
    // origine is the attached origin.
    QString sql = QLatin1String("INSERT INTO main.") + Database::quoteName(table) + QLatin1String(" (") + list
                  + QLatin1String(") SELECT ") + list + QLatin1String(" FROM ") + Database::quoteName(originSchema)
                  + u'.' + Database::quoteName(table);
    QVariantList params;
    // An empty documentType copies every row. Otherwise only rows whose "Tipo Documento" matches
    // are copied, ignoring case as deleteDocumentRows does, so the copy refills exactly the rows
    // that were deleted.
    if (!documentType.isEmpty()) {
        sql += QLatin1String(" WHERE \"Tipo Documento\" = ? COLLATE NOCASE");
        params.append(documentType);
    }
    return destination.execute(sql, params, error);
}

bool deleteAllRows(Database &database, const QString &table, DbError *error)
{
    // With no WHERE clause, the statement empties the whole table in the destination.
    return database.execute(QLatin1String("DELETE FROM main.") + Database::quoteName(table), error);
}

bool restoreDocumentArchive(OperationWindow &window, const Database &origin, Database &destination,
                            const QString &table, const QString &documentType, DbError *error)
{
    const QString lines = ArchiveCatalog::linesTable();
    const QString deposits = ArchiveCatalog::depositsTable();
    showStatus(window, QStringLiteral("Eliminazione dei documenti dall'archivio di destinazione in corso..."));
    // The deletes come before the copies, or the copied rows would sit beside the old ones. The
    // document table is emptied completely, but in the lines and deposits tables only this
    // document type's rows go, so rows of other types stay.
    if (!deleteAllRows(destination, table, error)
        || !deleteDocumentRows(destination, lines, documentType, error)
        || !deleteDocumentRows(destination, deposits, documentType, error))
        return false;
    showStatus(window, QStringLiteral("Copia dei documenti dall'archivio di origine in corso..."));
    // The document table is copied whole and the lines and deposits are filtered by type. The &&
    // chain stops at the first failure, so error holds the reason from that call.
    return copyRows(origin, destination, table, QString(), error)
           && copyRows(origin, destination, lines, documentType, error)
           && copyRows(origin, destination, deposits, documentType, error);
}

bool restoreArchive(OperationWindow &window, const Database &origin, Database &destination,
                    const QString &table, DbError *error)
{
    showStatus(window, QLatin1String("Eliminazione ") + table + QLatin1String(" dall'archivio di destinazione in corso..."));
    // A table without a document type is replaced whole: it is emptied, then refilled with every
    // origin row.
    if (!deleteAllRows(destination, table, error))
        return false;
    showStatus(window, QLatin1String("Copia di ") + table + QLatin1String(" dall'archivio di origine in corso..."));
    return copyRows(origin, destination, table, QString(), error);
}

// Every ticked archive in one transaction on the destination's own file, the origin read
// in one snapshot: a missing table or a failed copy leaves the destination as it was, and a
// shop program that keeps the destination open sees the restored tables and loses no commit.
Outcome restoreTickedArchives(OperationWindow &window, const QString &originPath,
                              const QString &destinationPath, QString *missingTable, DbError *error)
{
    showStatus(window, QStringLiteral("Apertura degli archivi in corso..."));
    // The origin as the shop program left it, only read; the destination held to the end.
    Database origin;
    ArchiveLock destinationLock;
    // The origin is settled before it is opened. If any of the three calls fails, the result is
    // Failed, with error set by that call.
    if (!ArchiveLock::settle(originPath, error)
        || !ShopArchive::open(origin, originPath, Database::ReadOnly, error)
        || !destinationLock.acquire(destinationPath, ShopArchive::password(), error))
        return Outcome::Failed;
    Database &destination = destinationLock.archive();
    // Attaching the origin to the destination's connection is what lets copyRows read it with a
    // plain INSERT ... SELECT across the two schemas.
    if (!destination.attachReadOnly(originPath, originSchema, error))
        return Outcome::Failed;
    DbTransaction transaction(destination);
    // The write transaction begins before any delete, so every ticked table's delete and copy
    // falls inside it. passStep then runs the ArchiveRead step on the held file's path.
    if (!transaction.beginWriting(error)
        || !DbFile::passStep(DbFile::Step::ArchiveRead, destinationLock.path(), error))
        return Outcome::Failed;
    // Boxes are taken in index order and unticked ones are skipped. When none is ticked, the
    // transaction commits with nothing changed.
    for (const OperationWindow::ArchiveBox &box : window.archiveBoxes()) {
        if (!box.ticked)
            continue;
        showStatus(window, QLatin1String("Controllo esistenza della tabella [") + box.table + u']');
        // Each table is checked just before its own work. So earlier boxes may already be deleted
        // and copied, still uncommitted, when a later table turns out to be missing; the return
        // comes before the commit.
        if (IsTableMissing(origin, box.table)) {
            *missingTable = box.table;
            return Outcome::TableMissing;
        }
        const QString documentType = ShopArchive::documentType(box.table);
        // An empty document type selects the plain table restore. Document archives also rewrite
        // their rows in the lines and deposits tables.
        const bool restored = documentType.isEmpty()
                                  ? restoreArchive(window, origin, destination, box.table, error)
                                  : restoreDocumentArchive(window, origin, destination, box.table, documentType, error);
        if (!restored)
            return Outcome::Failed;
    }
    // The ContentWritten step runs only once the commit has succeeded.
    if (!transaction.commit(error) || !DbFile::passStep(DbFile::Step::ContentWritten, destinationLock.path(), error))
        return Outcome::Failed;
    return Outcome::Done;
}

void showProgramMessage(const QString &text)
{
    // Shown with the critical style and the program's title as caption.
    UiServices::messageBox().show(text, MessageStyle::Critical, App::title());
}

} // namespace

void RestoreArchives(OperationWindow &window)
{
    QString origin;
    QString destination;
    // A missing file asks for both files again. A cancel ends through endCancelled. Identical
    // files end with a message but call neither endCancelled nor endNormally.
    for (;;) {
        showStatus(window, QStringLiteral("Selezione del file di origine in corso..."));
        // The origin dialog starts on today's backup name ("Backup", yyMMdd, ".MDB") and the
        // destination dialog on the configured archive path.
        const std::optional<ChosenFiles> chosen = chooseOriginAndDestination(
            window, ShopArchive::backupFileName(QDate::currentDate()), window.ArchivePath());
        if (!chosen)
            return endCancelled(window);
        origin = chosen->origin;
        destination = chosen->destination;

        if (DbFile::sameFile(origin, destination)) {
            showProgramMessage(QStringLiteral("Gli archivi selezionati coincidono!"));
            return;
        }
        showStatus(window, QStringLiteral("Controllo esistenza del file in corso..."));
        // The origin is checked first, so when both files are missing only the origin's message
        // appears before the files are asked for again.
        if (!archiveFileExists(origin)) {
            Common::ShowMessage(41, {QStringLiteral("Errore in Origine")});
            continue;
        }
        if (!archiveFileExists(destination)) {
            Common::ShowMessage(41, {QStringLiteral("Errore in Destinazione")});
            continue;
        }
        break;
    }
    // False means access was refused or the user declined, and the function returns without ending
    // the mode.
    if (!accessAndConfirm(window, operationTitle))
        return;

    QString missingTable;
    DbError error;
    // A missing table and a failure both return without endNormally, so the mode stays selected.
    switch (restoreTickedArchives(window, origin, destination, &missingTable, &error)) {
    case Outcome::TableMissing:
        showProgramMessage(QLatin1String("Il file di Origine non contiene la tabella ") + missingTable + u'!');
        return;
    case Outcome::Failed:
        // The origin is read through the destination's connection.
        reportFailure(window, ShopArchive::namingDamagedOrigin(error, origin));
        return;
    case Outcome::Done:
        break;
    }
    // The status line, message 54 and the end of the mode all follow a committed restore only.
    showStatus(window, QStringLiteral("Operazione terminata con successo!"));
    Common::ShowMessage(54, {operationTitle});
    endNormally(window);
}

} // namespace Dossaro
