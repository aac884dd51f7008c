/*
 * Creates a randomly named, flock-locked work file in a folder, then removes it or renames it over
 * a target once done. create() first sweeps the folder for names made of the prefix, eight
 * lowercase hex digits and the suffix, and unlinks those whose exclusive lock can still be taken.
 * The open descriptor in m_handle carries the lock while the file is in use. remove(), renameTo()
 * and the destructor close it and reset m_handle to -1 and m_path to empty.
 */
#include "platform/print/lockedworkfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A file that no running program holds locked is a leftover.
void removeIfUnlocked(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // A file that cannot be opened, a symbolic link included, is left in place.
    const int handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (handle < 0)
        return;
    // The non-blocking exclusive lock fails while another descriptor holds the lock, so such a
    // file is kept.
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0)
        ::unlink(name.constData());
    ::close(handle);
}

} // namespace

LockedWorkFile::LockedWorkFile(const QString &folder, const QString &prefix, const QString &suffix)
    : m_folder(folder)
    , m_prefix(prefix)
    , m_suffix(suffix)
{
}

LockedWorkFile::~LockedWorkFile()
{
    remove();
}

bool LockedWorkFile::create(mode_t mode)
{
    // A file this object already holds is dropped first, then the leftovers, and only then is a
    // new name chosen.
    remove();
    removeLeftovers();
    const QDir folder(m_folder);
    // O_EXCL makes the open fail with EEXIST rather than reuse an existing name, so only a clash
    // leads to another try. Any other error returns false, and so do sixteen clashes.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString path = folder.filePath(
            QStringLiteral("%1%2%3")
                .arg(m_prefix)
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                .arg(m_suffix));
        const int handle = ::open(QFile::encodeName(path).constData(),
                                  O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (handle < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // Locked before anything else, so that another run never takes it for a leftover.
        ::flock(handle, LOCK_EX | LOCK_NB);
        m_path = path;
        m_handle = handle;
        return true;
    }
    return false;
}

bool LockedWorkFile::renameTo(const QString &target)
{
    // Replaces an existing file in one step, which QFile::rename never does.
    if (m_handle < 0
        || ::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    ::close(m_handle);
    // The file now has the target's name, so it is closed without unlinking and this object holds
    // nothing.
    m_handle = -1;
    m_path.clear();
    return true;
}

void LockedWorkFile::remove()
{
    if (m_handle < 0)
        return;
    // Unlinked while still locked: no other run can take it for a leftover meanwhile.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_handle);
    m_handle = -1;
    m_path.clear();
}

void LockedWorkFile::removeLeftovers() const
{
    // Escaping makes characters such as '.' in the prefix or suffix match literally, and the
    // anchors reject names with anything extra.
    const QRegularExpression pattern(QStringLiteral("^%1[0-9a-f]{8}%2$")
                                         .arg(QRegularExpression::escape(m_prefix),
                                              QRegularExpression::escape(m_suffix)));
    const QDir folder(m_folder);
    // Hidden and system entries are listed too, but symbolic links are not.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (pattern.match(name).hasMatch())
            removeIfUnlocked(folder.filePath(name));
    }
}
