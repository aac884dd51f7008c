#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Numbers as the old runtime printed and read them, which is what the form and label files hold.
namespace RuntimeNumber {

// Line printing: a blank (or the minus sign) before the number, a blank after it, "," as the
// decimal separator and no zero before it (0.3 prints " ,3 ").
QString printSingle(float value);   // 7 significant digits
QString printDouble(double value);  // 15 significant digits
QString printLong(qint64 value);    // every digit
QString printBool(bool value);      // " 1 " or " 0 "
// A Single turned into text, as a text box shows it: 7 significant digits, "," as the decimal
// separator, no blanks, a zero before the separator (0.3 is "0,3").
QString singleText(float value);

// Text to number: blanks trimmed, "," or "." as the decimal separator, an optional exponent.
// Integer conversions round halves to the even neighbour. Empty or non-numeric text and
// values outside the type's range give no value.
std::optional<double> parse(const QString &text);
std::optional<std::int16_t> toInteger(const QString &text);
std::optional<std::int32_t> toLong(const QString &text);
std::optional<float> toSingle(const QString &text);
std::optional<double> toDouble(const QString &text);

// The same rounding for a value already held as a number.
std::optional<std::int16_t> roundToInteger(double value);
std::optional<std::int32_t> roundToLong(double value);

} // namespace RuntimeNumber
