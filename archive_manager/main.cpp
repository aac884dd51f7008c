#include "archive_manager/dossaromodule.h"
#include "archive_manager/dossaroprogram.h"
#include "archive_manager/frmprincipale.h"
#include "common/app.h"
#include "common/programmodule.h"
#include "platform/ui/italiandesktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ItalianDesktop::install();
    QApplication::setApplicationName(QStringLiteral("Dossaro"));
    App::setTitle(QStringLiteral("Dossaro"));
    Common::setModule(dossaroModule());

    DossaroProgram program(LoadSettings(), {});
    if (!program.start())
        return 0;
    program.window()->show();
    return application.exec();
}
