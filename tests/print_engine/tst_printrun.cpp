/*
 * Checks the print window frm_Stampa against a RecordingPageSink, which keeps every printed text
 * with its position and font instead of printing it. Each test builds a database and a form in its
 * own temporary folder through the PrintJobFixture helpers, then calls InitForm once. It then
 * compares the recorded pages, the number of finished documents and the window's report lines.
 * textAt and pagesShowing read the recorded pages: the first finds a text at an exact position,
 * the second lists the pages where a text appears. Rows of 30 detail lines per page, 5 mm apart,
 * run through all the expectations.
 */
#include "printjobfixture.h"

#include "platform/db/database.h"
#include "platform/print/recordingpagesink.h"
#include "print_engine/frm_stampa.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Quilprn;

using namespace PrintJobFixture;

namespace {

// The font a field with no style of its own is expected to print in: Courier New at 8 with all
// four flags off.
const PrintFont CourierNew8{QStringLiteral("Courier New"), 8, false, false, false, false};

// The text printed at x, y on a page; a null string when there is none.
QString textAt(const PrintedPage &page, qreal xMm, qreal yMm)
{
    // Positions are compared with ==, so the expected millimetres must be exactly the values the
    // engine records, and the first text found there wins.
    for (const PrintedText &text : page) {
        if (text.xMm == xMm && text.yMm == yMm)
            return text.text;
    }
    return {};
}

// The pages (from 1) on which `text` is printed, blanks around it aside.
QList<int> pagesShowing(const QList<PrintedPage> &pages, const QString &text)
{
    QList<int> found;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        for (const PrintedText &printed : pages.at(i)) {
            // Trimmed because printed values carry padding, as " 1/ 2" shows; the break lists a
            // page once even if the text appears on it twice.
            if (printed.text.trimmed() == text) {
                found.append(int(i) + 1);
                break;
            }
        }
    }
    return found;
}

} // namespace

// The print run on a recording printer: what it prints, in which order, and how it stops.
class TestPrintRun : public QObject
{
    Q_OBJECT

private slots:
    // Puts QStandardPaths in test mode so standard writable locations point to test folders for
    // the whole run.
    void initTestCase();
    void init();

    void sampleInvoiceInCopyOrder();
    void labelsAtTheirPositionLessTheMargins_data();
    void labelsAtTheirPositionLessTheMargins();
    void printsVisibleCaptionsInThePrintFont();
    void pagesOfEveryCopy_data();
    void pagesOfEveryCopy();
    void unreadableFormOrDataPrintsNothing_data();
    void unreadableFormOrDataPrintsNothing();
    void failuresBeforePrintingAreTheCallers_data();
    void failuresBeforePrintingAreTheCallers();

private:
    // Valid only after init has made m_dir.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Replaced in each init, which removes the previous folder, so each test function and each
    // data row starts empty.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_database;
    QString m_form;
};

void TestPrintRun::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestPrintRun::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_database = path(QStringLiteral("stampa.db"));
    m_form = path(QStringLiteral("modulo.mxt"));
}

void TestPrintRun::sampleInvoiceInCopyOrder()
{
    DocumentFile invoice;
    QString error;
    QVERIFY2(DocumentFile::read(sampleInvoice, &invoice, &error), qPrintable(error));
    QVERIFY(makeDatabase(m_database, invoice));

    RecordingPageSink printer;
    frm_Stampa window(printer);
    // The title argument becomes the window title, and 2 is the number of copies.
    const EngineResult result = window.InitForm(m_database, sampleForm, QStringLiteral("Fattura"), 2);
    QVERIFY2(result.isOk(), qPrintable(result.text));

    // 40 lines make two pages; the second copy repeats them.
    const QList<PrintedPage> &pages = printer.pages();
    // Two copies of two pages give 4 recorded pages but only one finished document.
    QCOMPARE(pages.size(), 4);
    QCOMPARE(printer.endDocumentCount(), 1);
    QStringList pageNumbers;
    for (const PrintedPage &page : pages)
        pageNumbers << textAt(page, 40, 62); // "Documento - Pagina"
    QCOMPARE(pageNumbers, (QStringList{" 1/ 2", " 2/ 2", " 1/ 2", " 2/ 2"}));
    QCOMPARE(textAt(pages.at(0), 10, 86), QStringLiteral("PAN001"));
    QCOMPARE(textAt(pages.at(1), 10, 86), QStringLiteral("TOV031")); // line 31, row 1
    QCOMPARE(textAt(pages.at(2), 10, 86), QStringLiteral("PAN001"));
    QCOMPARE(textAt(pages.at(1), 10, 86 + 9 * 5), QStringLiteral("FIA040"));

    // Amount due and VAT summaries on the last page of each copy only.
    QCOMPARE(pagesShowing(pages, QStringLiteral("1.006,17")), (QList<int>{2, 4}));
    // pagesShowing counts from 1, so 2 and 4 are the last pages of the first and second copy.
    QCOMPARE(pagesShowing(pages, QStringLiteral("414,03")), (QList<int>{2, 4}));

    QVERIFY(window.hasReport());
    QCOMPARE(window.windowTitle(), QStringLiteral("Fattura"));
    QCOMPARE(window.description(0), QStringLiteral("Operazione conclusa!"));
    QCOMPARE(window.description(1), QStringLiteral("Stampa eseguita sul modulo:"));
    QCOMPARE(window.description(2), sampleForm);
    // The window's push button must be enabled when the run ends so the user can close it.
    QVERIFY(window.findChild<QPushButton *>()->isEnabled());
}

