/*
 * Computes pixel rectangles for a client area of a given size showing a sheet whose size is in
 * twips. The viewport leaves room for both scroll bars, the sheet is inset by SheetMargin with its
 * shadow offset, and the scroll ranges are counted in twips.
 */
#include "platform/ui/sheetlayout.h"

#include <algorithm>
#include <cmath>

SheetLayout SheetLayout::forClient(QSize client, QSize sheetTwips)
{
    const int sheetWidthTwips = sheetTwips.width();
    const int sheetHeightTwips = sheetTwips.height();
    const auto pixels = [](int twips) { return int(std::nearbyint(double(twips) / TwipsPerPixel)); };

    SheetLayout layout;
    // Clamped at 0, so a client smaller than a scroll bar gives an empty viewport rather than a
    // negative one.
    const int width = std::max(0, client.width() - ScrollBarThickness);
    const int height = std::max(0, client.height() - ScrollBarThickness);
    layout.viewport = QRect(0, 0, width, height);
    layout.sheet = QRect(SheetMargin, SheetMargin, pixels(sheetWidthTwips), pixels(sheetHeightTwips));
    layout.shadow = layout.sheet.translated(ShadowOffset, ShadowOffset);
    layout.hBar = QRect(0, height, width, ScrollBarThickness);
    layout.vBar = QRect(width, 0, ScrollBarThickness, height);
    layout.hMaximum = sheetWidthTwips;
    // A step is a tenth of the sheet in twips, truncated, e.g. 11905 gives 1190.
    layout.hStep = sheetWidthTwips / 10;
    layout.vMaximum = sheetHeightTwips;
    layout.vStep = sheetHeightTwips / 10;
    return layout;
}

int SheetLayout::sheetOffset(int twips)
{
    // Scrolled by `twips`, the sheet's edge moves that many rounded pixels back from SheetMargin.
    return SheetMargin - int(std::nearbyint(double(twips) / TwipsPerPixel));
}

int SheetLayout::shadowOffset(int twips)
{
    return sheetOffset(twips) + ShadowOffset;
}
