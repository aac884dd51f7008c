#include "archive_manager/operations/archivesalvage.h"

#include "archive_manager/operations/operationsteps.h"
#include "archive_manager/operations/shoparchive.h"
#include "platform/db/archivelock.h"
#include "platform/db/dbfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Dossaro {

namespace ArchiveSalvage {

namespace {

// Gives the finished copy the first kept name that is free; an older one is never replaced.
bool keepUnderFreeName(DbFile::HeldFile &copy, const QString &archive, QString *kept, DbError *error)
{
    for (int number = 1;; ++number) {
        const QString name = keptOriginalName(archive, number);
        DbError installError;
        if (DbFile::installHeldFile(copy, name, &installError)) {
            *kept = name;
            return true;
        }
        if (installError.number != DbErrorNumber::FileAlreadyExists)
            return dbFail(error, installError);
    }
}

} // namespace

bool Outcome::isWhole() const
{
    return std::all_of(tables.cbegin(), tables.cend(), [](const SalvagedTable &table) { return table.isWhole(); });
}

QString keptOriginalName(const QString &archive, int number)
{
    const QFileInfo file(archive);
    QString name = file.completeBaseName() + QLatin1String(".danneggiato");
    if (number > 1)
        name += QLatin1String("-") + QString::number(number);
    if (!file.suffix().isEmpty())
        name += u'.' + file.suffix();
    return file.dir().filePath(name);
}

bool salvage(ArchiveLock &lock, Outcome *outcome, DbError *error)
{
    const QString archive = lock.path();
    const QString folder = QFileInfo(archive).absolutePath();
    DbFile::HeldFile copy;
    DatabaseSalvage::CommitMark read;
    if (!ArchiveLock::moveWalIntoFile(lock.archive(), error) || !DatabaseSalvage::markCommits(lock.archive(), &read, error)
        || !copy.create(ShopArchive::workFileName(folder), archive, error))
        return false;
    OperationSteps::WorkFile copyFile(copy.path());
    if (!DatabaseSalvage::copyFile(archive, copy.path(), error) || !DbFile::finishWorkFile(copy.path(), archive, error)
        || !keepUnderFreeName(copy, archive, &outcome->keptOriginal, error))
        return false;
    copyFile.release();
    if (!DbFile::passStep(DbFile::Step::OriginalKept, outcome->keptOriginal, error))
        return false;

    DbFile::HeldFile rebuilt;
    if (!rebuilt.create(ShopArchive::workFileName(folder), archive, error))
        return false;
    OperationSteps::WorkFile rebuiltFile(rebuilt.path());
    Database check;
    if (!DatabaseSalvage::salvage(archive, rebuilt.path(), &outcome->tables, error)
        || !DbFile::passStep(DbFile::Step::Salvaged, rebuilt.path(), error)
        // Without its password record no shop program would open the rebuilt archive.
        || !ShopArchive::open(check, rebuilt.path(), Database::ReadOnly, error))
        return false;
    check.close();
    // The damaged archive's own tables cannot be dropped: their pages do not read. The rebuilt
    // file takes the place of every page instead, unless a shop program has committed a sale
    // since the archive was read, which the rebuilt archive would write over: the repair stops
    // then, as when the shop program holds the archive.
    return DbFile::passStep(DbFile::Step::RebuiltChecked, archive, error)
        && DatabaseSalvage::writeOver(rebuilt.path(), lock.archive(), read, ArchiveLock::busyTimeout, error)
        && DbFile::passStep(DbFile::Step::ContentWritten, archive, error);
}

QString report(const Outcome &outcome)
{
    const QString kept = QStringLiteral("L'archivio danneggiato è conservato in '%1'.")
                             .arg(QDir::toNativeSeparators(outcome.keptOriginal));
    if (outcome.isWhole())
        return QStringLiteral("Operazione eseguita con successo!\r\n\r\nL'archivio era danneggiato ed è stato "
                              "ricostruito con tutte le sue righe. ")
            + kept;
    QString text = QStringLiteral("L'archivio era danneggiato ed è stato ricostruito con le righe che si potevano "
                                  "ancora leggere; le righe che si trovavano nelle parti danneggiate del file non "
                                  "sono state recuperate.\r\n");
    for (const SalvagedTable &table : outcome.tables) {
        if (table.isWhole())
            continue;
        text += QStringLiteral("\r\n%1: %2 righe recuperate").arg(table.name).arg(table.rows);
        if (table.unreadable)
            text += QStringLiteral(", alcune non leggibili");
        if (table.refused > 0)
            text += QStringLiteral(", %1 scartate perché in contrasto con i vincoli dell'archivio").arg(table.refused);
    }
    return text + QStringLiteral("\r\n\r\n") + kept;
}

} // namespace ArchiveSalvage

} // namespace Dossaro
