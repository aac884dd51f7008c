// Draws Dossaro's main window with the backup chosen and saves a picture of it, for the
// README. Usage: dossaro_screenshot <file.png>
#include "archive_manager/dossaromodule.h"
#include "archive_manager/dossaroprogram.h"
#include "archive_manager/frmprincipale.h"
#include "common/app.h"
#include "common/programmodule.h"
#include "tools/screenshots/windowpicture.h"
#include "platform/ui/italiandesktop.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ItalianDesktop::install();
    if (argc < 2) {
        qWarning("Uso: dossaro_screenshot <file.png>");
        return 2;
    }
    App::setTitle(QStringLiteral("Dossaro"));
    Common::setModule(Dossaro::dossaroModule());

    // The built-in settings (no password asked) and an archive path to show; nothing of a
    // real installation is read.
    QTemporaryDir folder;
    Dossaro::DossaroSettings settings;
    settings.ArchivePath = QStringLiteral("/home/negozio/Vestalia/Vestalia.mdb");
    Dossaro::DossaroProgram::Environment environment;
    environment.lockFilePath = folder.filePath(QStringLiteral("Dossaro.lock"));
    Dossaro::DossaroProgram program(settings, environment);
    if (!program.start())
        return 1;
    Dossaro::frmPrincipale &window = *program.window();
    window.show();
    window.cmdOperazioni_Click(0); // "&Backup"

    return saveWindowPicture(window, argv[1]);
}
