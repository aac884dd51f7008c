/*
 * Turns a stored colour value into a QColor: fixed colours are unpacked, system ones looked up in
 * the application palette.
 */
#include "platform/ui/systemcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace SystemColor {

QColor toColor(quint32 value)
{
    // High bit clear: red is the low byte, so 0x00332211 gives red 0x11, blue 0x33.
    if (!(value & 0x80000000u))
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));

    const QPalette palette = QGuiApplication::palette();
    switch (value) {
    case WindowText:
        return palette.color(QPalette::Text);
    case ApplicationWorkspace:
        return palette.color(QPalette::Dark);
    case InfoBackground:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Base);
    }
}

} // namespace SystemColor
