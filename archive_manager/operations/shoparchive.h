#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace Dossaro {

// The shop archive as the operations see it, beside the archives of ArchiveCatalog: its
// password, the tables that never reach a backup, and the files the operations write.
namespace ShopArchive {

// The database password of the shop archive and of every copy of it.
QString password();  // "KQ730915"

// Opens an archive file or a copy of it with the archive's password.
bool open(Database &database, const QString &path, Database::OpenMode mode = Database::ReadWrite,
          DbError *error = nullptr);

// SQLite says that a page is damaged, not which file it read it from: a copy or another
// archive's connection that reads origin reports origin's damage as its own. Such an error
// names origin when origin fails its check.
DbError namingDamagedOrigin(const DbError &error, const QString &origin);

// The tables a backup leaves out, in the order it drops them.
QStringList fixedTables();

// The document type of a document archive's table, empty for any other table.
QString documentType(const QString &table);

// "Backup" + yyMMdd + ".MDB": Backup991231.MDB on 31 December 1999.
QString backupFileName(const QDate &date);

// A backup is written into a work file beside it, under a name of its own run ("QTZ2-",
// a part unique to the run, ".TMP"), before it takes its name. One that no run holds is a
// leftover of an interrupted run, and is removed.
QString workFileName(const QString &folder);
QString workFilePattern();  // "QTZ2-*.TMP"

} // namespace ShopArchive

} // namespace Dossaro
