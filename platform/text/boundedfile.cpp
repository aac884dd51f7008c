/*
 * Reads a file through one descriptor: it is opened without blocking, checked with fstat to be a
 * regular file within the limit, then read to its end into a buffer that never grows past one byte
 * over the limit. Every failure goes through fail, which fills the message only when error is
 * given and returns false, and Descriptor closes the file on each return. *bytes is written only
 * on success.
 */
#include "boundedfile.h"

#include "systemerror.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(QString *error, const QString &path, const QString &reason)
{
    if (error)
        *error = QStringLiteral("Impossibile leggere il file %1: %2.").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

// The largest unit the limit reaches, rounded down: a limit of 1500 bytes reads "oltre 1 KB", one
// of 3 MiB plus one byte "oltre 3 MB".
QString tooLarge(qint64 maxBytes)
{
    if (maxBytes >= BoundedFile::MiB)
        return QStringLiteral("è troppo grande (oltre %1 MB)").arg(maxBytes / BoundedFile::MiB);
    if (maxBytes >= 1024)
        return QStringLiteral("è troppo grande (oltre %1 KB)").arg(maxBytes / 1024);
    return QStringLiteral("è troppo grande (oltre %1 byte)").arg(maxBytes);
}

// Closes the descriptor on every return path; the negative value of a failed open is left alone.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

namespace BoundedFile {

bool read(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *error)
{
    // Non-blocking, so that a pipe with no writer cannot hold the program at the open.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0)
        return fail(error, path, SystemError::reason(errno));
    struct stat status;
    if (::fstat(file.fd(), &status) != 0)
        return fail(error, path, SystemError::reason(errno));
    if (S_ISDIR(status.st_mode))
        return fail(error, path, QStringLiteral("è una cartella"));
    if (!S_ISREG(status.st_mode))
        return fail(error, path, QStringLiteral("non è un file su disco"));
    // Refused from the size alone, before any memory is taken.
    if (status.st_size > maxBytes)
        return fail(error, path, tooLarge(maxBytes));

    // The file may grow while it is read: one byte past the limit is enough to refuse it.
    QByteArray content(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        // A full buffer that already holds more than maxBytes means the file grew past the limit.
        // Otherwise it grows to twice its fill plus 4096, capped at maxBytes + 1. A 10-byte file
        // with a limit of 100 gets a buffer of 11, reads 10, and the next read returns 0 without
        // any growth; had it grown to 11 bytes, the buffer would become min(101, 4118) = 101.
        if (filled == content.size()) {
            if (filled > maxBytes)
                return fail(error, path, tooLarge(maxBytes));
            content.resize(qsizetype(std::min(maxBytes + 1, 2 * filled + 4096)));
        }
        const ssize_t got = ::read(file.fd(), content.data() + filled, size_t(content.size() - filled));
        // A signal broke the read before any byte came: read again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(error, path, SystemError::reason(errno));
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        return fail(error, path, tooLarge(maxBytes));
    // The spare byte and any unused room are cut off.
    content.truncate(qsizetype(filled));
    *bytes = std::move(content);
    return true;
}

} // namespace BoundedFile
