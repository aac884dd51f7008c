#include "print_engine/printdata.h"

#include "platform/db/database.h"

#include <QFileInfo>

namespace Quilprn {

namespace {

// The print-data tables, in the order the page windows open them.
const char *const printDataTables[] = {
    "Dati personali", "Documento", "Intestatario", "Dettagli", "Riepiloghi", "Totali",
};

} // namespace

namespace PrintData {

EngineResult open(const QString &path, Database *database)
{
    DbError error;
    if (!database->open(path, Database::ReadWrite, &error))
        return fromDb(error);
    for (const char *table : printDataTables) {
        if (database->tableName(QString::fromUtf8(table), &error).isEmpty())
            return fromDb(error);
    }
    return EngineResult::ok();
}

EngineResult fromDb(const DbError &error)
{
    return EngineResult::error(error.number, error.text);
}

EngineResult formNotRead(const QString &path)
{
    // The runtime's "file not found" for a missing file, its access error for any other.
    const int number = QFileInfo::exists(path) ? 75 : 53;
    return EngineResult::error(
        number, QStringLiteral("Impossibile leggere il file modulo: %1").arg(path));
}

} // namespace PrintData

} // namespace Quilprn
