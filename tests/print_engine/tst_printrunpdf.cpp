/*
 * Runs the full print path through QPEngine with a PDF target, then reads the file back with the
 * PdfWords helpers, which need poppler. The tests check page counts, word positions, right
 * alignment, line breaks and amounts with more digits than a double holds. start configures a
 * fresh engine for each run. filesLeft lists every entry in the temporary folder except the
 * database and the form, so a test can show that no PDF or stray file stayed behind. Two tests
 * launch the host programs named by QUILPRN_HOST and BATCH_HOST through QProcess and check their
 * exit codes and output. initTestCase skips the whole class when poppler is absent.
 */
#include "printjobfixture.h"

#include "platform/db/database.h"
#include "tests/support/modalanswerer.h"
#include "print_engine/qpengine.h"
#include "tests/platform/print/pdfwords.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace Quilprn;

using namespace PdfWords;
using namespace PrintJobFixture;

namespace {

// PDF coordinates are in points and the form's in millimetres: the expected millimetres are
// converted and the difference must stay under Tolerance.
bool near(qreal points, qreal mm)
{
    return qAbs(points - mm * PointsPerMm) < Tolerance;
}

} // namespace

// The print run end to end: Start with destination 0 writes a PDF file, read back with poppler.
class TestPrintRunPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void sampleInvoiceTwoCopies();
    void fieldAtItsMillimetres_data();
    void fieldAtItsMillimetres();
    void amountsAlignOnTheRight();
    void captionLinesOneUnderTheOther();
    void loneLineEndStaysInItsLine_data();
    void loneLineEndStaysInItsLine();
    void largeSumsPrintExactly();
    void nothingPrintedNoFileAndTheWindowSaysSo_data();
    void nothingPrintedNoFileAndTheWindowSaysSo();
    void targetThatIsNoRegularFileIsRefused_data();
    void targetThatIsNoRegularFileIsRefused();
    void missingFormLeavesNoFile();
    void hostPrintsToPdf();
    void batchHostWithoutWidgets_data();
    void batchHostWithoutWidgets();

private:
    // unattended defaults to true so no print window is shown; only the test that checks the
    // window's texts passes false.
    EngineResult start(qint16 copies, const QString &form, bool unattended = true);
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList filesLeft() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_database;
    QString m_form;
    QString m_pdf;
};

void TestPrintRunPdf::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A skip in initTestCase skips every test of the class.
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
}

void TestPrintRunPdf::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_database = path(QStringLiteral("stampa.db"));
    m_form = path(QStringLiteral("modulo.mxt"));
    m_pdf = path(QStringLiteral("stampa.pdf"));
}

EngineResult TestPrintRunPdf::start(qint16 copies, const QString &form, bool unattended)
{
    // A new engine for each call, so no setting carries over when a test starts two runs.
    QPEngine engine;
    engine.SetDatabasePath(m_database);
    engine.SetModuleFile(form);
    engine.SetCopies(copies);
    engine.setPdfOutput(m_pdf);
    engine.setUnattended(unattended);
    return engine.Start();
}

QStringList TestPrintRunPdf::filesLeft() const
{
    QStringList files =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // Only the inputs are removed; anything else in the list was left by the run.
    files.removeAll(QStringLiteral("stampa.db"));
    files.removeAll(QStringLiteral("modulo.mxt"));
    return files;
}

void TestPrintRunPdf::sampleInvoiceTwoCopies()
{
    DocumentFile invoice;
    QString error;
    QVERIFY2(DocumentFile::read(sampleInvoice, &invoice, &error), qPrintable(error));
    QVERIFY(makeDatabase(m_database, invoice));
    const EngineResult result = start(2, sampleForm);
    QVERIFY2(result.isOk(), qPrintable(result.text));

    // Two copies of the two-page invoice give 4 PDF pages.
    QCOMPARE(pageCount(m_pdf), 4);
    const QList<PdfWord> all = pdfWords(m_pdf);
    // "Documento - Pagina" prints " 1/ 2": its first word tells the page of the copy.
    QStringList pageNumbers;
    for (const PdfWord &word : all) {
        if (word.text.endsWith(u'/'))
            pageNumbers << word.text;
    }
    QCOMPARE(pageNumbers, (QStringList{"1/", "2/", "1/", "2/"}));

    QList<int> totalsPages;
    for (const PdfWord &word : wordsOf(all, QStringLiteral("1.006,17")))
        totalsPages << word.page;
    QCOMPARE(totalsPages, (QList<int>{2, 4}));

    // Line 31 opens page 2 where the "Dettagli - Codice" field lies: 10 mm, 86 mm.
    const QList<PdfWord> code = wordsOf(all, QStringLiteral("TOV031"));
    // TOV031 appears once in each copy.
    QCOMPARE(code.size(), 2);
    QCOMPARE(code.first().page, 2);
    // yMin matches the form's 86 mm, so it is measured down from the top of the page like the
    // form's positions.
    QVERIFY2(near(code.first().xMin, 10) && near(code.first().yMin, 86),
             qPrintable(QStringLiteral("%1, %2").arg(code.first().xMin).arg(code.first().yMin)));
}

