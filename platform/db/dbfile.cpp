/*
 * Handles database work files on POSIX so that no run overwrites another run's file or exposes a
 * half-written one. A HeldFile keeps a descriptor holding an open-file-description write lock on
 * one byte; create and hold take that lock. installHeldFile then flushes the file, checks that its
 * name still names it, renames it without replacing anything, and flushes the folder, calling the
 * test hook between steps. removeLeftovers uses the same lock to tell abandoned files from live
 * ones. errno values become DbError values through errorFor, which names the folder when the
 * failure concerns a name in it.
 */
#include "platform/db/dbfile.h"

#include "platform/text/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A function-local static, shared by the whole process and empty until setStepHook runs, so every
// step passes by default.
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

// The byte an open-file-description lock holds: past SQLite's own lock bytes (from 1 GiB), so
// that SQLite's locks on the same file never meet it.
constexpr off_t heldByte = 0x40000400;

// F_OFD_SETLK does not wait: a lock held through another open description fails at once. The lock
// belongs to the description, so closing some other descriptor of the same file does not drop it.
bool lockHeldByte(int file, short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = heldByte;
    lock.l_len = 1;
    return ::fcntl(file, F_OFD_SETLK, &lock) == 0;
}

// lstat does not follow a symlink put under the name. False if either call fails or the device and
// inode differ.
bool sameInode(int file, const QString &path)
{
    struct stat held;
    struct stat named;
    return ::fstat(file, &held) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// On failure it returns 0 and sets *errorNumber, so callers test errorNumber and not the mode. For
// example, a model with mode 0444 gives 0444 | 0600 = 0644.
mode_t workMode(const QString &model, int *errorNumber)
{
    struct stat modelStatus;
    if (::stat(QFile::encodeName(model).constData(), &modelStatus) != 0) {
        *errorNumber = errno;
        return 0;
    }
    // A read-only archive makes a work file its owner can still write: no one else gains access.
    return (modelStatus.st_mode & 07777) | S_IRUSR | S_IWUSR;
}

} // namespace

namespace DbFile {

// ENOENT is split: a missing folder gives 76 naming the folder, otherwise 53 names the file. Any
// errno not listed gives 75.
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

void setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

// A hook that returns false is reported as EIO, which errorFor turns into 57 on path, as a real
// disk fault would be.
bool passStep(Step step, const QString &path, DbError *error)
{
    if (!stepHook() || stepHook()(step))
        return true;
    return failFor(EIO, path, false, error);
}

// Empty names give 3044 with no argument. When renameat2 fails with anything but EINVAL, EEXIST
// names the target and other errors name the source. In the link fallback, if the old name cannot
// be unlinked, the new link is removed again, so only the source name remains.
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
    SafeFile::syncFolderOf(to);
    return true;
}

bool removeLeftover(const QString &path, DbError *error)
{
    // The empty suffix removes the file itself first, then its journal files. ENOENT counts as
    // done, so a second call also succeeds.
    for (const char *suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString leftover = path + QLatin1String(suffix);
        if (::unlink(encoded(leftover).constData()) != 0 && errno != ENOENT)
            return failFor(errno, leftover, true, error);
    }
    return true;
}

// The mask 07777 copies the model's bits exactly, which drops the owner-write bit that workMode
// may have added for a read-only model.
bool finishWorkFile(const QString &path, const QString &model, DbError *error)
{
    struct stat modelStatus;
    if (::stat(encoded(model).constData(), &modelStatus) != 0)
        return failFor(errno, model, false, error);
    if (::chmod(encoded(path).constData(), modelStatus.st_mode & 07777) != 0)
        return failFor(errno, path, false, error);
    return true;
}

