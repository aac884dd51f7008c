#include "platform/print/pagepainter.h"
#include "platform/print/printerpagesink.h"
#include "platform/print/printqueueoutput.h"
#include "platform/print/recordingpagesink.h"
#include "tests/platform/print/pdfwords.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace PdfWords;

namespace {

const PrintFont CourierNew8{QStringLiteral("Courier New"), 8, false, false, false, false};

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The ink of an image: the smallest rectangle holding every non-white pixel.
QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage paintedImage(const PrintedPage &page, qreal dotsPerInch)
{
    const qreal dotsPerMm = dotsPerInch / 25.4;
    QImage image(qCeil(100 * dotsPerMm), qCeil(60 * dotsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter::paintPage(painter, page, dotsPerInch);
    return image;
}

} // namespace

class TestPlatformPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void recordingSinkKeepsWhatWasAsked();
    void paintingFollowsTheResolution_data();
    void paintingFollowsTheResolution();

    void pdfPlacesTextInMillimetres_data();
    void pdfPlacesTextInMillimetres();
    void pdfRightAlignsPaddedAmounts();
    void pdfKeepsPagesApart();
    void pdfKeepsBlankPages();
    void pdfPrintsLinesOneUnderTheOther_data();
    void pdfPrintsLinesOneUnderTheOther();

    void blankDocumentWritesNothing_data();
    void blankDocumentWritesNothing();
    void replacedPdfKeepsItsPermissions();
    void staleWorkFilesOfTheTargetAreRemoved();
    void abortedJobLeavesOldFile();
    void unfinishedJobLeavesNoFile();
    void badPdfTargetFails();
    void failedSaveLeavesNoTemporaryFile();
    void printerNeedsThePrintSystemOnlyToPrint();

private:
    bool writePdf(const QString &path, const QList<PrintedPage> &pages);
    QTemporaryDir m_folder;
    QTemporaryDir m_tempFolder;
};

void TestPlatformPrint::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    // The printer's work files go to a folder of the test's own, and its jobs to a print
    // system that is not there.
    QVERIFY(m_tempFolder.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_tempFolder.path()));
    qputenv("CUPS_SERVER", QFile::encodeName(m_folder.filePath(QStringLiteral("nessuno.sock"))));
}

// Sends the pages through a PDF sink, as the print run does.
bool TestPlatformPrint::writePdf(const QString &path, const QList<PrintedPage> &pages)
{
    PrinterPageSink sink(path);
    sink.beginDocument();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            sink.newPage();
        for (const PrintedText &text : pages.at(i)) {
            sink.setFont(text.font);
            sink.printText(text.xMm, text.yMm, text.text);
        }
    }
    return sink.endDocument();
}

void TestPlatformPrint::recordingSinkKeepsWhatWasAsked()
{
    const PrintFont bold{QStringLiteral("Courier New"), 8, true, false, true, false};
    RecordingPageSink sink;
    sink.beginDocument();
    QVERIFY(sink.pages().isEmpty());

    sink.setFont(CourierNew8);
    QVERIFY(sink.printText(20, 30, QStringLiteral("Fattura")));
    sink.setFont(bold);
    QVERIFY(sink.printText(-5, 12.5, QStringLiteral("Via Roma 1\r\nMilano")));
    QVERIFY(sink.newPage());
    QVERIFY(sink.newPage());
    QVERIFY(sink.printText(0, 0, QStringLiteral("3")));
    QVERIFY(sink.endDocument());

    const QList<PrintedPage> expected{
        {{20, 30, CourierNew8, QStringLiteral("Fattura")},
         {-5, 12.5, bold, QStringLiteral("Via Roma 1\r\nMilano")}},
        {},
        {{0, 0, bold, QStringLiteral("3")}},
    };
    QCOMPARE(sink.pages(), expected);
    QCOMPARE(sink.endDocumentCount(), 1);
    QVERIFY(!sink.isAborted());

    // A new document starts empty; a new page before any text leaves a blank first page.
    sink.beginDocument();
    QVERIFY(sink.newPage());
    sink.abort();
    QCOMPARE(sink.pages(), (QList<PrintedPage>{{}, {}}));
    QCOMPARE(sink.endDocumentCount(), 0);
    QVERIFY(sink.isAborted());
}

