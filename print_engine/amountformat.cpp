#include "amountformat.h"

#include <QtGlobal>

namespace Quilprn {

namespace {

// Whole units with "." between groups of three digits; nothing for 0.
QString groupedUnits(quint64 units)
{
    if (units == 0)
        return {};
    const QString digits = QString::number(units);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u'.';
        grouped += digits.at(i);
    }
    return grouped;
}

} // namespace

QString FormatAmount(Currency value)
{
    const qint64 raw = value.raw();
    // The magnitude as unsigned, so the most negative amount has one too.
    const quint64 magnitude = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    quint64 units = magnitude / quint64(Currency::Scale);
    const quint64 tenThousandths = magnitude % quint64(Currency::Scale);

    // Up to half a cent (50 ten-thousandths) is dropped, 51 and more raise the cent.
    quint64 cents = (tenThousandths + 49) / 100;
    if (cents == 100) {
        ++units;
        cents = 0;
    }

    QString text = groupedUnits(units);
    if (cents != 0)
        text += u',' + QString::number(cents).rightJustified(2, u'0');
    if (raw < 0 && !text.isEmpty())
        text.prepend(u'-');
    return text.rightJustified(AmountWidth, u' ');
}

QString FormatAmount(const QVariant &value)
{
    const auto amount = Currency::fromVariant(value);
    return amount ? FormatAmount(*amount) : QString();
}

} // namespace Quilprn
