#pragma once

#include "platform/db/database.h"
#include "platform/db/dbfile.h"

#include <QString>

// An archive held for one operation that writes it. Shop programs keep the archive open
// between sales (in WAL or rollback mode), other users and machines run the tools on the same
// folder, and a link may name it: so the archive's file is never replaced. Every change goes
// into the archive's own file through its own SQLite connection, under SQLite's locks, where
// every open connection and every name of the file sees it.
//
// Held, the archive is kept from any other operation, of any user or machine: the lock lives in
// a file beside the archive's real file (its name with ".lock"), held by a lock that network
// folders carry. Nothing in the process opens the archive's file outside SQLite meanwhile.
class ArchiveLock
{
public:
    ArchiveLock() = default;
    ~ArchiveLock() { release(); }
    ArchiveLock(const ArchiveLock &) = delete;
    ArchiveLock &operator=(const ArchiveLock &) = delete;

    // How long a statement on the archive waits for a shop program's short write.
    static constexpr int busyTimeout = 5000;

    // Holds the archive at path (a link is followed to its real file): the operation lock,
    // then the archive opened read-write through SQLite, which rolls back a journal left hot by
    // a killed writer, with its password checked. Another operation on it, or a shop program
    // holding it beyond the busy timeout, gives 3356; a file that cannot be written is refused
    // naming it. A refusal changes nothing.
    bool acquire(const QString &path, const QString &password, DbError *error = nullptr);
    void release();
    bool isHeld() const { return m_archive.isOpen(); }
    // The archive's real file, links followed.
    QString path() const { return m_path; }
    // The archive's own connection: every read and write of the operation goes through it.
    Database &archive() { return m_archive; }

    // Compacts the archive in place (VACUUM): atomic under SQLite's locks, the file and its
    // journal mode kept. Not inside a transaction.
    bool compact(DbError *error = nullptr);
    // Puts the content of a finished work file (a complete archive) into the archive's own file
    // in one transaction, then compacts it: every table, index, view and trigger of the archive
    // gives way to the work file's, rows included.
    bool replaceContent(const QString &workFile, DbError *error = nullptr);
    // The same inside a write transaction already open on archive, from a schema attached to it.
    static bool copyContent(Database &archive, const QString &schema, DbError *error = nullptr);

    // Brings the archive at path to a clean state for a reader that may not write: a journal
    // left hot by a killed writer rolled back, a WAL moved whole into the file. A file that
    // cannot be written is refused when it has something to settle, and otherwise left as it is.
    static bool settle(const QString &path, DbError *error = nullptr);
    // Moves the committed changes of a WAL whole into the file of archive (a read-write
    // connection) and leaves the WAL empty; a reader that keeps the WAL from being emptied holds
    // the archive (3356). An archive not in WAL mode has nothing to move.
    static bool moveWalIntoFile(Database &archive, DbError *error = nullptr);

private:
    DbFile::HeldFile m_operation;
    Database m_archive;
    QString m_path;
};
