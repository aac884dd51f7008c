#include "platform/db/archivelock.h"

#include "platform/db/dbfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const sidecarSuffixes[] = {"-wal", "-shm", "-journal"};

// A writer that keeps committing between our checkpoint and our lock is another program at work.
constexpr int holdAttempts = 3;

qint64 sizeOf(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

bool identity(const QString &path, quint64 *device, quint64 *inode)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    *device = status.st_dev;
    *inode = status.st_ino;
    return true;
}

bool setWalMode(const QString &path, DbError *error)
{
    Database database;
    QList<QVariantList> rows;
    if (!database.open(path, Database::ReadWrite, error)
        || !database.query(QStringLiteral("PRAGMA journal_mode = WAL"), {}, &rows, error))
        return false;
    if (rows.value(0).value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return dbFail(error, DbErrorNumber::CannotOpenFile, QDir::toNativeSeparators(path));
    // The last connection to close checkpoints and removes the new file's own WAL.
    database.close();
    return true;
}

} // namespace

bool ArchiveLock::acquire(const QString &path, DbError *error)
{
    release();
    m_path = QFileInfo(path).absoluteFilePath();
    // A WAL-mode file whose WAL is empty or gone has nothing to settle: SQLite reads it as it is.
    if (::access(QFile::encodeName(m_path).constData(), W_OK) != 0 && QFileInfo(m_path).isFile()
        && (sizeOf(m_path + QLatin1String("-journal")) > 0 || sizeOf(m_path + QLatin1String("-wal")) > 0))
        return dbFail(error, {DbErrorNumber::PermissionDenied,
                              QStringLiteral("Permesso negato: il file '%1' non è scrivibile, e le ultime modifiche "
                                             "dell'archivio, rimaste nei file accanto ad esso, non possono esservi "
                                             "riportate.")
                                  .arg(QDir::toNativeSeparators(m_path))});
    // Opening read-write lets SQLite roll back a journal left hot by a killed writer.
    if (!m_lock.open(m_path, Database::ReadWrite, error))
        return false;
    identity(m_path, &m_device, &m_inode);
    for (int attempt = 0; attempt < holdAttempts; ++attempt) {
        if (!hold(error)) {
            release();
            return false;
        }
        if (!m_wal || sizeOf(m_path + QLatin1String("-wal")) == 0) {
            recordSidecars();
            return true;
        }
        m_lock.rollback();
    }
    release();
    return dbFail(error, DbErrorNumber::HeldByAnotherProgram, QDir::toNativeSeparators(m_path));
}

bool ArchiveLock::settle(const QString &path, DbError *error)
{
    ArchiveLock lock;
    return lock.acquire(path, error);
}

bool ArchiveLock::hold(DbError *error)
{
    QList<QVariantList> rows;
    if (!m_lock.query(QStringLiteral("PRAGMA journal_mode"), {}, &rows, error))
        return false;
    m_wal = rows.value(0).value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    if (m_wal) {
        // TRUNCATE: every committed frame goes into the file and the WAL is left empty.
        if (!m_lock.query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {}, &rows, error))
            return false;
        if (rows.value(0).value(0).toInt() != 0)
            return dbFail(error, DbErrorNumber::HeldByAnotherProgram, QDir::toNativeSeparators(m_path));
    }
    if (!m_lock.isReadOnly())
        return m_lock.execute(QStringLiteral("BEGIN IMMEDIATE"), error);
    // A file no one may write: a read lock keeps it as it is.
    return m_lock.execute(QStringLiteral("BEGIN"), error)
        && m_lock.query(QStringLiteral("SELECT count(*) FROM sqlite_schema"), {}, nullptr, error);
}

void ArchiveLock::recordSidecars()
{
    m_sidecars.clear();
    for (const char *suffix : sidecarSuffixes) {
        Sidecar sidecar{m_path + QLatin1String(suffix), 0, 0};
        if (identity(sidecar.path, &sidecar.device, &sidecar.inode))
            m_sidecars.append(sidecar);
    }
}

void ArchiveLock::release()
{
    if (!m_lock.isOpen())
        return;
    m_lock.close();
    quint64 device = 0;
    quint64 inode = 0;
    // Replaced: the old file's journal files must never be read as the new file's.
    if (!identity(m_path, &device, &inode) || device != m_device || inode != m_inode)
        removeSidecars();
    m_sidecars.clear();
}

void ArchiveLock::removeSidecars()
{
    for (const Sidecar &sidecar : std::as_const(m_sidecars)) {
        quint64 device = 0;
        quint64 inode = 0;
        // Only the very files seen beside the old archive; a new one is the new file's own.
        if (identity(sidecar.path, &device, &inode) && device == sidecar.device && inode == sidecar.inode)
            QFile::remove(sidecar.path);
    }
    DbFile::syncFolder(m_path);
}

bool ArchiveLock::replaceWith(const QString &work, const QString &keepName, DbError *error)
{
    if (!isHeld())
        return dbFail(error, DbErrorNumber::ObjectInvalid);
    if ((m_wal && !setWalMode(work, error)) || !DbFile::finishWorkFile(work, m_path, error))
        return false;
    if (!DbFile::installFile(work, m_path, keepName, DbFile::Existing::Replace, error))
        return false;
    release();
    return DbFile::passStep(DbFile::Step::SidecarsRemoved, m_path, error);
}
