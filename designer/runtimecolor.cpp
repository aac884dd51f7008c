/*
 * Turns a stored 32-bit colour into a QColor: either a role of the application's current palette
 * or a literal RGB colour.
 */
#include "runtimecolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace RuntimeColor {

QColor toQColor(std::int32_t value)
{
    const auto bits = std::uint32_t(value);
    if (bits & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        // Only the low byte picks the palette role, and any value other than the four listed gives
        // the window colour.
        switch (bits & 0xFFu) {
        case 0x05: return palette.color(QPalette::Base);
        case 0x08: return palette.color(QPalette::Text);
        case 0x0C: return palette.color(QPalette::Dark);
        case 0x18: return palette.color(QPalette::ToolTipBase);
        default: return palette.color(QPalette::Window);
        }
    }
    // Red is the lowest byte, so 0x00FF0000 gives red 0, green 0 and blue 255; bits 24 to 30 play
    // no part.
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

} // namespace RuntimeColor
