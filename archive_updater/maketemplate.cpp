// Writes the updater's template, the empty archive of the new format, at build time:
//   kelvo07_template <schema.sql> <KELVO07.EMP>
// The file must not exist yet; it opens with the shop archive's password.

#include "archive_manager/operations/shoparchive.h"
#include "platform/db/archivepassword.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "Uso: kelvo07_template <schema.sql> <KELVO07.EMP>\n";
        return 2;
    }
    QFile schema(arguments.at(1));
    if (!schema.open(QIODevice::ReadOnly)) {
        err << "Impossibile leggere " << arguments.at(1) << '\n';
        return 1;
    }
    const QString sql = QString::fromUtf8(schema.readAll());
    const QString target = arguments.at(2);
    DbError error;
    Database database;
    if (!database.create(target, &error)) {
        err << error.text << '\n';
        return 1;
    }
    if (!database.executeScript(sql, &error)
        || !ArchivePassword::write(database, Dossaro::ShopArchive::password(), &error)) {
        database.close();
        QFile::remove(target);  // made above by this run
        err << error.text << '\n';
        return 1;
    }
    return 0;
}
