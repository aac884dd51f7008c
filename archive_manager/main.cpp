/*
 * Starts the program: sets up the application, its Italian desktop, its title and module, then
 * reads the settings. Unreadable settings end with a critical message and exit code 1. When
 * start() refuses, it ends with 0 without showing any window. Otherwise it shows the main window
 * and runs the event loop.
 */
#include "archive_manager/dossaromodule.h"
#include "archive_manager/dossaroprogram.h"
#include "archive_manager/frmprincipale.h"
#include "common/app.h"
#include "common/programmodule.h"
#include "platform/ui/italiandesktop.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/uiservices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ItalianDesktop::install();
    QApplication::setApplicationName(QStringLiteral("Dossaro"));
    App::setTitle(QStringLiteral("Dossaro"));
    Common::setModule(Dossaro::dossaroModule());

    // Settings that cannot be read must not open the archive without its password.
    const Dossaro::SettingsReading reading = Dossaro::LoadSettings();
    if (!reading.isRead()) {
        UiServices::messageBox().show(reading.error, MessageStyle::Critical, App::title());
        return 1;
    }
    Dossaro::DossaroProgram program(reading.settings, {});
    if (!program.start())
        return 0;
    program.window()->show();
    return application.exec();
}
