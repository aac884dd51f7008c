/*
 * Reads the schema script built into the resources and runs it inside one transaction on a newly
 * created file, deleting that file again when any later step fails.
 */
#include "platform/db/printdataschema.h"

#include "platform/db/database.h"

#include <QFile>

namespace PrintDataSchema {

QString sql()
{
    QFile file(QStringLiteral(":/printdata/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool createDatabase(const QString &path, DbError *error)
{
    const QString schema = sql();
    if (schema.isEmpty())
        return dbFail(error, DbErrorNumber::FileNotFound, QStringLiteral(":/printdata/schema.sql"));
    Database database;
    if (!database.create(path, error))
        return false;
    DbTransaction transaction(database);
    if (transaction.begin(error) && database.executeScript(schema, error) && transaction.commit(error))
        return true;
    // Rollback and close come before the removal, so the file is no longer open when it is
    // deleted.
    transaction.rollback();
    database.close();
    QFile::remove(path);
    return false;
}

} // namespace PrintDataSchema
