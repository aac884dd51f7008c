// Writes a small shop archive for trying the archive manager by hand:
//   dossaro_demo_archive <path>
// The file must not exist yet; it opens with the shop archive's password.

#include "testshoparchive.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "Uso: dossaro_demo_archive <percorso dell'archivio>\n";
        return 2;
    }
    if (!TestShopArchive::create(arguments.at(1), QStringLiteral("demo"))) {
        err << "Impossibile creare l'archivio " << arguments.at(1) << " (esiste già?)\n";
        return 1;
    }
    return 0;
}
