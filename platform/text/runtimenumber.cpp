#include "runtimenumber.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

QString significant(double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    QString text = QString::fromLatin1(buffer);
    text.replace(u'.', u',');
    if (text.startsWith(QLatin1String("0,")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0,")))
        text.remove(1, 1);
    return text;
}

QString padded(const QString &number)
{
    return (number.startsWith(u'-') ? QString() : QStringLiteral(" ")) + number + u' ';
}

template <typename T>
std::optional<T> roundTo(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // the default rounding mode: halves to even
    if (rounded < double(std::numeric_limits<T>::min()) || rounded > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(rounded);
}

} // namespace

namespace RuntimeNumber {

QString printSingle(float value) { return padded(significant(value == 0 ? 0.0 : double(value), 7)); }
QString printDouble(double value) { return padded(significant(value == 0 ? 0.0 : value, 15)); }
QString printLong(qint64 value) { return padded(QString::number(value)); }
QString printBool(bool value) { return value ? QStringLiteral(" 1 ") : QStringLiteral(" 0 "); }

std::optional<double> parse(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    trimmed.replace(u',', u'.');
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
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
    if (!value || std::fabs(*value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> toDouble(const QString &text) { return parse(text); }

} // namespace RuntimeNumber
