#include "labels_designer/labelsdesigner.h"

#include "designer/mdi_principale.h"
#include "platform/ui/italiandesktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ItalianDesktop::install();
    QApplication::setApplicationName(QStringLiteral("Stikkad"));
    LabelsDesigner::installModule();
    mdi_Principale window(LabelsDesigner::profile());
    window.show();
    return application.exec();
}
