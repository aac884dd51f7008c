#pragma once

#include <QRect>
#include <QSize>

// Where the document window puts its parts, in pixels of its client area. The MDI frame is
// drawn around the client area, which therefore loses only the two scroll bars.
struct DocumentLayout
{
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

    static DocumentLayout forClient(QSize client);

    // The sheet's and the shadow's left (or top) for a scroll bar value in twips.
    static int sheetOffset(int twips);
    static int shadowOffset(int twips);
};
