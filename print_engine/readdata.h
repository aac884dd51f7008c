#pragma once

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "print_engine/documentarrays.h"

namespace Quilprn {

// Reads the document in an open print-data database into the arrays the page filler shows,
// and completes it: "Riepiloghi" is rebuilt from the lines, one record per VAT rate, and
// "Totali" gets the summed amounts (kept as the host wrote them when there are no lines),
// the discount from its percentage and the amount due.
//
// Everything happens in one transaction. On failure (a missing table or field, a text where
// an amount belongs, more lines than the page count can hold) nothing is written, *out is
// left as it was and *error holds the engine's error number and an Italian text.
bool ReadData(Database &database, DocumentArrays *out, DbError *error = nullptr);

} // namespace Quilprn
