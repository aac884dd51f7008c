#include "archive_updater/updaterfiles.h"

#include "archive_manager/operations/shoparchive.h"
#include "archive_updater/conversionearchivi.h"
#include "common/app.h"
#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Kelvo07 {

namespace {

const QString attention = QStringLiteral("Attenzione!");
const QString originError = QStringLiteral("Errore in Origine");
const QString destinationError = QStringLiteral("Errore in Destinazione");
const QString archiveUnchanged = QStringLiteral("\r\nIl file archivio originale non è stato modificato.");
// The work copy as the archive's connection sees it.
const QString newSchema = QStringLiteral("nuovo");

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
    m_writing.reset();
    m_lock.release();
    // Removed while still held: no other run's file is ever taken for it.
    if (m_workCopy.isHeld()) {
        const QString path = m_workCopy.path();
        m_workCopy.removeName();
        DbFile::removeLeftover(path + QStringLiteral("-journal"));
    }
}

QString UpdaterFiles::templatePath()
{
    return QDir(App::path()).filePath(QStringLiteral("KELVO07.EMP"));
}

QString UpdaterFiles::keptArchive() const
{
    return m_folder + QStringLiteral("KELVO07.UPD");
}

bool UpdaterFiles::makeWorkCopy(UpdaterMessage *message)
{
    DbError error;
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
    const QString folder = m_folder.isEmpty() ? QStringLiteral(".") : m_folder;
    DbFile::removeLeftovers(folder, {QStringLiteral("KELVO07-*.MDB"), QStringLiteral("KELVO07-*.UPD")});
    const QString name = DbFile::uniqueWorkName(folder, QStringLiteral("KELVO07"), QStringLiteral(".MDB"));
    // The copy is as private as the archive from its first byte.
    if (!m_workCopy.create(name, m_archive, &error) || !emptyArchive.compactInto(name, &error))
        return fail(message, destinationError,
                    QStringLiteral("Impossibile creare il file ") + shown(name) + QStringLiteral(": ") + error.text);
    return true;
}

bool UpdaterFiles::holdArchive(UpdaterMessage *message)
{
    DbError error;
    if (!m_workCopy.isHeld())
        return fail(message, destinationError, DbError::make(DbErrorNumber::ObjectInvalid).text);
    if (!m_lock.acquire(m_archive, Dossaro::ShopArchive::password(), &error))
        return fail(message, originError, error.text + archiveUnchanged);
    Database &archive = m_lock.archive();
    QList<QVariantList> rows;
    m_writing = std::make_unique<DbTransaction>(archive);
    // The work copy is attached before the transaction (SQLite attaches outside one) and only
    // read by it: the conversion writes it through a connection of its own. A write on the
    // archive alone takes the archive's write lock and leaves the work copy free.
    if (!archive.attachReadOnly(workCopy(), newSchema, &error) || !m_writing->begin(&error)
        || !archive.query(QStringLiteral("PRAGMA main.user_version"), {}, &rows, &error)
        || !archive.execute(QLatin1String("PRAGMA main.user_version = ")
                                + QString::number(rows.value(0).value(0).toLongLong()),
                            &error)
        || !DbFile::passStep(DbFile::Step::ArchiveRead, m_lock.path(), &error)) {
        m_writing.reset();
        m_lock.release();
        return fail(message, originError, error.text + archiveUnchanged);
    }
    return true;
}

bool UpdaterFiles::putInPlace(UpdaterMessage *message)
{
    DbError error;
    const auto failed = [&] {
        return fail(message, attention,
                    QStringLiteral("Impossibile sostituire il file archivio ") + shown(m_archive)
                        + QStringLiteral(" con il nuovo archivio: ") + error.text);
    };
    if (!m_writing || !m_writing->isActive())
        return dbFail(&error, DbErrorNumber::ObjectInvalid) || failed();
    // The old archive as this transaction holds it, copied by a reader of its own (the write
    // lock lets readers in), into a work file that takes the kept name only when complete.
    const QString folder = m_folder.isEmpty() ? QStringLiteral(".") : m_folder;
    DbFile::HeldFile kept;
    Database reader;
    if (!kept.create(DbFile::uniqueWorkName(folder, QStringLiteral("KELVO07"), QStringLiteral(".UPD")), m_archive,
                     &error))
        return failed();
    const bool copied = reader.open(m_lock.path(), Database::ReadOnly, &error)
        && reader.compactInto(kept.path(), &error) && (reader.close(), true)
        && DbFile::finishWorkFile(kept.path(), m_lock.path(), &error)
        && DbFile::installHeldFile(kept, keptArchive(), &error);
    Database &archive = m_lock.archive();
    if (!copied || !ArchiveLock::copyContent(archive, newSchema, &error) || !m_writing->commit(&error)) {
        // The archive is unchanged: the copy goes, under whichever name it has.
        if (kept.isAt(keptArchive()))
            QFile::remove(keptArchive());
        kept.removeName();
        return failed();
    }
    m_writing.reset();
    archive.detach(newSchema);
    if (!DbFile::passStep(DbFile::Step::ContentWritten, m_lock.path(), &error))
        return failed();
    // The conversion is in the archive: a compaction that a shop program's write keeps off is
    // only space not yet given back.
    m_lock.compact();
    m_lock.release();
    return true;
}

} // namespace Kelvo07
