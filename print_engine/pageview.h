#pragma once

#include "platform/print/printedpage.h"
#include "platform/ui/sheetviewport.h"

namespace Quilprn {

// The page window's view of one page: a white A4 sheet with its shadow on a grey viewport,
// scrolled by two bars that count in twips. The sheet shows a page as the printer receives
// it, drawn by the same painter, so that screen and paper agree.
class PageView : public SheetViewport
{
public:
    explicit PageView(QWidget *parent = nullptr);

    // Shows `page` on the sheet; an empty page leaves the sheet blank.
    void showPage(const PrintedPage &page);
    const PrintedPage &shownPage() const { return m_page; }

private:
    PrintedPage m_page;
};

} // namespace Quilprn
