/*
 * Turns a stored QVariant into the text the page shows. A Null or invalid value gives an empty
 * text, and Currency uses its own toString. Dates and date-times use fixed day-first formats.
 * Double and Float are written to 15 and 7 significant digits, with the decimal point made a
 * comma.
 */
#include "print_engine/storedtext.h"

#include "platform/db/currency.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace Quilprn {

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");
const QString TimeFormat = QStringLiteral("HH:mm:ss");

// Replaces every dot, so 20.15 becomes 20,15; it is applied only to number texts.
QString withDecimalComma(QString text)
{
    text.replace(u'.', u',');
    return text;
}

} // namespace

namespace StoredText {

QString fromValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString(QLatin1String(""));
    // Currency is a user type with no fixed id, so it is matched by metatype before the switch.
    if (value.metaType() == QMetaType::fromType<Currency>())
        return withDecimalComma(value.value<Currency>().toString());
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(DateFormat);
    case QMetaType::QDateTime: {
        const QDateTime stamp = value.toDateTime();
        // A date-time at exactly midnight prints as the date alone.
        if (stamp.time() == QTime(0, 0))
            return stamp.date().toString(DateFormat);
        return stamp.toString(DateFormat + u' ' + TimeFormat);
    }
    case QMetaType::Double:
        // Fifteen significant digits, as the runtime converts a Double to text.
        return withDecimalComma(QString::number(value.toDouble(), 'G', 15));
    case QMetaType::Float:
        // 'G' drops trailing zeros, so 2.5 gives 2,5.
        return withDecimalComma(QString::number(value.toDouble(), 'G', 7));
    default:
        // Integers, strings and every other type use QVariant's own conversion.
        return value.toString();
    }
}

} // namespace StoredText

} // namespace Quilprn
