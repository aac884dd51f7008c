/*
 * Holds the shop archive's fixed facts for the operations: how to open it and its copies, the
 * tables a backup leaves out, document types and the names of backup and work files.
 * namingDamagedOrigin reopens the origin to decide which file a damage error belongs to.
 */
#include "archive_manager/operations/shoparchive.h"

#include "archive_manager/archivecatalog.h"
#include "platform/db/archivepassword.h"
#include "platform/db/dbfile.h"

#include <QDir>

namespace Dossaro {

namespace ShopArchive {

QString password()
{
    return QStringLiteral("KQ730915");
}

bool open(Database &database, const QString &path, Database::OpenMode mode, DbError *error)
{
    return ArchivePassword::open(database, path, password(), mode, error);
}

DbError namingDamagedOrigin(const DbError &error, const QString &origin)
{
    // Errors other than a damaged database pass through unchanged.
    if (error.number != DbErrorNumber::CorruptDatabase)
        return error;
    Database database;
    // An origin that opens and passes the quick check is sound, so the damage belongs to the other
    // file and the error is kept.
    if (open(database, origin, Database::ReadOnly) && database.checkIntegrity(nullptr, Database::Check::Quick))
        return error;
    // Otherwise the same error number is returned, now naming the origin in native separators.
    return DbError::make(DbErrorNumber::CorruptDatabase, QDir::toNativeSeparators(origin));
}

QStringList fixedTables()
{
    return {QStringLiteral("Anagrafica Azienda"), QStringLiteral("Preferenze"),
            QStringLiteral("Promemoria"), QStringLiteral("Archivio Magazzini")};
}

// Scans the catalog in order and returns the type text of the first document archive whose table
// name matches exactly.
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

QString workFileName(const QString &folder)
{
    return DbFile::uniqueWorkName(folder, QStringLiteral("QTZ2"), QStringLiteral(".TMP"));
}

// This must match the names workFileName builds from the same prefix and extension, or leftovers
// would not be found.
QString workFilePattern()
{
    return QStringLiteral("QTZ2-*.TMP");
}

} // namespace ShopArchive

} // namespace Dossaro
