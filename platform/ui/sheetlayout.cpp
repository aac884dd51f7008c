#include "platform/ui/sheetlayout.h"

#include <algorithm>
#include <cmath>

SheetLayout SheetLayout::forClient(QSize client)
{
    constexpr int sheetWidthTwips = SheetWidthPixels * TwipsPerPixel;
    constexpr int sheetHeightTwips = SheetHeightPixels * TwipsPerPixel;

    SheetLayout layout;
    const int width = std::max(0, client.width() - ScrollBarThickness);
    const int height = std::max(0, client.height() - ScrollBarThickness);
    layout.viewport = QRect(0, 0, width, height);
    layout.sheet = QRect(SheetMargin, SheetMargin, SheetWidthPixels, SheetHeightPixels);
    layout.shadow = layout.sheet.translated(ShadowOffset, ShadowOffset);
    layout.hBar = QRect(0, height, width, ScrollBarThickness);
    layout.vBar = QRect(width, 0, ScrollBarThickness, height);
    layout.hMaximum = sheetWidthTwips;
    layout.hStep = sheetWidthTwips / 10;
    layout.vMaximum = sheetHeightTwips;
    layout.vStep = sheetHeightTwips / 10;
    return layout;
}

int SheetLayout::sheetOffset(int twips)
{
    return SheetMargin - int(std::nearbyint(double(twips) / TwipsPerPixel));
}

int SheetLayout::shadowOffset(int twips)
{
    return sheetOffset(twips) + ShadowOffset;
}
