#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as the programs store them: 0x00BBGGRR for a fixed colour, 0x80000000 plus an index
// for one of the system's colours, which here come from the application palette.
namespace SystemColor {

constexpr quint32 WindowBackground = 0x80000005;
constexpr quint32 WindowText = 0x80000008;
constexpr quint32 ApplicationWorkspace = 0x8000000C;
constexpr quint32 InfoBackground = 0x80000018;

// Unknown system indexes give the window background.
QColor toColor(quint32 value);

} // namespace SystemColor
