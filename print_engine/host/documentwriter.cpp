#include "print_engine/host/documentwriter.h"

#include "platform/db/currency.h"
#include "platform/db/database.h"
#include "platform/db/tablerecordset.h"
#include "platform/text/runtimenumber.h"
#include "print_engine/host/documentfile.h"

#include <QDate>
#include <QHash>

#include <optional>

namespace {

struct Column
{
    QString name; // as stored
    QString type; // declared type, upper case
};
using ColumnTypes = QHash<QString, Column>; // field name in upper case -> column

bool fail(QString *error, const QString &where, const QString &reason)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(where, reason);
    return false;
}

bool columnTypes(const Database &database, const QString &table, ColumnTypes *types, DbError *error)
{
    const QString stored = database.tableName(table, error);
    if (stored.isEmpty())
        return false;
    QList<QVariantList> rows;
    if (!database.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {stored},
                        &rows, error))
        return false;
    types->clear();
    for (const QVariantList &row : rows)
        types->insert(row.value(0).toString().toUpper(),
                      {row.value(0).toString(), row.value(1).toString().trimmed().toUpper()});
    return true;
}

// The file's text as a value of the column's type; an empty text is Null except for texts.
std::optional<QVariant> typedValue(const QString &declaredType, const QString &text)
{
    const bool isText = declaredType.isEmpty() || declaredType.contains(QLatin1String("CHAR"))
                        || declaredType.contains(QLatin1String("TEXT"))
                        || declaredType.contains(QLatin1String("MEMO"));
    if (isText)
        return QVariant(text);
    if (text.isEmpty())
        return QVariant();
    if (declaredType == QLatin1String("CURRENCY") || declaredType == QLatin1String("MONEY")) {
        if (const auto amount = Currency::fromText(text))
            return QVariant::fromValue(*amount);
        return std::nullopt;
    }
    if (declaredType == QLatin1String("DATE") || declaredType == QLatin1String("DATETIME")) {
        const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
    }
    if (const auto number = RuntimeNumber::parse(text))
        return QVariant(*number);
    return std::nullopt;
}

// The file's text for a field, as a value of the field's column.
std::optional<QVariant> fieldValue(const ColumnTypes &types, const QString &field,
                                   const QString &text, const QString &where, QString *error)
{
    const auto column = types.constFind(field.toUpper());
    if (column == types.constEnd()) {
        fail(error, where, QStringLiteral("il campo \"%1\" non esiste").arg(field));
        return std::nullopt;
    }
    const std::optional<QVariant> value = typedValue(column->type, text);
    if (!value)
        fail(error, where,
             QStringLiteral("valore \"%1\" non valido per il campo \"%2\"").arg(text, field));
    return value;
}

bool setField(TableRecordset &recordset, const ColumnTypes &types, const QString &field,
              const QString &text, const QString &where, QString *error)
{
    const std::optional<QVariant> value = fieldValue(types, field, text, where, error);
    if (!value)
        return false;
    DbError dbError;
    if (!recordset.setValue(field, *value, &dbError))
        return fail(error, where, dbError.text);
    return true;
}

bool writeRecord(const Database &database, const DocumentFile::Record &record, QString *error)
{
    DbError dbError;
    ColumnTypes types;
    TableRecordset recordset;
    if (!columnTypes(database, record.table, &types, &dbError)
        || !recordset.open(database, record.table, &dbError))
        return fail(error, record.table, dbError.text);
    // InitDataBase leaves one record; a table found empty gets one.
    const bool ready = recordset.isEof() ? recordset.addNew(&dbError) : recordset.edit(&dbError);
    if (!ready)
        return fail(error, record.table, dbError.text);
    for (const auto &[field, text] : record.fields) {
        if (!setField(recordset, types, field, text, record.table, error))
            return false;
    }
    if (!recordset.update(&dbError))
        return fail(error, record.table, dbError.text);
    return true;
}

// One INSERT per line: a recordset rereads the whole table after every record it adds.
bool writeDetails(Database &database, const DocumentFile &document, QString *error)
{
    if (document.detailRows.isEmpty())
        return true;
    const QString table = QStringLiteral("Dettagli");
    DbError dbError;
    ColumnTypes types;
    const QString storedTable = database.tableName(table, &dbError);
    if (storedTable.isEmpty() || !columnTypes(database, table, &types, &dbError))
        return fail(error, table, dbError.text);
    QStringList columns;
    for (const QString &field : document.detailColumns) {
        const auto column = types.constFind(field.toUpper());
        columns.append(Database::quoteName(column == types.constEnd() ? field : column->name));
    }
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(Database::quoteName(storedTable), columns.join(u", "),
                                    QStringList(columns.size(), QStringLiteral("?")).join(u", "));
    for (int row = 0; row < document.detailRows.size(); ++row) {
        const QString where = QStringLiteral("%1, riga %2").arg(table).arg(row + 1);
        const QStringList &texts = document.detailRows.at(row);
        QVariantList values;
        for (int column = 0; column < document.detailColumns.size(); ++column) {
            const std::optional<QVariant> value =
                fieldValue(types, document.detailColumns.at(column), texts.at(column), where, error);
            if (!value)
                return false;
            values.append(*value);
        }
        if (!database.execute(insert, values, &dbError))
            return fail(error, where, dbError.text);
    }
    return true;
}

} // namespace

namespace DocumentWriter {

bool write(const QString &databasePath, const DocumentFile &document, QString *error)
{
    Database database;
    DbError dbError;
    if (!database.open(databasePath, Database::ReadWrite, &dbError))
        return fail(error, databasePath, dbError.text);
    DbTransaction transaction(database);
    if (!transaction.begin(&dbError))
        return fail(error, databasePath, dbError.text);
    for (const DocumentFile::Record &record : document.records) {
        if (!writeRecord(database, record, error))
            return false;
    }
    if (!writeDetails(database, document, error))
        return false;
    if (!transaction.commit(&dbError))
        return fail(error, databasePath, dbError.text);
    return true;
}

} // namespace DocumentWriter
