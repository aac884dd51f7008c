/*
 * Checks that DocumentFile turns the host's sectioned text into records, detail columns and detail
 * rows, and that DocumentWriter stores them in a print-data database. Parse cases feed lines
 * straight to DocumentFile::parse and compare the exact message, read cases go through files on
 * disk, and writer cases get a fresh database from preparedDatabase and read it back through rows.
 * A refused write must leave that prepared database as it was, which badValueWritesNothing checks
 * table by table.
 */
#include "platform/db/currency.h"
#include "platform/db/database.h"
#include "platform/db/printdataschema.h"
#include "print_engine/host/documentfile.h"
#include "print_engine/host/documentwriter.h"
#include "print_engine/printdatareset.h"
#include "tests/support/unreadablefiles.h"

#include <QDate>
#include <QTemporaryDir>
#include <QtTest>

using namespace Quilprn;

// The host program's document file and how it lands in the print-data database.
class TestHostDocument : public QObject
{
    Q_OBJECT

private slots:
    void parseErrorsNameTheLine_data();
    void parseErrorsNameTheLine();
    void devicesAndHugeFilesAreRefused_data();
    void devicesAndHugeFilesAreRefused();
    void sampleInvoiceGoesIntoDatabase();
    void badValueWritesNothing_data();
    void badValueWritesNothing();
};

namespace {

const QString samplePath = QStringLiteral(QUIL_SOURCE_DIR "/resources/samples/fattura-esempio.txt");

// Opens read-only and returns every row of the query. Any open or query failure aborts the whole
// run with qFatal instead of failing one case, so an empty list returned here means the query
// matched no rows.
QList<QVariantList> rows(const QString &path, const QString &sql)
{
    Database database;
    DbError error;
    QList<QVariantList> result;
    if (!database.open(path, Database::ReadOnly, &error) || !database.query(sql, {}, &result, &error))
        qFatal("%s", qPrintable(error.text));
    return result;
}

// Creates the schema in a new file, then runs PrintDataReset. The writer cases depend on what the
// reset leaves: no detail rows and one blank record in "Documento" and "Totali", whose Null and
// zero values they read back after a refused write.
QString preparedDatabase(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("stampa.db"));
    DbError error;
    if (!PrintDataSchema::createDatabase(path, &error))
        qFatal("%s", qPrintable(error.text));
    if (!PrintDataReset::run(path).isOk())
        qFatal("InitDataBase");
    return path;
}

} // namespace

void TestHostDocument::parseErrorsNameTheLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown section") << QStringList{"; x", "[Clienti]"}
                                     << "Riga 2: sezione [Clienti] sconosciuta";
    QTest::newRow("summaries are the engine's") << QStringList{"[Riepiloghi]"}
                                                << "Riga 1: sezione [Riepiloghi] sconosciuta";
    QTest::newRow("repeated section") << QStringList{"[Documento]", "Tipo = A", "[Documento]"}
                                      << "Riga 3: sezione [Documento] ripetuta";
    QTest::newRow("value before any section") << QStringList{"", "Tipo = Fattura"}
                                              << "Riga 2: dato fuori da ogni sezione";
    QTest::newRow("no equals sign") << QStringList{"[Totali]", "Acconti 10"}
                                    << "Riga 2: manca \"=\" tra campo e valore";
    QTest::newRow("repeated field") << QStringList{"[Totali]", "Acconti = 1", "Acconti = 2"}
                                    << "Riga 3: campo \"Acconti\" ripetuto";
    QTest::newRow("short detail line") << QStringList{"[Dettagli]", "Codice | Totale", "A1"}
                                       << "Riga 3: 1 valori invece di 2";
    QTest::newRow("empty column name") << QStringList{"[Dettagli]", "Codice || Totale"}
                                       << "Riga 2: nome di colonna vuoto";
}

void TestHostDocument::parseErrorsNameTheLine()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, error);

    DocumentFile document;
    // The column list is preset so the test can show that a failed parse leaves the caller's
    // document untouched rather than half filled.
    document.detailColumns = QStringList{"kept"};
    QString message;
    QVERIFY(!DocumentFile::parse(lines, &document, &message));
    QCOMPARE(message, error);
    QCOMPARE(document.detailColumns, QStringList{"kept"});
}

void TestHostDocument::devicesAndHugeFilesAreRefused_data()
{
    UnreadableFiles::addRows();
}

void TestHostDocument::devicesAndHugeFilesAreRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    DocumentFile document;
    QString error;
    QVERIFY(!DocumentFile::read(UnreadableFiles::make(kind, dir.path()), &document, &error));
    QVERIFY2(error.endsWith(reason + u'.'), qPrintable(error));
}

