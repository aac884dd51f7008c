/*
 * Implements the fixed-point Currency, a count of ten-thousandths, and DecimalNumber's parsing.
 * Intermediate values are computed in a 128-bit Wide and brought back through fromWide, which
 * turns anything outside qint64 into an empty optional instead of wrapping. Conversions from text,
 * double and scaled products round halves to the even neighbour. fromVariant dispatches on the
 * QVariant's type to fromInteger, fromDouble, fromText or the stored Currency. DecimalNumber keeps
 * digits and a power-of-ten exponent, so multiplied applies a factor without rounding it first.
 */
#include "platform/db/currency.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

using Wide = __int128;

// Any value outside qint64's range gives no value.
std::optional<Currency> fromWide(Wide raw)
{
    if (raw > std::numeric_limits<qint64>::max() || raw < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return Currency::fromRaw(qint64(raw));
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Integer types whose every value toLongLong() gives exactly.
bool holdsLongLong(const QVariant &value)
{
    // ULong and ULongLong are left out: toLongLong would wrap values above qint64's maximum, so
    // callers handle them separately.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// numerator / denominator rounded half to even; denominator is not 0.
Wide divideRoundingToEven(Wide numerator, Wide denominator)
{
    // C++ division truncates toward zero, so the remainder takes the numerator's sign. Examples:
    // 25/10 gives 2 (tie, 2 is even), 35/10 gives 4, -25/10 gives -2, -35/10 gives -4.
    Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    if (remainder == 0)
        return quotient;
    const Wide twiceRemainder = 2 * (remainder < 0 ? -remainder : remainder);
    const Wide magnitude = denominator < 0 ? -denominator : denominator;
    const bool negative = (numerator < 0) != (denominator < 0);
    // The remainder is more than half the divisor, or exactly half with an odd quotient: step one
    // away from zero.
    if (twiceRemainder > magnitude || (twiceRemainder == magnitude && quotient % 2 != 0))
        quotient += negative ? -1 : 1;
    return quotient;
}

} // namespace

std::optional<Currency> Currency::fromInteger(qint64 units)
{
    // Multiplied in Wide, so a units value too large to scale is caught by fromWide and never
    // overflows.
    return fromWide(Wide(units) * Scale);
}

std::optional<Currency> Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The default floating-point rounding mode takes halves to the even neighbour.
    const double scaled = std::nearbyint(value * double(Scale));
    // -2^63 itself fits qint64, while +2^63 does not, hence the asymmetric bounds.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (scaled >= limit || scaled < -limit)
        return std::nullopt;
    return fromRaw(qint64(scaled));
}

std::optional<Currency> Currency::fromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < trimmed.size() && (trimmed[pos] == u'-' || trimmed[pos] == u'+')) {
        negative = trimmed[pos] == u'-';
        ++pos;
    }

    constexpr Wide wideLimit = Wide(1) << 70; // far beyond the range, so no Wide overflow
    Wide raw = 0;
    int digits = 0;
    // Only ASCII digits are accepted; isDigit alone would also accept digits of other scripts.
    for (; pos < trimmed.size() && trimmed[pos].isDigit() && trimmed[pos].unicode() < 128; ++pos) {
        raw = raw * 10 + (trimmed[pos].unicode() - '0');
        if (raw > wideLimit)
            return std::nullopt;
        ++digits;
    }
    // The whole part is scaled first; the decimals are then added at places 1000, 100, 10 and 1.
    // For "20.15", 20 becomes 200000, then 1*1000 + 5*100 gives 201500.
    raw *= Scale;

    int decimals = 0;
    int roundingDigit = 0;      // the fifth decimal
    bool stickyBeyond = false;  // any non-zero digit after the fifth
    if (pos < trimmed.size() && (trimmed[pos] == u',' || trimmed[pos] == u'.')) {
        ++pos;
        Wide place = Scale / 10;
        for (; pos < trimmed.size() && trimmed[pos].isDigit() && trimmed[pos].unicode() < 128; ++pos) {
            const int digit = trimmed[pos].unicode() - '0';
            // Only four decimals fit the scale; the fifth decides the rounding, and any later
            // non-zero digit marks a value past the half.
            if (decimals < 4) {
                raw += digit * place;
                place /= 10;
            } else if (decimals == 4) {
                roundingDigit = digit;
            } else if (digit != 0) {
                stickyBeyond = true;
            }
            ++decimals;
            ++digits;
        }
    }
    // Refuses an empty text, a lone sign or separator, and any trailing character. "5." and ".5"
    // are still accepted.
    if (digits == 0 || pos != trimmed.size())
        return std::nullopt;

    // Rounded on the magnitude before the sign is applied, so negative values round symmetrically.
    // "0.00005" stays 0 (even), "0.00015" goes to 2 raw, "0.000051" goes to 1 raw.
    if (roundingDigit > 5 || (roundingDigit == 5 && (stickyBeyond || raw % 2 != 0)))
        raw += 1;
    return fromWide(negative ? -raw : raw);
}

