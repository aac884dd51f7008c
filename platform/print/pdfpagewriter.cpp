/*
 * Paints PrintedPages through a QPdfWriter at 1200 dots per inch on margin-free A4 portrait, so
 * the painter's origin is the paper corner. finish() ends the painter to write the PDF.
 */
#include "platform/print/pdfpagewriter.h"

#include "platform/print/pagepainter.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>

namespace {

constexpr int HighResolution = 1200;

} // namespace

PdfPageWriter::PdfPageWriter(QIODevice *device)
    : m_writer(device)
{
    m_writer.setResolution(HighResolution);
    m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

PdfPageWriter::~PdfPageWriter()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool PdfPageWriter::paintPage(const PrintedPage &page)
{
    // The writer already holds a first page, so the painter is only begun there; each later page
    // asks for a new one.
    if (m_pagesPainted == 0 ? !m_painter.begin(&m_writer) : !m_writer.newPage())
        return false;
    PagePainter::paintPage(m_painter, page, m_writer.resolution());
    ++m_pagesPainted;
    return true;
}

bool PdfPageWriter::finish()
{
    return m_painter.isActive() && m_painter.end();
}
