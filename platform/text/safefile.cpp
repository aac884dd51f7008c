#include "safefile.h"

#include "systemerror.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace SafeFile {

bool write(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    errno = 0;
    // A small write only fills Qt's buffer, and a full disk fails the real write inside
    // commit(), which still puts the short work file in the target's place: the work file is
    // flushed and synced, and checked, before it may replace anything.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
        && ::fsync(file.handle()) == 0 && file.commit()) {
        syncFolderOf(path);
        return true;
    }
    const int failure = errno;
    if (error)
        *error = QStringLiteral("Impossibile scrivere il file %1: %2.")
                     .arg(QDir::toNativeSeparators(path), SystemError::reason(file.error(), failure));
    file.cancelWriting();
    return false;
}

void syncFolderOf(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace SafeFile
