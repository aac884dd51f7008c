#pragma once

#include "platform/print/printedpage.h"

#include <QPainter>
#include <QPdfWriter>

class QIODevice;

// Paints pages one after the other into a PDF on an open device: A4 portrait, the painter's
// origin at the paper's corner, at the printer's high resolution.
class PdfPageWriter
{
public:
    explicit PdfPageWriter(QIODevice *device);
    ~PdfPageWriter();

    bool paintPage(const PrintedPage &page);
    int pagesPainted() const { return m_pagesPainted; }
    // Writes the end of the PDF. The PDF engine does not see failed writes: the device does.
    bool finish();

private:
    QPdfWriter m_writer;
    QPainter m_painter;
    int m_pagesPainted = 0;
};
