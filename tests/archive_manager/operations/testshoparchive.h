#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small shop archives for the tests: every table the operations name, a few rows each, and
// the archive's password.
namespace TestShopArchive {

// Creates the archive at path. Each archive and fixed table holds "<mark> <table> 1" and
// "<mark> <table> 2"; the lines table holds "<mark> riga <type> 1" and "... 2" for each of
// the eight document types, the deposits table one "<mark> acconto <type>" each.
bool create(const QString &path, const QString &mark, const QString &password = QString());

// The tables of an archive, sorted; empty when it does not open with the archive password.
QStringList tables(const QString &path);

// The descriptions in a table, sorted; only the rows of one document type when given.
QStringList descriptions(const QString &path, const QString &table, const QString &documentType = QString());

// The descriptions create() writes.
QStringList archiveRows(const QString &mark, const QString &table);
QStringList lineRows(const QString &mark, const QString &documentType);
QStringList depositRows(const QString &mark, const QString &documentType);

// The rows of several document types, sorted, e.g. rowsOfTypes(mark, types, lineRows).
using RowsOfType = QStringList (*)(const QString &mark, const QString &documentType);
QStringList rowsOfTypes(const QString &mark, const QStringList &types, RowsOfType rowsOfType);

// The eight document types.
QStringList documentTypes();

// What a shop program that crashed leaves on disk, made by a child process that writes to
// the archive and is killed (SIGKILL) before it closes it:
// - Wal: the archive in WAL mode with sql committed but still only in the "-wal" file;
// - HotJournal: sql begun in a transaction whose rollback journal is hot (pages already
//   written into the archive), so the change must be rolled back.
enum class CrashLeftover { Wal, HotJournal };
bool leaveCrashedWriter(const QString &path, CrashLeftover leftover, const QString &sql);

// The row a crashed writer committed (CrashLeftover::Wal), in "Archivio Articoli".
QString committedRow();
QString committedRowSql();

// The leftovers the operations meet: committedRowSql() committed to the WAL or begun under a
// hot journal by a killed writer (see leaveCrashedWriter), or a work file of an interrupted
// run, owner-only, under workFile's name.
enum class Leftover { CommittedInWal, HotJournal, WorkFile };
bool leave(Leftover leftover, const QString &archive, const QString &workFile);

// Whether SQLite's integrity check passes, the file opening with the archive's password.
bool isIntact(const QString &path);

// Adds a row to table (a new table "Danneggiata" when none is given) and garbles that row's
// record header, as a bad sector may: the archive still opens with its password but fails the
// integrity check, reading the row fails, and a copy of the row's bytes keeps the damage.
bool damage(const QString &path, const QString &table = QString());

// Puts the archive into WAL mode and closes it cleanly: no WAL file stays beside it.
bool switchToWal(const QString &path);

// Whether the file's header says WAL mode.
bool hasWalHeader(const QString &path);

// A file's permission bits.
unsigned permissionBits(const QString &path);

// A digest of a file's bytes, to tell that a file did not change; empty when unreadable.
QByteArray fileHash(const QString &path);

} // namespace TestShopArchive
