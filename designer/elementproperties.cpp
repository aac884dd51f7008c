/*
 * Converts the loosely typed values of a property list into the runtime's 16-bit integers, 32-bit
 * longs and flags, and recognises the keep marker that leaves a slot untouched. Every conversion
 * passes through one number reader, so a bool, any numeric type and a text holding a number all
 * meet the same rounding and range checks, while any other type gives no value.
 */
#include "elementproperties.h"

#include "platform/text/runtimenumber.h"

namespace Quillet2 {

namespace ElementProperties {

bool isKeep(const QVariant &value)
{
    // Only a text equal to the marker counts as keep; a number or a value of another type never
    // does.
    return value.typeId() == QMetaType::QString && value.toString() == KeepMarker;
}

QVariantList keepAll()
{
    QVariantList list;
    for (int slot = 0; slot < SlotCount; ++slot)
        list << KeepMarker;
    return list;
}

namespace {

std::optional<double> numberOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        // So toFlag(true) goes through -1, which is non-zero and reads back as true.
        return value.toBool() ? -1.0 : 0.0; // the runtime's True is -1
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return RuntimeNumber::parse(value.toString());
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::int16_t> toInteger(const QVariant &value)
{
    const auto number = numberOf(value);
    return number ? RuntimeNumber::roundToInteger(*number) : std::nullopt;
}

std::optional<std::int32_t> toLong(const QVariant &value)
{
    const auto number = numberOf(value);
    return number ? RuntimeNumber::roundToLong(*number) : std::nullopt;
}

std::optional<bool> toFlag(const QVariant &value)
{
    const auto integer = toInteger(value);
    return integer ? std::optional<bool>(*integer != 0) : std::nullopt;
}

} // namespace ElementProperties

} // namespace Quillet2