void TestPrintRun::labelsAtTheirPositionLessTheMargins_data()
{
    QTest::addColumn<int>("marginTop");
    QTest::addColumn<int>("marginLeft");
    QTest::addColumn<qreal>("xMm");
    QTest::addColumn<qreal>("yMm");
    // The printed position is the label's 20, 30 less the left and top margins: a top margin of 8
    // gives y = 30 - 8 = 22.
    QTest::newRow("no margins") << 0 << 0 << qreal(20) << qreal(30);
    QTest::newRow("margins 5 and 5") << 5 << 5 << qreal(15) << qreal(25);
    QTest::newRow("top margin only") << 8 << 0 << qreal(20) << qreal(22);
    // A left margin of 25 gives x = 20 - 25 = -5: the result is not clamped to the page.
    QTest::newRow("left margin beyond the label") << 0 << 25 << qreal(-5) << qreal(30);
}

void TestPrintRun::labelsAtTheirPositionLessTheMargins()
{
    QFETCH(int, marginTop);
    QFETCH(int, marginLeft);
    QFETCH(qreal, xMm);
    QFETCH(qreal, yMm);
    QVERIFY(makeDatabase(m_database, QStringList{"[Documento]", "Numero = 128"} + codeLines(1)));
    QVERIFY(writeForm(m_form, {field("Documento - Numero", 20, 30)}, marginTop, marginLeft));

    RecordingPageSink printer;
    frm_Stampa window(printer);
    QVERIFY(window.InitForm(m_database, m_form, QString(), 1).isOk());
    // Exactly one page holding exactly one text, so nothing besides the number is printed.
    QCOMPARE(printer.pages(), (QList<PrintedPage>{{{xMm, yMm, CourierNew8, QStringLiteral("128")}}}));
}

void TestPrintRun::printsVisibleCaptionsInThePrintFont()
{
    QVERIFY(makeDatabase(m_database, QStringList{"[Documento]", "Numero = 128", "Tipo = Fattura"}
                                         + codeLines(1)));
    // Arial 14, bold, italic and underlined in the file: printed bold and underlined only.
    QStringList styled = field("Documento - Tipo", 10, 10);
    // Replaces lines of the block that field() builds, by their index in that block.
    styled[5] = LabelledLine::make(QStringLiteral("FontName"), QStringLiteral("Arial"));
    styled[6] = LabelledLine::make(QStringLiteral("FontBold"), QStringLiteral(" 1 "));
    styled[7] = LabelledLine::make(QStringLiteral("FontItalic"), QStringLiteral(" 1 "));
    styled[8] = LabelledLine::make(QStringLiteral("FontSize"), QStringLiteral(" 14 "));
    styled[10] = LabelledLine::make(QStringLiteral("FontUnderline"), QStringLiteral(" 1 "));
    QStringList hidden = field("Documento - Numero", 10, 20);
    // A field with Visible 0 prints nothing even though the document has a number.
    hidden[19] = LabelledLine::make(QStringLiteral("Visible"), QStringLiteral(" 0 "));
    const QStringList empty = field("Documento - Note", 10, 30); // no note: empty caption
    FormFixture::Element freeText;
    freeText.tag = QStringLiteral("txtLabel");
    freeText.key = QStringLiteral("Totale");
    freeText.left = QStringLiteral(" 40 ");
    QVERIFY(writeForm(m_form, {styled, hidden, empty, FormFixture::block(freeText)}));

    RecordingPageSink printer;
    frm_Stampa window(printer);
    QVERIFY(window.InitForm(m_database, m_form, QString(), 1).isOk());
    const PrintFont boldUnderlined{QStringLiteral("Courier New"), 8, true, false, true, false};
    // Only two texts: the hidden field and the empty note add none, and the styled field keeps
    // Courier New 8 whatever name and size the form gives.
    QCOMPARE(printer.pages(), (QList<PrintedPage>{{{10, 10, boldUnderlined, QStringLiteral("Fattura")},
                                                   {40, 20, CourierNew8, QStringLiteral("Totale")}}}));
}

