#include "print_engine/pageview.h"

#include "platform/print/pagepainter.h"
#include "platform/ui/sheetlayout.h"

#include <QPainter>
#include <QScrollBar>

namespace {

constexpr qreal ScreenDotsPerInch = 96; // the sheet is an A4 page at 96 dots per inch
// 8 pt at 96 dots per inch is 10.67 pixels, which the font engine rounds to 11: text 3% wider
// than on paper. At three times the resolution it is 32 pixels exactly; the painter then
// scales the page down to the sheet.
constexpr int Oversampling = 3;

QWidget *filledWidget(QWidget *parent, const QColor &colour)
{
    auto *widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    return widget;
}

// The white sheet, painting the page it is given. Texts are drawn whole: nothing clips a
// caption to the size of a field box.
class Sheet : public QWidget
{
public:
    Sheet(const PrintedPage &page, QWidget *parent)
        : QWidget(parent)
        , m_page(page)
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
    : QWidget(parent)
{
    m_viewport = filledWidget(this, QColor(0x80, 0x80, 0x80)); // the application workspace
    m_shadow = filledWidget(m_viewport, Qt::black);
    m_sheet = new Sheet(m_page, m_viewport);
    m_hBar = new QScrollBar(Qt::Horizontal, this);
    m_vBar = new QScrollBar(Qt::Vertical, this);

    // Sheet and shadow move together, while the thumb is dragged too.
    connect(m_hBar, &QScrollBar::valueChanged, this, [this](int twips) {
        m_sheet->move(SheetLayout::sheetOffset(twips), m_sheet->y());
        m_shadow->move(SheetLayout::shadowOffset(twips), m_shadow->y());
    });
    connect(m_vBar, &QScrollBar::valueChanged, this, [this](int twips) {
        m_sheet->move(m_sheet->x(), SheetLayout::sheetOffset(twips));
        m_shadow->move(m_shadow->x(), SheetLayout::shadowOffset(twips));
    });
    layOut();
}

void PageView::showPage(const PrintedPage &page)
{
    m_page = page;
    m_sheet->update();
}

void PageView::resizeEvent(QResizeEvent *)
{
    layOut();
}

void PageView::layOut()
{
    const SheetLayout layout = SheetLayout::forClient(size());
    m_viewport->hide();
    m_viewport->setGeometry(layout.viewport);
    // The sheet returns to its unscrolled place; the scroll bars keep their values.
    m_sheet->setGeometry(layout.sheet);
    m_shadow->setGeometry(layout.shadow);
    m_hBar->setGeometry(layout.hBar);
    m_hBar->setRange(0, layout.hMaximum);
    m_hBar->setSingleStep(layout.hStep);
    m_hBar->setPageStep(layout.hStep);
    m_vBar->setGeometry(layout.vBar);
    m_vBar->setRange(0, layout.vMaximum);
    m_vBar->setSingleStep(layout.vStep);
    m_vBar->setPageStep(layout.vStep);
    m_viewport->show();
}
