#pragma once

#include "platform/db/currency.h"

#include <optional>

namespace Quilprn {

// value when it is a whole multiple of unit, otherwise the next multiple of unit above it:
// with a unit of 1, 20.15 and 20.0001 go to 21, -20.15 to -20, and 20 stays 20.
// A unit of 0, or a result beyond the currency range, gives no value.
std::optional<Currency> RoundUpToMultiple(Currency value, Currency unit);

} // namespace Quilprn
