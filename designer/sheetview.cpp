/*
 * Paints the document's visible elements in z order on a white sheet and maps left-button presses,
 * drags, drops and double-clicks to signals. Hit testing walks the same z order backwards, so the
 * element drawn last is the one clicked. A press records the element and the point; moves past the
 * drag distance turn it into a drag that repaints a dotted outline; a release or a double-click
 * clears that state through endDrag. Every change signal of the document repaints the view.
 */
#include "sheetview.h"

#include "captionmeasure.h"
#include "formdocument.h"
#include "sheetgeometry.h"
#include "units.h"

#include "platform/ui/runtimecolor.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Quillet2 {

SheetView::SheetView(FormDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(&document)
{
    // The paint event fills every pixel with white itself, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // qOverload picks the argument-free update(), since QWidget::update is overloaded.
    connect(m_document, &FormDocument::changed, this, qOverload<>(&QWidget::update));
}

QRectF SheetView::elementRect(const Element &element) const
{
    return SheetGeometry::elementRect(element);
}

std::optional<ElementRef> SheetView::elementAt(QPointF point) const
{
    const auto &order = m_document->zOrder();
    // Walking backwards makes the topmost element win where elements overlap; hidden elements are
    // never hit.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Element &element = m_document->element(*it);
        if (element.visible && elementRect(element).contains(point))
            return *it;
    }
    return std::nullopt;
}

void SheetView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (const ElementRef &ref : m_document->zOrder()) {
        const Element &element = m_document->element(ref);
        // The element whose reference equals the document's SourceID is the one painted as
        // selected.
        if (element.visible)
            paintElement(painter, element, ref == m_document->SourceID());
    }
    if (m_dragging && m_pressed) {
        // The pressed element's rectangle moved by the pointer's travel since the press: a pointer
        // 10 pixels to the right puts the outline 10 pixels right of the element.
        const QRectF outline =
            elementRect(m_document->element(*m_pressed)).translated(m_pointer - m_pressPoint);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(outline.adjusted(0, 0, -1, -1));
    }
}

void SheetView::paintElement(QPainter &painter, const Element &element, bool selected) const
{
    const QRectF area = elementRect(element);
    // Only backStyle 1 fills the area; any other value leaves the sheet showing through.
    if (element.backStyle == 1)
        painter.fillRect(area, RuntimeColor::toQColor(element.backColor));
    // Every element with a caption shows it line by line, clipped to its area; guides have
    // none.
    if (!element.caption.isEmpty()) {
        const QFont font = sheetFont(element);
        const QFontMetricsF metrics(font);
        painter.save();
        painter.setClipRect(area);
        painter.setFont(font);
        painter.setPen(RuntimeColor::toQColor(element.foreColor));
        static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        // Values 0, 1 and 2 mean left, right and centre; others are clamped, so 5 draws centred
        // and -1 draws left.
        const Qt::Alignment alignment = horizontal[std::clamp(int(element.alignment), 0, 2)] | Qt::AlignTop;
        // Each caption line gets a strip one font-height tall, moved down by the line spacing per
        // line; lines past the area are clipped away.
        QRectF line(area.left(), area.top(), area.width(), metrics.height());
        for (const QString &text : captionLines(element)) {
            painter.drawText(line, int(alignment), text);
            line.translate(0, metrics.lineSpacing());
        }
        painter.restore();
    }
    if (!selected)
        return;
    // On a guide, a line one pixel thick, the border is all there is.
    if (area.width() < 3 || area.height() < 3) {
        painter.fillRect(area, Qt::black);
        return;
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void SheetView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = event->position();
    // A press away from any element clears m_pressed, so the moves and the release that follow do
    // nothing.
    m_pressed = elementAt(point);
    if (!m_pressed)
        return;
    m_pressPoint = m_pointer = point.toPoint();
    m_dragging = false;
    const QRectF area = elementRect(m_document->element(*m_pressed));
    // The offset inside the element is turned into twips at 15 per pixel and then rounded: 10.4
    // pixels in gives 156 twips.
    const double xTwips = (point.x() - area.left()) * Units::TwipsPerPixel;
    const double yTwips = (point.y() - area.top()) * Units::TwipsPerPixel;
    emit elementPressed(*m_pressed, int(std::nearbyint(xTwips)), int(std::nearbyint(yTwips)));
}

void SheetView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pointer = event->position().toPoint();
    // The drag starts only when the Manhattan distance from the press reaches the platform's start
    // distance; until then moves just track the pointer.
    if (!m_dragging
        && (m_pointer - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
        m_dragging = true;
    if (m_dragging)
        update();
}

void SheetView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    // Copied first because endDrag clears both the pressed element and the drag flag.
    const ElementRef dragged = *m_pressed;
    const bool dropped = m_dragging;
    const QPointF point = event->position();
    endDrag();
    // Only the free sheet takes a drop: not another element, not the element's own place,
    // not the grey around the sheet.
    if (!dropped || !isOnShownSheet(point.toPoint()) || elementAt(point))
        return;
    // Pixels become millimetres at 15 / 56.7 per pixel, so a drop at x 378 gives 100 mm.
    emit elementDropped(dragged, int(std::nearbyint(Units::pixelsToMm(point.x()))),
                        int(std::nearbyint(Units::pixelsToMm(point.y()))));
}

void SheetView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click of any button first ends a press or drag in progress.
    endDrag();
    if (event->button() != Qt::LeftButton)
        return;
    if (const auto element = elementAt(event->position()))
        emit elementDoubleClicked(*element);
}

// The point must lie inside this widget and, when there is a parent, inside the parent once mapped
// there.
bool SheetView::isOnShownSheet(QPoint point) const
{
    // The sheet may be scrolled partly out of its viewport.
    return rect().contains(point)
           && (!parentWidget() || parentWidget()->rect().contains(mapToParent(point)));
}

void SheetView::endDrag()
{
    const bool wasDragging = m_dragging;
    m_pressed.reset();
    m_dragging = false;
    // Repaints only when a drag outline was on screen, to erase it.
    if (wasDragging)
        update();
}

} // namespace Quillet2
