#pragma once

#include <QLabel>
#include <QPixmap>

namespace Quilprn {

// A 17 x 17 arrow picture that works as a button: the left button shows it pressed, any
// release shows it released again, and a left press released over it is a click.
class ArrowImage : public QLabel
{
    Q_OBJECT

public:
    enum class Direction { Left, Right };
    static constexpr int Size = 17;

    explicit ArrowImage(Direction direction, QWidget *parent = nullptr);

    // Our own pictures: a black arrow on a raised button, or on a sunken one when pressed.
    static QPixmap picture(Direction direction, bool pressed);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showPressed(bool pressed);

    Direction m_direction;
};

} // namespace Quilprn
