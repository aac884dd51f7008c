/*
 * Converts element places from millimetres to screen pixels and tests them against the sheet, both
 * at the fixed scale of Units.
 */
#include "sheetgeometry.h"

#include "units.h"

#include <algorithm>

namespace Quillet2 {

namespace SheetGeometry {

QRectF elementRect(const Element &element)
{
    return QRectF(Units::mmToPixels(element.left), Units::mmToPixels(element.top),
                  std::max(1.0, Units::mmToPixels(element.width)),
                  std::max(1.0, Units::mmToPixels(element.height)));
}

bool liesOnSheet(const Element &element, QSize sheetTwips)
{
    // Twips become pixels by dividing by 15, so a sheet of 11910 by 16845 twips is 794 by 1123
    // pixels.
    const QRectF sheet(QPointF(0, 0), QSizeF(sheetTwips) / Units::TwipsPerPixel);
    return elementRect(element).intersects(sheet);
}

} // namespace SheetGeometry

} // namespace Quillet2
