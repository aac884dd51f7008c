#include "print_engine/arrowimage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace Quilprn {

ArrowImage::ArrowImage(Direction direction, QWidget *parent)
    : QLabel(parent)
    , m_direction(direction)
{
    setFixedSize(Size, Size);
    setCursor(Qt::PointingHandCursor);
    showPressed(false);
}

QPixmap ArrowImage::picture(Direction direction, bool pressed)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(QColor(0xc0, 0xc0, 0xc0));
    QPainter painter(&pixmap);
    const QColor light = Qt::white;
    const QColor dark(0x80, 0x80, 0x80);
    // The bevel: light above and left when raised, the other way round when pressed.
    painter.setPen(pressed ? dark : light);
    painter.drawLine(0, 0, Size - 2, 0);
    painter.drawLine(0, 0, 0, Size - 2);
    painter.setPen(pressed ? light : dark);
    painter.drawLine(Size - 1, 0, Size - 1, Size - 1);
    painter.drawLine(0, Size - 1, Size - 1, Size - 1);

    // A pressed button's arrow moves one pixel down and right, as a pushed key does.
    const int shift = pressed ? 1 : 0;
    const int middle = Size / 2 + shift;
    const int back = direction == Direction::Left ? 10 : 6;
    const int tip = direction == Direction::Left ? 5 : 11;
    const QPolygon arrow{QPoint(tip + shift, middle), QPoint(back + shift, middle - 4),
                         QPoint(back + shift, middle + 4)};
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow);
    return pixmap;
}

void ArrowImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        showPressed(true);
}

void ArrowImage::mouseReleaseEvent(QMouseEvent *event)
{
    showPressed(false);
    // The release reaches the widget that took the press: a left release is a left press's end.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ArrowImage::showPressed(bool pressed)
{
    setPixmap(picture(m_direction, pressed));
}

} // namespace Quilprn
