#pragma once

#include <QSizeF>

struct Element;

// The size, in millimetres, of a text element that sizes itself to its caption: one line in its
// font at 96 dots per inch. Needs a QGuiApplication for real font metrics; without one it
// estimates a fixed-pitch face.
QSizeF measureCaption(const Element &element);
