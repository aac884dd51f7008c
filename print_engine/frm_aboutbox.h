#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace Quilprn {

// The engine's about box: its logo, its name and version and two more lines. The last line turns
// blue under the pointer and back only when the pointer reaches the window's background.
class frm_AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit frm_AboutBox(QWidget *parent = nullptr);

    QLabel *imgLogo;
    std::array<QLabel *, 3> lblInfo;
    QPushButton *cmdOK;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void lblInfo_MouseMove(int Index);
    void Form_MouseMove();
};

} // namespace Quilprn
