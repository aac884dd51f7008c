#pragma once

#include "element.h"

#include <QPoint>
#include <QRectF>
#include <QWidget>

#include <optional>

namespace Quillet2 {

class FormDocument;

// The sheet: draws the document's elements in millimetres and turns mouse presses, drags and
// double-clicks on them into signals. A drag is our own: it starts once the pointer has moved
// past the platform's drag distance, shows the element's outline following the pointer and
// ends at the release.
class SheetView : public QWidget
{
    Q_OBJECT

public:
    explicit SheetView(FormDocument &document, QWidget *parent = nullptr);

    // Where an element lies on the sheet, in pixels; a guide is at least one pixel thick.
    QRectF elementRect(const Element &element) const;
    // The topmost shown element under a point of the sheet, templates never.
    std::optional<ElementRef> elementAt(QPointF point) const;
    bool isDragging() const { return m_dragging; }

signals:
    // Left button pressed on an element; the pointer's place inside it in whole twips.
    void elementPressed(ElementRef element, int xTwips, int yTwips);
    // A drag ended on the free sheet; the drop point in whole millimetres.
    void elementDropped(ElementRef element, int xMm, int yMm);
    void elementDoubleClicked(ElementRef element);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void paintElement(QPainter &painter, const Element &element, bool selected) const;
    bool isOnShownSheet(QPoint point) const;
    void endDrag();

    FormDocument *m_document;
    std::optional<ElementRef> m_pressed; // the element under a held left button
    QPoint m_pressPoint;
    QPoint m_pointer;
    bool m_dragging = false;
};

} // namespace Quillet2
