#pragma once

#include "platform/db/database.h"

#include <QString>

// The database password of an archive: a record inside the file holding a salted hash of the
// password, checked whenever the archive is opened. The record travels with every copy and
// compaction of the file, so a copy asks for the same password.
namespace ArchivePassword {

// Gives an open database the password, replacing any earlier one.
bool write(Database &database, const QString &password, DbError *error = nullptr);

// Opens the file at path and checks its password; a file without a password record, or with
// another password, is refused with 3031 and left closed.
bool open(Database &database, const QString &path, const QString &password,
          Database::OpenMode mode = Database::ReadWrite, DbError *error = nullptr);

// Whether an open database carries this password; 3031 when it does not.
bool check(const Database &database, const QString &password, DbError *error = nullptr);

} // namespace ArchivePassword
