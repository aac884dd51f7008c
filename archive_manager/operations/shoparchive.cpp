#include "archive_manager/operations/shoparchive.h"

#include "archive_manager/archivecatalog.h"
#include "platform/db/archivepassword.h"

namespace ShopArchive {

QString password()
{
    return QStringLiteral("KQ730915");
}

bool open(Database &database, const QString &path, Database::OpenMode mode, DbError *error)
{
    return ArchivePassword::open(database, path, password(), mode, error);
}

QStringList fixedTables()
{
    return {QStringLiteral("Anagrafica Azienda"), QStringLiteral("Preferenze"),
            QStringLiteral("Promemoria"), QStringLiteral("Archivio Magazzini")};
}

QString documentType(const QString &table)
{
    for (const ArchiveBox &archive : ArchiveCatalog::archives()) {
        if (archive.isDocumentArchive() && archive.tableName() == table)
            return archive.documentTypeText();
    }
    return {};
}

QString backupFileName(const QDate &date)
{
    return QLatin1String("Backup") + date.toString(QStringLiteral("yyMMdd")) + QLatin1String(".MDB");
}

QString compactionFileName()
{
    return QStringLiteral("QTZ2.TMP");
}

QString keptArchiveFileName()
{
    return QStringLiteral("QTZ2.OLD");
}

} // namespace ShopArchive