void TestPrintRun::pagesOfEveryCopy_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("firstCodes"); // of each printed page, in order
    // At 30 rows per page, 61 lines need 3 pages whose first codes are C1, C31 and C61.
    QTest::newRow("one copy of one page") << 1 << 1 << QStringList{"C1"};
    QTest::newRow("two copies of three pages")
        << 2 << 61 << QStringList{"C1", "C31", "C61", "C1", "C31", "C61"};
    // 250 lines fill 8 pages of 30 and leave 10 lines, C241 to C250, on the ninth.
    QTest::newRow("nine pages, the last one short")
        << 1 << 250
        << QStringList{"C1", "C31", "C61", "C91", "C121", "C151", "C181", "C211", "C241"};
    // Zero or negative copies and zero lines all end with no page recorded, yet the run reports
    // success.
    QTest::newRow("no copies") << 0 << 40 << QStringList{};
    QTest::newRow("negative copies") << -1 << 40 << QStringList{};
    QTest::newRow("no lines, no pages") << 2 << 0 << QStringList{};
}

void TestPrintRun::pagesOfEveryCopy()
{
    QFETCH(int, copies);
    QFETCH(int, lines);
    QFETCH(QStringList, firstCodes);
    QVERIFY(makeDatabase(m_database, codeLines(lines)));
    QVERIFY(writeForm(m_form, {field("Dettagli - Codice", 10, 50)}));

    RecordingPageSink printer;
    frm_Stampa window(printer);
    QVERIFY(window.InitForm(m_database, m_form, QString(), qint16(copies)).isOk());

    // No new page after the last one: a blank page would show as one more.
    QStringList printed;
    for (const PrintedPage &page : printer.pages())
        printed << textAt(page, 10, 50);
    QCOMPARE(printed, firstCodes);
    // One finished document even in the rows that record no page.
    QCOMPARE(printer.endDocumentCount(), 1);
    QCOMPARE(window.description(0), QStringLiteral("Operazione conclusa!"));
}

void TestPrintRun::unreadableFormOrDataPrintsNothing_data()
{
    // Gives each row the columns number and reason that the test fetches.
    addUnreadableJobs();
}

void TestPrintRun::unreadableFormOrDataPrintsNothing()
{
    QFETCH(int, number);
    QFETCH(QString, reason);
    // The fixture writes the broken job for the current row into the database and the form.
    QVERIFY(makeUnreadableJob(m_database, m_form));

    RecordingPageSink printer;
    frm_Stampa window(printer);
    const EngineResult result = window.InitForm(m_database, m_form, QString(), 2);
    QCOMPARE(result.number, number);
    QVERIFY(!result.text.isEmpty());
    // Either nothing was recorded or the sink was aborted; in both cases no document may be
    // finished.
    QVERIFY(printer.pages().isEmpty() || printer.isAborted());
    QCOMPARE(printer.endDocumentCount(), 0);

    // The window says why, and can be closed.
    QVERIFY(window.hasReport());
    QCOMPARE(window.description(0), QStringLiteral("Stampa non eseguita!"));
    QCOMPARE(window.description(1), reason);
    QVERIFY(window.findChild<QPushButton *>()->isEnabled());
}

void TestPrintRun::failuresBeforePrintingAreTheCallers_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<qint16>("copies");
    QTest::addColumn<int>("number");
    QTest::newRow("no database") << "no database" << qint16(1) << 3024;
    QTest::newRow("a table missing") << "no Totali" << qint16(1) << 3078;
    // 31 lines make 2 pages, and 16384 copies times 2 pages give 32768, one past the largest
    // qint16.
    QTest::newRow("copies times pages beyond 32767") << "" << qint16(16384) << 6;
}

void TestPrintRun::failuresBeforePrintingAreTheCallers()
{
    QFETCH(QString, failure);
    QFETCH(qint16, copies);
    QFETCH(int, number);
    QVERIFY(makeDatabase(m_database, codeLines(31)));
    QVERIFY(writeForm(m_form, {field("Dettagli - Codice", 10, 50)}));
    if (failure == u"no database") {
        // Deleting the database makes InitForm fail before anything is printed.
        QVERIFY(QFile::remove(m_database));
    } else if (failure == u"no Totali") {
        Database database;
        QVERIFY(database.open(m_database));
        QVERIFY(database.execute(QStringLiteral(R"(DROP TABLE "Totali")")));
    }

    RecordingPageSink printer;
    frm_Stampa window(printer);
    QCOMPARE(window.InitForm(m_database, m_form, QString(), copies).number, number);
    QVERIFY(printer.pages().isEmpty());
    QCOMPARE(printer.endDocumentCount(), 0);
    // These failures go back to the caller as a result number; the window gets no report.
    QVERIFY(!window.hasReport());
}

// Creates the application object, a QApplication when Qt Widgets is linked, and runs each private
// slot.
QTEST_MAIN(TestPrintRun)
#include "tst_printrun.moc"
