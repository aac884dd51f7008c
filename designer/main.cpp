/*
 * Starts the forms designer: it sets up the application with the Italian desktop settings, its
 * name and its title, then shows the main window and runs the event loop.
 */
#include "designer/mdi_principale.h"

#include "common/app.h"
#include "platform/ui/italiandesktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ItalianDesktop::install();
    QApplication::setApplicationName(QStringLiteral("QUILLET2"));
    App::setTitle(QStringLiteral("Quillet 2"));
    Quillet2::mdi_Principale window;
    window.show();
    return application.exec();
}
