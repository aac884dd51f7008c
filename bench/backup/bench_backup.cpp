// The backup and the repair of a shop archive, without a window:
//
//   bench_backup make <archive> <megabytes>    a shop archive of about that size: every table
//                                              the backup names, most of the bytes in the
//                                              lines table (indexed by document type)
//   bench_backup backup <archive> <backup>     Dossaro's backup with every archive ticked, the
//                                              dialogs and the confirmation answered
//   bench_backup damage <archive>              overwrites one leaf page in the middle of the
//                                              lines table
//   bench_backup salvage <archive> <new>       the salvage alone: a fresh archive from every
//                                              row of <archive> that can still be read
//   bench_backup repair <archive>              Dossaro's repair, the dialogs and the
//                                              confirmation answered

#include "archive_manager/archivecatalog.h"
#include "archive_manager/dossaromodule.h"
#include "archive_manager/operations/archiveoperations.h"
#include "archive_manager/operations/operationwindow.h"
#include "archive_manager/operations/shoparchive.h"
#include "common/app.h"
#include "common/programmodule.h"
#include "platform/db/archivepassword.h"
#include "platform/db/databasesalvage.h"
#include "tests/support/fakeuiservices.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace Dossaro;

namespace {

// Every box ticked; the rest of the window is not looked at.
class HeadlessWindow : public OperationWindow
{
public:
    // Builds one box for each archive the catalog lists, named by its table and ticked, so the
    // operation works on the whole catalog; the list is fixed here and never changes afterwards.
    HeadlessWindow(const QString &archive, Operation operation) : m_archive(archive), m_operation(operation)
    {
        for (const Dossaro::ArchiveBox &archiveBox : ArchiveCatalog::archives())
            m_boxes.append({archiveBox.tableName(), true});
    }
    // The status, busy pointer, box state, form state and event overrides do nothing, because
    // nothing is drawn and no events have to be served.
    void setStatusText(const QString &) override {}
    // Origin and destination are kept as plain strings, so a path the operation sets can be read
    // back later, as it would be from the window's fields.
    QString originText() const override { return m_origin; }
    void setOriginText(const QString &path) override { m_origin = path; }
    QString destinationText() const override { return m_destination; }
    void setDestinationText(const QString &path) override { m_destination = path; }
    QList<ArchiveBox> archiveBoxes() const override { return m_boxes; }
    void DisableArchiveBoxes() override {}
    void SetFormState(Operation) override {}
    // Starts as the operation given to the constructor; runOperation reads it after the run and
    // counts Operation::None as success.
    Operation SelectedOperation() const override { return m_operation; }
    void setSelectedOperation(Operation operation) override { m_operation = operation; }
    // The access password check always passes, so no password is asked for.
    bool CheckAccessPassword() override { return true; }
    void setBusyPointer(bool) override {}
    void yieldToWindowSystem() override {}
    QString ArchivePath() const override { return m_archive; }

private:
    QString m_archive;
    QString m_origin;
    QString m_destination;
    QList<ArchiveBox> m_boxes;
    Operation m_operation;
};

// Runs one statement and, on failure, prints the database's error text to stderr, so callers can
// chain calls with || and simply return 1.
bool execute(Database &database, const QString &sql, const QVariantList &params = {})
{
    DbError error;
    if (database.execute(sql, params, &error))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(error.text));
    return false;
}