// The preview paints pages on images of its own resolution, whose logical resolution need
// not match: positions and advances follow the resolution asked for.
void TestPlatformPrint::paintingFollowsTheResolution_data()
{
    QTest::addColumn<qreal>("dotsPerInch");
    QTest::addColumn<qreal>("xMm");
    QTest::addColumn<qreal>("yMm");
    QTest::newRow("screen") << qreal(96) << qreal(20) << qreal(30);
    QTest::newRow("twice the screen") << qreal(192) << qreal(10) << qreal(15);
}

void TestPlatformPrint::paintingFollowsTheResolution()
{
    QFETCH(qreal, dotsPerInch);
    QFETCH(qreal, xMm);
    QFETCH(qreal, yMm);
    const qreal dotsPerMm = dotsPerInch / 25.4;
    const PrintFont font{QStringLiteral("Courier New"), 20, false, false, false, false};
    const QRect first = inkBox(paintedImage({{xMm, yMm, font, QStringLiteral("M")}}, dotsPerInch));
    const QRect eleventh =
        inkBox(paintedImage({{xMm, yMm, font, QStringLiteral("          M")}}, dotsPerInch));

    // The ink of "M" starts a little right of x and below y (ascent above the capitals).
    QVERIFY2(first.left() >= xMm * dotsPerMm - 1 && first.left() < xMm * dotsPerMm + 1.5 * dotsPerMm,
             qPrintable(QString::number(first.left())));
    QVERIFY2(first.top() >= yMm * dotsPerMm - 1 && first.top() < yMm * dotsPerMm + 2 * dotsPerMm,
             qPrintable(QString::number(first.top())));
    // Ten advances of 0.6 em at 20 pt: 120 pt, 42.3 mm. Fonts come in whole device pixels
    // (20 pt at 96 dpi is 27 pixels, not 26.7), hence the 2 % allowed.
    const qreal tenAdvances = 120 / 72.0 * dotsPerInch;
    QVERIFY2(qAbs(eleventh.left() - first.left() - tenAdvances) <= 0.02 * tenAdvances,
             qPrintable(QString::number(eleventh.left() - first.left())));
    QCOMPARE(eleventh.top(), first.top());
}

void TestPlatformPrint::pdfPlacesTextInMillimetres_data()
{
    QTest::addColumn<qreal>("xMm");
    QTest::addColumn<qreal>("yMm");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("fontName");
    QTest::newRow("regular") << qreal(20) << qreal(30) << false << "LiberationMono";
    QTest::newRow("bold, near the bottom right")
        << qreal(150.5) << qreal(280) << true << "LiberationMono-Bold";
    QTest::newRow("paper corner") << qreal(0) << qreal(0) << false << "LiberationMono";
}

void TestPlatformPrint::pdfPlacesTextInMillimetres()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    QFETCH(qreal, xMm);
    QFETCH(qreal, yMm);
    QFETCH(bool, bold);
    QFETCH(QString, fontName);

    PrintFont font = CourierNew8;
    font.bold = bold;
    const QString pdf = m_folder.filePath(QStringLiteral("posizione.pdf"));
    QVERIFY(writePdf(pdf, {{{xMm, yMm, font, QStringLiteral("Imponibile")}}}));

    const PdfWord word = findWord(pdfWords(pdf), QStringLiteral("Imponibile"));
    QCOMPARE(word.page, 1);
    QVERIFY2(qAbs(word.xMin - xMm * PointsPerMm) < Tolerance, qPrintable(QString::number(word.xMin)));
    QVERIFY2(qAbs(word.yMin - yMm * PointsPerMm) < Tolerance, qPrintable(QString::number(word.yMin)));
    // Ten advances of 0.6 em at 8 pt: 48 pt.
    QVERIFY2(qAbs(word.xMax - word.xMin - 48) < Tolerance, qPrintable(QString::number(word.xMax)));

    const QString fonts = runTool(QStringLiteral("pdffonts"), {pdf});
    const QRegularExpression embedded("^(\\w+\\+)?" + fontName + "\\s",
                                      QRegularExpression::MultilineOption);
    QVERIFY2(fonts.contains(embedded), qPrintable(fonts));
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595 x 842 pts \\(A4\\)\\n")),
             qPrintable(info));
}

