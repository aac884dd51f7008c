#include "platform/ui/runtimecolor.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace RuntimeColor {

namespace {

struct PaletteColour
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup Active = QPalette::Active;
constexpr QPalette::ColorGroup Inactive = QPalette::Inactive;

// The platform's system colours &H80000000 to &H80000018, by index, in the palette's terms.
constexpr std::array<PaletteColour, 25> SystemColours{{
    {Active, QPalette::Mid},                   // scroll bar
    {Active, QPalette::Shadow},                // desktop
    {Active, QPalette::Highlight},             // active caption
    {Inactive, QPalette::Highlight},           // inactive caption
    {Active, QPalette::Window},                // menu
    {Active, QPalette::Base},                  // window
    {Active, QPalette::Dark},                  // window frame
    {Active, QPalette::WindowText},            // menu text
    {Active, QPalette::Text},                  // window text
    {Active, QPalette::HighlightedText},       // caption text
    {Active, QPalette::Mid},                   // active border
    {Inactive, QPalette::Mid},                 // inactive border
    {Active, QPalette::Dark},                  // application workspace
    {Active, QPalette::Highlight},             // highlight
    {Active, QPalette::HighlightedText},       // highlighted text
    {Active, QPalette::Button},                // button face
    {Active, QPalette::Dark},                  // button shadow
    {QPalette::Disabled, QPalette::Text},      // grey text
    {Active, QPalette::ButtonText},            // button text
    {Inactive, QPalette::HighlightedText},     // inactive caption text
    {Active, QPalette::Light},                 // button highlight
    {Active, QPalette::Shadow},                // 3D dark shadow
    {Active, QPalette::Midlight},              // 3D light
    {Active, QPalette::ToolTipText},           // info text
    {Active, QPalette::ToolTipBase},           // info background
}};

} // namespace

QColor toQColor(std::int32_t value)
{
    const auto bits = std::uint32_t(value);
    if (bits & 0x80000000u) {
        const std::uint32_t index = bits & 0x7FFFFFFFu;
        const QPalette palette = QGuiApplication::palette();
        if (index >= SystemColours.size())
            return palette.color(QPalette::Window); // no such system colour
        const PaletteColour &colour = SystemColours[index];
        return palette.color(colour.group, colour.role);
    }
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

} // namespace RuntimeColor