void TestHostDocument::sampleInvoiceGoesIntoDatabase()
{
    DocumentFile document;
    QString error;
    QVERIFY2(DocumentFile::read(samplePath, &document, &error), qPrintable(error));
    // The sample must give four records and forty detail rows. If there were fewer than four
    // columns, value(3) would return an empty string rather than crash, and the comparison would
    // fail.
    QCOMPARE(document.records.size(), 4);
    QCOMPARE(document.detailColumns.value(3), QStringLiteral("Quantità"));
    QCOMPARE(document.detailRows.size(), 40);

    QTemporaryDir dir;
    const QString path = preparedDatabase(dir);
    QVERIFY2(DocumentWriter::write(path, document, &error), qPrintable(error));

    QCOMPARE(rows(path, R"(SELECT COUNT(*) FROM "Dettagli")").value(0).value(0).toInt(), 40);
    // "Riepiloghi" stays empty because a document file cannot carry that section, as the parse
    // cases show.
    QCOMPARE(rows(path, R"(SELECT COUNT(*) FROM "Riepiloghi")").value(0).value(0).toInt(), 0);
    const QVariantList header = rows(path, R"(SELECT "Numero", "Data di emissione" FROM "Documento")").value(0);
    QCOMPARE(header, (QVariantList{"128", QDate(2026, 11, 14)}));
    const QVariantList totals = rows(path, R"(SELECT "Percentuale di sconto", "Totale Documento" FROM "Totali")").value(0);
    QCOMPARE(totals.value(0).toInt(), 3);
    // The document total comes back as a default Currency, even though the detail lines add up to
    // a non-zero total, so the writer does not fill this field from them.
    QCOMPARE(totals.value(1), QVariant::fromValue(Currency()));

    // The lines add up to the totals worked out for the sample: 932,20 + 105,97 = 1038,17.
    Currency taxable, tax, total;
    for (const QVariantList &line : rows(path, R"(SELECT "Imponibile", "Imposta", "Totale" FROM "Dettagli")")) {
        taxable = *taxable.added(line.value(0).value<Currency>());
        tax = *tax.added(line.value(1).value<Currency>());
        total = *total.added(line.value(2).value<Currency>());
    }
    QCOMPARE(taxable, *Currency::fromText("932.20"));
    QCOMPARE(tax, *Currency::fromText("105.97"));
    QCOMPARE(total, *Currency::fromText("1038.17"));
    const QList<QVariantList> rates =
        rows(path, R"(SELECT DISTINCT "Aliquota IVA" FROM "Dettagli" ORDER BY 1)");
    QCOMPARE(rates, (QList<QVariantList>{{4}, {10}, {22}}));
}

void TestHostDocument::badValueWritesNothing_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("error");
    // good is a valid header plus one detail row. The first case appends a second row whose
    // "Totale" is text, so the error names "riga 2", which counts data rows only.
    const QStringList good{"[Documento]", "Numero = 7", "[Dettagli]", "Codice | Totale", "A | 1,50"};
    QTest::newRow("amount not a number")
        << (good + QStringList{"B | dieci"})
        << "Dettagli, riga 2: valore \"dieci\" non valido per il campo \"Totale\"";
    QTest::newRow("date not a date")
        << QStringList{"[Totali]", "Acconti = 1", "[Documento]", "Numero = 7",
                       "Data di emissione = 31/02/2026"}
        << "Documento: valore \"31/02/2026\" non valido per il campo \"Data di emissione\"";
    // Parsing accepts any field name. Only the writer checks names against the table, so "Resto"
    // fails at write time.
    QTest::newRow("unknown field")
        << QStringList{"[Totali]", "Acconti = 5", "Resto = 1"}
        << "Totali: il campo \"Resto\" non esiste";
}

void TestHostDocument::badValueWritesNothing()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, error);

    DocumentFile document;
    QString message;
    QVERIFY2(DocumentFile::parse(lines, &document, &message), qPrintable(message));
    QTemporaryDir dir;
    const QString path = preparedDatabase(dir);
    QVERIFY(!DocumentWriter::write(path, document, &message));
    QCOMPARE(message, error);

    // After a refused write the database still holds what preparedDatabase left: no detail rows,
    // one "Documento" record with Null number and date, and a zero "Acconti" even in the cases
    // whose valid "[Totali]" section set it to 1 or 5.
    QCOMPARE(rows(path, R"(SELECT COUNT(*) FROM "Dettagli")").value(0).value(0).toInt(), 0);
    QCOMPARE(rows(path, R"(SELECT "Numero", "Data di emissione" FROM "Documento")"),
             (QList<QVariantList>{{QVariant(), QVariant()}}));
    QCOMPARE(rows(path, R"(SELECT "Acconti" FROM "Totali")").value(0).value(0),
             QVariant::fromValue(Currency()));
}

QTEST_MAIN(TestHostDocument)
#include "tst_hostdocument.moc"
