#pragma once

#include "platform/db/dberror.h"
#include "print_engine/engineresult.h"

#include <QString>

class Database;

namespace Quilprn {

// What the page windows share to get at a document: the print-data database opened with its
// six tables checked, and the errors they report to the host.
namespace PrintData {

EngineResult open(const QString &path, Database *database);
EngineResult fromDb(const DbError &error);
// The error of a form-definition file that cannot be read.
EngineResult formNotRead(const QString &path);

} // namespace PrintData

} // namespace Quilprn
