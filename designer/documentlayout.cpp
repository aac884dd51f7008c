/*
 * Places the sheet, its shadow and the scroll bars for a given client size, and turns a scroll
 * position in twips into the sheet's pixel offset.
 */
#include "documentlayout.h"

#include "units.h"

#include <algorithm>
#include <cmath>

DocumentLayout DocumentLayout::forClient(QSize client)
{
    DocumentLayout layout;
    // The scroll bars take one thickness off the width and height; the clamp gives a tiny window
    // an empty viewport instead of a negative one.
    const int width = std::max(0, client.width() - ScrollBarThickness);
    const int height = std::max(0, client.height() - ScrollBarThickness);
    layout.viewport = QRect(0, 0, width, height);
    const QSize page(Units::SheetWidthPixels, Units::SheetHeightPixels);
    layout.sheet = QRect(QPoint(SheetMargin, SheetMargin), page);
    layout.shadow = layout.sheet.translated(ShadowOffset, ShadowOffset);
    layout.hBar = QRect(0, height, width, ScrollBarThickness);
    layout.vBar = QRect(width, 0, ScrollBarThickness, height);
    layout.hMaximum = Units::SheetWidthTwips;
    layout.hStep = Units::SheetWidthTwips / 10;
    layout.vMaximum = Units::SheetHeightTwips;
    layout.vStep = Units::SheetHeightTwips / 10;
    return layout;
}

int DocumentLayout::sheetOffset(int twips)
{
    // Scrolling by N twips moves the sheet back from its margin by N / TwipsPerPixel pixels,
    // rounded to the nearest pixel.
    return SheetMargin - int(std::nearbyint(double(twips) / Units::TwipsPerPixel));
}

int DocumentLayout::shadowOffset(int twips)
{
    return sheetOffset(twips) + ShadowOffset;
}
