#include "designer/mdi_principale.h"

#include "common/app.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUILLET2"));
    App::setTitle(QStringLiteral("Quillet 2"));
    mdi_Principale window;
    window.show();
    return application.exec();
}
