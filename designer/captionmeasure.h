#pragma once

#include <QFont>
#include <QSizeF>
#include <QStringList>

namespace Quillet2 {

struct Element;

// The font a text element is drawn in on the sheet: its face, style and size at 96 dots per
// inch, in whole pixels.
QFont sheetFont(const Element &element);

// The lines of an element's caption, split as the engine prints them.
QStringList captionLines(const Element &element);

// The size, in millimetres, of a text element that sizes itself to its caption: its lines in
// its font, as wide as the widest and spaced as the sheet draws them. Needs a QGuiApplication
// for real font metrics; without one it estimates a fixed-pitch face.
QSizeF measureCaption(const Element &element);

} // namespace Quillet2
