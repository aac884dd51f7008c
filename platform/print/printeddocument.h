#pragma once

#include "platform/print/printedpage.h"

// The pages of one printer document, built call by call the way a printer receives them.
// A document holds no page until the first text or new page: an empty one prints nothing.
class PrintedDocument
{
public:
    void setFont(const PrintFont &font) { m_font = font; }
    const PrintFont &font() const { return m_font; }

    void addText(qreal xMm, qreal yMm, const QString &text);
    // Closes the current page (a blank one if nothing was printed on it) and opens the next.
    void newPage();

    bool isEmpty() const { return m_pages.isEmpty(); }
    const QList<PrintedPage> &pages() const { return m_pages; }

private:
    PrintedPage &currentPage();

    PrintFont m_font;
    QList<PrintedPage> m_pages;
};