// close() comes first, so any file held before is let go. If open with O_TMPFILE fails for any
// reason, the named fallback below is used.
bool HeldFile::create(const QString &path, const QString &model, DbError *error)
{
    close();
    int modelError = 0;
    const mode_t mode = workMode(model, &modelError);
    if (modelError != 0)
        return failFor(modelError, model, false, error);
    const QByteArray name = encoded(path);
    // Made nameless, locked, then given its name: no other run ever sees it unheld.
    int file = ::open(encoded(folderOf(path)).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    bool named = false;
    if (file >= 0) {
        // fchmod sets the full mode, because the mode given to open is reduced by the umask.
        if (!lockHeldByte(file, F_WRLCK) || ::fchmod(file, mode) != 0) {
            const int lockError = errno;
            ::close(file);
            return failFor(lockError, path, false, error);
        }
        const QByteArray procName = "/proc/self/fd/" + QByteArray::number(file);
        if (::linkat(AT_FDCWD, procName.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0) {
            const int linkError = errno;
            ::close(file);
            // Only these link errors fall back to the named way; for any other, the nameless file
            // is closed and the call fails. An existing name fails here with EEXIST (58).
            if (linkError != ENOENT && linkError != EOPNOTSUPP && linkError != EXDEV)
                return failFor(linkError, path, true, error);
            file = -1;
        } else {
            named = true;
        }
    }
    if (!named) {
        // A file system without nameless files: the name appears a moment before its lock.
        file = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (file < 0)
            return failFor(errno, path, true, error);
        // On failure, the name just created is removed, so no unheld file stays behind under it.
        if (!lockHeldByte(file, F_WRLCK) || ::fchmod(file, mode) != 0) {
            const int lockError = errno;
            ::unlink(name.constData());
            ::close(file);
            return failFor(lockError, path, false, error);
        }
    }
    m_file = file;
    m_path = path;
    return true;
}

bool HeldFile::hold(const QString &path, const QString &model, DbError *error)
{
    close();
    int modelError = 0;
    const mode_t mode = workMode(model, &modelError);
    if (modelError != 0)
        return failFor(modelError, model, false, error);
    // The name may be removed by its holder as it lets it go: then it is taken again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int file = ::open(encoded(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, mode);
        if (file < 0)
            return failFor(errno, path, true, error);
        if (!lockHeldByte(file, F_WRLCK)) {
            const int lockError = errno;
            ::close(file);
            return failFor(lockError == EAGAIN || lockError == EACCES ? EBUSY : lockError, path, false, error);
        }
        if (sameInode(file, path)) {
            m_file = file;
            m_path = path;
            return true;
        }
        ::close(file);
    }
    return failFor(EBUSY, path, false, error);
}

bool HeldFile::sync(DbError *error)
{
    if (m_file < 0)
        return dbFail(error, DbErrorNumber::ObjectInvalid);
    // True when fsync succeeds; otherwise failFor stores the error and returns false.
    return ::fsync(m_file) == 0 || failFor(errno, m_path, false, error);
}

bool HeldFile::isAt(const QString &path) const
{
    return m_file >= 0 && sameInode(m_file, path);
}

// The name is removed only while it still names the held file, so a file that another run put
// under the name stays.
void HeldFile::removeName()
{
    if (isAt(m_path))
        ::unlink(encoded(m_path).constData());
}

// Setting -1 makes a second close, the destructor, or a later create or hold do nothing to the old
// descriptor; closing it also releases the lock.
void HeldFile::close()
{
    if (m_file >= 0)
        ::close(m_file);
    m_file = -1;
}

// The order is flush, hook, identity check, rename, hook, folder flush, hook. A work name that no
// longer names the held file is reported as ENOENT, which errorFor turns into 53 or 76.
bool installHeldFile(HeldFile &work, const QString &target, DbError *error)
{
    if (!work.sync(error) || !passStep(Step::WorkFileSynced, work.path(), error))
        return false;
    // Another file under the work name is not the one written: it is never installed.
    if (!work.isAt(work.path()))
        return failFor(ENOENT, work.path(), false, error);
    if (!renameWithoutReplacing(work.path(), target, error) || !passStep(Step::NewInPlace, target, error))
        return false;
    SafeFile::syncFolderOf(target);
    return passStep(Step::FolderSynced, target, error);
}

// The name is prefix, the process id in base 36, and a 64-bit random value in base 36. For
// example, prefix "w" and pid 1234 give "w-YA-…" followed by suffix.
QString uniqueWorkName(const QString &folder, const QString &prefix, const QString &suffix)
{
    const quint64 part = QRandomGenerator::system()->generate64();
    return QDir(folder).filePath(prefix + u'-' + QString::number(::getpid(), 36).toUpper() + u'-'
                                 + QString::number(part, 36).toUpper() + suffix);
}

void removeLeftovers(const QString &folder, const QStringList &nameFilters)
{
    // Hidden and System are included, so names that start with a dot are matched too.
    const QStringList names = QDir(folder).entryList(nameFilters, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        const int file = ::open(encoded(path).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        // A name that cannot be opened is passed over, left as it is.
        if (file < 0)
            continue;
        // Held: a live run's. Free: removed while this process holds it, so no run can take it
        // between the check and the removal.
        if (lockHeldByte(file, F_WRLCK) && sameInode(file, path)) {
            // The journal files go first and the file itself last, all while this process still
            // holds the lock.
            for (const char *suffix : {"-journal", "-wal", "-shm"})
                ::unlink(encoded(path + QLatin1String(suffix)).constData());
            ::unlink(encoded(path).constData());
        }
        ::close(file);
    }
}

// Offset 0 with length 0 covers the whole file; SYNC_FILE_RANGE_WRITE starts writeback without
// waiting. An open failure, or any result, is ignored, since nothing here depends on it.
void startWriteback(const QString &path)
{
    const int file = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    ::sync_file_range(file, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(file);
}

// Identical strings match without a stat call. Otherwise both paths are stat'ed, following
// symlinks, and must share device and inode; a path that is missing gives false.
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
