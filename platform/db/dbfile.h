#pragma once

#include "platform/db/dberror.h"

#include <QString>

// File moves for database files, which must never overwrite one another.
namespace DbFile {

// Renames from to to, failing if to exists (58) and across file systems (74) rather than
// replacing a file or silently copying; the new name is flushed to disk.
bool renameWithoutReplacing(const QString &from, const QString &to, DbError *error = nullptr);

} // namespace DbFile
