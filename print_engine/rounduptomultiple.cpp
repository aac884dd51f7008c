#include "print_engine/rounduptomultiple.h"

std::optional<Currency> RoundUpToMultiple(Currency value, Currency unit)
{
    return value.roundedUpToMultiple(unit);
}
