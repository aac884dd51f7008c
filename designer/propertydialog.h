#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QGridLayout;
class QPushButton;

namespace Quillet2 {

class ValueBox;
struct EditResult;

// The whole numbers a box accepts.
struct NumberRule
{
    int minimum = -32768;
    int maximum = 32767;
};

// What every property dialog of the designers shares: the window (caption, client size in twips,
// Arial 8.25), the buttons cmd_Comando 0 "&OK" (Tag "OK", default) and 1 "A&nnulla" (Tag
// "Annulla", Esc) at the bottom right, one click handler acting on the Tag, and the focus
// highlight of every input field. The dialog's own controls go into body().
class PropertyDialog : public QDialog
{
    Q_OBJECT

public:
    // Sends the values; false keeps the dialog open (it has told the user why).
    using OkHandler = std::function<bool()>;

    PropertyDialog(const QString &caption, QSize clientTwips, QWidget *parent = nullptr);

    std::array<QPushButton *, 2> cmd_Comando;

    void setOkHandler(OkHandler handler) { m_ok = std::move(handler); }
    void cmd_Comando_Click(int index);

    // The box's whole number, or no value after telling the user and putting the focus on it.
    std::optional<std::int16_t> wholeNumber(ValueBox *box, const QString &field, NumberRule rule);
    // True when the document took the values; otherwise shows its reason.
    bool applied(const EditResult &result);
    // Shows the message and puts the focus on the control; false, for the OK handler.
    bool refuse(QWidget *control, const QString &message);

    // A caption without its access-key marker: "O&rizzontale" is "Orizzontale".
    static QString plainCaption(const QString &caption);
    // A value as the runtime shows it in a box: whole numbers as digits, element positions and
    // sizes as Singles (7 significant digits, a decimal comma).
    static QString valueText(const QVariant &value);

protected:
    QGridLayout *body() const { return m_body; }
    // Tab order: the controls as given, then OK and Annulla. The dialog opens with the focus on
    // the first of them that is shown and enabled.
    void setTabChain(QList<QWidget *> controls);
    void showEvent(QShowEvent *event) override;

private:
    void focusFirstControl();

    QGridLayout *m_body;
    QList<QWidget *> m_tabChain;
    OkHandler m_ok;
    bool m_highlighting = false;
};

} // namespace Quillet2
