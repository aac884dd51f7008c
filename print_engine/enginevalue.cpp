/*
 * Converts values handed in by the host into the engine's Integer and String types, with the
 * runtime's rules and error numbers. toType dispatches on the wanted type to toInteger or toText;
 * isNumber decides which QVariant types count as numbers, and numberText gives their text. Each
 * conversion writes its result only when it returns ok, so the caller's variable keeps its value
 * on a mismatch or overflow.
 */
#include "print_engine/enginevalue.h"

#include "platform/text/runtimenumber.h"

#include <QLocale>

#include <optional>

namespace Quilprn {

namespace {

bool isNumber(const QVariant &value)
{
    // Bool is not in this list, so callers test it on its own; the character types count as
    // numbers.
    switch (value.metaType().id()) {
    case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::SChar: case QMetaType::UChar: case QMetaType::Char:
    case QMetaType::Float: case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// A number as the runtime turns it into text, in the program's locale: every digit of an
// integer, 15 significant digits of a Double and 7 of a Single, no grouping.
QString numberText(const QVariant &number)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (number.metaType().id()) {
    case QMetaType::Double:
        // 'G' with 15 significant digits in the locale's decimal separator: 1/3 prints as fifteen
        // 3s after "0" and the separator.
        return locale.toString(number.toDouble(), 'G', 15);
    case QMetaType::Float:
        return locale.toString(number.toDouble(), 'G', 7);
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // The unsigned 64-bit types go through toULongLong so values above the signed maximum keep
        // their digits; every other integer type fits in a long long.
        return locale.toString(number.toULongLong());
    default:
        return locale.toString(number.toLongLong());
    }
}

} // namespace

namespace EngineValue {

EngineResult toInteger(const QVariant &value, qint16 *result)
{
    std::optional<std::int16_t> converted;
    if (value.metaType().id() == QMetaType::Bool) {
        converted = value.toBool() ? -1 : 0; // the runtime's True
    } else if (isNumber(value)) {
        // Numbers go through the runtime's rounding to a 16-bit integer; a value it cannot give
        // leaves converted empty, which becomes Overflow (6) below.
        converted = RuntimeNumber::roundToInteger(value.toDouble());
    } else if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        // A string that is no number at all is a type mismatch (13), while a numeric string that
        // toInteger cannot give falls through to Overflow (6).
        if (!RuntimeNumber::parse(text))
            return EngineError::typeMismatch();
        converted = RuntimeNumber::toInteger(text);
    } else {
        return EngineError::typeMismatch();
    }
    if (!converted)
        return EngineError::overflow();
    *result = *converted;
    return EngineResult::ok();
}

EngineResult toText(const QVariant &value, QString *result)
{
    // An invalid value becomes the empty text, not an error.
    if (!value.isValid()) {
        result->clear();
        return EngineResult::ok();
    }
    const int id = value.metaType().id();
    // Only strings, Bool and numbers convert; a Bool takes the text that QVariant::toString gives
    // it.
    if (id != QMetaType::QString && id != QMetaType::Bool && !isNumber(value))
        return EngineError::typeMismatch();
    *result = isNumber(value) ? numberText(value) : value.toString();
    return EngineResult::ok();
}

EngineResult toType(const QVariant &value, QMetaType type, QVariant *result)
{
    if (type == QMetaType::fromType<qint16>()) {
        qint16 number = 0;
        const EngineResult status = toInteger(value, &number);
        if (status.isOk())
            *result = QVariant::fromValue(number);
        return status;
    }
    if (type == QMetaType::fromType<QString>()) {
        QString text;
        const EngineResult status = toText(value, &text);
        if (status.isOk())
            *result = text;
        return status;
    }
    // Any target type other than qint16 and QString is a type mismatch, and result is left
    // untouched.
    return EngineError::typeMismatch();
}

} // namespace EngineValue

} // namespace Quilprn
