/*
 * Formats and parses numbers in the runtime's style. significant gives %G text with a comma,
 * printed drops the zero before the comma, and padded adds the sign blank and the trailing blank.
 * parse checks the syntax by hand while building an ASCII copy with "." as the separator, then
 * hands that copy to std::from_chars. The integer readers pass parse's result through roundTo.
 */
#include "runtimenumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

QString significant(double value, int digits)
{
    char buffer[64];
    // value == 0 ? 0.0 : value turns -0.0 into 0.0, so it prints "0" and not "-0". %G chooses the
    // fixed or the exponent form and drops trailing zeros: 0.3 at 7 digits gives "0.3", then
    // "0,3".
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value == 0 ? 0.0 : value);
    return QString::fromLatin1(buffer).replace(u'.', u',');
}

// Line printing drops the zero before the decimal separator.
QString printed(double value, int digits)
{
    QString text = significant(value, digits);
    // "-0,5" becomes "-,5".
    if (text.startsWith(QLatin1String("0,")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0,")))
        text.remove(1, 1);
    return text;
}

QString padded(const QString &number)
{
    // A minus sign takes the place of the leading blank: -2 gives "-2 ", and 2 gives " 2 ".
    return (number.startsWith(u'-') ? QString() : QStringLiteral(" ")) + number + u' ';
}

template <typename T>
std::optional<T> roundTo(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // the default rounding mode: halves to even
    // The range is checked on the rounded value: 32767.4 rounds to 32767 and fits an int16_t,
    // while 32767.5 rounds to 32768 and does not.
    if (rounded < double(std::numeric_limits<T>::min()) || rounded > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(rounded);
}

} // namespace

namespace RuntimeNumber {

// A Single is printed through a double at 7 digits, so its binary error is hidden: 0.1f gives
// "0.1", then " ,1 ".
QString printSingle(float value) { return padded(printed(value, 7)); }
QString printDouble(double value) { return padded(printed(value, 15)); }
QString singleText(float value) { return significant(value, 7); }
QString printLong(qint64 value) { return padded(QString::number(value)); }
QString printBool(bool value) { return value ? QStringLiteral(" 1 ") : QStringLiteral(" 0 "); }

// The runtime's number syntax: an optional sign, digits with "," or "." as the decimal
// separator (digits on at least one side), an optional exponent; blanks around it are ignored.
// Read by hand: form files and documents hold many numbers, and a regular expression per
// number showed in the time of a print run.
std::optional<double> parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype size = trimmed.size();
    std::string ascii;
    ascii.reserve(size_t(size));
    qsizetype i = 0;
    // Past the end it gives 0, which matches no digit, sign or separator, so every scan stops
    // there.
    const auto at = [&](qsizetype index) { return index < size ? trimmed.at(index).unicode() : 0; };
    // Copies a run of digits and returns its length.
    const auto digits = [&] {
        const qsizetype start = i;
        for (; at(i) >= u'0' && at(i) <= u'9'; ++i)
            ascii += char(at(i));
        return i - start;
    };

    // A "+" is accepted but not copied, since from_chars does not take a leading plus.
    if (at(i) == u'+' || at(i) == u'-') {
        if (at(i) == u'-')
            ascii += '-';
        ++i;
    }
    const qsizetype whole = digits();
    qsizetype fraction = 0;
    // The comma becomes ".", the only separator from_chars reads.
    if (at(i) == u'.' || at(i) == u',') {
        ascii += '.';
        ++i;
        fraction = digits();
    }
    // A lone sign or separator is no number: "", "-" and "," fail, while ",5" passes.
    if (whole == 0 && fraction == 0)
        return std::nullopt;
    if (at(i) == u'e' || at(i) == u'E') {
        ascii += 'e';
        ++i;
        if (at(i) == u'+' || at(i) == u'-')
            ascii += char(at(i++));
        // An exponent needs digits: "1e" and "1e+" fail.
        if (digits() == 0)
            return std::nullopt;
    }
    // Anything left over, such as "1,5x" or a second separator, refuses the whole text.
    if (i != size)
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Overflow such as "1e400" is refused here, either as a conversion error or as a value that is
    // not finite.
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> roundToInteger(double value) { return roundTo<std::int16_t>(value); }
std::optional<std::int32_t> roundToLong(double value) { return roundTo<std::int32_t>(value); }

std::optional<std::int16_t> toInteger(const QString &text)
{
    const auto value = parse(text);
    return value ? roundToInteger(*value) : std::nullopt;
}

std::optional<std::int32_t> toLong(const QString &text)
{
    const auto value = parse(text);
    return value ? roundToLong(*value) : std::nullopt;
}

std::optional<float> toSingle(const QString &text)
{
    const auto value = parse(text);
    // Checked before narrowing, so 1e39 gives no value rather than an infinite float.
    if (!value || std::fabs(*value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> toDouble(const QString &text) { return parse(text); }

} // namespace RuntimeNumber
