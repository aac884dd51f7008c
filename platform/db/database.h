#pragma once

#include "platform/db/dberror.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

struct DbConnection;

// An open database file. Copies share one connection, as references to one database object
// do; the connection closes with its last copy or at close(), which also ends every recordset
// opened through it.
//
// Values: a Null reads as an invalid QVariant, an empty text as an empty QString; a column
// declared CURRENCY (or CURRENCY BLOB, see Currency::isColumnType) reads as Currency, DATE as QDate, DATETIME as QDateTime (stored as ISO
// text). Values are always bound, never pasted into a statement.
//
// Names: tables and fields are looked up as the old engine did, ignoring case for every
// letter ("UNITÀ" finds "Unità"), after normalising to NFC. Statements given to execute()
// and query() go to SQLite as they are (NFC-normalised), where only ASCII letters fold.
class Database
{
public:
    enum OpenMode { ReadWrite, ReadOnly };

    Database();
    ~Database();
    Database(const Database &other);
    Database &operator=(const Database &other);

    // Opens an existing database file; never creates one. A missing or empty path, a
    // directory, a file that is not a database (a 0-byte file included) or a file held
    // locked by another program fail with the engine's error number.
    bool open(const QString &path, OpenMode mode = ReadWrite, DbError *error = nullptr);
    // Creates a new, empty database file; fails if anything exists at path.
    bool create(const QString &path, DbError *error = nullptr);
    void close();
    bool isOpen() const;
    bool isReadOnly() const;
    QString path() const;

    // One statement with positional ("?") parameters, run to its end.
    bool execute(const QString &sql, DbError *error = nullptr);
    bool execute(const QString &sql, const QVariantList &params, DbError *error = nullptr,
                 int *rowsAffected = nullptr);
    // One statement whose rows are read whole into rows.
    bool query(const QString &sql, const QVariantList &params, QList<QVariantList> *rows,
               DbError *error = nullptr) const;
    // Statements separated by ";", with no parameters, as a schema file holds them.
    bool executeScript(const QString &sql, DbError *error = nullptr);

    // Makes another database file readable, never writable, in statements as
    // schemaName.table; the file is checked as open() checks it. Not inside a transaction.
    bool attachReadOnly(const QString &path, const QString &schemaName, DbError *error = nullptr);
    bool detach(const QString &schemaName, DbError *error = nullptr);
    // SQLite's integrity check; a file that fails it is damaged (3049). The quick check
    // verifies every page and record but not that the indexes match their tables' rows.
    enum class Check { Full, Quick };
    bool checkIntegrity(DbError *error = nullptr, Check check = Check::Full) const;
    // Writes a compacted copy to a new or empty file and flushes it to disk. Refuses any
    // other existing file (3204) and a pending transaction; leaves no file behind when it
    // fails.
    bool compactInto(const QString &path, DbError *error = nullptr) const;

    // Calls progress every so many steps of the engine while a statement runs; none stops it.
    void setProgressHandler(int steps, std::function<void()> progress);

    bool beginTransaction(DbError *error = nullptr);
    // BEGIN IMMEDIATE: the write lock taken at once, so nothing read afterwards can change
    // before the commit.
    bool beginWriting(DbError *error = nullptr);
    // How long a statement waits for another connection's lock before failing with 3356.
    void setBusyTimeout(int milliseconds);
    bool commit(DbError *error = nullptr);
    bool rollback(DbError *error = nullptr);
    bool isInTransaction() const;

    // The stored name of a table, found ignoring case; empty with 3078 when there is none.
    QString tableName(const QString &name, DbError *error = nullptr) const;
    QStringList tableNames(DbError *error = nullptr) const;
    // The stored names of a table's fields in their order, the table found as tableName()
    // finds it; empty with 3078 when there is no such table.
    QStringList fieldNames(const QString &table, DbError *error = nullptr) const;
    // The field's default value: a number or a text for a literal, the expression's text
    // for anything else, an invalid QVariant when there is none (or it is NULL).
    QVariant defaultValue(const QString &table, const QString &field, DbError *error = nullptr) const;

    // Double-quoted identifier for SQLite, embedded quotes doubled.
    static QString quoteName(const QString &name);
    // Table and field names compared as the old engine compared them: NFC, every letter's
    // case ignored.
    static bool sameName(const QString &a, const QString &b);

private:
    std::shared_ptr<DbConnection> m_connection;
};

// Rolls back on destruction unless commit() succeeded.
class DbTransaction
{
public:
    explicit DbTransaction(Database &database);
    ~DbTransaction();
    DbTransaction(const DbTransaction &) = delete;
    DbTransaction &operator=(const DbTransaction &) = delete;

    bool begin(DbError *error = nullptr);
    // BEGIN IMMEDIATE (Database::beginWriting).
    bool beginWriting(DbError *error = nullptr);
    bool commit(DbError *error = nullptr);
    bool rollback(DbError *error = nullptr);
    bool isActive() const { return m_active; }

private:
    Database &m_database;
    bool m_active = false;
};
