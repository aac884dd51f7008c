#include "archive_updater/updaterfiles.h"

#include "archive_updater/conversionearchivi.h"
#include "common/app.h"
#include "platform/db/database.h"
#include "platform/db/dbfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString attention = QStringLiteral("Attenzione!");
const QString originError = QStringLiteral("Errore in Origine");
const QString destinationError = QStringLiteral("Errore in Destinazione");
const QString archiveUnchanged = QStringLiteral("\r\nIl file archivio originale non è stato modificato.");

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
        DbFile::removeLeftover(workCopy());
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

bool UpdaterFiles::holdArchive(UpdaterMessage *message)
{
    DbError error;
    if (!DbFile::refuseWorkName(m_archive, {workCopy(), keptArchive()}, &error)
        || !m_lock.acquire(m_archive, &error))
        return fail(message, originError, error.text + archiveUnchanged);
    return true;
}

bool UpdaterFiles::makeWorkCopy(UpdaterMessage *message)
{
    DbError error;
    // A second name of the archive itself is what an interrupted run left of its replacement;
    // any other file there is an old archive's own copy, never replaced.
    if (DbFile::sameFile(keptArchive(), m_archive) && !DbFile::removeLeftover(keptArchive(), &error))
        return fail(message, attention, error.text);
    if (nameTaken(keptArchive()))
        return fail(message, attention,
                    QStringLiteral("Il file ") + shown(keptArchive())
                        + QStringLiteral(" è già presente. Spostarlo o rinominarlo prima di procedere "
                                         "all'aggiornamento dell'archivio."));
    if (!QFileInfo(templatePath()).isFile())
        return fail(message, destinationError,
                    QStringLiteral("Il file ") + shown(templatePath())
                        + QStringLiteral(" non è stato trovato: impossibile creare il nuovo archivio."));
    Database emptyArchive;
    if (!emptyArchive.open(templatePath(), Database::ReadOnly, &error))
        return fail(message, destinationError, error.text);
    // The copy is as private as the archive from its first byte.
    m_ownsWorkCopy = true;
    if (!DbFile::createWorkFile(workCopy(), m_archive, &error) || !emptyArchive.compactInto(workCopy(), &error))
        return fail(message, destinationError,
                    QStringLiteral("Impossibile creare il file ") + shown(workCopy()) + QStringLiteral(": ")
                        + error.text);
    return true;
}

bool UpdaterFiles::putInPlace(UpdaterMessage *message)
{
    DbError error;
    if (!m_lock.replaceWith(workCopy(), keptArchive(), &error))
        return fail(message, attention,
                    QStringLiteral("Impossibile sostituire il file archivio ") + shown(m_archive)
                        + QStringLiteral(" con il nuovo archivio: ") + error.text);
    m_ownsWorkCopy = false;
    return true;
}
