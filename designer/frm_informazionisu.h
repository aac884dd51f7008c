#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QPushButton;

namespace Quillet2 {

// The about box of the designers: the product picture, the version line, the platform line and
// the copyright warning. OK (Enter) closes it; "Aggiornamenti" (also Esc) opens the updates page
// and leaves it open.
class frm_InformazioniSu : public QDialog
{
    Q_OBJECT

public:
    static constexpr char16_t UpdatesPage[] = u"/Italy/Aggiornamenti.asp?Settore=B";

    // versionPrefix: the product words before the version numbers, "Quillet - Versione " in
    // the forms designer.
    explicit frm_InformazioniSu(const QString &versionPrefix, QWidget *owner = nullptr);

    QLabel *img_InfoScreen;
    QLabel *lbl_AppInfo;
    QLabel *lbl_appCopyright;
    std::array<QPushButton *, 2> cmd_Comando;

    void cmd_Comando_Click(int index);

protected:
    // Esc clicks the cancel button, which here opens a page instead of closing.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load(const QString &versionPrefix);
};

} // namespace Quillet2
