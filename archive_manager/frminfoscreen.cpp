/*
 * Builds the modal information dialog: a title bar, a side picture and logo, a read-only text
 * field, and two buttons whose clicks reach one handler by index. InitForm must be called after
 * construction to fill the text. Alt+F then swaps the title for a version line built from the
 * application's version numbers.
 */
#include "archive_manager/frminfoscreen.h"

#include "archive_manager/programpictures.h"
#include "archive_manager/windowdecor.h"
#include "common/app.h"
#include "common/routines.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dossaro {

namespace {

// Path passed to App::webAddress when the second button is clicked.
const char updatesPage[] = "/Italy/Aggiornamenti.asp?Settore=B";

} // namespace

frmInfoScreen::frmInfoScreen(const InfoScreenProfile &profile, QWidget *parent)
    : QDialog(parent)
    , txtCampo(new QPlainTextEdit(this))
    , cmdOperazione{new QPushButton(QStringLiteral("Chiudi"), this),
                    new QPushButton(QStringLiteral("Aggiornamenti"), this)}
    , m_programName(profile.programName)
{
    setWindowTitle(QStringLiteral("Informazioni su..."));
    setModal(true);

    auto *imgFondo = new BackgroundImage(this);
    // The built-in paper goes in first, so it stays when the profile has no background or its kind
    // lies outside the four known kinds.
    imgFondo->setPixmap(ProgramPictures::bitmap(0));
    if (profile.background)
        ApplyBackground(imgFondo, profile.background->kind, profile.background->file);
    m_titleBar = new TitleBar(profile.designTitle, this);

    auto *imgLaterale = new QLabel(this);
    imgLaterale->setObjectName(QStringLiteral("imgLaterale"));
    imgLaterale->setPixmap(ProgramPictures::sidePicture());
    auto *imgLogoTelvar = new QLabel(this);
    imgLogoTelvar->setObjectName(QStringLiteral("imgLogoTelvar"));
    imgLogoTelvar->setPixmap(ProgramPictures::logo());

    const QFont arial(QStringLiteral("Arial"), 9);
    txtCampo->setObjectName(QStringLiteral("txtCampo"));
    txtCampo->setFont(arial);
    txtCampo->setReadOnly(true);
    txtCampo->setMinimumSize(380, 260);
    for (int i = 0; i < 2; ++i) {
        cmdOperazione[i]->setFont(arial);
        cmdOperazione[i]->setAutoDefault(false);
        connect(cmdOperazione[i], &QPushButton::clicked, this, [this, i] { cmdOperazione_Click(i); });
    }

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(imgLogoTelvar);
    buttons->addStretch();
    // Added in reverse index order, so "Aggiornamenti" sits left of "Chiudi".
    buttons->addWidget(cmdOperazione[1]);
    buttons->addWidget(cmdOperazione[0]);
    auto *right = new QVBoxLayout;
    right->addWidget(txtCampo);
    right->addLayout(buttons);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->addWidget(imgLaterale, 0, Qt::AlignTop);
    body->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addLayout(body);
}

void frmInfoScreen::InitForm()
{
    // The notice is written with CR LF; the text field wants plain line breaks.
    QString notice = Common::GetCopyrightNotice();
    notice.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtCampo->setPlainText(notice);
}

QString frmInfoScreen::versionLine(const QString &programName, int major, int minor, int revision)
{
    // A non-negative major gets a leading blank where a minus sign would go: major 1 gives " 1",
    // while -1 gives "-1" with no blank.
    const QString majorText =
        major < 0 ? QString::number(major) : QLatin1Char(' ') + QString::number(major);
    // Width 2, base 10 and zero fill turn minor 5 into "05"; three-digit values are not cut. Major
    // 1, minor 0, revision 0 ends in " 1.00.00b".
    return programName + QStringLiteral(" - Versione: ") + majorText
        + QStringLiteral(".%1.%2").arg(minor, 2, 10, QLatin1Char('0')).arg(revision, 2, 10, QLatin1Char('0'))
        + (major != 2 ? QStringLiteral("b") : QString());
}

QLabel *frmInfoScreen::lblTitoloFinestra() const
{
    return m_titleBar->lblTitoloFinestra;
}

void frmInfoScreen::keyPressEvent(QKeyEvent *event)
{
    // Alt alone with F; Shift, Ctrl or no modifier leave the title alone.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // The keypad flag is masked off above, so the test demands Alt exactly; Alt+Shift+F falls
    // through to the dialog.
    if (event->key() == Qt::Key_F && modifiers == Qt::AltModifier) {
        lblTitoloFinestra()->setText(
            versionLine(m_programName, App::major(), App::minor(), App::revision()));
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmInfoScreen::cmdOperazione_Click(int index)
{
    // Index 0 closes the dialog through accept, so exec returns Accepted; any index other than 0
    // or 1 does nothing.
    if (index == 0)
        accept();
    else if (index == 1)
        Common::ShellOpen(this, App::webAddress(QString::fromLatin1(updatesPage)));
}

} // namespace Dossaro
