/*
 * Builds a fixed-size about dialog with a logo, three text lines and an OK button, and recolours
 * the third line on mouse moves. A move over a line reaches eventFilter, which consumes it and
 * turns the line blue if it is the hover line. A move over the bare window reaches mouseMoveEvent,
 * which restores the dialog's text colour only while the line is still blue.
 */
#include "print_engine/frm_aboutbox.h"

#include "common/app.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// The library's pictures register under a global name, so they are loaded from outside the
// namespace.
static void loadPictures()
{
    Q_INIT_RESOURCE(print_engine_pictures);
}

namespace Quilprn {

namespace {

constexpr int HoverLabel = 2;
const QColor HoverColour = Qt::blue;  // the runtime's &HFF0000

} // namespace

frm_AboutBox::frm_AboutBox(QWidget *parent)
    : QDialog(parent)
    , imgLogo(new QLabel(this))
    , cmdOK(new QPushButton(QStringLiteral("OK"), this))
{
    // The resources are registered before the logo's pixmap below is loaded from them.
    loadPictures();
    setObjectName(QStringLiteral("frm_AboutBox"));
    setWindowTitle(QStringLiteral("Informazioni su..."));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    setFixedSize(380, 89);

    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/print_engine/logo.png")));
    imgLogo->setGeometry(12, 12, 32, 32);

    const QString texts[] = {
        QStringLiteral("Quillet Engine ") + App::versionText(),
        QStringLiteral("Stampa e anteprima dei moduli di Quillet 2"),
        App::webAddress(QString()),
    };
    // lblInfo and texts both hold three entries, so each label gets the text of its own index;
    // label i sits 22 pixels below label i - 1.
    for (int i = 0; i < int(lblInfo.size()); ++i) {
        QLabel *label = new QLabel(texts[i], this);
        label->setObjectName(QStringLiteral("lblInfo_%1").arg(i));
        label->setGeometry(56, 12 + 22 * i, 224, 17);
        // A move over a label is the label's own, never the window's background.
        label->setMouseTracking(true);
        label->installEventFilter(this);
        lblInfo[i] = label;
    }
    QFont bold = font;
    bold.setBold(true);
    lblInfo[0]->setFont(bold);

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(292, 12, 76, 23);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Without tracking the window would get moves only while a button is held, and the blue line
    // would not turn back on a plain hover.
    setMouseTracking(true);
}

bool frm_AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        for (int i = 0; i < int(lblInfo.size()); ++i) {
            if (watched == lblInfo[i]) {
                lblInfo_MouseMove(i);
                // Returning true ends the move here, so it never reaches the dialog's
                // mouseMoveEvent, which would undo the colour just set.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_AboutBox::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

void frm_AboutBox::lblInfo_MouseMove(int Index)
{
    if (Index != HoverLabel)
        return;
    QPalette palette = lblInfo[HoverLabel]->palette();
    palette.setColor(QPalette::WindowText, HoverColour);
    lblInfo[HoverLabel]->setPalette(palette);
}

void frm_AboutBox::Form_MouseMove()
{
    QPalette palette = lblInfo[HoverLabel]->palette();
    if (palette.color(QPalette::WindowText) != HoverColour)
        return;
    palette.setColor(QPalette::WindowText, this->palette().color(QPalette::WindowText));
    lblInfo[HoverLabel]->setPalette(palette);
}

} // namespace Quilprn
