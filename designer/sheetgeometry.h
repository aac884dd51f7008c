#pragma once

#include "element.h"

#include <QRectF>
#include <QSize>

namespace Quillet2 {

// Where elements lie on the sheet as the screen draws it, at the fixed scale of Units.
namespace SheetGeometry {

// The element's place in pixels; at least one pixel wide and high, so that a guide or an empty
// element can still be clicked.
QRectF elementRect(const Element &element);

// Whether some part of the element lies on a sheet of this outer size in twips, where a click
// can reach it.
bool liesOnSheet(const Element &element, QSize sheetTwips);

} // namespace SheetGeometry

} // namespace Quillet2
