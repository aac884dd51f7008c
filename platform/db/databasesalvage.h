#pragma once

#include "platform/db/dberror.h"

#include <QList>
#include <QString>

class Database;

// What a salvage brought back of one table.
struct SalvagedTable
{
    QString name;
    qint64 rows = 0;          // written into the new file
    qint64 refused = 0;       // read, but breaking a constraint of the new file
    bool unreadable = false;  // some rows could not be read: they lay on damaged pages

    bool isWhole() const { return !unreadable && refused == 0; }
};

// Rebuilds a damaged database from what SQLite can still read of it. Only SQLite's own reading
// is used: the pages a read fails on are passed over, never parsed by hand.
namespace DatabaseSalvage {

// Writes into target (a new name or an empty work file, whose permissions stay) a fresh
// database made from source's own schema, with its settings (page size, text encoding, auto
// vacuum, user_version, application_id): tables first, then every row of each table that can
// still be read, in rowid order, past any page that fails to read; then indexes (built from
// the rows), triggers and views. A row that breaks a constraint of the new file is counted,
// not forced. tables receives each table's count, in the schema's order. Source is only read.
// A source that is not a database (3343) or whose schema cannot be read (3049) is refused;
// a failure leaves target to the caller, as a work file to remove. Target is not flushed to
// disk: the step that puts it in its place does that.
bool salvage(const QString &source, const QString &target, QList<SalvagedTable> *tables,
             DbError *error = nullptr);

// Writes the bytes of the database file source, as they are, into target (an empty work
// file) and flushes it. The file is read through SQLite's own handle, under a read lock: no
// descriptor of it is opened and closed by hand, which would drop the locks this process holds
// on it.
bool copyFile(const QString &source, const QString &target, DbError *error = nullptr);

// What shows whether another connection has committed to a database since it was taken: the
// count that one connection's PRAGMA data_version keeps of the others' commits (WAL mode), and
// the file change counter of the database header, which every commit under a rollback journal
// changes.
struct CommitMark
{
    qint64 dataVersion = 0;
    quint32 changeCounter = 0;
};

// The mark of database now, watched through its own connection.
bool markCommits(Database &database, CommitMark *mark, DbError *error = nullptr);

// Writes the database file source over every page of database (a connection without a
// transaction open), through SQLite's backup in one transaction under its locks, so that every
// connection and every name of the file sees it; its tables are not read, and may be damaged.
// A page size or a WAL mode of the file stays. Once the write lock is held, before any page is
// written, a commit of another connection since mark stops it (3356), the file as it was.
// busyTimeout: how long a write of another program is waited for.
bool writeOver(const QString &source, Database &database, const CommitMark &mark, int busyTimeout,
               DbError *error = nullptr);

} // namespace DatabaseSalvage
