#pragma once

// Internal to the database layer: the shared connection, a statement that is always
// finalised, and the translation of values and SQLite errors.

#include "platform/db/dberror.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

#include <sqlite3.h>

struct DbConnection
{
    sqlite3 *handle = nullptr;
    QString path;
    bool readOnly = false;
    std::function<void()> progress;

    ~DbConnection() { closeHandle(); }
    void closeHandle()
    {
        sqlite3_close_v2(handle);
        handle = nullptr;
    }
};

// One prepared statement, finalised when it goes out of scope, so no call leaves a
// statement (and the lock of an unfinished read) behind.
class SqliteStatement
{
public:
    SqliteStatement() = default;
    ~SqliteStatement() { sqlite3_finalize(m_statement); }
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Exactly one statement; text after it is refused (3142).
    bool prepare(sqlite3 *db, const QString &sql, DbError *error);
    bool bind(const QVariantList &params, DbError *error);
    // SQLITE_ROW, SQLITE_DONE, or an error code already turned into *error.
    int step(DbError *error);
    int columnCount() const { return sqlite3_column_count(m_statement); }
    QVariant column(int index) const;
    sqlite3_stmt *handle() const { return m_statement; }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QString m_sql;
    // The declared type of each column, looked up once per statement: rows are read often.
    mutable std::vector<QString> m_declaredTypes;
};

namespace SqliteSupport {

// The engine error for a failed SQLite call on db; sql helps tell DROP TABLE apart.
DbError errorFor(sqlite3 *db, int resultCode, const QString &sql = QString());
// A stored value as the layer shows it: typed by the column's declared type where that
// names a currency or a date.
QVariant fromStorage(const QVariant &stored, const QString &declaredType);
// A column's default as PRAGMA table_info gives it: a number or a text for a literal, the
// expression's text for anything else, invalid for none or NULL.
QVariant defaultLiteral(const QVariant &expression);
// Names compared as the old engine did: NFC, every letter's case ignored.
bool sameName(const QString &a, const QString &b);
QString normalized(const QString &name);

} // namespace SqliteSupport
