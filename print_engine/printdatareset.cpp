/*
 * Resets the print-data database for a new document inside one transaction. run opens the existing
 * file, looks up the stored name of each of the six tables before touching any of them, then
 * deletes every row of each table and adds one blank record to each table marked holdsOneRecord.
 * Every database failure becomes an EngineResult with the database's error number and text, and
 * every early return leaves before the commit.
 */
#include "print_engine/printdatareset.h"

#include "platform/db/database.h"
#include "platform/db/tablerecordset.h"

namespace Quilprn {

namespace {

// holdsOneRecord is false for "Dettagli" and "Riepiloghi", which stay empty here and get their
// rows later.
struct PrintDataTable
{
    const char *name;
    bool holdsOneRecord;
};

// In the order the tables are emptied and seeded.
const PrintDataTable tables[] = {
    {"Dati personali", true},
    {"Documento", true},
    {"Intestatario", true},
    {"Dettagli", false},
    {"Riepiloghi", false},
    {"Totali", true},
};

EngineResult fromDb(const DbError &error)
{
    return EngineResult::error(error.number, error.text);
}

// The three steps short-circuit, so the error returned is the one from the first step that failed.
EngineResult addBlankRecord(const Database &database, const QString &table)
{
    DbError error;
    TableRecordset recordset;
    if (!recordset.open(database, table, &error) || !recordset.addNew(&error)
        || !recordset.update(&error))
        return fromDb(error);
    return EngineResult::ok();
}

} // namespace

namespace PrintDataReset {

EngineResult run(const QString &databasePath)
{
    // An empty path is rejected with InvalidPath before any open is tried.
    if (databasePath.isEmpty()) {
        return EngineResult::error(
            DbErrorNumber::InvalidPath,
            QStringLiteral("Il percorso del database di stampa (DatabasePath) non è impostato."));
    }
    Database database;
    DbError error;
    // Opening never creates: a missing file fails here and stays missing.
    if (!database.open(databasePath, Database::ReadWrite, &error))
        return fromDb(error);

    // Every table is looked up before any is emptied, so a missing one changes nothing.
    QStringList storedNames;
    for (const PrintDataTable &table : tables) {
        const QString stored = database.tableName(QString::fromUtf8(table.name), &error);
        if (stored.isEmpty())
            return fromDb(error);
        storedNames.append(stored);
    }

    DbTransaction transaction(database);
    if (!transaction.begin(&error))
        return fromDb(error);
    for (const QString &stored : std::as_const(storedNames)) {
        if (!database.execute(QStringLiteral("DELETE FROM %1").arg(Database::quoteName(stored)), &error))
            return fromDb(error);
    }
    // Index i pairs each stored name with its entry in tables, because storedNames was filled in
    // the same order with one name per table; for example, i = 3 is "Dettagli", which is skipped.
    for (qsizetype i = 0; i < storedNames.size(); ++i) {
        if (!tables[i].holdsOneRecord)
            continue;
        const EngineResult seeded = addBlankRecord(database, storedNames.at(i));
        if (!seeded.isOk())
            return seeded;
    }
    if (!transaction.commit(&error))
        return fromDb(error);
    return EngineResult::ok();
}

} // namespace PrintDataReset

} // namespace Quilprn
