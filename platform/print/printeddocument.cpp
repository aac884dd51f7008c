/*
 * Collects texts into pages, creating the first page only when needed, so an untouched document
 * stays empty.
 */
#include "platform/print/printeddocument.h"

void PrintedDocument::addText(qreal xMm, qreal yMm, const QString &text)
{
    currentPage().append(PrintedText{xMm, yMm, m_font, text});
}

void PrintedDocument::newPage()
{
    // Makes sure a page exists, so newPage() on an empty document leaves a blank first page before
    // the new one.
    currentPage();
    m_pages.append(PrintedPage{});
}

PrintedPage &PrintedDocument::currentPage()
{
    if (m_pages.isEmpty())
        m_pages.append(PrintedPage{});
    return m_pages.last();
}