// Creates the database and fills it in a single transaction, committed only after the lines; the
// password is written after the commit, and any failure gives exit code 1.
int makeArchive(const QString &path, int megabytes)
{
    Database database;
    if (!database.create(path) || !database.beginTransaction())
        return 1;
    // The fixed tables plus every catalog table except the deposits table, which gets the lines
    // schema below; each table here gets 500 rows of code and description.
    QStringList tables = ShopArchive::fixedTables();
    for (const Dossaro::ArchiveBox &archiveBox : ArchiveCatalog::archives()) {
        if (archiveBox.tableName() != ArchiveCatalog::depositsTable())
            tables.append(archiveBox.tableName());
    }
    for (const QString &table : std::as_const(tables)) {
        // The recursive CTE counts i from 1 to 500 and inserts one row per value, e.g. row 3 is
        // (3, 'Descrizione della riga 3').
        if (!execute(database, QLatin1String("CREATE TABLE ") + Database::quoteName(table)
                                   + QLatin1String(" (\"Codice\" INTEGER PRIMARY KEY, \"Descrizione\" TEXT NOT NULL)"))
            || !execute(database, QLatin1String("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                "WHERE i < 500) INSERT INTO ")
                                      + Database::quoteName(table)
                                      + QLatin1String(" SELECT i, 'Descrizione della riga ' || i FROM n")))
            return 1;
    }
    // The lines and deposits tables share one schema with a document type and a price, plus an
    // index on "Tipo Documento" named after the table with " per tipo" added; only the lines table
    // is filled.
    for (const QString &table : {ArchiveCatalog::linesTable(), ArchiveCatalog::depositsTable()}) {
        if (!execute(database, QLatin1String("CREATE TABLE ") + Database::quoteName(table)
                                   + QLatin1String(" (\"Codice\" INTEGER PRIMARY KEY, \"Tipo Documento\" TEXT NOT NULL, "
                                                   "\"Descrizione\" TEXT NOT NULL, \"Prezzo\" CURRENCY)"))
            || !execute(database, QLatin1String("CREATE INDEX ") + Database::quoteName(table + QLatin1String(" per tipo"))
                                      + QLatin1String(" ON ") + Database::quoteName(table)
                                      + QLatin1String(" (\"Tipo Documento\")")))
            return 1;
    }
    // About 250 bytes a line with its index entry.
    const int lines = megabytes * 4200;
    QString typeOf = QStringLiteral("CASE i % 8");
    int typeIndex = 0;
    for (const Dossaro::ArchiveBox &archiveBox : ArchiveCatalog::archives()) {
        if (archiveBox.isDocumentArchive())
            typeOf += QStringLiteral(" WHEN %1 THEN '%2'").arg(typeIndex++).arg(archiveBox.documentTypeText());
    }
    typeOf += QLatin1String(" END");
    // The line count is bound to the one ? parameter. Each line gets code i, its type, 'Articolo i
    // ' plus 160 hex digits from 80 random bytes, and price (i % 1000) * 1.25, e.g. i = 1003 gives
    // 3.75.
    if (!execute(database, QLatin1String("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                         "INSERT INTO ")
                               + Database::quoteName(ArchiveCatalog::linesTable()) + QLatin1String(" SELECT i, ")
                               + typeOf
                               + QLatin1String(", 'Articolo ' || i || ' ' || hex(randomblob(80)), i % 1000 * 1.25 FROM n"),
                 {lines})
        || !database.commit())
        return 1;
    // The archive password is written only after the commit; the exit code is 0 only if that write
    // succeeds.
    return ArchivePassword::write(database, ShopArchive::password()) ? 0 : 1;
}

// Runs a window operation on archive with the dialogs answered by chosen and Yes.
int runOperation(const QString &archive, const QStringList &chosen, Operation operation, void (*run)(OperationWindow &))
{
    // Sets the program folder to the archive's folder, and the title and module to Dossaro, before
    // the window exists, so the operation runs as it would inside that program.
    App::setPath(QFileInfo(archive).absolutePath());
    App::setTitle(QStringLiteral("Dossaro"));
    Common::setModule(dossaroModule());
    FakeUiServices ui;
    // File chooser answers are queued in the order the operation asks: for a backup the archive
    // and then the backup path, for a repair the archive only; one Yes answers the confirmation.
    for (const QString &path : chosen)
        ui.fileChooser.answers.enqueue(path);
    ui.messageBox.answers.enqueue(MessageAnswer::Yes);
    HeadlessWindow window(archive, operation);
    run(window);
    // Success is read from the window's operation being None after the run; otherwise every
    // message box the run showed is printed as title and text, and the exit code is 1.
    if (window.SelectedOperation() == Operation::None)
        return 0;
    for (const FakeMessageBox::Call &call : ui.messageBox.calls)
        std::fprintf(stderr, "%s: %s\n", qPrintable(call.title), qPrintable(call.text));
    return 1;
}

// Finds the page to overwrite through a read-only connection that is closed at the end of the
// inner block, before the file itself is opened for writing.
int damage(const QString &path)
{
    QList<QVariantList> pages;
    QList<QVariantList> pageSize;
    {
        Database database;
        DbError error;
        // dbstat lists the lines table's leaf pages in b-tree path order; no leaf pages at all
        // also counts as failure.
        if (!database.open(path, Database::ReadOnly, &error)
            || !database.query(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' "
                                              "ORDER BY path"),
                               {ArchiveCatalog::linesTable()}, &pages, &error)
            || !database.query(QStringLiteral("PRAGMA page_size"), {}, &pageSize, &error) || pages.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error.text));
            return 1;
        }
    }
    // Pages are numbered from 1, so the page starts at (pageno - 1) * size, e.g. page 40 with
    // 4096-byte pages starts at byte 159744.
    const qint64 size = pageSize.value(0).value(0).toLongLong();
    QFile file(path);
    // Takes the middle entry, e.g. index 4 of 9 leaves, and writes exactly one page of the same
    // byte there, so no neighbouring page is touched.
    if (!file.open(QIODevice::ReadWrite) || !file.seek((pages.at(pages.size() / 2).value(0).toLongLong() - 1) * size)
        || file.write(QByteArray(size, '\x5a')) != size)
        return 1;
    return 0;
}

// The list of salvaged tables is filled but not reported; only the error text is printed on
// failure.
int salvage(const QString &archive, const QString &target)
{
    QList<SalvagedTable> tables;
    DbError error;
    if (DatabaseSalvage::salvage(archive, target, &tables, &error))
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(error.text));
    return 1;
}

} // namespace

// The argument count includes the program name, so 4 means three user arguments; any other command
// or count prints the usage and exits with 2.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("make"))
        return makeArchive(arguments.at(2), arguments.at(3).toInt());
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("backup"))
        return runOperation(arguments.at(2), {arguments.at(2), arguments.at(3)}, Operation::Backup, BackupArchives);
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("damage"))
        return damage(arguments.at(2));
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("salvage"))
        return salvage(arguments.at(2), arguments.at(3));
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("repair"))
        return runOperation(arguments.at(2), {arguments.at(2)}, Operation::Repair, RepairArchive);
    std::fprintf(stderr, "usage: bench_backup make <archive> <megabytes> | backup <archive> <backup> | "
                         "damage <archive> | salvage <archive> <new> | repair <archive>\n");
    return 2;
}
