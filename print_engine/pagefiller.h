#pragma once

#include "print_engine/documentarrays.h"
#include "print_engine/engineform.h"

namespace Quilprn {

// Fills one page's labels from the document: every label bound to a key shows its datum, and
// the detail and summary column labels are repeated for rows 2 onwards, 5 mm apart. Summaries
// and totals show on the last page only. Expects the labels of one reading of the form.
// False only when the labels ran out of indexes.
bool FillPage(EngineForm &form, const DocumentArrays &data, int iPage);

} // namespace Quilprn
