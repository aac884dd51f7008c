/*
 * Builds the property lists that the insert commands send to create an element. Each public
 * builder fills a Texts record with the slots that differ between element kinds, and build lays it
 * out as one fixed list of 21 values in property order, Alignment through Width, filling the other
 * slots with shared defaults. dataField and freeText go through captioned with the window
 * background and back style 0. The two guides go through guide, which paints cyan. forCommand maps
 * the four insert commands to these builders.
 */
#include "insertlists.h"

#include "designercommands.h"
#include "element.h"
#include "elementproperties.h"
#include "formdocument.h"

#include "platform/ui/runtimecolor.h"

#include <cstdint>

namespace Quillet2 {

namespace InsertLists {

namespace {

using ElementProperties::KeepMarker;

// Integers go as 16-bit, colours as 32-bit values, flags as Booleans, the rest as texts.
QVariant integer(int value) { return QVariant::fromValue(std::int16_t(value)); }
// Kept as std::int32_t so that the variant carries a 32-bit type, just as integer's carries a
// 16-bit one.
QVariant colour(std::int32_t value) { return QVariant::fromValue(value); }

// The slots that vary by kind, in the order that guide and captioned give them. The first five are
// QVariant so that a guide can pass KeepMarker where a captioned element passes a value.
struct Texts
{
    QVariant backColor;
    QVariant backStyle;
    QVariant caption;
    QVariant dataField;
    QVariant left;
    QString tag;
    QString toolTip;
};

// The order must match the property slots exactly. Top is 0 and Visible is true for every element,
// and the font is 8 point with no bold, italic, underline or strikethrough. Height, Index, Picture
// and Width always carry KeepMarker.
QVariantList build(const Texts &t)
{
    return {
        integer(0),                        // Alignment
        t.backColor,                       // BackColor
        t.backStyle,                       // BackStyle
        t.caption,                         // Caption
        t.dataField,                       // DataField
        FormDocument::DocumentFontName,    // FontName
        false,                             // FontBold
        false,                             // FontItalic
        integer(8),                        // FontSize
        false,                             // FontStrikethru
        false,                             // FontUnderline
        colour(RuntimeColor::WindowText),  // ForeColor
        KeepMarker,                        // Height
        KeepMarker,                        // Index
        t.left,                            // Left
        KeepMarker,                        // Picture
        t.tag,                             // Tag
        t.toolTip,                         // ToolTipText
        integer(0),                        // Top
        true,                              // Visible
        KeepMarker,                        // Width
    };
}

// BackStyle, Caption, DataField and Left get KeepMarker here, so of the two positions only Top is
// set to 0 for a guide.
QVariantList guide(const QString &tag, const QString &toolTip)
{
    return build({colour(RuntimeColor::Cyan), KeepMarker, KeepMarker, KeepMarker, KeepMarker, tag,
                  toolTip});
}

} // namespace

QVariantList captioned(const QString &tag, std::int32_t backColor, int backStyle, const QString &caption,
                       const QString &dataField, const QString &toolTip)
{
    // Left is set to 0 here and Top to 0 in build, which puts the element at the top-left corner.
    return build({colour(backColor), integer(backStyle), caption, dataField, integer(0), tag, toolTip});
}

QVariantList dataField(const QString &bindingKey, const QString &dataField)
{
    // The binding key is used twice: dataField("A", "FPCX") gives Caption "A", DataField "FPCX"
    // and ToolTipText "A".
    return captioned(ElementKind::DataField, RuntimeColor::WindowBackground, 0, bindingKey, dataField,
                     bindingKey);
}

QVariantList freeText(const QString &toolText)
{
    const QString caption = QStringLiteral("Campo Libero");
    // The fixed caption also serves as the tooltip, and the tool's text becomes the DataField.
    return captioned(ElementKind::FreeText, RuntimeColor::WindowBackground, 0, caption, toolText, caption);
}

QVariantList horizontalGuide()
{
    return guide(ElementKind::HorizontalGuide, QStringLiteral("Guida Orizzontale"));
}

QVariantList verticalGuide()
{
    return guide(ElementKind::VerticalGuide, QStringLiteral("Guida Verticale"));
}

// Any command other than the four insert commands yields no list, so the caller can handle it
// another way.
std::optional<QVariantList> forCommand(const DesignerCommand &command)
{
    switch (command.command) {
    case Command::InsertField:
        return dataField(command.text, command.dataField);
    case Command::InsertText:
        return freeText(command.text);
    case Command::InsertHorizontalGuide:
        return horizontalGuide();
    case Command::InsertVerticalGuide:
        return verticalGuide();
    default:
        return std::nullopt;
    }
}

} // namespace InsertLists

} // namespace Quillet2
