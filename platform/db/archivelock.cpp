/*
 * Holds an SQLite archive for exclusive operations. acquire resolves the real file, checks that it
 * exists and is writable, takes a ".lock" file beside it, then opens the archive read-write with
 * its password. After each stage DbFile::passStep is told the stage and path, and a false result
 * fails the operation. compact and replaceContent need a held archive. settle and moveWalIntoFile
 * fold leftover journal and WAL data into the file.
 */
#include "platform/db/archivelock.h"

#include "platform/db/archivepassword.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

const QString operationLockSuffix = QStringLiteral(".lock");

// A missing path or a non-file counts as size 0, so absent sidecars mean no leftovers.
qint64 sizeOf(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

// Only non-empty journal or WAL files count; empty ones are ignored.
bool hasLeftovers(const QString &path)
{
    return sizeOf(path + QLatin1String("-journal")) > 0 || sizeOf(path + QLatin1String("-wal")) > 0;
}

bool isWritable(const QString &path)
{
    // access() asks the system whether the process may write, not just what the mode bits say.
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

DbError unsettledError(const QString &path)
{
    return {DbErrorNumber::PermissionDenied,
            QStringLiteral("Permesso negato: il file '%1' non è scrivibile, e le ultime modifiche "
                           "dell'archivio, rimaste nei file accanto ad esso, non possono esservi "
                           "riportate.")
                .arg(QDir::toNativeSeparators(path))};
}

// The archive's real file: a symbolic link (or a chain of them) followed to its end.
QString realPath(const QString &path)
{
    const QFileInfo info(path);
    const QString target = info.canonicalFilePath();
    // canonicalFilePath is empty for a missing file; the absolute path is used then, so the
    // FileNotFound check can still report it.
    return target.isEmpty() ? info.absoluteFilePath() : target;
}

} // namespace

bool ArchiveLock::acquire(const QString &path, const QString &password, DbError *error)
{
    // Any earlier hold is dropped first.
    release();
    m_path = realPath(path);
    if (!QFileInfo(m_path).isFile())
        return dbFail(error, DbErrorNumber::FileNotFound, QDir::toNativeSeparators(path));
    if (!isWritable(m_path))
        return dbFail(error, hasLeftovers(m_path) ? unsettledError(m_path)
                                                  : DbError::make(DbErrorNumber::PermissionDenied,
                                                                  QDir::toNativeSeparators(m_path)));
    DbError lockError;
    // The lock is named after the real path, so two links to one archive share one lock.
    if (!m_operation.hold(m_path + operationLockSuffix, m_path, &lockError)) {
        // Another operation holds the archive: the archive is what is in use.
        if (lockError.number == DbErrorNumber::HeldByAnotherProgram)
            lockError = DbError::make(DbErrorNumber::HeldByAnotherProgram, QDir::toNativeSeparators(m_path));
        return dbFail(error, lockError);
    }
    if (!ArchivePassword::open(m_archive, m_path, password, Database::ReadWrite, error)) {
        // Releasing here also frees the lock file taken above.
        release();
        return false;
    }
    m_archive.setBusyTimeout(busyTimeout);
    // The comma operator releases and then yields false when passStep fails.
    return DbFile::passStep(DbFile::Step::ArchiveHeld, m_path, error) || (release(), false);
}

void ArchiveLock::release()
{
    m_archive.close();
    // Removed while still held, so no other operation ever holds a file no longer under the name.
    if (m_operation.isHeld())
        m_operation.removeName();
    m_operation.close();
}

bool ArchiveLock::compact(DbError *error)
{
    if (!isHeld())
        return dbFail(error, DbErrorNumber::ObjectInvalid);
    return m_archive.execute(QStringLiteral("VACUUM"), error)
        && DbFile::passStep(DbFile::Step::Compacted, m_path, error);
}

bool ArchiveLock::replaceContent(const QString &workFile, DbError *error)
{
    if (!isHeld())
        return dbFail(error, DbErrorNumber::ObjectInvalid);
    const QString schema = QStringLiteral("nuovo");
    if (!m_archive.attachReadOnly(workFile, schema, error))
        return false;
    bool replaced = false;
    {
        DbTransaction transaction(m_archive);
        // Any failing step skips commit. The block ends the transaction before detach, since
        // SQLite refuses DETACH inside a transaction.
        replaced = transaction.beginWriting(error) && DbFile::passStep(DbFile::Step::ArchiveRead, m_path, error)
            && copyContent(m_archive, schema, error) && transaction.commit(error);
    }
    // Detach runs whether or not the copy succeeded.
    m_archive.detach(schema);
    return replaced && DbFile::passStep(DbFile::Step::ContentWritten, m_path, error) && compact(error);
}

bool ArchiveLock::copyContent(Database &archive, const QString &schema, DbError *error)
{
    const QString from = Database::quoteName(schema) + u'.';
    QList<QVariantList> old;
    // The ESCAPE makes the underscore literal, so only names starting with "sqlite_" are skipped.
    if (!archive.query(QStringLiteral("SELECT type, name FROM main.sqlite_schema "
                                      "WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"),
                       {}, &old, error))
        return false;
    // A table's indexes and triggers go with it.
    for (const QVariantList &object : std::as_const(old)) {
        const QString kind = object.value(0).toString() == QLatin1String("view") ? QStringLiteral("VIEW ")
                                                                                  : QStringLiteral("TABLE ");
        if (!archive.execute(QLatin1String("DROP ") + kind + QLatin1String("main.")
                                 + Database::quoteName(object.value(1).toString()),
                             error))
            return false;
    }
    QList<QVariantList> fresh;
    // Entries without sql, such as automatic indexes, are skipped. Tables come first, then
    // indexes, then everything else, each in rowid order. Every index therefore finds its table,
    // and triggers are created after the rows are copied, so the copy does not fire them.
    if (!archive.query(QLatin1String("SELECT type, name, sql FROM ") + from
                           + QLatin1String("sqlite_schema WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' "
                                           "ESCAPE '\\' ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' "
                                           "THEN 1 ELSE 2 END, rowid"),
                       {}, &fresh, error))
        return false;
    for (const QVariantList &object : std::as_const(fresh)) {
        const QString name = Database::quoteName(object.value(1).toString());
        // Created in main: the statements as stored name no schema.
        if (!archive.execute(object.value(2).toString(), error))
            return false;
        if (object.value(0).toString() == QLatin1String("table")
            && !archive.execute(QLatin1String("INSERT INTO main.") + name + QLatin1String(" SELECT * FROM ") + from
                                    + name,
                                error))
            return false;
    }
    QList<QVariantList> rows;
    // The work file has sqlite_sequence only if it uses AUTOINCREMENT; main's counters are then
    // replaced by its own, so new keys continue from there.
    if (!archive.query(QLatin1String("SELECT count(*) FROM ") + from
                           + QLatin1String("sqlite_schema WHERE name = 'sqlite_sequence'"),
                       {}, &rows, error))
        return false;
    if (rows.value(0).value(0).toInt() > 0
        && (!archive.execute(QStringLiteral("DELETE FROM main.sqlite_sequence"), error)
            || !archive.execute(QLatin1String("INSERT INTO main.sqlite_sequence SELECT * FROM ") + from
                                    + QLatin1String("sqlite_sequence"),
                                error)))
        return false;
    for (const char *pragma : {"user_version", "application_id"}) {
        const QString name = QString::fromLatin1(pragma);
        if (!archive.query(QLatin1String("PRAGMA ") + from + name, {}, &rows, error)
            || !archive.execute(QLatin1String("PRAGMA main.") + name + u'=' + QString::number(rows.value(0).value(0).toLongLong()),
                                error))
            return false;
    }
    return true;
}

bool ArchiveLock::settle(const QString &path, DbError *error)
{
    const QString real = realPath(path);
    // An unwritable file cannot be opened read-write, so it passes only when no leftovers exist. A
    // missing file goes on to open, which reports it.
    if (!isWritable(real) && QFileInfo(real).isFile()) {
        // A WAL-mode file whose WAL is empty or gone has nothing to settle: SQLite reads it as it is.
        return !hasLeftovers(real) || dbFail(error, unsettledError(real));
    }
    // Opening read-write lets SQLite roll back a journal left hot by a killed writer.
    Database database;
    if (!database.open(real, Database::ReadWrite, error))
        return false;
    database.setBusyTimeout(busyTimeout);
    return moveWalIntoFile(database, error);
}

bool ArchiveLock::moveWalIntoFile(Database &archive, DbError *error)
{
    // TRUNCATE: every committed frame goes into the file and the WAL is left empty, for a
    // reader that could not read it.
    QList<QVariantList> rows;
    if (!archive.query(QStringLiteral("PRAGMA main.wal_checkpoint(TRUNCATE)"), {}, &rows, error))
        return false;
    return rows.value(0).value(0).toInt() == 0
        || dbFail(error, DbErrorNumber::HeldByAnotherProgram, QDir::toNativeSeparators(archive.path()));
}
