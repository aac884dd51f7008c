/*
 * Sets up the application, ItalianDesktop, the title and the Kelvo07 module, then shows the window
 * and runs the event loop until the window's default quit ends it.
 */
#include "archive_updater/frm_principale.h"
#include "archive_updater/kelvo07module.h"
#include "common/app.h"
#include "platform/ui/italiandesktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ItalianDesktop::install();
    QApplication::setApplicationName(QStringLiteral("Kelvo07"));
    App::setTitle(QStringLiteral("Kelvo07"));
    Common::setModule(Kelvo07::kelvo07Module());

    Kelvo07::frm_Principale window;
    window.show();
    return application.exec();
}
