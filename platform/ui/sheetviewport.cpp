/*
 * Shows a sheet widget on a grey viewport with a black shadow behind it, and two scroll bars that
 * move both. Each scroll bar turns its value in twips into a left or top through SheetLayout,
 * records it in m_sheetPlace or m_shadowPlace, and moves sheet and shadow at once. layOut rebuilds
 * every geometry and scroll range from SheetLayout::forClient after construction, a new sheet, a
 * new sheet size, a change of the keeps-place flag and each resize.
 */
#include "platform/ui/sheetviewport.h"

#include "platform/ui/runtimecolor.h"
#include "platform/ui/sheetlayout.h"

#include <QScrollBar>

namespace {

QWidget *filledWidget(QWidget *parent, const QColor &colour)
{
    auto *widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    return widget;
}

} // namespace

// m_shadow is parented to m_viewport, which already exists here because it is declared, and so
// initialised, first.
SheetViewport::SheetViewport(QWidget *parent)
    : QWidget(parent)
    , m_viewport(filledWidget(this, RuntimeColor::toQColor(RuntimeColor::Grey)))
    , m_shadow(filledWidget(m_viewport, Qt::black))
    , m_hBar(new QScrollBar(Qt::Horizontal, this))
    , m_vBar(new QScrollBar(Qt::Vertical, this))
{
    // Sheet and shadow move together, while the thumb is dragged too.
    connect(m_hBar, &QScrollBar::valueChanged, this, [this](int twips) {
        m_sheetPlace.setX(SheetLayout::sheetOffset(twips));
        m_shadowPlace.setX(SheetLayout::shadowOffset(twips));
        // m_sheet stays null until setSheet, while the shadow always exists.
        if (m_sheet)
            m_sheet->move(m_sheetPlace.x(), m_sheet->y());
        m_shadow->move(m_shadowPlace.x(), m_shadow->y());
    });
    connect(m_vBar, &QScrollBar::valueChanged, this, [this](int twips) {
        m_sheetPlace.setY(SheetLayout::sheetOffset(twips));
        m_shadowPlace.setY(SheetLayout::shadowOffset(twips));
        if (m_sheet)
            m_sheet->move(m_sheet->x(), m_sheetPlace.y());
        m_shadow->move(m_shadow->x(), m_shadowPlace.y());
    });
    layOut();
}

void SheetViewport::setSheet(QWidget *sheet)
{
    delete m_sheet;
    m_sheet = sheet;
    // As a child of the viewport the sheet is deleted with it; raise puts it above the shadow,
    // which was created earlier on the same viewport.
    m_sheet->setParent(m_viewport);
    m_sheet->raise();
    m_sheet->show();
    layOut();
}

void SheetViewport::setSheetTwips(QSize twips)
{
    if (m_sheetTwips == twips)
        return;
    m_sheetTwips = twips;
    layOut();
}

void SheetViewport::setSheetKeepsPlace(bool keeps)
{
    m_keepsPlace = keeps;
    layOut();
}

void SheetViewport::resizeEvent(QResizeEvent *)
{
    layOut();
}

void SheetViewport::layOut()
{
    const SheetLayout layout = m_sheetTwips ? SheetLayout::forClient(size(), *m_sheetTwips)
                                            : SheetLayout::forClient(size());
    m_viewport->hide();
    m_viewport->setGeometry(layout.viewport);
    // The scroll bars keep their values.
    QRect sheet = layout.sheet;
    QRect shadow = layout.shadow;
    // The stored places start at 8 and 16 pixels (120 and 240 twips at 15 twips a pixel) until a
    // scroll bar moves; without the flag SheetLayout's rectangles are used, whatever the scroll
    // values.
    if (m_keepsPlace) {
        sheet.moveTo(m_sheetPlace);
        shadow.moveTo(m_shadowPlace);
    }
    if (m_sheet)
        m_sheet->setGeometry(sheet);
    m_shadow->setGeometry(shadow);
    m_hBar->setGeometry(layout.hBar);
    // When the new maximum is below the current value, setRange clamps the value, and valueChanged
    // moves sheet and shadow again.
    m_hBar->setRange(0, layout.hMaximum);
    m_hBar->setSingleStep(layout.hStep);
    m_hBar->setPageStep(layout.hStep);
    m_vBar->setGeometry(layout.vBar);
    m_vBar->setRange(0, layout.vMaximum);
    m_vBar->setSingleStep(layout.vStep);
    m_vBar->setPageStep(layout.vStep);
    m_viewport->show();
}
