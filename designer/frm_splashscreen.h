#pragma once

#include <QWidget>

class QLabel;

namespace Quillet2 {

// The picture shown while the designer starts: no border, above every other window, centred on
// the screen and exactly the picture's size.
class frm_SplashScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize PictureSize{425, 294};

    explicit frm_SplashScreen(QWidget *parent = nullptr);

    QLabel *img_Splash;

private:
    void centreOnScreen();
};

} // namespace Quillet2
