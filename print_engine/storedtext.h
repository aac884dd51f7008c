#pragma once

#include <QString>
#include <QVariant>

namespace Quilprn {

// The text the runtime makes of a stored value under Italian regional settings, which is what
// the page shows for a field printed as stored: a Null as the empty text, a date as
// dd/MM/yyyy (with the time when there is one), numbers with a decimal comma and no grouping.
namespace StoredText {

QString fromValue(const QVariant &value);

} // namespace StoredText

} // namespace Quilprn