void TestPlatformPrint::pdfRightAlignsPaddedAmounts()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    const QString pdf = m_folder.filePath(QStringLiteral("importi.pdf"));
    QVERIFY(writePdf(pdf, {{{160, 100, CourierNew8, QStringLiteral("     1.234,50")},
                             {160, 105, CourierNew8, QStringLiteral("           12")}}}));

    const QList<PdfWord> words = pdfWords(pdf);
    const PdfWord amount = findWord(words, QStringLiteral("1.234,50"));
    const PdfWord count = findWord(words, QStringLiteral("12"));
    // Thirteen advances of 0.6 em at 8 pt end 62.4 pt right of 160 mm (453.5 pt).
    const qreal rightEdge = 160 * PointsPerMm + 62.4;
    QVERIFY2(qAbs(amount.xMax - rightEdge) < Tolerance, qPrintable(QString::number(amount.xMax)));
    QVERIFY2(qAbs(count.xMax - rightEdge) < Tolerance, qPrintable(QString::number(count.xMax)));
    QVERIFY(count.yMin > amount.yMin);
}

void TestPlatformPrint::pdfKeepsPagesApart()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    const QString pdf = m_folder.filePath(QStringLiteral("pagine.pdf"));
    QVERIFY(writePdf(pdf, {{{10, 10, CourierNew8, QStringLiteral("Uno")}},
                           {{10, 10, CourierNew8, QStringLiteral("Due")}},
                           {{10, 10, CourierNew8, QStringLiteral("Tre")}}}));

    QVERIFY(runTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages:\\s+3\\n")));
    const QList<PdfWord> words = pdfWords(pdf);
    QCOMPARE(words.size(), 3);
    QCOMPARE(findWord(words, QStringLiteral("Uno")).page, 1);
    QCOMPARE(findWord(words, QStringLiteral("Due")).page, 2);
    QCOMPARE(findWord(words, QStringLiteral("Tre")).page, 3);
}

// Pages go to the file as they are finished; a new page with nothing on it stays a page.
void TestPlatformPrint::pdfKeepsBlankPages()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    const QString pdf = m_folder.filePath(QStringLiteral("bianche.pdf"));
    QVERIFY(writePdf(pdf, {{}, {{10, 10, CourierNew8, QStringLiteral("Due")}}, {}}));

    QVERIFY(runTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages:\\s+3\\n")));
    QCOMPARE(findWord(pdfWords(pdf), QStringLiteral("Due")).page, 2);
}

void TestPlatformPrint::pdfPrintsLinesOneUnderTheOther_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QList<int>>("lineOfWord");
    QTest::newRow("crlf") << "Via Roma\r\nMilano" << QStringList{"Via", "Roma", "Milano"}
                          << QList<int>{0, 0, 1};
    // Only CR LF breaks a line: a lone LF or CR is printed within it.
    QTest::newRow("lone lf") << "Via\nMilano" << QStringList{"ViaMilano"} << QList<int>{0};
    QTest::newRow("lone cr") << "Via\rMilano" << QStringList{"ViaMilano"} << QList<int>{0};
    QTest::newRow("empty line between") << "Via\r\n\r\nMilano" << QStringList{"Via", "Milano"}
                                        << QList<int>{0, 2};
}

void TestPlatformPrint::pdfPrintsLinesOneUnderTheOther()
{
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QFETCH(QList<int>, lineOfWord);

    const QString pdf = m_folder.filePath(QStringLiteral("righe.pdf"));
    QVERIFY(writePdf(pdf, {{{20, 40, CourierNew8, text}}}));

    // Liberation Mono's line is 2320 of 2048 units (ascent 1705, descent 615): 9.06 pt at 8 pt.
    const qreal lineHeight = 8 * 2320.0 / 2048;
    const QList<PdfWord> printed = pdfWords(pdf);
    QCOMPARE(printed.size(), words.size());
    qreal lineStart = 20 * PointsPerMm;
    for (qsizetype i = 0; i < printed.size(); ++i) {
        QCOMPARE(printed.at(i).text, words.at(i));
        QVERIFY2(qAbs(printed.at(i).yMin - (40 * PointsPerMm + lineOfWord.at(i) * lineHeight))
                     < Tolerance,
                 qPrintable(QString::number(printed.at(i).yMin)));
        if (i == 0 || lineOfWord.at(i) != lineOfWord.at(i - 1))
            QVERIFY2(qAbs(printed.at(i).xMin - lineStart) < Tolerance,
                     qPrintable(QString::number(printed.at(i).xMin)));
    }
}

