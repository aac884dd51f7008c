#include "platform/db/tablerecordset.h"

#include "platform/db/sqlitesupport_p.h"

#include <utility>
#include <vector>

namespace {

// One key column of the active index, in key order; orderBy and seek apply its collation and
// direction.
struct IndexColumn
{
    QString name;
    QString collation; // empty: the column's own
    bool descending = false;
};

} // namespace

struct TableRecordset::Private
{
    enum class Mode { Browse, Edit, Add };

    Database database; // shares the connection of the database it was opened on
    QString table;
    // fields, types and defaults are parallel, one entry per column in table order; positions in
    // value and setValue index them.
    QStringList fields;
    QStringList types;
    QVariantList defaults;
    // An unquoted alias for the row id, chosen by loadColumns so that no column hides it.
    QString rowIdName;

    // Empty when no index is set, and the order is then the row id alone.
    QString indexName;
    QList<IndexColumn> indexColumns;

    // Row ids in the current order as of the last reload; moveNext and movePrevious use it without
    // reloading.
    std::vector<qint64> rowIds;
    qsizetype position = 0; // -1 before the first record, size() after the last
    QVariantList current;
    bool noMatch = false;

    Mode mode = Mode::Browse;
    QVariantList buffer;
    // Parallel to buffer: marks the fields setValue touched, the only ones update writes.
    QList<bool> changed;

    bool handle(DbError *error) const;
    int fieldPosition(const QString &name) const;
    bool hasCurrent() const { return position >= 0 && position < qsizetype(rowIds.size()); }
    QString orderBy() const;
    bool loadColumns(const QString &name, DbError *error);
    bool loadRowIds(DbError *error);
    bool loadCurrent(DbError *error);
    bool moveTo(qsizetype newPosition, DbError *error);
    bool resolveIndex(const QString &name, QString *storedName, QList<IndexColumn> *columns,
                      DbError *error) const;
    bool insertBuffer(DbError *error);
    bool updateBuffer(DbError *error);
    bool query(const QString &sql, const QVariantList &params, QList<QVariantList> *rows, DbError *error) const
    {
        return database.query(sql, params, rows, error);
    }
};

bool TableRecordset::Private::handle(DbError *error) const
{
    // Operations that need an open table call this first and report ObjectInvalid when the shared
    // database is not open.
    return database.isOpen() || dbFail(error, DbErrorNumber::ObjectInvalid);
}

int TableRecordset::Private::fieldPosition(const QString &name) const
{
    // Linear search with sameName, so case and Unicode form are ignored; the first match wins and
    // -1 means none.
    for (int i = 0; i < fields.size(); ++i) {
        if (SqliteSupport::sameName(fields.at(i), name))
            return i;
    }
    return -1;
}

bool TableRecordset::Private::loadColumns(const QString &name, DbError *error)
{
    table = database.tableName(name, error);
    // An empty name is taken as failure, with no error added here.
    if (table.isEmpty())
        return false;
    QList<QVariantList> rows;
    // Rows come in cid order, the order loadCurrent selects the columns in, so value positions
    // match.
    if (!query(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(?) ORDER BY cid"),
               {table}, &rows, error))
        return false;
    for (const QVariantList &row : rows) {
        fields.append(row.value(0).toString());
        types.append(row.value(1).toString());
        // The default's text becomes a literal and is then typed by the declared type, so a quoted
        // ISO default of a DATE column becomes a QDate.
        defaults.append(SqliteSupport::fromStorage(SqliteSupport::defaultLiteral(row.value(2)),
                                                   row.value(1).toString()));
    }
    // A column may take the name of the row identifier; use an alias no column hides.
    for (const char *candidate : {"_rowid_", "rowid", "oid"}) {
        const QString alias = QString::fromLatin1(candidate);
        if (!fields.contains(alias, Qt::CaseInsensitive)) {
            rowIdName = alias;
            return true;
        }
    }
    // All three aliases are taken by real columns, so rows could not be addressed.
    return dbFail(error, DbErrorNumber::ReservedError, QStringLiteral("tabella senza identificatore di riga"));
}

