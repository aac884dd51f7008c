#include "frm_informazionisu.h"

#include "units.h"

#include "common/app.h"
#include "common/routines.h"

#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// rcc declares its initialiser at global scope, where Q_INIT_RESOURCE must run.
static void loadDesignerPictures() { Q_INIT_RESOURCE(designer_pictures); }

namespace Quillet2 {

namespace {

// Each command button's Tag is stored under this property name and read back on a click.
const char *const TagProperty = "Tag";
// Indexes into cmd_Comando, in the order in which the buttons table creates them.
enum Button { OkButton = 0, UpdatesButton = 1 };

// Positions as the window was drawn, in twips.
QRect twips(int left, int top, int width, int height)
{
    // Integer division drops any part of a pixel, so each of the four values rounds down on its
    // own.
    constexpr int perPixel = Units::TwipsPerPixel;
    return QRect(left / perPixel, top / perPixel, width / perPixel, height / perPixel);
}

// Creates, names and places a label in one call, with parent as its Qt parent.
QLabel *label(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    auto *control = new QLabel(text, parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

} // namespace

frm_InformazioniSu::frm_InformazioniSu(const QString &versionPrefix, QWidget *owner)
    : QDialog(owner)
{
    // Makes the embedded pictures available before Form_Load reads infoscreen.png from them.
    loadDesignerPictures();
    setObjectName(QStringLiteral("frm_InformazioniSu"));
    setWindowTitle(QStringLiteral("Informazioni su..."));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    // The client area is fixed at 5715 by 4275 twips, so the dialog cannot be resized.
    setFixedSize(twips(0, 0, 5715, 4275).size());

    // Sized to its picture at load.
    img_InfoScreen = label(this, "img_InfoScreen", QString(), twips(180, 180, 0, 0));
    img_InfoScreen->setFrameStyle(QFrame::Box | QFrame::Plain);

    lbl_AppInfo = label(this, "lbl_AppInfo", QStringLiteral("Quillet 2"),
                        twips(1260, 180, 4275, 255));
    QFont bold = font;
    bold.setBold(true);
    lbl_AppInfo->setFont(bold);
    label(this, "lbl_Campo_1", QStringLiteral("per sistemi Windows a 32 bit"),
          twips(1260, 480, 4275, 255));

    // An empty label only 45 twips high, drawn with a sunken panel frame, serves as the separator
    // line.
    QLabel *separator = label(this, "Label1", QString(), twips(180, 2760, 5355, 45));
    separator->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    lbl_appCopyright = label(this, "lbl_appCopyright", QString(), twips(180, 2880, 3915, 1275));
    lbl_appCopyright->setWordWrap(true);
    lbl_appCopyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Captions, tags and tops of the two buttons, in OkButton then UpdatesButton order; every
    // button shares left 4215 and size 1320 by 345.
    static const struct { const char *caption; const char *tag; int top; } buttons[] = {
        {"&OK", "OK", 2880},
        {"&Aggiornamenti", "Aggiornamenti", 3300},
    };
    // Loops over cmd_Comando's size, which must match the two rows of the buttons table.
    for (int i = 0; i < int(cmd_Comando.size()); ++i) {
        auto *button = new QPushButton(QString::fromUtf8(buttons[i].caption), this);
        button->setObjectName(QStringLiteral("cmd_Comando_%1").arg(i));
        button->setProperty(TagProperty, QString::fromUtf8(buttons[i].tag));
        button->setGeometry(twips(4215, buttons[i].top, 1320, 345));
        // Enter always means OK, whichever button has the focus.
        button->setAutoDefault(false);
        // The index is captured by value, so each button reports its own slot.
        connect(button, &QPushButton::clicked, this, [this, i] { cmd_Comando_Click(i); });
        cmd_Comando[i] = button;
    }
    // With autoDefault off on both buttons, OK stays the default button and so takes Enter.
    cmd_Comando[OkButton]->setDefault(true);
    cmd_Comando[OkButton]->setFocus();

    // Runs only after every control exists, because it fills them.
    Form_Load(versionPrefix);
}

void frm_InformazioniSu::Form_Load(const QString &versionPrefix)
{
    const QPixmap picture(QStringLiteral(":/designer/infoscreen.png"));
    img_InfoScreen->setPixmap(picture);
    // The label was created at size 0 and grows to the picture plus one frame width on each side;
    // a 64 by 64 picture with a 1-pixel frame gives 66 by 66.
    img_InfoScreen->resize(picture.size() + QSize(2, 2) * img_InfoScreen->frameWidth());
    // The version line is the caller's prefix followed by the application's version text.
    lbl_AppInfo->setText(versionPrefix + App::versionText());
    lbl_appCopyright->setText(Common::GetCopyrightNotice());
}

void frm_InformazioniSu::cmd_Comando_Click(int index)
{
    // Dispatch goes by Tag, so the order of the table decides only the buttons' positions.
    const QString tag = cmd_Comando[index]->property(TagProperty).toString();
    if (tag == QLatin1String("OK"))
        accept();
    else if (tag == QLatin1String("Aggiornamenti"))
        Common::ShellOpen(this, App::webAddress(QString::fromUtf16(UpdatesPage)));
}

void frm_InformazioniSu::keyPressEvent(QKeyEvent *event)
{
    // Esc clicks Aggiornamenti, which opens the updates page and keeps the dialog open; every
    // other key goes to QDialog, which still handles Enter for OK.
    if (event->matches(QKeySequence::Cancel)) {
        cmd_Comando[UpdatesButton]->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace Quillet2
