#include "frm_splashscreen.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>

// rcc declares its initialiser at global scope, where Q_INIT_RESOURCE must run.
static void loadDesignerPictures() { Q_INIT_RESOURCE(designer_pictures); }

namespace Quillet2 {

frm_SplashScreen::frm_SplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , img_Splash(new QLabel(this))
{
    loadDesignerPictures();
    setObjectName(QStringLiteral("frm_SplashScreen"));
    img_Splash->setObjectName(QStringLiteral("img_Splash"));
    img_Splash->setPixmap(QPixmap(QStringLiteral(":/designer/splash.png")));
    img_Splash->setGeometry(QRect(QPoint(0, 0), PictureSize));
    // Sized in pixels, not in screen units: the window always fits the picture.
    setFixedSize(PictureSize);
    centreOnScreen();
}

void frm_SplashScreen::centreOnScreen()
{
    const QRect area = screen()->geometry();
    move(area.center() - rect().center());
}

} // namespace Quillet2
