/*
 * Builds the modal password prompt: a title bar over a background image, then one row with a
 * label, a masked field and two picture buttons. Only a click on the confirm button stores the
 * field's text and accepts the dialog, and this constructor connects nothing to the help button.
 * ask() builds a prompt on the stack, runs it modally and returns whatever was stored, so closing
 * the window or pressing Escape gives an empty optional.
 */
#include "archive_manager/frmrichiestapassword.h"

#include "archive_manager/programpictures.h"
#include "archive_manager/windowdecor.h"
#include "common/routines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dossaro {

namespace {

// The field takes at most 50 characters; typing beyond that adds nothing.
constexpr int passwordLength = 50;

// A password field shows "*" for every character, whatever the style's own mark.
class AsteriskStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Only the password-character hint is replaced; every other hint is answered by the base
        // style.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

frmRichiestaPassword::frmRichiestaPassword(const Background &background, QWidget *parent)
    : QDialog(parent)
    , txtCampo(new QLineEdit(this))
    , cmdOperazione{new QPushButton(this), new QPushButton(this)}
{
    const QString title = QStringLiteral("Richiesta Password");
    setWindowTitle(title);
    setModal(true);

    auto *imgFondo = new BackgroundImage(this);
    ApplyBackground(imgFondo, background.kind, background.file);
    auto *titleBar = new TitleBar(title, this);

    auto *lblCampo = new QLabel(QStringLiteral("Password"), this);
    lblCampo->setObjectName(QStringLiteral("lblCampo"));
    auto *asterisks = new AsteriskStyle;
    // setStyle does not take ownership of the style, so its parent, the dialog, is what deletes
    // it.
    asterisks->setParent(this);  // outlives the field, which was made first
    txtCampo->setStyle(asterisks);
    txtCampo->setObjectName(QStringLiteral("txtCampo"));
    txtCampo->setFont(QFont(QStringLiteral("Arial"), 9));
    // Password echo mode is what makes the field ask its style for the masking character.
    txtCampo->setEchoMode(QLineEdit::Password);
    txtCampo->setMaxLength(passwordLength);
    Common::installFieldHighlight(txtCampo);

    cmdOperazione[0]->setIcon(ProgramPictures::confirmPicture());
    cmdOperazione[0]->setToolTip(QStringLiteral("Conferma"));
    // As the default button, the confirm button is pressed by Enter in the field.
    cmdOperazione[0]->setDefault(true);
    cmdOperazione[1]->setIcon(ProgramPictures::helpPicture());
    cmdOperazione[1]->setToolTip(QStringLiteral("Aiuto"));
    // Without this, the help button would become the default while it has focus, and Enter would
    // press it instead of confirming.
    cmdOperazione[1]->setAutoDefault(false);
    connect(cmdOperazione[0], &QPushButton::clicked, this, [this] {
        // The text is stored before accept(), so enteredPassword() holds a value only after this
        // click.
        m_entered = txtCampo->text();
        accept();
    });

    auto *row = new QHBoxLayout;
    row->setContentsMargins(10, 12, 10, 12);
    row->addWidget(lblCampo);
    row->addWidget(txtCampo, 1);
    row->addWidget(cmdOperazione[0]);
    row->addWidget(cmdOperazione[1]);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar);
    layout->addLayout(row);
    setMinimumWidth(320);
    // Focus starts in the field, so the password can be typed at once.
    txtCampo->setFocus();
}

std::optional<QString> frmRichiestaPassword::ask(const Background &background)
{
    frmRichiestaPassword prompt(background);
    // The result of exec() is not read: whether m_entered was set decides the answer.
    prompt.exec();
    return prompt.enteredPassword();
}

} // namespace Dossaro
