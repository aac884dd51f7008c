#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <optional>

// The element property list: 21 values in a fixed order, shared by the commands, the property
// dialogs and the form-definition file (one element block holds the same 21 lines).
namespace ElementProperties {

enum Slot {
    Alignment,
    BackColor,
    BackStyle,
    Caption,
    DataField,
    FontName,
    FontBold,
    FontItalic,
    FontSize,
    FontStrikethru,
    FontUnderline,
    ForeColor,
    Height,
    Index,
    Left,
    Picture,
    Tag,
    ToolTipText,
    Top,
    Visible,
    Width,
};

constexpr int SlotCount = 21;

// The property names in slot order; also the line labels of an element block.
extern const std::array<const char *, SlotCount> Names;

// "{X-X-X}" in a slot keeps the property's present value.
inline const QString KeepMarker = QStringLiteral("{X-X-X}");

bool isKeep(const QVariant &value);

// A list of 21 keep markers, for callers that change one or two slots.
QVariantList keepAll();

// The runtime's conversions of a slot: a number, or a text holding one ("," or "." as the
// decimal separator, blanks around it); halves round to the even neighbour; out of range or not
// a number gives no value.
std::optional<std::int16_t> toInteger(const QVariant &value);
std::optional<std::int32_t> toLong(const QVariant &value);
// A flag is true when its integer is not 0.
std::optional<bool> toFlag(const QVariant &value);

} // namespace ElementProperties
