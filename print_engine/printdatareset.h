#pragma once

#include "print_engine/engineresult.h"

#include <QString>

namespace Quilprn {

// Empties the print-data database for a new document: every table is emptied and the four
// one-record tables get one record of their defaults. Either all of it happens or nothing.
namespace PrintDataReset {

EngineResult run(const QString &databasePath);

} // namespace PrintDataReset

} // namespace Quilprn
