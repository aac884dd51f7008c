#pragma once

#include <QRect>
#include <QSize>

// Where a page view puts its parts, in pixels of the area it fills: the grey viewport with the
// sheet and its shadow, and the two scroll bars along its right and bottom edges. The sheet is
// an A4 page at 96 dots per inch, whatever the screen; the scroll bars count in twips.
struct SheetLayout
{
    static constexpr int TwipsPerPixel = 15;
    static constexpr int SheetWidthPixels = 794;
    static constexpr int SheetHeightPixels = 1123;
    static constexpr int MinimumSize = 100;
    static constexpr int ScrollBarThickness = 17;
    static constexpr int SheetMargin = 10;   // the sheet's place in the unscrolled viewport
    static constexpr int ShadowOffset = 7;   // the shadow lies this far right of and below it

    QRect viewport;
    QRect sheet;
    QRect shadow;
    QRect hBar;
    QRect vBar;
    // Scroll bar values are twips; a step is a tenth of the sheet.
    int hMaximum = 0;
    int hStep = 0;
    int vMaximum = 0;
    int vStep = 0;

    // sheetTwips: the sheet's size, an A4 page unless a view says otherwise.
    static SheetLayout forClient(QSize client, QSize sheetTwips = {SheetWidthPixels * TwipsPerPixel,
                                                                   SheetHeightPixels * TwipsPerPixel});

    // The sheet's and the shadow's left (or top) for a scroll bar value in twips.
    static int sheetOffset(int twips);
    static int shadowOffset(int twips);
};
