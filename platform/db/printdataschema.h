#pragma once

#include "platform/db/dberror.h"

#include <QString>

// The reference print-data database: the six tables that a host fills and the print engine
// reads and completes.
namespace PrintDataSchema {

// The schema's statements, as built into the program.
QString sql();
// Creates an empty print-data database at path; fails if anything exists there, and leaves
// no file behind when it fails.
bool createDatabase(const QString &path, DbError *error = nullptr);

} // namespace PrintDataSchema