void TestPrintRunPdf::fieldAtItsMillimetres_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<qreal>("xMm");
    QTest::addColumn<qreal>("yMm");
    QTest::newRow("no margins") << 0 << qreal(20) << qreal(30);
    QTest::newRow("margins 5 and 5") << 5 << qreal(15) << qreal(25);
}

void TestPrintRunPdf::fieldAtItsMillimetres()
{
    QFETCH(int, margin);
    QFETCH(qreal, xMm);
    QFETCH(qreal, yMm);
    QVERIFY(makeDatabase(m_database, QStringList{"[Documento]", "Numero = 128"} + codeLines(1)));
    // The same margin is given as both top and left margin, so both coordinates shrink by it.
    QVERIFY(writeForm(m_form, {field("Documento - Numero", 20, 30)}, margin, margin));
    QVERIFY(start(1, m_form).isOk());

    const QList<PdfWord> number = wordsOf(pdfWords(m_pdf), QStringLiteral("128"));
    QCOMPARE(number.size(), 1);
    QVERIFY2(near(number.first().xMin, xMm), qPrintable(QString::number(number.first().xMin)));
    QVERIFY2(near(number.first().yMin, yMm), qPrintable(QString::number(number.first().yMin)));
}

void TestPrintRunPdf::amountsAlignOnTheRight()
{
    QVERIFY(makeDatabase(m_database, QStringList{"[Dettagli]", "Codice | Totale", "A | 1234,50",
                                                 "B | 12"}));
    QVERIFY(writeForm(m_form, {field("Dettagli - Totale", 100, 50)}));
    QVERIFY(start(1, m_form).isOk());

    const QList<PdfWord> all = pdfWords(m_pdf);
    const QList<PdfWord> large = wordsOf(all, QStringLiteral("1.234,50"));
    const QList<PdfWord> small = wordsOf(all, QStringLiteral("12"));
    QCOMPARE(large.size(), 1);
    QCOMPARE(small.size(), 1);
    // Thirteen characters of 0.6 em at 8 pt from 100 mm: the right edge at 122.01 mm.
    QVERIFY2(near(large.first().xMax, 122.01), qPrintable(QString::number(large.first().xMax)));
    // Both amounts end at the same right edge, so values of different lengths are aligned on the
    // right within the field.
    QVERIFY2(near(small.first().xMax, 122.01), qPrintable(QString::number(small.first().xMax)));
    // The second detail line lies 5 mm below the field's 50 mm.
    QVERIFY(near(small.first().yMin, 55));
}

// A value holding CR LF prints as lines that start at the field's left edge.
void TestPrintRunPdf::captionLinesOneUnderTheOther()
{
    QVERIFY(makeDatabase(m_database, codeLines(1)));
    Database database;
    QVERIFY(database.open(m_database));
    // The note is bound as a parameter so its CR LF reaches the database unchanged.
    QVERIFY(database.execute(QStringLiteral(R"(UPDATE "Documento" SET "Note" = ?)"),
                             {QStringLiteral("Consegna\r\nal piano")}));
    // Closed before the engine opens the same file.
    database.close();
    QVERIFY(writeForm(m_form, {field("Documento - Note", 30, 60)}));
    QVERIFY(start(1, m_form).isOk());

    const QList<PdfWord> all = pdfWords(m_pdf);
    const PdfWord first = findWord(all, QStringLiteral("Consegna"));
    const PdfWord second = findWord(all, QStringLiteral("al"));
    QVERIFY(near(first.xMin, 30) && near(second.xMin, 30));
    QVERIFY(near(first.yMin, 60));
    // One line of Liberation Mono at 8 pt lower: 2320 of 2048 units, 9.06 pt.
    QVERIFY2(qAbs(second.yMin - first.yMin - 8 * 2320.0 / 2048) < Tolerance,
             qPrintable(QString::number(second.yMin - first.yMin)));
}

void TestPrintRunPdf::loneLineEndStaysInItsLine_data()
{
    QTest::addColumn<QString>("lineEnd");
    QTest::newRow("LF") << "\n";
    QTest::newRow("CR") << "\r";
}

