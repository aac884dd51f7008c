// Draws the labels designer with a small price label and saves a picture of it, for the
// README. Usage: labels_screenshot <file.png>
#include "labels_designer/labeldocument.h"
#include "labels_designer/labelsdesigner.h"

#include "designer/designerprofile.h"
#include "tools/screenshots/designerscene.h"

#include "common/app.h"
#include "platform/ui/italiandesktop.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace Quillet2;
using namespace Stikkad;
using ScreenshotScene::place;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ItalianDesktop::install();
    if (argc < 2) {
        qWarning("Uso: labels_screenshot <file.png>");
        return 2;
    }
    QTemporaryDir folder; // no layout file of a real installation is read or written
    App::setPath(folder.path());
    Stikkad::installModule();

    mdi_Principale main(Stikkad::profile()); // at its opening size
    main.show();
    main.atb_Principale_Click(QStringLiteral("mnu_Nuovo"));
    frm_Documento &window = *main.activeDocument();

    const struct { const char *key; int left; int top; } fields[] = {
        {"mnu_ArticoloDescrizione", 4, 4},
        {"mnu_ArticoloCodice", 4, 10},
        {"mnu_ArticoloReparto", 4, 16},
        {"mnu_ArticoloPrezzo1", 4, 26},
    };
    int index = 1;
    for (const auto &field : fields) {
        main.atb_Principale_Click(QString::fromUtf8(field.key));
        place(window, {ElementArray::Campo, index++}, field.left, field.top);
    }
    main.atb_Principale_Click(QStringLiteral("mnu_ArticoloBarCode"));
    place(window, {LabelDocument::BarCodeArray, 1}, 4, 40);
    main.atb_Principale_Click(QStringLiteral("mnu_InserisciGuidaOrizzontale"));
    place(window, {ElementArray::HGuide, 1}, 0, 22);
    window.DragOn({ElementArray::Campo, 4}, 0, 0);

    return ScreenshotScene::save(main, QStringLiteral("mnu_Etichetta"), argv[1]);
}
