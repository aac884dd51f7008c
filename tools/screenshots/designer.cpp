// Draws the forms designer with a small invoice layout and saves a picture of it, for the
// README. Usage: designer_screenshot <file.png>
#include "tools/screenshots/designerscene.h"

#include "common/app.h"
#include "platform/ui/italiandesktop.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace Quillet2;
using ScreenshotScene::place;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ItalianDesktop::install();
    if (argc < 2) {
        qWarning("Uso: designer_screenshot <file.png>");
        return 2;
    }
    QTemporaryDir folder; // no layout file of a real installation is read or written
    // App works inside the temporary folder, which is deleted when main returns.
    App::setPath(folder.path());
    App::setTitle(QStringLiteral("Quillet 2"));

    mdi_Principale main; // at its opening size
    main.show();
    // The mnu_Nuovo click opens a new document, which activeDocument then returns, and every later
    // step edits that window.
    main.atb_Principale_Click(QStringLiteral("mnu_Nuovo"));
    frm_Documento &window = *main.activeDocument();
    window.parentWidget()->showMaximized();

    // Each menu key inserts one field, which place then moves to these left and top millimetres.
    const struct { const char *key; int left; int top; } fields[] = {
        {"mnu_DatiPersonaliDenominazione", 12, 12},
        {"mnu_DatiPersonaliIndirizzo", 12, 17},
        {"mnu_IntestatarioDenominazione", 110, 40},
        {"mnu_IntestatarioIndirizzo", 110, 45},
        {"mnu_DocumentoNumero", 12, 62},
        {"mnu_DocumentoDataDiEmissione", 60, 62},
        {"mnu_DettagliCodice", 12, 82},
        {"mnu_DettagliDescrizione", 45, 82},
    };
    // Fields are numbered from 1 in the order they are inserted: the seventh is
    // mnu_DettagliCodice, and after the eight fields index is 9, the number the inserted text then
    // takes.
    int index = 1;
    for (const auto &field : fields) {
        main.atb_Principale_Click(QString::fromUtf8(field.key));
        place(window, {ElementArray::Campo, index++}, field.left, field.top);
    }
    main.atb_Principale_Click(QStringLiteral("mnu_InserisciTesto"));
    place(window, {ElementArray::Campo, index}, 12, 52, QStringLiteral("FATTURA"));
    main.atb_Principale_Click(QStringLiteral("mnu_InserisciGuidaOrizzontale"));
    place(window, {ElementArray::HGuide, 1}, 0, 80);
    main.atb_Principale_Click(QStringLiteral("mnu_InserisciGuidaVerticale"));
    place(window, {ElementArray::VGuide, 1}, 105, 0);
    // Campo 7 is the code field placed at 12, 82.
    window.DragOn({ElementArray::Campo, 7}, 0, 0);

    // The return value of saveWindowPicture becomes the exit code, and the status line shows the
    // text for mnu_Grassetto.
    return ScreenshotScene::save(main, QStringLiteral("mnu_Grassetto"), argv[1]);
}