// Only CR LF starts a new line: a lone LF or CR is printed as part of its line.
void TestPrintRunPdf::loneLineEndStaysInItsLine()
{
    QFETCH(QString, lineEnd);
    QVERIFY(makeDatabase(m_database, codeLines(1)));
    Database database;
    QVERIFY(database.open(m_database));
    QVERIFY(database.execute(QStringLiteral(R"(UPDATE "Documento" SET "Note" = ?)"),
                             {QStringLiteral("Consegna") + lineEnd + QStringLiteral("piano")}));
    database.close();
    QVERIFY(writeForm(m_form, {field("Documento - Note", 30, 60)}));
    QVERIFY(start(1, m_form).isOk());

    const QList<PdfWord> all = pdfWords(m_pdf);
    QVERIFY(!all.isEmpty());
    // Every word, whichever lone line end the note holds, lies on the one line at 60 mm.
    for (const PdfWord &word : all)
        QVERIFY2(near(word.yMin, 60), qPrintable(QStringLiteral("%1 at %2").arg(word.text).arg(word.yMin)));
}

// Sums of more than a double's digits reach the page through the database whole.
void TestPrintRunPdf::largeSumsPrintExactly()
{
    // The sum is 99999999999999.9949; to two decimals that is 9999999999999999 hundredths, above
    // 2^53 = 9007199254740992 and odd, so a double could not hold it exactly.
    QVERIFY(makeDatabase(m_database, QStringList{"[Dettagli]", "Codice | Totale",
                                                 "A | 99999999999999", "B | 0,9949"}));
    // The same sum is expected in three places, at 30, 60 and 90 mm.
    QVERIFY(writeForm(m_form, {field("Totali - Totale Documento", 20, 30),
                               field("Riepiloghi - Totale", 20, 60),
                               field("Totali - Importo dovuto", 20, 90)}));
    QVERIFY(start(1, m_form).isOk());

    QList<qreal> rows;
    for (const PdfWord &word : wordsOf(pdfWords(m_pdf), QStringLiteral("99.999.999.999.999,99")))
        rows << std::round(word.yMin / PointsPerMm);
    QCOMPARE(rows, (QList<qreal>{30, 60, 90}));
}

void TestPrintRunPdf::nothingPrintedNoFileAndTheWindowSaysSo_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("olderPdf");
    QTest::newRow("no copies") << 0 << 40 << "Dettagli - Codice" << false;
    // Pages whose fields are all empty print nothing, whatever their number.
    QTest::newRow("blank page") << 1 << 30 << "Documento - Note" << false;
    QTest::newRow("three blank pages") << 1 << 61 << "Documento - Note" << false;
    // The target never keeps an earlier document that the run seems to have printed.
    QTest::newRow("no copies over an older PDF") << 0 << 40 << "Dettagli - Codice" << true;
    QTest::newRow("no lines over an older PDF") << 1 << 0 << "Dettagli - Codice" << true;
}

// A run that prints no text gives no file, and the window says that no page was printed.
void TestPrintRunPdf::nothingPrintedNoFileAndTheWindowSaysSo()
{
    QFETCH(int, copies);
    QFETCH(int, lines);
    QFETCH(QString, key);
    QFETCH(bool, olderPdf);
    QVERIFY(writeForm(m_form, {field(key, 10, 50)}));
    // Prints one line to leave a PDF, then deletes the database so makeDatabase can build the new
    // one.
    if (olderPdf) {
        QVERIFY(makeDatabase(m_database, codeLines(1)));
        QVERIFY(writeForm(m_form, {field("Dettagli - Codice", 10, 50)}));
        QVERIFY(start(1, m_form).isOk());
        QVERIFY(QFile::exists(m_pdf));
        QVERIFY(QFile::remove(m_database));
    }
    QVERIFY(makeDatabase(m_database, codeLines(lines)));
    QVERIFY(writeForm(m_form, {field(key, 10, 50)}));
    QStringList shown;
    // Collects the texts the print window shows and then closes it, so the attended run below can
    // finish.
    closePrintWindowKeepingTexts(&shown);
    QVERIFY(start(qint16(copies), m_form, false).isOk());

    // Every modal window the run opened was answered.
    QCOMPARE(ModalAnswerer::missed(), 0);
    QCOMPARE(shown,
             (QStringList{"Operazione conclusa!", "Nessuna pagina stampata con il modulo:", m_form}));
    QCOMPARE(filesLeft(), QStringList());
}

void TestPrintRunPdf::targetThatIsNoRegularFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("lines");
    QTest::newRow("pipe") << "pipe" << 40;
    QTest::newRow("device") << "device" << 40;
    QTest::newRow("folder") << "folder" << 40;
    // The target is refused even when there is nothing to print.
    QTest::newRow("pipe, nothing to print") << "pipe" << 0;
}

