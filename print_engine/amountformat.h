#pragma once

#include "platform/db/currency.h"

#include <QString>
#include <QVariant>

namespace Quilprn {

// Every printed amount: the whole units grouped by thousands with ".", then "," and two
// digits of cents when there are any, right-aligned in AmountWidth characters. A remainder of
// at most half a cent is dropped, a larger one raises the cent; a zero integer part prints as
// nothing (",25"), and an amount that rounds to nothing is all blanks. A text longer than
// AmountWidth is returned whole.
constexpr int AmountWidth = 13;

QString FormatAmount(Currency value);
// A Null value, or one that is no amount, has nothing to show: the empty text.
QString FormatAmount(const QVariant &value);

} // namespace Quilprn
