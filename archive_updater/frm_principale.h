#pragma once

#include "archive_updater/conversionearchivi.h"

#include <QWidget>

#include <array>
#include <functional>

struct DbError;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Kelvo07 {

// The updater's one window: a status text and four buttons. "&Avvio" asks for the old archive
// and converts it, "A&nnulla" goes back to the start, "&Informazioni" shows the information
// screen and "&Esci" ends the program.
class frm_Principale : public QWidget
{
public:
    enum Button : int { Avvio = 0, Annulla = 1, Informazioni = 2, Esci = 3 };

    // quit ends the program; by default it quits the application.
    explicit frm_Principale(std::function<void()> quit = {}, QWidget *parent = nullptr);

    void cmd_Comando_Click(int index);
    // The buttons of the current state: "&Avvio" only when idle, "A&nnulla" once started.
    void FormMenu();
    mdl_ConversioneArchivi::WizardState FormState() const { return m_formState; }

    QLabel *lbl_Titolo = nullptr;
    QPlainTextEdit *txt_Campo = nullptr;
    std::array<QPushButton *, 4> cmd_Comando{};
    QLabel *Label1 = nullptr;

private:
    void StartConversion();
    void setStatus(const QString &text);
    void backToIdle();
    void refuseConverted();
    void reportUnexpected(const DbError &error);
    void reportFailure(const QString &title, const QString &text);

    std::function<void()> m_quit;
    mdl_ConversioneArchivi::WizardState m_formState = mdl_ConversioneArchivi::WizardState::Idle;
};

} // namespace Kelvo07
