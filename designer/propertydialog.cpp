/*
 * Implements the shared base of the property dialogs. The constructor puts the subclass's body
 * grid above a right-aligned OK/Annulla row. Every button click goes to cmd_Comando_Click, which
 * reads the button's Tag and either rejects the dialog or accepts it once the OK handler agrees.
 * The helpers wholeNumber and applied both end in refuse, which shows a message under the dialog's
 * caption and returns false, so an OK handler can return their result directly. On first show,
 * showEvent installs the field highlight and focuses the first usable control of the chain that
 * setTabChain recorded.
 */
#include "propertydialog.h"

#include "formdocument.h"
#include "units.h"
#include "valuebox.h"

#include "common/routines.h"
#include "platform/text/runtimenumber.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/uiservices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Quillet2 {

namespace {

// Dynamic property under which each button keeps its Tag; cmd_Comando_Click compares against it.
const char *const TagProperty = "Tag";

QFont dialogFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

} // namespace

PropertyDialog::PropertyDialog(const QString &caption, QSize clientTwips, QWidget *parent)
    : QDialog(parent)
    , m_body(new QGridLayout)
{
    setWindowTitle(caption);
    setFont(dialogFont());
    setModal(true);
    // The client size is converted from twips to pixels: at 15 twips a pixel, 6000 × 4500 twips
    // gives 400 × 300.
    resize(clientTwips / Units::TwipsPerPixel);

    static const struct { const char *caption; const char *tag; } buttons[] = {
        {"&OK", "OK"},
        {"A&nnulla", "Annulla"},
    };
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    // The loop runs over cmd_Comando's two slots, so the buttons table must hold at least that
    // many entries.
    for (int i = 0; i < int(cmd_Comando.size()); ++i) {
        auto *button = new QPushButton(QString::fromUtf8(buttons[i].caption), this);
        button->setProperty(TagProperty, QString::fromUtf8(buttons[i].tag));
        // Stops a focused button from taking over Enter; only OK, made default below, answers it.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { cmd_Comando_Click(i); });
        buttonRow->addWidget(button);
        cmd_Comando[i] = button;
    }
    cmd_Comando[0]->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_body);
    layout->addStretch();
    layout->addLayout(buttonRow);
}

void PropertyDialog::cmd_Comando_Click(int index)
{
    // The decision rests on the Tag, not on the index, so Annulla, or any button not tagged "OK",
    // simply rejects.
    if (cmd_Comando[index]->property(TagProperty).toString() != QLatin1String("OK")) {
        reject();
        return;
    }
    // With no handler set, OK accepts at once; a handler returning false keeps the dialog open.
    if (m_ok && !m_ok())
        return;
    accept();
}

std::optional<std::int16_t> PropertyDialog::wholeNumber(ValueBox *box, const QString &field,
                                                        NumberRule rule)
{
    // Surrounding blanks are ignored, but the error message quotes the box's untrimmed text.
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        refuse(box, QStringLiteral("Il campo %1 non può essere vuoto: inserire un numero.").arg(field));
        return std::nullopt;
    }
    const auto number = RuntimeNumber::toInteger(text);
    // Both bounds are inclusive: with the default rule, "32767" passes, while "40000" and "12,5"
    // are refused.
    if (!number || *number < rule.minimum || *number > rule.maximum) {
        refuse(box, QStringLiteral("Il valore \"%1\" non è valido per il campo %2: inserire un "
                                   "numero intero da %3 a %4.")
                        .arg(box->text(), field)
                        .arg(rule.minimum)
                        .arg(rule.maximum));
        return std::nullopt;
    }
    return number;
}

bool PropertyDialog::applied(const EditResult &result)
{
    if (result.ok)
        return true;
    // A null control means no focus moves; the message comes from the document's result.
    return refuse(nullptr, result.message);
}

bool PropertyDialog::refuse(QWidget *control, const QString &message)
{
    UiServices::messageBox().show(message, MessageStyle::Exclamation, windowTitle());
    if (control)
        control->setFocus(Qt::OtherFocusReason);
    return false;
}

QString PropertyDialog::plainCaption(const QString &caption)
{
    // Every '&' is removed, so a doubled "&&" vanishes too.
    return QString(caption).remove(QLatin1Char('&'));
}

QString PropertyDialog::valueText(const QVariant &value)
{
    // Only Double and Float go through the Single formatting; any other type uses QVariant's own
    // text.
    if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
        return value.toString();
    return RuntimeNumber::singleText(value.toFloat());
}

void PropertyDialog::setTabChain(QList<QWidget *> controls)
{
    // OK and Annulla always close the chain, and each control is linked to the one after it.
    controls << cmd_Comando[0] << cmd_Comando[1];
    for (int i = 1; i < controls.size(); ++i)
        setTabOrder(controls[i - 1], controls[i]);
    m_tabChain = controls;
}

void PropertyDialog::focusFirstControl()
{
    // Left to itself Qt focuses the first control created: the OK button, which this class
    // makes before the dialog's own boxes.
    for (QWidget *control : std::as_const(m_tabChain)) {
        // isVisibleTo is used because during showEvent the dialog itself may not yet count as
        // visible.
        if (control->isEnabled() && control->isVisibleTo(this)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void PropertyDialog::showEvent(QShowEvent *event)
{
    // Every control exists by now, whatever the dialog.
    if (!m_highlighting) {
        Common::installFieldHighlight(this);
        m_highlighting = true;
        focusFirstControl();
    }
    QDialog::showEvent(event);
}

} // namespace Quillet2
