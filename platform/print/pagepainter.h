#pragma once

#include "platform/print/printedpage.h"

class QPainter;

// Paints printed pages in millimetres on any device: the printer, a PDF file or the preview's
// sheet. The painter's origin is the paper's top-left corner; `dotsPerInch` is the device's
// resolution for this page (the painter is never scaled: scaling distorts small fonts).
namespace PagePainter {

void paintPage(QPainter &painter, const PrintedPage &page, qreal dotsPerInch);

} // namespace PagePainter
