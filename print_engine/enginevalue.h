#pragma once

#include "print_engine/engineresult.h"

#include <QMetaType>
#include <QVariant>

namespace Quilprn {

// The runtime's conversions of a value a host hands in (a property-bag entry, an argument of
// invoke) to the type of one of the control's properties.
namespace EngineValue {

// To a 16-bit Integer: numbers round halves to the even neighbour, text is read with "," or
// "." as the decimal separator; beyond the range is an overflow, anything else a mismatch.
EngineResult toInteger(const QVariant &value, qint16 *result);

// To a String: text as it is, numbers as the runtime writes them in the program's locale,
// an empty value as "".
EngineResult toText(const QVariant &value, QString *result);

// To `type`, which is qint16 or QString.
EngineResult toType(const QVariant &value, QMetaType type, QVariant *result);

} // namespace EngineValue

} // namespace Quilprn
