#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>
#include <cstdint>
#include <optional>

class DecimalNumber;

// The runtime's currency type: a signed 64-bit count of ten-thousandths, so amounts add and
// subtract exactly. Every operation that can leave the range gives no value instead of
// wrapping; conversions round halves to the even neighbour, as the runtime does.
class Currency
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(qint64 tenThousandths) { return Currency(tenThousandths); }
    static std::optional<Currency> fromInteger(qint64 units);
    // NaN, infinities and values outside the range give no value.
    static std::optional<Currency> fromDouble(double value);
    // Blanks trimmed, an optional sign, digits with "," or "." as the decimal separator;
    // digits past the fourth decimal round half to even. Anything else gives no value.
    static std::optional<Currency> fromText(const QString &text);
    // A Currency, an integer, a floating-point number or a text; Null and other types give
    // no value.
    static std::optional<Currency> fromVariant(const QVariant &value);

    // Whether a column declared with this type holds amounts: CURRENCY or MONEY as its first
    // word, in any case ("CURRENCY BLOB" too, whose affinity keeps every value as written).
    static bool isColumnType(const QString &declaredType);

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const;
    // Plain decimal text with "." and no trailing zeros: "-20.15", "21", "0.0001".
    QString toString() const;
    // Whole units if there is no fraction, else a double if it reads back exactly, else text
    // with a decimal comma ("-922337203685477,5808"): the forms any column, NUMERIC affinity
    // included, stores without loss.
    QVariant toStorage() const;

    std::optional<Currency> added(Currency other) const;
    std::optional<Currency> subtracted(Currency other) const;
    // this * factor / divisor with a single rounding (half to even) at the end; a divisor
    // of 0 gives no value.
    std::optional<Currency> multiplied(Currency factor, qint64 divisor = 1) const;
    // The same with a factor that keeps every decimal it was stored with.
    std::optional<Currency> multiplied(DecimalNumber factor, qint64 divisor = 1) const;
    // The value itself when it is a multiple of unit, otherwise the next multiple of unit
    // above it (for a positive unit): 20.15 and 20.0001 go to 21, 20 stays 20 with unit 1.
    // A unit of 0 gives no value.
    std::optional<Currency> roundedUpToMultiple(Currency unit) const;

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

private:
    constexpr explicit Currency(qint64 raw) : m_raw(raw) {}

    qint64 m_raw = 0;
};

// A stored number as it is, digits times a power of ten, for a factor that is no amount: a
// percentage keeps the decimals that currency would round away.
class DecimalNumber
{
public:
    // An integer, a Currency, a double by the shortest text that reads back as it, or a text
    // of digits with "," or "." and an optional exponent. Digits past the eighteenth
    // significant one are dropped. Null, and anything else, give no value.
    static std::optional<DecimalNumber> fromVariant(const QVariant &value);

    bool isZero() const { return m_digits == 0; }

private:
    friend class Currency;
    DecimalNumber(qint64 digits, int exponent) : m_digits(digits), m_exponent(exponent) {}
    static std::optional<DecimalNumber> fromText(QStringView text);

    qint64 m_digits = 0;
    int m_exponent = 0;
};

Q_DECLARE_METATYPE(Currency)
