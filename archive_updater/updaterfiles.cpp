#include "archive_updater/updaterfiles.h"

#include "archive_updater/conversionearchivi.h"
#include "common/app.h"
#include "platform/db/dbfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString attention = QStringLiteral("Attenzione!");
const QString destinationError = QStringLiteral("Errore in Destinazione");

bool nameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool fail(UpdaterMessage *message, const QString &title, const QString &text)
{
    *message = {title, text};
    return false;
}

} // namespace

UpdaterFiles::UpdaterFiles(const QString &archive)
    : m_archive(archive)
    , m_folder(mdl_ConversioneArchivi::CutPath(archive))
{
}

UpdaterFiles::~UpdaterFiles()
{
    if (m_ownsWorkCopy)
        QFile::remove(workCopy());
}

QString UpdaterFiles::templatePath()
{
    return QDir(App::path()).filePath(QStringLiteral("KELVO07.EMP"));
}

QString UpdaterFiles::workCopy() const
{
    return m_folder + QStringLiteral("KELVO07.MDB");
}

QString UpdaterFiles::keptArchive() const
{
    return m_folder + QStringLiteral("KELVO07.UPD");
}

bool UpdaterFiles::makeWorkCopy(UpdaterMessage *message)
{
    for (const QString &path : {workCopy(), keptArchive()}) {
        if (nameTaken(path))
            return fail(message, attention,
                        QStringLiteral("Il file ") + shown(path)
                            + QStringLiteral(" è già presente. Spostarlo o rinominarlo prima di procedere "
                                            "all'aggiornamento dell'archivio."));
    }
    if (!QFileInfo(templatePath()).isFile())
        return fail(message, destinationError,
                    QStringLiteral("Il file ") + shown(templatePath())
                        + QStringLiteral(" non è stato trovato: impossibile creare il nuovo archivio."));
    // QFile::copy never replaces a file, so a name taken meanwhile is refused too.
    if (!QFile::copy(templatePath(), workCopy()))
        return fail(message, destinationError,
                    QStringLiteral("Impossibile creare il file ") + shown(workCopy()) + u'.');
    m_ownsWorkCopy = true;
    // The template may be installed read-only; its copy is written to.
    QFile::setPermissions(workCopy(),
                          QFile::permissions(workCopy()) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool UpdaterFiles::putInPlace(UpdaterMessage *message)
{
    DbError error;
    if (!DbFile::renameWithoutReplacing(m_archive, keptArchive(), &error))
        return fail(message, attention,
                    QStringLiteral("Impossibile rinominare il file archivio in ") + shown(keptArchive())
                        + QStringLiteral(": ") + error.text
                        + QStringLiteral("\r\nIl file archivio originale non è stato modificato."));
    // The shop programs and their users keep the access they had to the archive.
    const bool permissionsKept = QFile::setPermissions(workCopy(), QFile::permissions(keptArchive()))
        || dbFail(&error, DbErrorNumber::FileAccessError, workCopy());
    if (!permissionsKept || !DbFile::renameWithoutReplacing(workCopy(), m_archive, &error)) {
        const QString reason = QStringLiteral("Impossibile rinominare il nuovo archivio in ") + shown(m_archive)
            + QStringLiteral(": ") + error.text;
        if (DbFile::renameWithoutReplacing(keptArchive(), m_archive))
            return fail(message, attention,
                        reason + QStringLiteral("\r\nIl file archivio originale è stato ripristinato."));
        // Neither file may go now: each is the only copy of its data under a name of its own.
        m_archiveInPlace = false;
        m_ownsWorkCopy = false;
        return fail(message, attention,
                    reason + QStringLiteral("\r\nIl file archivio originale si trova in ") + shown(keptArchive())
                        + QStringLiteral(", il nuovo archivio in ") + shown(workCopy()) + u'.');
    }
    m_ownsWorkCopy = false;
    return true;
}
