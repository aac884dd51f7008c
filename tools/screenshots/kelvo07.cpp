// Draws Kelvo07's window as it opens and saves a picture of it, for the README.
// Usage: kelvo07_screenshot <file.png>
#include "archive_updater/frm_principale.h"
#include "archive_updater/kelvo07module.h"
#include "common/app.h"
#include "common/programmodule.h"
#include "tools/screenshots/windowpicture.h"
#include "platform/ui/italiandesktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ItalianDesktop::install();
    if (argc < 2) {
        qWarning("Uso: kelvo07_screenshot <file.png>");
        return 2;
    }
    App::setTitle(QStringLiteral("Kelvo07"));
    Common::setModule(Kelvo07::kelvo07Module());

    Kelvo07::frm_Principale window;
    window.show();
    return saveWindowPicture(window, argv[1]);
}