std::optional<Currency> Currency::fromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (holdsLongLong(value))
        return fromInteger(value.toLongLong());
    switch (value.metaType().id()) {
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        // An unsigned value above qint64's maximum is refused before the cast could make it
        // negative.
        const qulonglong units = value.toULongLong();
        if (units > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return fromInteger(qint64(units));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    case QMetaType::QString:
        return fromText(value.toString());
    default:
        break;
    }
    // A Currency stored as a custom QVariant type is returned unchanged.
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>();
    return std::nullopt;
}

bool Currency::isColumnType(const QString &declaredType)
{
    // Only the text before the first space is compared, in any case.
    const QString firstWord = declaredType.trimmed().section(u' ', 0, 0);
    return firstWord.compare(QLatin1String("CURRENCY"), Qt::CaseInsensitive) == 0
           || firstWord.compare(QLatin1String("MONEY"), Qt::CaseInsensitive) == 0;
}

double Currency::toDouble() const
{
    return double(m_raw) / double(Scale);
}

QString Currency::toString() const
{
    // Through an unsigned magnitude, so the most negative value prints too.
    const quint64 magnitude = m_raw < 0 ? quint64(0) - quint64(m_raw) : quint64(m_raw);
    // Example: raw -201500 has magnitude 201500, so 20 and then fraction 1500, padded to "1500"
    // and chopped to "15", giving "-20.15". Raw 1 gives "0001", so "0.0001".
    QString text = QString::number(magnitude / Scale);
    if (const quint64 fraction = magnitude % Scale) {
        QString decimals = QString::number(fraction).rightJustified(4, u'0');
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u'.' + decimals;
    }
    return m_raw < 0 ? u'-' + text : text;
}

QVariant Currency::toStorage() const
{
    // An amount with no fraction is stored as an integer of whole units, not of ten-thousandths.
    if (m_raw % Scale == 0)
        return QVariant(qlonglong(m_raw / Scale));
    const double value = toDouble();
    // The double form is kept only when converting it back gives the very same raw value.
    if (fromDouble(value) == *this)
        return QVariant(value);
    // SQLite takes a text with a decimal comma for no number, so even a column of NUMERIC
    // affinity keeps it as written instead of turning it into a REAL; it is also the text the
    // runtime makes of an amount under Italian settings.
    return QVariant(toString().replace(u'.', u','));
}

std::optional<Currency> Currency::added(Currency other) const
{
    qint64 sum = 0;
    // Overflow gives no value instead of wrapping.
    if (__builtin_add_overflow(m_raw, other.m_raw, &sum))
        return std::nullopt;
    return fromRaw(sum);
}

std::optional<Currency> Currency::subtracted(Currency other) const
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(m_raw, other.m_raw, &difference))
        return std::nullopt;
    return fromRaw(difference);
}

std::optional<Currency> Currency::multiplied(Currency factor, qint64 divisor) const
{
    // A Currency factor is its raw count times 10^-4, so both overloads share one exact
    // computation.
    return multiplied(DecimalNumber(factor.m_raw, -4), divisor);
}

