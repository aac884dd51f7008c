#include "print_engine/pageview.h"

#include "platform/print/pagepainter.h"

#include <QPainter>

namespace Quilprn {

namespace {

constexpr qreal ScreenDotsPerInch = 96; // the sheet is an A4 page at 96 dots per inch
// 8 pt at 96 dots per inch is 10.67 pixels, which the font engine rounds to 11: text 3% wider
// than on paper. At three times the resolution it is 32 pixels exactly; the painter then
// scales the page down to the sheet.
constexpr int Oversampling = 3;

// The white sheet, painting the page it is given. Texts are drawn whole: nothing clips a
// caption to the size of a field box.
class Sheet : public QWidget
{
public:
    explicit Sheet(const PrintedPage &page)
        : m_page(page)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(1.0 / Oversampling, 1.0 / Oversampling);
        PagePainter::paintPage(painter, m_page, ScreenDotsPerInch * Oversampling);
    }

private:
    const PrintedPage &m_page;
};

} // namespace

PageView::PageView(QWidget *parent)
    : SheetViewport(parent)
{
    setSheet(new Sheet(m_page));
}

void PageView::showPage(const PrintedPage &page)
{
    m_page = page;
    pic_Foglio()->update();
}

} // namespace Quilprn
