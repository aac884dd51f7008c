/*
 * Writes a PDF through a locked work file beside a target path and puts it in the target's place.
 * The caller runs check(), then createWorkFile() for a QFile over the LockedWorkFile descriptor,
 * then deliver() to flush, fsync and rename it over the target. discard() drops the file instead,
 * and deliverNothing() unlinks the target. Each failure records an Italian reason through fail()
 * and leaves no work file behind.
 */
#include "platform/print/pdffileoutput.h"

#include "platform/text/safefile.h"
#include "platform/text/systemerror.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

} // namespace

PdfFileOutput::PdfFileOutput(const QString &target)
    : m_target(target.isEmpty() ? QString() : QFileInfo(target).absoluteFilePath())
    , m_workFile(QFileInfo(m_target).absolutePath(), QFileInfo(m_target).fileName() + u'.',
                 QStringLiteral(".part"))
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
    // A target that stat() cannot reach counts as absent and is accepted, as is a regular file.
    if (::stat(QFile::encodeName(m_target).constData(), &existing) != 0 || S_ISREG(existing.st_mode))
        return true;
    return fail(QStringLiteral("Il file \"%1\" non è un file regolare ma %2: la stampa non lo sostituisce.")
                    .arg(nativePath(m_target), kindOf(existing.st_mode)));
}

QFileDevice *PdfFileOutput::createWorkFile()
{
    discard();
    if (!openWorkFile()) {
        discard();
        fail(QStringLiteral("Impossibile creare un file nella cartella \"%1\".")
                 .arg(nativePath(QFileInfo(m_target).absolutePath())));
        return nullptr;
    }
    return &m_work;
}

// With the permissions of the file it replaces from its first byte.
bool PdfFileOutput::openWorkFile()
{
    struct stat replaced;
    // Only an existing regular file lends its mode; otherwise the work file keeps 0666 less the
    // umask.
    const bool replaces = ::stat(QFile::encodeName(m_target).constData(), &replaced) == 0
                          && S_ISREG(replaced.st_mode);
    if (!m_workFile.create(0666))
        return false;
    // fchmod acts on the open descriptor before any byte is written, so the file never holds
    // content under other permissions.
    if (replaces && ::fchmod(m_workFile.handle(), replaced.st_mode & 07777) != 0)
        return false;
    // DontCloseHandle leaves the descriptor, and with it the lock, owned by m_workFile, so closing
    // m_work does not release it.
    return m_work.open(m_workFile.handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
}

bool PdfFileOutput::deliver()
{
    // The data must be on disk before the rename, so the target name never points at a file whose
    // content was not written.
    const bool written = m_work.flush() && m_work.error() == QFileDevice::NoError
                         && ::fsync(m_workFile.handle()) == 0;
    if (!written) {
        discard();
        return fail(QStringLiteral("Impossibile scrivere il file \"%1\".").arg(nativePath(m_target)));
    }
    if (!checkTargetKind()) {
        discard();
        return false;
    }
    // Only the QFile wrapper closes here; the descriptor stays open in m_workFile until renameTo()
    // closes it.
    m_work.close();
    if (!m_workFile.renameTo(m_target)) {
        discard();
        return fail(QStringLiteral("Impossibile salvare il file \"%1\".").arg(nativePath(m_target)));
    }
    SafeFile::syncFolderOf(m_target);
    return true;
}

bool PdfFileOutput::deliverNothing()
{
    discard();
    // check() refuses a missing folder or a target that is not a regular file, so a pipe or device
    // is never unlinked.
    if (!check())
        return false;
    // A target that is already gone counts as success; any other unlink error is reported with its
    // system reason.
    if (::unlink(QFile::encodeName(m_target).constData()) != 0 && errno != ENOENT) {
        const QString reason = SystemError::reason(errno);
        return fail(QStringLiteral("Nessuna pagina stampata, ma il file \"%1\" con il documento precedente "
                                   "non può essere rimosso: %2.")
                        .arg(nativePath(m_target), reason));
    }
    SafeFile::syncFolderOf(m_target);
    return true;
}

void PdfFileOutput::discard()
{
    // The QFile is closed before the work file is removed, because it only wraps the descriptor
    // that m_workFile owns.
    m_work.close();
    m_workFile.remove();
}
