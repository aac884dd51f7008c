/*
 * Starts the labels designer: desktop setup, application name and module come first, then the main
 * window built from the profile.
 */
#include "labels_designer/labelsdesigner.h"

#include "designer/mdi_principale.h"
#include "platform/ui/italiandesktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ItalianDesktop::install();
    QApplication::setApplicationName(QStringLiteral("Stikkad"));
    Stikkad::installModule();
    Quillet2::mdi_Principale window(Stikkad::profile());
    window.show();
    return application.exec();
}
