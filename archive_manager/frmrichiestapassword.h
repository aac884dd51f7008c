#pragma once

#include "archive_manager/background.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

namespace Dossaro {

// The modal password prompt of the access gate.
class frmRichiestaPassword : public QDialog
{
public:
    explicit frmRichiestaPassword(const Background &background, QWidget *parent = nullptr);

    // The typed password once confirmed; nothing when the window was closed without confirming.
    std::optional<QString> enteredPassword() const { return m_entered; }

    // Shows the prompt and returns what it gave: the gate's prompt.
    static std::optional<QString> ask(const Background &background);

    QLineEdit *txtCampo;
    QPushButton *cmdOperazione[2];  // 0 confirms; 1, the help picture, does nothing

private:
    std::optional<QString> m_entered;
};

} // namespace Dossaro
