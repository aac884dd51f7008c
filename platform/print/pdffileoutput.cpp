#include "platform/print/pdffileoutput.h"

#include "platform/text/systemerror.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The target's folder flushed to disk, so that the new name survives a power cut.
void syncFolderOf(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// What a file that is not a regular file is, as the refusal tells it.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("una cartella");
    if (S_ISFIFO(mode))
        return QStringLiteral("una pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("un dispositivo");
    if (S_ISSOCK(mode))
        return QStringLiteral("un socket");
    return QStringLiteral("un file speciale");
}

QString workFileName(const QString &target)
{
    return QStringLiteral("%1.%2.part")
        .arg(target)
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// A work file that no running print holds locked was left by a run that ended abnormally.
void removeIfAbandoned(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (handle < 0)
        return;
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0)
        ::unlink(name.constData());
    ::close(handle);
}

} // namespace

PdfFileOutput::PdfFileOutput(const QString &target)
    : m_target(target.isEmpty() ? QString() : QFileInfo(target).absoluteFilePath())
{
}

PdfFileOutput::~PdfFileOutput()
{
    discard();
}

bool PdfFileOutput::check()
{
    if (m_target.isEmpty())
        return fail(QStringLiteral("Non è indicato il file in cui stampare."));
    const QFileInfo target(m_target);
    if (!target.absoluteDir().exists())
        return fail(QStringLiteral("La cartella \"%1\" non esiste.")
                        .arg(nativePath(target.absolutePath())));
    return checkTargetKind();
}

// Only a regular file is replaced: a rename over a pipe or a device would put a file in its
// place. Asked again just before the target is replaced or removed.
bool PdfFileOutput::checkTargetKind()
{
    struct stat existing;
    if (::stat(QFile::encodeName(m_target).constData(), &existing) != 0 || S_ISREG(existing.st_mode))
        return true;
    return fail(QStringLiteral("Il file \"%1\" non è un file regolare ma %2: la stampa non lo sostituisce.")
                    .arg(nativePath(m_target), kindOf(existing.st_mode)));
}

QFileDevice *PdfFileOutput::createWorkFile()
{
    discard();
    removeAbandonedWorkFiles();
    if (!openWorkFile()) {
        discard();
        fail(QStringLiteral("Impossibile creare un file nella cartella \"%1\".")
                 .arg(nativePath(QFileInfo(m_target).absolutePath())));
        return nullptr;
    }
    return &m_work;
}

bool PdfFileOutput::openWorkFile()
{
    struct stat replaced;
    const bool replaces = ::stat(QFile::encodeName(m_target).constData(), &replaced) == 0
                          && S_ISREG(replaced.st_mode);
    for (int attempt = 0; attempt < 16 && m_workHandle < 0; ++attempt) {
        m_workPath = workFileName(m_target);
        m_workHandle = ::open(QFile::encodeName(m_workPath).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_workHandle < 0 && errno != EEXIST) {
            m_workPath.clear();
            return false;
        }
    }
    if (m_workHandle < 0) {
        m_workPath.clear();
        return false;
    }
    // Locked before anything else, so that another run never takes it for an abandoned one.
    ::flock(m_workHandle, LOCK_EX | LOCK_NB);
    if (replaces && ::fchmod(m_workHandle, replaced.st_mode & 07777) != 0)
        return false;
    return m_work.open(m_workHandle, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
}

bool PdfFileOutput::deliver()
{
    const bool written = m_work.flush() && m_work.error() == QFileDevice::NoError
                         && ::fsync(m_workHandle) == 0;
    if (!written) {
        discard();
        return fail(QStringLiteral("Impossibile scrivere il file \"%1\".").arg(nativePath(m_target)));
    }
    if (!checkTargetKind()) {
        discard();
        return false;
    }
    // Replaces an existing file in one step, which QFile::rename never does.
    if (::rename(QFile::encodeName(m_workPath).constData(),
                 QFile::encodeName(m_target).constData())
        != 0) {
        discard();
        return fail(QStringLiteral("Impossibile salvare il file \"%1\".").arg(nativePath(m_target)));
    }
    m_workPath.clear();
    discard();
    syncFolderOf(m_target);
    return true;
}

bool PdfFileOutput::deliverNothing()
{
    discard();
    if (!check())
        return false;
    if (::unlink(QFile::encodeName(m_target).constData()) != 0 && errno != ENOENT) {
        const QString reason = SystemError::reason(errno);
        return fail(QStringLiteral("Nessuna pagina stampata, ma il file \"%1\" con il documento precedente "
                                   "non può essere rimosso: %2.")
                        .arg(nativePath(m_target), reason));
    }
    syncFolderOf(m_target);
    return true;
}

void PdfFileOutput::discard()
{
    m_work.close();
    if (!m_workPath.isEmpty())
        ::unlink(QFile::encodeName(m_workPath).constData());
    m_workPath.clear();
    if (m_workHandle >= 0)
        ::close(m_workHandle);
    m_workHandle = -1;
}

void PdfFileOutput::removeAbandonedWorkFiles() const
{
    const QFileInfo target(m_target);
    const QRegularExpression workFile(QStringLiteral("^%1\\.[0-9a-f]{8}\\.part$")
                                          .arg(QRegularExpression::escape(target.fileName())));
    const QDir folder = target.absoluteDir();
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (workFile.match(name).hasMatch())
            removeIfAbandoned(folder.filePath(name));
    }
}