QString TableRecordset::Private::orderBy() const
{
    QStringList terms;
    // Builds e.g. ORDER BY name DESC, _rowid_ for a descending index on name; the row id as last
    // term makes the order total, so equal keys keep a fixed order.
    for (const IndexColumn &column : indexColumns) {
        QString term = Database::quoteName(column.name);
        if (!column.collation.isEmpty())
            term += QLatin1String(" COLLATE ") + Database::quoteName(column.collation);
        if (column.descending)
            term += QLatin1String(" DESC");
        terms.append(term);
    }
    terms.append(rowIdName);
    return QLatin1String(" ORDER BY ") + terms.join(QLatin1String(", "));
}

bool TableRecordset::Private::loadRowIds(DbError *error)
{
    QList<QVariantList> rows;
    if (!query(QLatin1String("SELECT ") + rowIdName + QLatin1String(" FROM ") + Database::quoteName(table)
                   + orderBy(),
               {}, &rows, error))
        return false;
    // The old list is replaced only after the query succeeds, so a failed reload keeps the
    // previous snapshot.
    rowIds.clear();
    rowIds.reserve(rows.size());
    for (const QVariantList &row : rows)
        rowIds.push_back(row.value(0).toLongLong());
    return true;
}

bool TableRecordset::Private::loadCurrent(DbError *error)
{
    current.clear();
    if (!hasCurrent())
        return true;
    QStringList columns;
    for (const QString &field : fields)
        columns.append(Database::quoteName(field));
    QList<QVariantList> rows;
    if (!query(QLatin1String("SELECT ") + columns.join(QLatin1String(", ")) + QLatin1String(" FROM ")
                   + Database::quoteName(table) + QLatin1String(" WHERE ") + rowIdName + QLatin1String(" = ?"),
               {rowIds.at(position)}, &rows, error))
        return false;
    // The row was deleted after the snapshot; position keeps pointing at it and current stays
    // empty.
    if (rows.isEmpty())
        return dbFail(error, DbErrorNumber::RecordDeleted);
    current = rows.first();
    return true;
}

bool TableRecordset::Private::moveTo(qsizetype newPosition, DbError *error)
{
    mode = Mode::Browse; // moving drops a pending edit, as the old engine did
    // Set before loading, so a failed load still leaves the new position.
    position = newPosition;
    return loadCurrent(error);
}

bool TableRecordset::Private::resolveIndex(const QString &name, QString *storedName,
                                           QList<IndexColumn> *columns, DbError *error) const
{
    QList<QVariantList> indexes;
    if (!query(QStringLiteral("SELECT name FROM pragma_index_list(?)"), {table}, &indexes, error))
        return false;
    for (const QVariantList &index : indexes) {
        const QString indexName = index.value(0).toString();
        if (!SqliteSupport::sameName(indexName, name))
            continue;
        QList<QVariantList> rows;
        // key = 1 keeps only the key columns, leaving out the auxiliary ones index_xinfo lists
        // after them.
        if (!query(QStringLiteral("SELECT name, coll, desc FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno"),
                   {indexName}, &rows, error))
            return false;
        for (const QVariantList &row : rows) {
            if (!row.value(0).isValid()) // an index on an expression cannot be sought
                return dbFail(error, DbErrorNumber::IndexNotFound, name);
            // desc is 1 for a descending column; coll is its collation, carried into orderBy and
            // seek.
            columns->append({row.value(0).toString(), row.value(1).toString(), row.value(2).toLongLong() != 0});
        }
        *storedName = indexName;
        return true;
    }
    // SQLite names a primary key's index itself; the old engine called it "PrimaryKey".
    if (SqliteSupport::sameName(name, QStringLiteral("PrimaryKey"))) {
        QList<QVariantList> rows;
        // Primary key columns in key order, ascending with their own collation; a table with no
        // declared primary key has none, so the name is not found.
        if (!query(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"),
                   {table}, &rows, error))
            return false;
        for (const QVariantList &row : rows)
            columns->append({row.value(0).toString(), QString(), false});
        if (!columns->isEmpty()) {
            *storedName = QStringLiteral("PrimaryKey");
            return true;
        }
    }
    return dbFail(error, DbErrorNumber::IndexNotFound, name);
}

