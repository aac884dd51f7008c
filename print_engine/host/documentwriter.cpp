/*
 * Writes a parsed DocumentFile into the print-data database within one transaction, converting
 * each text to the type its column declares. Each one-record section goes to its table through a
 * recordset that edits the existing record or adds one to an empty table. The detail lines then go
 * to "Dettagli" as batched multi-row INSERTs. Columns are looked up by upper-cased name, and any
 * failure returns false before the commit with a "where: reason" message.
 */
#include "print_engine/host/documentwriter.h"

#include "platform/db/currency.h"
#include "platform/db/database.h"
#include "platform/db/tablerecordset.h"
#include "platform/text/runtimenumber.h"
#include "print_engine/host/documentfile.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <optional>

namespace Quilprn {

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
    // The table's name as the database stores it; an empty name ends the read with whatever
    // tableName left in error.
    const QString stored = database.tableName(table, error);
    if (stored.isEmpty())
        return false;
    QList<QVariantList> rows;
    if (!database.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {stored},
                        &rows, error))
        return false;
    types->clear();
    // The key is the upper-cased name and the type is trimmed and upper-cased: a column
    // Denominazione declared "varchar(50)" is keyed "DENOMINAZIONE" with type "VARCHAR(50)", which
    // typedValue treats as text.
    for (const QVariantList &row : rows)
        types->insert(row.value(0).toString().toUpper(),
                      {row.value(0).toString(), row.value(1).toString().trimmed().toUpper()});
    return true;
}

// The file's text as a value of the column's type; an empty text is Null except for texts.
std::optional<QVariant> typedValue(const QString &declaredType, const QString &text)
{
    // Matched by substring, so VARCHAR(50), NCHAR and LONGTEXT all count as text, as does a column
    // with no declared type.
    const bool isText = declaredType.isEmpty() || declaredType.contains(QLatin1String("CHAR"))
                        || declaredType.contains(QLatin1String("TEXT"))
                        || declaredType.contains(QLatin1String("MEMO"));
    if (isText)
        return QVariant(text);
    if (text.isEmpty())
        return QVariant();
    // An amount Currency::fromText cannot read gives no value, which the callers report as an
    // invalid value for the field.
    if (Currency::isColumnType(declaredType)) {
        if (const auto amount = Currency::fromText(text))
            return QVariant::fromValue(*amount);
        return std::nullopt;
    }
    if (declaredType == QLatin1String("DATE") || declaredType == QLatin1String("DATETIME")) {
        // The text must match dd/MM/yyyy exactly; a DATETIME column gets only a date, and an
        // impossible day makes the date invalid and gives no value.
        const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
    }
    // Every other declared type, INTEGER or REAL among them, is read as a number by the runtime's
    // rules; text that is not a number gives no value.
    if (const auto number = RuntimeNumber::parse(text))
        return QVariant(*number);
    return std::nullopt;
}

bool setField(TableRecordset &recordset, const ColumnTypes &types, const QString &field,
              const QString &text, const QString &where, QString *error)
{
    // Found by upper-cased name, but the value is set under the field name as the file spells it.
    const auto column = types.constFind(field.toUpper());
    if (column == types.constEnd())
        return fail(error, where, QStringLiteral("il campo \"%1\" non esiste").arg(field));
    const std::optional<QVariant> value = typedValue(column->type, text);
    if (!value)
        return fail(error, where,
                    QStringLiteral("valore \"%1\" non valido per il campo \"%2\"").arg(text, field));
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
    // Fields are set in the file's order; the first that fails returns before update() is called.
    for (const auto &[field, text] : record.fields) {
        if (!setField(recordset, types, field, text, record.table, error))
            return false;
    }
    if (!recordset.update(&dbError))
        return fail(error, record.table, dbError.text);
    return true;
}

// The lines go in by INSERTs of many rows each: a recordset rereads the whole table after every
// record it adds, and a statement per line spends its time being prepared.
bool writeDetails(Database &database, const DocumentFile &document, QString *error)
{
    constexpr int RowsPerInsert = 100;
    // With no lines the table is not touched, even if the column line names fields it does not
    // have.
    if (document.detailRows.isEmpty())
        return true;
    const QString table = QStringLiteral("Dettagli");
    DbError dbError;
    ColumnTypes types;
    const QString storedTable = database.tableName(table, &dbError);
    if (storedTable.isEmpty() || !columnTypes(database, table, &types, &dbError))
        return fail(error, table, dbError.text);
    QStringList names;
    QList<Column> columns;
    // The columns keep the file's order, so the n-th value of every line goes to the n-th name in
    // the statement.
    for (const QString &field : document.detailColumns) {
        const auto column = types.constFind(field.toUpper());
        if (column == types.constEnd())
            return fail(error, QStringLiteral("%1, riga 1").arg(table),
                        QStringLiteral("il campo \"%1\" non esiste").arg(field));
        names.append(Database::quoteName(column->name));
        columns.append(*column);
    }
    const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                             .arg(Database::quoteName(storedTable), names.join(u", "));
    const QString marks = u'(' + QStringList(columns.size(), QStringLiteral("?")).join(u", ") + u')';

    const int rowCount = int(document.detailRows.size());
    // Lines go in chunks of RowsPerInsert: with 250 lines, first is 0, 100 and 200, last is 99,
    // 199 and 249, and the third INSERT has 50 groups of placeholders.
    for (int first = 0; first < rowCount; first += RowsPerInsert) {
        const int last = std::min(first + RowsPerInsert, rowCount) - 1;
        QVariantList values;
        values.reserve((last - first + 1) * columns.size());
        for (int row = first; row <= last; ++row) {
            const QStringList &texts = document.detailRows.at(row);
            for (int column = 0; column < columns.size(); ++column) {
                // texts has one entry per column, as the parser rejects a line with any other
                // count.
                const std::optional<QVariant> value = typedValue(columns.at(column).type, texts.at(column));
                if (!value)
                    return fail(error, QStringLiteral("%1, riga %2").arg(table).arg(row + 1),
                                QStringLiteral("valore \"%1\" non valido per il campo \"%2\"")
                                    .arg(texts.at(column), document.detailColumns.at(column)));
                values.append(*value);
            }
        }
        const QString insert = head + QStringList(last - first + 1, marks).join(u", ");
        // Rows in the message count from 1 among the document lines, not the file's lines: a
        // failing third chunk above reads "Dettagli, righe 201-250".
        if (!database.execute(insert, values, &dbError))
            return fail(error, QStringLiteral("%1, righe %2-%3").arg(table).arg(first + 1).arg(last + 1),
                        dbError.text);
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
    // Records and lines are committed only once every one of them has been written.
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

} // namespace Quilprn
