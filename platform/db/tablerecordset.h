#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// A table-type recordset: the records of one table in the order of its current index (or
// the table's own order when none is set), with a current record, seek on a named index and
// a one-record edit buffer. It holds no statement between calls, so it never keeps the file
// locked: each call reads or writes what it needs and finishes.
//
// Fields are found by name ignoring case, or by position; an unknown one fails with 3265.
// Reading or editing with no current record fails with 3021.
class TableRecordset
{
public:
    TableRecordset();
    ~TableRecordset();
    TableRecordset(TableRecordset &&other) noexcept;
    TableRecordset &operator=(TableRecordset &&other) noexcept;

    // Opens a table by name (ignoring case) on its first record; a missing table is 3078.
    bool open(const Database &database, const QString &table, DbError *error = nullptr);
    void close();
    bool isOpen() const;
    QString tableName() const;

    int fieldCount() const;
    QStringList fieldNames() const;
    int recordCount() const;
    bool isBof() const;
    bool isEof() const;

    bool moveFirst(DbError *error = nullptr);
    bool moveLast(DbError *error = nullptr);
    bool moveNext(DbError *error = nullptr);
    bool movePrevious(DbError *error = nullptr);

    // Sets the index that orders the records and that seek() uses. "PrimaryKey" names the
    // table's primary key unless the table has an index of that very name.
    bool setIndex(const QString &indexName, DbError *error = nullptr);
    QString index() const;
    // Finds the first record, in index order, whose leading index fields equal keys, and
    // makes it current. When there is none, noMatch() is true and the recordset stands at
    // its end, with no current record (3021 on read). Returns false only on a failure
    // (no index set, more keys than index fields).
    bool seek(const QVariantList &keys, DbError *error = nullptr);
    // The outcome of the last seek; moves leave it as it is.
    bool noMatch() const;

    QVariant value(const QString &field, DbError *error = nullptr) const;
    QVariant value(int position, DbError *error = nullptr) const;
    QVariant defaultValue(const QString &field, DbError *error = nullptr) const;

    // addNew() starts a new record whose fields show their defaults; update() inserts it
    // with only the fields that were set, so the table's defaults fill the rest. edit()
    // starts changing the current record; update() writes the changed fields. A failed
    // update keeps the buffer; moving or closing drops it.
    bool addNew(DbError *error = nullptr);
    bool edit(DbError *error = nullptr);
    bool setValue(const QString &field, const QVariant &value, DbError *error = nullptr);
    bool setValue(int position, const QVariant &value, DbError *error = nullptr);
    bool update(DbError *error = nullptr);
    void cancelUpdate();
    bool isEditing() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
