#include "print_engine/qpenginewidget.h"

#include "print_engine/qpengine.h"

#include <QPainter>

namespace Quilprn {

QPEngineWidget::QPEngineWidget(QWidget *parent)
    : QWidget(parent)
    , m_engine(new QPEngine(this))
{
    // A fixed size makes every resize by the host spring back to 32 x 32.
    setFixedSize(Side, Side);
    setToolTip(QStringLiteral("Quillet 2 Engine Control"));
}

// A sheet with a folded corner and a few printed lines.
void QPEngineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QPolygon sheet{{7, 2}, {20, 2}, {26, 8}, {26, 30}, {7, 30}};
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(sheet);
    painter.drawPolyline(QPolygon{{20, 2}, {20, 8}, {26, 8}});
    painter.setPen(QColor(0, 0, 160));
    for (int y = 12; y <= 26; y += 4)
        painter.drawLine(10, y, 23, y);
}

} // namespace Quilprn
