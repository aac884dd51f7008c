#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QString>

// An archive file as a crashed shop program may have left it, brought to a clean state
// through SQLite and kept from other writers for the length of one operation. Held, the
// file alone holds every committed change: a journal left hot by a killed writer is rolled
// back, a WAL is checkpointed whole into the file and emptied.
class ArchiveLock
{
public:
    ArchiveLock() = default;
    ~ArchiveLock() { release(); }
    ArchiveLock(const ArchiveLock &) = delete;
    ArchiveLock &operator=(const ArchiveLock &) = delete;

    // Settles and holds the archive at path. A file that cannot be written is refused when
    // it has something to settle (a journal or a WAL), and otherwise held for reading only;
    // another program holding the file gives 3356. A refusal changes nothing.
    bool acquire(const QString &path, DbError *error = nullptr);
    // Settles the archive and lets it go at once, for an operation whose own transaction
    // is its lock.
    static bool settle(const QString &path, DbError *error = nullptr);
    void release();
    bool isHeld() const { return m_lock.isOpen(); }
    QString path() const { return m_path; }

    // Puts the complete work file in the held archive's place (DbFile::installFile, the old
    // file kept under keepName when given), with the archive's journal mode and permissions;
    // then lets the archive go and removes the old file's journal files, so that none of them
    // is ever read as the new file's.
    bool replaceWith(const QString &work, const QString &keepName, DbError *error = nullptr);

private:
    struct Sidecar
    {
        QString path;
        quint64 device = 0;
        quint64 inode = 0;
    };

    bool hold(DbError *error);
    void recordSidecars();
    void removeSidecars();

    Database m_lock;
    QString m_path;
    quint64 m_device = 0;  // the held file, to tell when another took its name
    quint64 m_inode = 0;
    bool m_wal = false;
    QList<Sidecar> m_sidecars;
};