std::optional<Currency> Currency::multiplied(DecimalNumber factor, qint64 divisor) const
{
    if (divisor == 0)
        return std::nullopt;
    // Two 64-bit values multiply into at most 127 bits: no overflow in Wide.
    Wide numerator = Wide(m_raw) * Wide(factor.m_digits);
    Wide denominator = divisor;
    // A positive exponent multiplies the numerator by ten per step, with every step checked for
    // overflow.
    for (int e = factor.m_exponent; e > 0; --e) {
        if (__builtin_mul_overflow(numerator, Wide(10), &numerator))
            return std::nullopt;
    }
    // A negative exponent grows the denominator instead, so the only rounding is the final
    // division. Example: 20.15 (raw 201500) times DecimalNumber(22, -2) gives 4433000 / 100 =
    // 44330, that is 4.433.
    for (int e = factor.m_exponent; e < 0; ++e) {
        // A denominator beyond Wide is more than twice any numerator: the result rounds to 0.
        if (__builtin_mul_overflow(denominator, Wide(10), &denominator))
            return Currency();
    }
    return fromWide(divideRoundingToEven(numerator, denominator));
}

std::optional<Currency> Currency::roundedUpToMultiple(Currency unit) const
{
    if (unit.m_raw == 0)
        return std::nullopt;
    const Wide value = m_raw;
    const Wide step = unit.m_raw;
    // An exact multiple, zero included, is returned unchanged.
    if (value % step == 0)
        return *this;
    // Example with unit 1 (raw 10000): 20.15 gives quotient 20 and result 21. For -20.15 the
    // quotient -20 drops to -21, so the result is step * -20, that is -20.
    Wide quotient = value / step; // truncated toward zero
    if ((value < 0) != (step < 0))
        quotient -= 1;            // rounded down, as the runtime's Int does
    return fromWide(step * (quotient + 1));
}

std::optional<DecimalNumber> DecimalNumber::fromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // An integer is its own digits with exponent 0.
    if (holdsLongLong(value))
        return DecimalNumber(value.toLongLong(), 0);
    switch (value.metaType().id()) {
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
        // Unsigned values go through text, so values above qint64's maximum still parse, with
        // their extra digits folded into the exponent.
        return fromText(value.toString());
    case QMetaType::Double:
    case QMetaType::Float:
        if (!std::isfinite(value.toDouble()))
            return std::nullopt;
        // The shortest text is the number the host wrote: 10.00004, not its binary neighbour.
        return fromText(QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<Currency>())
        return DecimalNumber(value.value<Currency>().raw(), -4);
    return std::nullopt;
}

std::optional<DecimalNumber> DecimalNumber::fromText(QStringView text)
{
    constexpr int MaxDigits = 18; // fits qint64, and times a raw amount fits Wide
    const QStringView trimmed = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < trimmed.size() && (trimmed[pos] == u'-' || trimmed[pos] == u'+')) {
        negative = trimmed[pos] == u'-';
        ++pos;
    }
    qint64 digits = 0;
    // Leading zeros do not count as significant, so "0.000123" keeps every digit.
    int significant = 0;
    int exponent = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; pos < trimmed.size(); ++pos) {
        const QChar c = trimmed[pos];
        // Only the first separator is taken; a second one stops the loop and is then refused as
        // trailing text.
        if (!inFraction && (c == u',' || c == u'.')) {
            inFraction = true;
            continue;
        }
        if (!isAsciiDigit(c))
            break;
        anyDigit = true;
        // After eighteen significant digits, further fraction digits are dropped without rounding.
        // Each further whole digit raises the exponent: a 19-digit integer keeps its first 18
        // digits times 10^1.
        if (significant < MaxDigits) {
            digits = digits * 10 + (c.unicode() - '0');
            if (digits != 0)
                ++significant;
            // Every kept fraction digit lowers the exponent: "12.5" becomes 125 at -1, and "0,05"
            // becomes 5 at -2.
            if (inFraction)
                --exponent;
        } else if (!inFraction) {
            ++exponent; // a dropped digit of the whole part still counts its place
        }
    }
    if (!anyDigit)
        return std::nullopt;
    // The exponent is the rest of the text read as an integer: "1.5e3" gives 15 at -1+3, that is
    // 1500.
    if (pos < trimmed.size() && (trimmed[pos] == u'e' || trimmed[pos] == u'E')) {
        bool ok = false;
        const int shift = trimmed.mid(pos + 1).toInt(&ok);
        // The bound keeps the exponent loops in multiplied short; a larger shift, or one that is
        // not a number, gives no value.
        if (!ok || shift > 400 || shift < -400)
            return std::nullopt;
        exponent += shift;
        pos = trimmed.size();
    }
    if (pos != trimmed.size())
        return std::nullopt;
    return DecimalNumber(negative ? -digits : digits, exponent);
}