void TestPlatformPrint::blankDocumentWritesNothing_data()
{
    QTest::addColumn<int>("newPages");
    QTest::newRow("one page") << 0;
    QTest::newRow("three pages") << 2;
}

// Like the old printer object, which started no job until something was printed: a document
// without a text gives nothing at any length, and succeeds.
void TestPlatformPrint::blankDocumentWritesNothing()
{
    QFETCH(int, newPages);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("vuoto.pdf"));
    PrinterPageSink sink(pdf);
    sink.beginDocument();
    sink.setFont(CourierNew8);
    for (int i = 0; i < newPages; ++i)
        QVERIFY(sink.newPage());
    QVERIFY(sink.endDocument());
    QCOMPARE(filesIn(folder.path()), QStringList());
}

// The finished file takes the place of the old one with its permissions, which the work file
// beside it carries from its first byte.
void TestPlatformPrint::replacedPdfKeepsItsPermissions()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("privata.pdf"));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(old.setPermissions(ownerOnly));

    PrinterPageSink sink(pdf);
    sink.beginDocument();
    sink.setFont(CourierNew8);
    QVERIFY(sink.printText(10, 10, QStringLiteral("Uno")));
    QVERIFY(sink.newPage());
    const QStringList working = QDir(folder.path()).entryList({QStringLiteral("*.part")});
    QCOMPARE(working.size(), 1);
    QCOMPARE(QFile(folder.filePath(working.first())).permissions() & QFile::Permissions(0x7077),
             ownerOnly);
    QVERIFY(sink.printText(10, 10, QStringLiteral("Due")));
    QVERIFY(sink.endDocument());

    QCOMPARE(filesIn(folder.path()), QStringList{"privata.pdf"});
    QCOMPARE(QFile(pdf).permissions() & QFile::Permissions(0x7077), ownerOnly);
    QCOMPARE(pageCount(pdf), 2);
}

// A run that was killed leaves its work file; the next run of the same target removes it, while
// the work file of a run still going and the files of other targets stay.
void TestPlatformPrint::staleWorkFilesOfTheTargetAreRemoved()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("stampa.pdf"));
    const QStringList others{"altra.pdf.0a1b2c3d.part", "stampa.pdf.note.part",
                             "stampa.pdf.0a1b2c3d.part.bak"};
    for (const QString &name : others + QStringList{"stampa.pdf.0a1b2c3d.part"}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    PrinterPageSink running(pdf);
    running.beginDocument();
    QVERIFY(running.printText(10, 10, QStringLiteral("Uno")));
    QVERIFY(running.newPage());
    QStringList runningWork = QDir(folder.path()).entryList({QStringLiteral("stampa.pdf.*.part")});
    runningWork.removeAll(QStringLiteral("stampa.pdf.note.part"));
    runningWork.removeAll(QStringLiteral("stampa.pdf.0a1b2c3d.part"));
    QCOMPARE(runningWork.size(), 1);

    QVERIFY(writePdf(pdf, {{{10, 10, CourierNew8, QStringLiteral("Due")}}}));
    QStringList expected = others + runningWork + QStringList{"stampa.pdf"};
    QStringList left = filesIn(folder.path());
    expected.sort();
    left.sort();
    QCOMPARE(left, expected);
    running.abort();
}

