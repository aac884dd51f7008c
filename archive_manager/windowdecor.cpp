/*
 * Decorates program windows. BackgroundImage is a scaled label that fills its window behind the
 * other widgets and follows the window's resizes through an event filter. TitleBar stacks the
 * title text over the bar bitmap at a fixed height.
 */
#include "archive_manager/windowdecor.h"

#include "archive_manager/programpictures.h"

#include <QEvent>
#include <QStackedLayout>

namespace Dossaro {

BackgroundImage::BackgroundImage(QWidget *window)
    : QLabel(window)
{
    setObjectName(QStringLiteral("imgFondo"));
    setScaledContents(true);
    // Clicks pass through to the widgets underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, window->width(), window->height());
    lower();
    // The filter lets the label track the window's size without a layout.
    window->installEventFilter(this);
}

bool BackgroundImage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        // Lowering again keeps the picture behind widgets added since.
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
        lower();
    }
    // The event is passed on, so the window still handles its own resize.
    return QLabel::eventFilter(watched, event);
}

TitleBar::TitleBar(const QString &title, QWidget *parent)
    : QWidget(parent)
    , imgBarra(new QLabel(this))
    , lblTitoloFinestra(new QLabel(title, this))
{
    imgBarra->setObjectName(QStringLiteral("imgBarra"));
    imgBarra->setPixmap(ProgramPictures::bitmap(1));
    imgBarra->setScaledContents(true);
    lblTitoloFinestra->setObjectName(QStringLiteral("lblTitoloFinestra"));
    lblTitoloFinestra->setStyleSheet(
        QStringLiteral("color: white; font-weight: bold; padding-left: 6px;"));
    auto *layout = new QStackedLayout(this);
    // StackAll shows both widgets at once; the first one added is current and raised, so the title
    // stays above the bar.
    layout->setStackingMode(QStackedLayout::StackAll);
    layout->addWidget(lblTitoloFinestra);
    layout->addWidget(imgBarra);
    setFixedHeight(22);
}

} // namespace Dossaro
