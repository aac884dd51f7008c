#include "platform/db/dbfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

DbFile::StepHook &stepHook()
{
    static DbFile::StepHook hook;
    return hook;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

bool failFor(int errorNumber, const QString &path, bool inFolder, DbError *error)
{
    return dbFail(error, DbFile::errorFor(errorNumber, path, inFolder));
}

bool syncFile(const QString &path, DbError *error)
{
    const int file = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return failFor(errno, path, false, error);
    const bool synced = ::fsync(file) == 0;
    const int syncError = errno;
    ::close(file);
    return synced || failFor(syncError, path, false, error);
}

} // namespace

namespace DbFile {

DbError errorFor(int errorNumber, const QString &path, bool inFolder)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QString folder = QDir::toNativeSeparators(folderOf(path));
    switch (errorNumber) {
    case EACCES:
    case EPERM:
    case EROFS:
        if (inFolder)
            return {DbErrorNumber::PermissionDenied,
                    QStringLiteral("Permesso negato: la cartella '%1' non è scrivibile.").arg(folder)};
        return DbError::make(DbErrorNumber::PermissionDenied, shown);
    case ENOSPC:
    case EDQUOT:
        return DbError::make(DbErrorNumber::DiskFull, shown);
    case ENOENT:
        if (!QFileInfo(folderOf(path)).isDir())
            return DbError::make(DbErrorNumber::PathNotFound, folder);
        return DbError::make(DbErrorNumber::FileMissing, shown);
    case ENOTDIR:
        return DbError::make(DbErrorNumber::PathNotFound, folder);
    case EEXIST:
    case ENOTEMPTY:
        return DbError::make(DbErrorNumber::FileAlreadyExists, shown);
    case EXDEV:
        return DbError::make(DbErrorNumber::RenameAcrossDrives, shown);
    case EBUSY:
    case ETXTBSY:
        return DbError::make(DbErrorNumber::HeldByAnotherProgram, shown);
    case EISDIR:
        return DbError::make(DbErrorNumber::InvalidPath, shown);
    case EIO:
        return DbError::make(DbErrorNumber::DeviceIOError, shown);
    default:
        return DbError::make(DbErrorNumber::FileAccessError, shown);
    }
}

void syncFolder(const QString &path)
{
    const int directory = ::open(encoded(folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return;
    ::fsync(directory);
    ::close(directory);
}

void setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

bool passStep(Step step, const QString &path, DbError *error)
{
    if (!stepHook() || stepHook()(step))
        return true;
    return failFor(EIO, path, false, error);
}

bool renameWithoutReplacing(const QString &from, const QString &to, DbError *error)
{
    if (from.isEmpty() || to.isEmpty())
        return dbFail(error, DbErrorNumber::InvalidPath);
    const QByteArray source = encoded(from);
    const QByteArray target = encoded(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
        const int renameError = errno;
        if (renameError != EINVAL)
            return failFor(renameError, renameError == EEXIST ? to : from, true, error);
        // A file system without the flag: a hard link also refuses an existing name.
        if (::link(source.constData(), target.constData()) != 0) {
            const int linkError = errno;
            return failFor(linkError, linkError == EEXIST ? to : from, true, error);
        }
        if (::unlink(source.constData()) != 0) {
            const int unlinkError = errno;
            ::unlink(target.constData());
            return failFor(unlinkError, from, true, error);
        }
    }
    syncFolder(to);
    return true;
}

bool removeLeftover(const QString &path, DbError *error)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString leftover = path + QLatin1String(suffix);
        if (::unlink(encoded(leftover).constData()) != 0 && errno != ENOENT)
            return failFor(errno, leftover, true, error);
    }
    return true;
}

bool refuseWorkName(const QString &archive, const QStringList &workFiles, DbError *error)
{
    const QString name = QDir::cleanPath(QFileInfo(archive).absoluteFilePath());
    for (const QString &workFile : workFiles) {
        if (QDir::cleanPath(QFileInfo(workFile).absoluteFilePath()) == name)
            return dbFail(error, {DbErrorNumber::InvalidPath,
                                  QStringLiteral("Il nome del file '%1' è riservato ai file di lavoro del programma: "
                                                 "rinominare il file prima di procedere.")
                                      .arg(QDir::toNativeSeparators(name))});
    }
    return true;
}

bool createWorkFile(const QString &path, const QString &model, DbError *error)
{
    struct stat modelStatus;
    if (::stat(encoded(model).constData(), &modelStatus) != 0)
        return failFor(errno, model, false, error);
    // A leftover is ours: an interrupted run made it, and nothing else lives under its name.
    if (!removeLeftover(path, error))
        return false;
    // A read-only archive makes a work file its owner can still write: no one else gains access.
    const mode_t mode = (modelStatus.st_mode & 07777) | S_IRUSR | S_IWUSR;
    const int file = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (file < 0)
        return failFor(errno, path, true, error);
    // The mode given to open passes through the umask; the archive's own mode is wanted.
    const bool permissionsSet = ::fchmod(file, mode) == 0;
    const int chmodError = errno;
    ::close(file);
    if (!permissionsSet) {
        ::unlink(encoded(path).constData());
        return failFor(chmodError, path, false, error);
    }
    return true;
}

bool finishWorkFile(const QString &path, const QString &model, DbError *error)
{
    struct stat modelStatus;
    if (::stat(encoded(model).constData(), &modelStatus) != 0)
        return failFor(errno, model, false, error);
    if (::chmod(encoded(path).constData(), modelStatus.st_mode & 07777) != 0)
        return failFor(errno, path, false, error);
    return true;
}

bool installFile(const QString &work, const QString &target, const QString &keepName, Existing existing,
                 DbError *error)
{
    if (!syncFile(work, error) || !passStep(Step::WorkFileSynced, work, error))
        return false;
    const QByteArray targetName = encoded(target);
    const bool keep = !keepName.isEmpty();
    if (keep) {
        if (::link(targetName.constData(), encoded(keepName).constData()) != 0) {
            const int linkError = errno;
            // EPERM: the system links only files their user owns or may write.
            return failFor(linkError, linkError == EEXIST ? keepName : target, linkError != EPERM, error);
        }
        if (!passStep(Step::OldKept, keepName, error)) {
            ::unlink(encoded(keepName).constData());
            return false;
        }
    }
    const auto undoKeep = [&] {
        if (keep)
            ::unlink(encoded(keepName).constData());
        return false;
    };
    if (existing == Existing::Refuse) {
        if (!renameWithoutReplacing(work, target, error))
            return undoKeep();
    } else if (::rename(encoded(work).constData(), targetName.constData()) != 0) {
        const int renameError = errno;
        failFor(renameError, renameError == ENOENT ? work : target, true, error);
        return undoKeep();
    }
    if (!passStep(Step::NewInPlace, target, error))
        return false;
    syncFolder(target);
    return passStep(Step::FolderSynced, target, error);
}

void startWriteback(const QString &path)
{
    const int file = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    ::sync_file_range(file, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(file);
}

bool sameFile(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    struct stat first;
    struct stat second;
    return ::stat(encoded(a).constData(), &first) == 0 && ::stat(encoded(b).constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace DbFile
