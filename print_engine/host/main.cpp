// quilprn_host: does what a business program does with the print engine. It creates a
// print-data database when asked, sets the control's properties, has it prepare the
// database, writes one document read from a text file and starts the print or preview.
//
//   quilprn_host --create-db stampa.db
//   quilprn_host --db stampa.db --form fattura.mxt --data fattura.txt --destination 1
//   quilprn_host --db stampa.db --form fattura.mxt --data fattura.txt --pdf fattura.pdf

#include "platform/db/printdataschema.h"
#include "platform/text/runtimenumber.h"
#include "print_engine/host/documentfile.h"
#include "print_engine/host/documentwriter.h"
#include "print_engine/qpengine.h"
#include "print_engine/quilprn.h"
#include "platform/ui/italiandesktop.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

// Writes the message to standard error after the program's name and returns 1, so every failing
// path in main ends with return fail(...) and exit status 1.
int fail(const QString &message)
{
    QTextStream(stderr) << "quilprn_host: " << message << Qt::endl;
    return 1;
}

// Builds the Italian message for a failed control call from the member's name and the result's
// number and text, for example "InitDataBase non riuscito, errore 53: ...".
QString describe(const QString &member, const Quilprn::EngineResult &result)
{
    return QStringLiteral("%1 non riuscito, errore %2: %3").arg(member).arg(result.number).arg(result.text);
}

// Returns the first visible top-level widget, or null when none is shown; main uses it after Start
// to decide whether to run the event loop.
QWidget *openWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ItalianDesktop::install();
    QApplication::setApplicationName(QStringLiteral("quilprn_host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Programma ospite di prova del motore di stampa Quilprn."));
    parser.addHelpOption();
    const QCommandLineOption createOption(
        QStringLiteral("create-db"), QStringLiteral("Crea un database di stampa vuoto."),
        QStringLiteral("file"));
    const QCommandLineOption dbOption(
        QStringLiteral("db"), QStringLiteral("Database di stampa (DatabasePath)."), QStringLiteral("file"));
    const QCommandLineOption formOption(
        QStringLiteral("form"), QStringLiteral("File modulo (ModuleFile)."), QStringLiteral("file"));
    const QCommandLineOption dataOption(
        QStringLiteral("data"), QStringLiteral("Documento da stampare, in formato testo."),
        QStringLiteral("file"));
    const QCommandLineOption destinationOption(
        QStringLiteral("destination"), QStringLiteral("0 stampa, 1 anteprima (Destination)."),
        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption copiesOption(
        QStringLiteral("copies"), QStringLiteral("Numero di copie (Copies)."), QStringLiteral("n"),
        QStringLiteral("1"));
    const QCommandLineOption titleOption(
        QStringLiteral("title"), QStringLiteral("Titolo della finestra (WindowTitle)."),
        QStringLiteral("testo"));
    const QCommandLineOption pdfOption(
        QStringLiteral("pdf"),
        QStringLiteral("Stampa nel file PDF indicato, senza attendere la chiusura della finestra "
                       "di stampa."),
        QStringLiteral("file"));
    parser.addOptions({createOption, dbOption, formOption, dataOption, destinationOption,
                       copiesOption, titleOption, pdfOption});
    // process() handles --help itself and exits on an unknown option or a missing value.
    parser.process(app);

    // Both numbers are checked before any file is touched, so a bad --destination or --copies
    // neither creates nor empties a database; without the options they default to 0 (print) and 1
    // copy.
    const std::optional<qint16> destination = RuntimeNumber::toInteger(parser.value(destinationOption));
    if (!destination)
        return fail(QStringLiteral("destinazione non valida: %1").arg(parser.value(destinationOption)));
    const std::optional<qint16> copies = RuntimeNumber::toInteger(parser.value(copiesOption));
    if (!copies)
        return fail(QStringLiteral("numero di copie non valido: %1").arg(parser.value(copiesOption)));

    if (parser.isSet(createOption)) {
        DbError error;
        if (!PrintDataSchema::createDatabase(parser.value(createOption), &error))
            return fail(error.text);
        QTextStream(stdout) << "Creato il database di stampa " << parser.value(createOption) << Qt::endl;
    }
    // --db takes precedence; with only --create-db the newly created file also receives the
    // document, as in --create-db stampa.db --form f.mxt --data f.txt.
    const QString databasePath = parser.isSet(dbOption) ? parser.value(dbOption)
                                                        : parser.value(createOption);
    if (databasePath.isEmpty())
        return fail(QStringLiteral("manca il database di stampa (--db o --create-db)."));
    // Creating a database with neither a document nor a form ends here with status 0.
    if (parser.isSet(createOption) && !parser.isSet(dataOption) && !parser.isSet(formOption))
        return 0;

    // The document is read before the database is emptied: a bad file loses nothing.
    Quilprn::DocumentFile document;
    QString error;
    // Without --data the document stays default-constructed, and the database is still prepared
    // and written with it.
    if (parser.isSet(dataOption) && !Quilprn::DocumentFile::read(parser.value(dataOption), &document, &error))
        return fail(error);

    // The unique_ptr deletes the control on every return below, the failing ones included.
    const std::unique_ptr<Quilprn::QPEngine> engine(QuilprnCreateEngine(nullptr));
    if (!engine)
        return fail(QStringLiteral("impossibile creare il controllo QPEngine."));
    engine->SetDatabasePath(databasePath);
    // InitDataBase comes after SetDatabasePath and before the writer, which expects a database
    // that InitDataBase has just prepared.
    const Quilprn::EngineResult prepared = engine->InitDataBase();
    if (!prepared.isOk())
        return fail(describe(QStringLiteral("InitDataBase"), prepared));
    if (!Quilprn::DocumentWriter::write(databasePath, document, &error))
        return fail(error);
    document = Quilprn::DocumentFile(); // in the database now; a long document need not stay in memory

    engine->SetModuleFile(parser.value(formOption));
    if (parser.isSet(titleOption))
        engine->SetWindowTitle(parser.value(titleOption));
    engine->SetDestination(*destination);
    engine->SetCopies(*copies);
    // --pdf directs the output to the named file; like every property above, it is set before
    // Start.
    if (parser.isSet(pdfOption)) {
        engine->setPdfOutput(parser.value(pdfOption));
        engine->setUnattended(true);
    }
    const Quilprn::EngineResult started = engine->Start();
    if (!started.isOk())
        return fail(describe(QStringLiteral("Start"), started));

    // The preview is modeless: the host stays until the user closes it.
    if (openWindow())
        return app.exec();
    // When no window is visible after Start, the host exits at once with status 0 and runs no
    // event loop.
    return 0;
}
