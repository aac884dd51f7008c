#pragma once

#include "archive_manager/background.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Dossaro {

class TitleBar;

// What sets one program's information screen apart from another's.
struct InfoScreenProfile
{
    QString designTitle;   // the title until Alt+F: "Informazioni su Vestalia 2"
    QString programName;   // begins the version line: "Dossaro"
    // The configured background; none keeps the window's own pictures.
    std::optional<Background> background;
};

// The modal information window: the product notice, "Chiudi", "Aggiornamenti" (the updates
// page in the browser), and Alt+F putting the program's version in place of the title.
class frmInfoScreen : public QDialog
{
public:
    explicit frmInfoScreen(const InfoScreenProfile &profile, QWidget *parent = nullptr);

    // Fills the text field with the program's notice (Common::GetCopyrightNotice).
    void InitForm();

    // "Dossaro - Versione:  1.00.00b": the major number with the runtime's blank for the sign,
    // minor and revision in two digits, "b" on any major version but 2.
    static QString versionLine(const QString &programName, int major, int minor, int revision);

    QLabel *lblTitoloFinestra() const;
    QPlainTextEdit *txtCampo;
    QPushButton *cmdOperazione[2];

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cmdOperazione_Click(int index);

    QString m_programName;
    TitleBar *m_titleBar;
};

} // namespace Dossaro
