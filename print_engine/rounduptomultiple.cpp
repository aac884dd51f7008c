/*
 * Forwards to Currency's own roundedUpToMultiple and returns its result unchanged.
 */
#include "print_engine/rounduptomultiple.h"

namespace Quilprn {

std::optional<Currency> RoundUpToMultiple(Currency value, Currency unit)
{
    return value.roundedUpToMultiple(unit);
}

} // namespace Quilprn