void TestPlatformPrint::abortedJobLeavesOldFile()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("stampa.pdf"));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("vecchio");
    old.close();

    PrinterPageSink sink(pdf);
    sink.beginDocument();
    sink.setFont(CourierNew8);
    QVERIFY(sink.printText(10, 10, QStringLiteral("Uno")));
    QVERIFY(sink.newPage());
    sink.abort();
    QVERIFY(sink.endDocument());

    QCOMPARE(filesIn(folder.path()), QStringList{"stampa.pdf"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("vecchio"));
    old.close();

    // The next document replaces the old file whole.
    sink.beginDocument();
    QVERIFY(sink.printText(10, 10, QStringLiteral("Due")));
    QVERIFY(sink.endDocument());
    QCOMPARE(filesIn(folder.path()), QStringList{"stampa.pdf"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readAll().startsWith("%PDF-"));

    // With the permissions of any new file, not those of a private temporary one.
    QFile reference(folder.filePath(QStringLiteral("riferimento")));
    QVERIFY(reference.open(QIODevice::WriteOnly));
    QCOMPARE(old.permissions(), reference.permissions());
}

// A run that stops before ending its document (an unreadable form) prints nothing.
void TestPlatformPrint::unfinishedJobLeavesNoFile()
{
    QTemporaryDir folder;
    {
        PrinterPageSink sink(folder.filePath(QStringLiteral("stampa.pdf")));
        sink.beginDocument();
        QVERIFY(sink.printText(10, 10, QStringLiteral("Uno")));
        QVERIFY(sink.newPage());
    }
    QCOMPARE(filesIn(folder.path()), QStringList());
}

void TestPlatformPrint::badPdfTargetFails()
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("manca"));
    PrinterPageSink sink(missing + QStringLiteral("/stampa.pdf"));
    sink.beginDocument();
    QVERIFY(!sink.printText(10, 10, QStringLiteral("Uno")));
    QVERIFY(!sink.endDocument());
    QCOMPARE(sink.errorString(), QStringLiteral("La cartella \"%1\" non esiste.").arg(missing));
    QCOMPARE(filesIn(folder.path()), QStringList());

    // Creating the folder later does not revive the failed document, a new one works.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("manca")));
    QVERIFY(!sink.printText(10, 10, QStringLiteral("Uno")));
    sink.beginDocument();
    QVERIFY(sink.printText(10, 10, QStringLiteral("Uno")));
    QVERIFY(sink.endDocument());
    QCOMPARE(filesIn(missing), QStringList{"stampa.pdf"});

    PrinterPageSink unnamed{QString()};
    unnamed.beginDocument();
    QVERIFY(!unnamed.printText(10, 10, QStringLiteral("Uno")));
    QVERIFY(!unnamed.endDocument());
    QCOMPARE(unnamed.errorString(), QStringLiteral("Non è indicato il file in cui stampare."));
}

void TestPlatformPrint::failedSaveLeavesNoTemporaryFile()
{
    // A folder in the target's place is refused before any work file is made.
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("stampa.pdf/occupata")));
    PrinterPageSink sink(folder.filePath(QStringLiteral("stampa.pdf")));
    sink.beginDocument();
    QVERIFY(!sink.printText(10, 10, QStringLiteral("Uno")));
    QVERIFY(!sink.endDocument());
    QCOMPARE(sink.errorString(),
             QStringLiteral("Il file \"%1\" non è un file regolare ma una cartella: la stampa non lo sostituisce.")
                 .arg(folder.filePath(QStringLiteral("stampa.pdf"))));
    QCOMPARE(filesIn(folder.path()), QStringList{"stampa.pdf"});
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("stampa.pdf"))).isDir());
}

// With no scheduler to take the job, a document with text fails on its first text, and one
// without text still ends well: it sends nothing.
void TestPlatformPrint::printerNeedsThePrintSystemOnlyToPrint()
{
    PrinterPageSink sink(std::make_unique<PrintQueueOutput>(QStringLiteral("Fattura")));
    sink.beginDocument();
    sink.setFont(CourierNew8);
    QVERIFY(sink.newPage());
    QVERIFY(sink.endDocument());

    sink.beginDocument();
    QVERIFY(!sink.printText(10, 10, QStringLiteral("Uno")));
    QVERIFY(!sink.newPage());
    QVERIFY(!sink.endDocument());
    QCOMPARE(sink.errorString(),
             QStringLiteral("Il servizio di stampa non è in esecuzione o non è raggiungibile."));
    QCOMPARE(filesIn(m_tempFolder.path()), QStringList());
}

QTEST_MAIN(TestPlatformPrint)
#include "tst_platformprint.moc"
