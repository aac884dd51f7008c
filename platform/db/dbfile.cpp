#include "platform/db/dbfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool failFor(int errorNumber, const QString &from, const QString &to, DbError *error)
{
    switch (errorNumber) {
    case EEXIST:
    case ENOTEMPTY:
        return dbFail(error, DbErrorNumber::FileAlreadyExists, to);
    case ENOENT:
        return dbFail(error, DbErrorNumber::FileMissing, from);
    case EXDEV:
        return dbFail(error, DbErrorNumber::RenameAcrossDrives, from);
    default:
        return dbFail(error, DbErrorNumber::FileAccessError, from);
    }
}

void syncDirectory(const QString &path)
{
    const int directory = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return;
    ::fsync(directory);
    ::close(directory);
}

} // namespace

namespace DbFile {

bool renameWithoutReplacing(const QString &from, const QString &to, DbError *error)
{
    if (from.isEmpty() || to.isEmpty())
        return dbFail(error, DbErrorNumber::InvalidPath, from.isEmpty() ? from : to);
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL)
            return failFor(errno, from, to, error);
        // A file system without the flag: a hard link also refuses an existing name.
        if (::link(source.constData(), target.constData()) != 0)
            return failFor(errno, from, to, error);
        if (::unlink(source.constData()) != 0) {
            const int unlinkError = errno;
            ::unlink(target.constData());
            return failFor(unlinkError, from, to, error);
        }
    }
    syncDirectory(to);
    return true;
}

} // namespace DbFile