bool TableRecordset::Private::insertBuffer(DbError *error)
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    // Only fields set with setValue are sent, so SQLite applies its own defaults to the rest: with
    // fields a, b, c and only b set, the columns list is (b); none set gives DEFAULT VALUES.
    for (int i = 0; i < fields.size(); ++i) {
        if (!changed.at(i))
            continue;
        columns.append(Database::quoteName(fields.at(i)));
        marks.append(QStringLiteral("?"));
        values.append(buffer.at(i));
    }
    QString sql = QLatin1String("INSERT INTO ") + Database::quoteName(table);
    if (columns.isEmpty())
        sql += QLatin1String(" DEFAULT VALUES");
    else
        sql += QLatin1String(" (") + columns.join(QLatin1String(", ")) + QLatin1String(") VALUES (")
               + marks.join(QLatin1String(", ")) + u')';
    return database.execute(sql, values, error);
}

bool TableRecordset::Private::updateBuffer(DbError *error)
{
    QStringList assignments;
    QVariantList values;
    for (int i = 0; i < fields.size(); ++i) {
        if (!changed.at(i))
            continue;
        assignments.append(Database::quoteName(fields.at(i)) + QLatin1String(" = ?"));
        values.append(buffer.at(i));
    }
    if (assignments.isEmpty())
        return true;
    values.append(rowIds.at(position));
    int rowsAffected = 0;
    if (!database.execute(QLatin1String("UPDATE ") + Database::quoteName(table) + QLatin1String(" SET ")
                              + assignments.join(QLatin1String(", ")) + QLatin1String(" WHERE ") + rowIdName
                              + QLatin1String(" = ?"),
                          values, error, &rowsAffected))
        return false;
    // No row affected means the record was deleted since the snapshot.
    return rowsAffected > 0 || dbFail(error, DbErrorNumber::RecordDeleted);
}

TableRecordset::TableRecordset() : d(std::make_unique<Private>()) {}
TableRecordset::~TableRecordset() = default;
// A moved-from recordset is a closed one, never a null pointer.
TableRecordset::TableRecordset(TableRecordset &&other) noexcept
    : d(std::exchange(other.d, std::make_unique<Private>()))
{
}

TableRecordset &TableRecordset::operator=(TableRecordset &&other) noexcept
{
    // The other recordset receives this one's former state, released when it is closed or
    // destroyed.
    std::swap(d, other.d);
    return *this;
}

bool TableRecordset::open(const Database &database, const QString &table, DbError *error)
{
    // Reset first, so any failure below leaves the recordset closed rather than on the old table.
    d = std::make_unique<Private>();
    if (!database.isOpen())
        return dbFail(error, DbErrorNumber::ObjectInvalid);
    d->database = database;
    // On an empty table moveTo(0) succeeds with no current record, so the recordset opens at both
    // BOF and EOF.
    if (!d->loadColumns(table, error) || !d->loadRowIds(error) || !d->moveTo(0, error)) {
        d = std::make_unique<Private>();
        return false;
    }
    return true;
}

void TableRecordset::close()
{
    d = std::make_unique<Private>();
}

bool TableRecordset::isOpen() const
{
    return d->database.isOpen();
}

QString TableRecordset::tableName() const
{
    return d->table;
}

int TableRecordset::fieldCount() const
{
    return int(d->fields.size());
}

QStringList TableRecordset::fieldNames() const
{
    return d->fields;
}

int TableRecordset::recordCount() const
{
    return int(d->rowIds.size());
}

bool TableRecordset::isBof() const
{
    return d->rowIds.empty() || d->position < 0;
}

bool TableRecordset::isEof() const
{
    return d->rowIds.empty() || d->position >= qsizetype(d->rowIds.size());
}

bool TableRecordset::moveFirst(DbError *error)
{
    // Moves to an end read the records afresh, so rows that others added meanwhile count.
    if (!d->loadRowIds(error))
        return false;
    if (d->rowIds.empty())
        return dbFail(error, DbErrorNumber::NoCurrentRecord);
    return d->moveTo(0, error);
}