// A PDF target that is a pipe, a device or a folder is refused and left as it is.
void TestPrintRunPdf::targetThatIsNoRegularFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(int, lines);
    const QByteArray target = QFile::encodeName(m_pdf);
    if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(target.constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // The null device's numbers, in the test's own folder.
        if (::mknod(target.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no right to make a device node here");
    } else {
        QVERIFY(QDir().mkdir(m_pdf));
    }
    // Inode and mode are kept to prove later that the same node is still there, unchanged in kind.
    struct stat before;
    QCOMPARE(::stat(target.constData(), &before), 0);
    QVERIFY(makeDatabase(m_database, codeLines(lines)));
    QVERIFY(writeForm(m_form, {field("Dettagli - Codice", 10, 50)}));

    const EngineResult result = start(1, m_form);
    // Error 482, and its text names the target.
    QCOMPARE(result.number, 482);
    QVERIFY2(result.text.contains(m_pdf) && result.text.contains(QStringLiteral("non è un file")),
             qPrintable(result.text));
    struct stat after;
    QCOMPARE(::stat(target.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    // Only the refused node remains: no temporary or partial file sits beside it.
    QCOMPARE(filesLeft(), QStringList{QStringLiteral("stampa.pdf")});
}

void TestPrintRunPdf::missingFormLeavesNoFile()
{
    QVERIFY(makeDatabase(m_database, codeLines(40)));
    // A form file that does not exist yields error 53 with the file's name in the text.
    const EngineResult result = start(2, path(QStringLiteral("manca.mxt")));
    QCOMPARE(result.number, 53);
    QVERIFY(result.text.contains(QStringLiteral("manca.mxt")));
    // The engine leaves no PDF when the form is missing.
    QCOMPARE(filesLeft(), QStringList());
}

void TestPrintRunPdf::hostPrintsToPdf()
{
    // Returns -1 when the host times out after 60 s or does not exit normally, else its exit code;
    // standard error goes to errors.
    const auto runHost = [](const QStringList &arguments, QString *errors) {
        QProcess host;
        host.start(QStringLiteral(QUILPRN_HOST), arguments);
        if (!host.waitForFinished(60000) || host.exitStatus() != QProcess::NormalExit)
            return -1;
        *errors = QString::fromUtf8(host.readAllStandardError());
        return host.exitCode();
    };
    QString errors;
    // --create-db builds the database from the data file; one copy of the invoice gives 2 pages.
    QCOMPARE(runHost({"--create-db", m_database, "--form", sampleForm, "--data", sampleInvoice,
                      "--pdf", m_pdf},
                     &errors),
             0);
    QCOMPARE(pageCount(m_pdf), 2);

    // Removed so the failing run below can be shown to create no file.
    QVERIFY(QFile::remove(m_pdf));
    // --db reuses the database made above, and only the form is missing.
    QCOMPARE(runHost({"--db", m_database, "--form", path(QStringLiteral("manca.mxt")), "--data",
                      sampleInvoice, "--pdf", m_pdf},
                     &errors),
             1);
    // The host reports Start's error number on standard error and exits with 1.
    QVERIFY2(errors.contains(QStringLiteral("Start non riuscito, errore 53")), qPrintable(errors));
    QCOMPARE(filesLeft(), QStringList());
}

void TestPrintRunPdf::batchHostWithoutWidgets_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("printed");
    // Only a QGuiApplication host in unattended mode prints; the other two rows expect Start's
    // error.
    QTest::newRow("QGuiApplication, unattended") << "gui" << "unattended" << true;
    QTest::newRow("QGuiApplication, with the print window") << "gui" << "attended" << false;
    QTest::newRow("QCoreApplication") << "core" << "unattended" << false;
}

// A host with no QApplication gets Start's error, in Italian, instead of an abort; a run
// that needs no window prints with a QGuiApplication.
void TestPrintRunPdf::batchHostWithoutWidgets()
{
    QFETCH(QString, application);
    QFETCH(QString, mode);
    QFETCH(bool, printed);
    QVERIFY(makeDatabase(m_database, codeLines(3)));
    QVERIFY(writeForm(m_form, {field("Dettagli - Codice", 10, 50)}));

    QProcess host;
    host.start(QStringLiteral(BATCH_HOST), {application, mode, m_database, m_form, m_pdf});
    QVERIFY(host.waitForFinished(60000));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    // The host exits with 0 in every row and prints Start's result on standard output.
    QCOMPARE(host.exitCode(), 0);
    const QString result = QString::fromUtf8(host.readAllStandardOutput()).trimmed();
    if (printed) {
        QCOMPARE(result, QStringLiteral("0"));
        // Three detail lines fit on one page.
        QCOMPARE(pageCount(m_pdf), 1);
    } else {
        // Error 5, an invalid call, with the reason in Italian.
        QVERIFY2(result.startsWith(QStringLiteral("5 ")) && result.contains(QStringLiteral("applicazione")),
                 qPrintable(result));
        // A refused Start leaves no file in the folder.
        QCOMPARE(filesLeft(), QStringList());
    }
}

QTEST_MAIN(TestPrintRunPdf)
#include "tst_printrunpdf.moc"
