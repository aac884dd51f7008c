// A batch host for the tests: prints a document unattended to a PDF file from a program whose
// application object has no widgets, as a script or a service would.
//
//   test_batchhost core|gui attended|unattended DATABASE FORM PDF
//
// Writes Start's error number and text on one line and ends with 0, whatever Start gave.

#include "print_engine/qpengine.h"
#include "print_engine/quilprn.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

using namespace Quilprn;

int main(int argc, char *argv[])
{
    if (argc != 6)
        return 2;
    const bool graphical = qstrcmp(argv[1], "gui") == 0;
    const std::unique_ptr<QCoreApplication> application =
        graphical ? std::make_unique<QGuiApplication>(argc, argv)
                  : std::make_unique<QCoreApplication>(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    const std::unique_ptr<QPEngine> engine(QuilprnCreateEngine(nullptr));
    engine->SetDatabasePath(arguments.at(3));
    engine->SetModuleFile(arguments.at(4));
    engine->setPdfOutput(arguments.at(5));
    engine->setUnattended(arguments.at(2) == QLatin1String("unattended"));
    const EngineResult started = engine->Start();
    std::printf("%d %s\n", started.number, started.text.toUtf8().constData());
    return 0;
}