bool TableRecordset::moveLast(DbError *error)
{
    if (!d->loadRowIds(error))
        return false;
    if (d->rowIds.empty())
        return dbFail(error, DbErrorNumber::NoCurrentRecord);
    return d->moveTo(qsizetype(d->rowIds.size()) - 1, error);
}

bool TableRecordset::moveNext(DbError *error)
{
    if (!d->handle(error))
        return false;
    // Only a recordset already past the end fails: from the last record this moves to EOF and
    // succeeds, with no current record.
    if (isEof())
        return dbFail(error, DbErrorNumber::NoCurrentRecord);
    return d->moveTo(d->position + 1, error);
}

bool TableRecordset::movePrevious(DbError *error)
{
    if (!d->handle(error))
        return false;
    if (isBof())
        return dbFail(error, DbErrorNumber::NoCurrentRecord);
    return d->moveTo(d->position - 1, error);
}

bool TableRecordset::setIndex(const QString &indexName, DbError *error)
{
    if (!d->handle(error))
        return false;
    QString storedName;
    QList<IndexColumn> columns;
    // An empty name clears the index and returns to row id order; a name that cannot be resolved
    // leaves the old index in place.
    if (!indexName.isEmpty() && !d->resolveIndex(indexName, &storedName, &columns, error))
        return false;
    d->indexName = storedName;
    d->indexColumns = columns;
    // A new order makes its first record current.
    return d->loadRowIds(error) && d->moveTo(0, error);
}

QString TableRecordset::index() const
{
    return d->indexName;
}

bool TableRecordset::seek(const QVariantList &keys, DbError *error)
{
    if (!d->handle(error))
        return false;
    if (d->indexColumns.isEmpty())
        return dbFail(error, DbErrorNumber::NoCurrentIndex);
    // Keys match a prefix of the index columns: with an index on (a, b), {x} compares a only, and
    // three keys are refused.
    if (keys.isEmpty() || keys.size() > d->indexColumns.size())
        return dbFail(error, DbErrorNumber::InvalidArgument);

    QStringList conditions;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const IndexColumn &column = d->indexColumns.at(i);
        QString condition = Database::quoteName(column.name);
        if (!column.collation.isEmpty())
            condition += QLatin1String(" COLLATE ") + Database::quoteName(column.collation);
        // IS rather than =, so a Null key finds a Null value; the column's collation makes the
        // comparison follow the index.
        conditions.append(condition + QLatin1String(" IS ?"));
    }
    QList<QVariantList> rows;
    if (!d->loadRowIds(error))
        return false;
    // Same order as the snapshot with LIMIT 1, so the first matching record in index order is
    // found.
    if (!d->query(QLatin1String("SELECT ") + d->rowIdName + QLatin1String(" FROM ") + Database::quoteName(d->table)
                      + QLatin1String(" WHERE ") + conditions.join(QLatin1String(" AND ")) + d->orderBy()
                      + QLatin1String(" LIMIT 1"),
                  keys, &rows, error))
        return false;

    qsizetype found = qsizetype(d->rowIds.size()); // not found: at the end, no current record
    if (!rows.isEmpty()) {
        const qint64 rowId = rows.first().value(0).toLongLong();
        for (qsizetype i = 0; i < qsizetype(d->rowIds.size()); ++i) {
            if (d->rowIds[i] == rowId) {
                found = i;
                break;
            }
        }
    }
    if (!d->moveTo(found, error))
        return false;
    // True when the seek left the recordset at EOF.
    d->noMatch = !d->hasCurrent();
    return true;
}

bool TableRecordset::noMatch() const
{
    return d->noMatch;
}

QVariant TableRecordset::value(int position, DbError *error) const
{
    if (!d->handle(error))
        return {};
    if (position < 0 || position >= d->fields.size()) {
        dbFail(error, DbErrorNumber::ItemNotFound, QString::number(position));
        return {};
    }
    // While editing or adding, the buffer is read, even for fields not set, which hold the current
    // row or the defaults.
    if (d->mode != Private::Mode::Browse)
        return d->buffer.at(position);
    if (!d->hasCurrent()) {
        dbFail(error, DbErrorNumber::NoCurrentRecord);
        return {};
    }
    return d->current.value(position);
}

QVariant TableRecordset::value(const QString &field, DbError *error) const
{
    const int position = d->fieldPosition(field);
    // On a closed recordset the -1 goes on to value(int), whose handle check reports ObjectInvalid
    // instead of ItemNotFound.
    if (position < 0 && d->handle(error)) {
        dbFail(error, DbErrorNumber::ItemNotFound, field);
        return {};
    }
    return value(position, error);
}

QVariant TableRecordset::defaultValue(const QString &field, DbError *error) const
{
    if (!d->handle(error))
        return {};
    const int position = d->fieldPosition(field);
    if (position < 0) {
        dbFail(error, DbErrorNumber::ItemNotFound, field);
        return {};
    }
    return d->defaults.at(position);
}

bool TableRecordset::addNew(DbError *error)
{
    if (!d->handle(error))
        return false;
    d->mode = Private::Mode::Add;
    // The buffer starts from the defaults, but with nothing marked changed insertBuffer leaves
    // them to SQLite.
    d->buffer = d->defaults;
    d->changed = QList<bool>(d->fields.size(), false);
    return true;
}

bool TableRecordset::edit(DbError *error)
{
    if (!d->handle(error))
        return false;
    if (!d->hasCurrent())
        return dbFail(error, DbErrorNumber::NoCurrentRecord);
    d->mode = Private::Mode::Edit;
    d->buffer = d->current;
    d->changed = QList<bool>(d->fields.size(), false);
    return true;
}

bool TableRecordset::setValue(int position, const QVariant &value, DbError *error)
{
    if (!d->handle(error))
        return false;
    if (position < 0 || position >= d->fields.size())
        return dbFail(error, DbErrorNumber::ItemNotFound, QString::number(position));
    if (d->mode == Private::Mode::Browse)
        return dbFail(error, DbErrorNumber::UpdateWithoutEdit);
    d->buffer[position] = value;
    d->changed[position] = true;
    return true;
}

bool TableRecordset::setValue(const QString &field, const QVariant &value, DbError *error)
{
    const int position = d->fieldPosition(field);
    if (position < 0 && d->handle(error))
        return dbFail(error, DbErrorNumber::ItemNotFound, field);
    return setValue(position, value, error);
}

bool TableRecordset::update(DbError *error)
{
    if (!d->handle(error))
        return false;
    if (d->mode == Private::Mode::Browse)
        return dbFail(error, DbErrorNumber::UpdateWithoutEdit);

    // The current record stays current, whether it was edited or a new one was added.
    const bool hadCurrent = d->hasCurrent();
    // Taken before the write: whether the recordset sat past the end, and the row id of the
    // current record to find again.
    const bool atEnd = d->position >= qsizetype(d->rowIds.size());
    const qint64 currentRowId = hadCurrent ? d->rowIds.at(d->position) : 0;
    if (d->mode == Private::Mode::Add) {
        if (!d->insertBuffer(error))
            return false;
    } else if (!d->updateBuffer(error)) {
        return false;
    }
    // Browse is restored before the reload, so a failed reload still ends the edit.
    d->mode = Private::Mode::Browse;

    if (!d->loadRowIds(error))
        return false;
    // A recordset at EOF stays at the new end; a current record gets its new index, e.g. row id 40
    // at index 2 moves to 3 when an added row sorts first; otherwise, or if that row is gone, the
    // old position is kept.
    qsizetype position = atEnd ? qsizetype(d->rowIds.size()) : d->position;
    if (hadCurrent) {
        for (qsizetype i = 0; i < qsizetype(d->rowIds.size()); ++i) {
            if (d->rowIds[i] == currentRowId)
                position = i;
        }
    }
    d->position = position;
    return d->loadCurrent(error);
}

void TableRecordset::cancelUpdate()
{
    // The buffer is left as is but ignored, since value reads current in Browse and addNew or edit
    // refill it.
    d->mode = Private::Mode::Browse;
}

bool TableRecordset::isEditing() const
{
    return d->mode != Private::Mode::Browse;
}
