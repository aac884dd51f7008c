/*
 * Drives the preview window frm_Documento and checks what it shows. InitForm reads a database and
 * a form. The arrow images turn the pages, with pageCaption(0) and pageCaption(1) giving the shown
 * page and the page count. The page view holds both the texts drawn (shownPage) and the rendered
 * sheet, whose pixels are checked against millimetre positions. The cases also cover the message
 * box that a failed reading raises after the window is up, the scroll bar geometry, the pressed
 * look of the arrows, QPEngine's Start opening one modeless preview per call, and the host
 * program's own screenshot.
 */
#include "printjobfixture.h"

#include "platform/db/database.h"
#include "platform/print/recordingpagesink.h"
#include "tests/support/fakeuiservices.h"
#include "print_engine/arrowimage.h"
#include "print_engine/frm_documento.h"
#include "print_engine/frm_stampa.h"
#include "print_engine/pageview.h"
#include "print_engine/qpengine.h"

#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Quilprn;

using namespace PrintJobFixture;

namespace {

// The texts of a page, blanks around them aside, in the order they were drawn.
QStringList textsOf(const PrintedPage &page)
{
    QStringList texts;
    for (const PrintedText &text : page)
        texts.append(text.text.trimmed());
    return texts;
}

// Whether any pixel of the rectangle is darker than mid grey.
bool hasInk(const QImage &image, const QRect &area)
{
    // QRect bottom() and right() are inclusive, so the loops cover exactly the rectangle; the scan
    // stops at the first dark pixel.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

void click(ArrowImage *image)
{
    // With no position given, QTest clicks the widget's centre.
    QTest::mouseClick(image, Qt::LeftButton);
}

} // namespace

// The preview window: its page view, turning the pages, and what it shows when a reading fails.
class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void turnsPagesWithinTheDocument_data();
    void turnsPagesWithinTheDocument();
    void noPagesRefillsPageOne();
    void showsThePageAsItPrints();
    void sheetDrawsWholeCaptionsAndNothingElse();
    void unreadableFormOrDataShowsAnEmptySheet_data();
    void unreadableFormOrDataShowsAnEmptySheet();
    void formLostWhileTurningShowsAnEmptySheet();
    void layoutAndScrolling();
    void arrowsShowThemselvesPressed();
    void startOpensAModelessPreview();
    void hostPreviewsTheSampleInvoice();

private:
    // Every file lives in the temporary folder that init makes for the current case.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A preview of a document of `lines` codes through a form of codes and page numbers.
    std::unique_ptr<frm_Documento> codePreview(int lines);

    // Recreated in each init, so every case starts with an empty folder; replacing it removes the
    // previous one.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The message box calls that cases check are read from here; cleanup resets it after each
    // case.
    std::unique_ptr<FakeUiServices> m_ui;
    QString m_database;
    QString m_form;
};

void TestPreview::initTestCase()
{
    // Standard paths point to test locations, away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPreview::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_ui = std::make_unique<FakeUiServices>();
    m_database = path(QStringLiteral("stampa.db"));
    m_form = path(QStringLiteral("modulo.mxt"));
}

void TestPreview::cleanup()
{
    m_ui.reset();
}

std::unique_ptr<frm_Documento> TestPreview::codePreview(int lines)
{
    // Returns nullptr on any failure, so callers only need QVERIFY(window).
    if (!makeDatabase(m_database, codeLines(lines))
        || !writeForm(m_form, {field("Dettagli - Codice", 10, 50), field("Documento - Pagina", 150, 20)}))
        return nullptr;
    auto window = std::make_unique<frm_Documento>();
    if (!window->InitForm(m_database, m_form, QStringLiteral("Anteprima della fattura"), 1).isOk())
        return nullptr;
    return window;
}

void TestPreview::turnsPagesWithinTheDocument_data()
{
    // Each letter is one click, applied in order: N for next, P for previous.
    QTest::addColumn<QString>("clicks"); // N next, P previous
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("firstCode");
    QTest::addColumn<int>("codes");
    QTest::newRow("opened") << "" << "1" << "C1" << 30;
    QTest::newRow("next") << "N" << "2" << "C31" << 30;
    // Three clicks from page 1 stop at page 3, which holds the single line C61.
    QTest::newRow("next past the last page") << "NNN" << "3" << "C61" << 1;
    QTest::newRow("previous on page 1") << "P" << "1" << "C1" << 30;
    QTest::newRow("back from the last page") << "NNNP" << "2" << "C31" << 30;
}

// 61 lines fill three pages: 30, 30 and 1.
void TestPreview::turnsPagesWithinTheDocument()
{
    QFETCH(QString, clicks);
    QFETCH(QString, page);
    QFETCH(QString, firstCode);
    QFETCH(int, codes);
    const auto window = codePreview(61);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Anteprima della fattura"));

    for (const QChar c : clicks)
        click(c == u'N' ? window->img_Next() : window->img_Previous());

    QCOMPARE(window->pageCaption(0), page);
    QCOMPARE(window->pageCaption(1), QStringLiteral("3"));
    const PrintedPage &shown = window->pageView()->shownPage();
    // The page field's caption " 1/ 3" trims to "1/ 3"; the total is always 3 here.
    QStringList expected{QStringLiteral("%1/ 3").arg(page)};
    const int first = firstCode.mid(1).toInt();
    for (int i = 0; i < codes; ++i)
        expected.append(QStringLiteral("C%1").arg(first + i));
    QStringList texts = textsOf(shown);
    // Both lists are sorted, so only the set of texts is compared and not the drawing order.
    texts.sort();
    expected.sort();
    QCOMPARE(texts, expected);
    // Row r lies 5 mm under row r - 1.
    for (const PrintedText &text : shown) {
        if (text.text == firstCode)
            QCOMPARE(text.yMm, 50.0);
        if (text.text == QStringLiteral("C%1").arg(first + 1))
            QCOMPARE(text.yMm, 55.0);
    }
}

void TestPreview::noPagesRefillsPageOne()
{
    // With no lines the count reads "0". Next stays on page 1 and refills it, so only the page
    // field shows.
    const auto window = codePreview(0);
    QVERIFY(window);
    QCOMPARE(window->pageCaption(0), QStringLiteral("1"));
    QCOMPARE(window->pageCaption(1), QStringLiteral("0"));
    click(window->img_Next());
    QCOMPARE(window->pageCaption(0), QStringLiteral("1"));
    QCOMPARE(textsOf(window->pageView()->shownPage()), QStringList{QStringLiteral("1/ 0")});
    click(window->img_Previous());
    QCOMPARE(window->pageCaption(0), QStringLiteral("1"));
}

// The preview's page 3 and the printed page 3 of the sample invoice grown to 61 lines.
void TestPreview::showsThePageAsItPrints()
{
    DocumentFile invoice;
    QString error;
    QVERIFY2(DocumentFile::read(sampleInvoice, &invoice, &error), qPrintable(error));
    const QList<QStringList> sampleRows = invoice.detailRows;
    QVERIFY(!sampleRows.isEmpty());
    // Repeats the sample rows in turn until there are 61: row i copies sample row i modulo their
    // count.
    while (invoice.detailRows.size() < 61)
        invoice.detailRows.append(sampleRows.at(invoice.detailRows.size() % sampleRows.size()));
    const QString printed = path(QStringLiteral("stampa.db"));
    const QString previewed = path(QStringLiteral("anteprima.db"));
    // Printing and preview each read their own database holding the same invoice.
    QVERIFY(makeDatabase(printed, invoice));
    QVERIFY(makeDatabase(previewed, invoice));

    RecordingPageSink printer;
    frm_Stampa printWindow(printer);
    QVERIFY(printWindow.InitForm(printed, sampleForm, QString(), 1).isOk());
    QCOMPARE(printer.pages().size(), 3);

    frm_Documento preview;
    QVERIFY(preview.InitForm(previewed, sampleForm, QString(), 1).isOk());
    click(preview.img_Next());
    click(preview.img_Next());
    QCOMPARE(preview.pageCaption(0), QStringLiteral("3"));
    const PrintedPage &shown = preview.pageView()->shownPage();
    QVERIFY(textsOf(shown).contains(QStringLiteral("Fattura")));
    // The preview's page 3 must equal the third recorded printed page, text by text.
    QCOMPARE(shown, printer.pages().at(2));
}

// A caption far wider than its field box shows whole; the template shows nowhere.
void TestPreview::sheetDrawsWholeCaptionsAndNothingElse()
{
    FormFixture::Element text;
    text.tag = QStringLiteral("txtLabel");
    // A txtLabel shows its key as its caption: 60 letters, far wider than the field.
    text.key = QString(60, u'M');
    text.left = QStringLiteral(" 10 ");
    text.top = QStringLiteral(" 10 ");
    QVERIFY(makeDatabase(m_database, codeLines(1)));
    QVERIFY(writeForm(m_form, {FormFixture::block(text)}));
    frm_Documento window;
    QVERIFY(window.InitForm(m_database, m_form, QString(), 1).isOk());

    // Courier New 8 pt is 0.6 of 8 pt a letter, 6.4 pixels at 96 dots per inch: 60 letters
    // from 10 mm (37.8 pixels) end at 421.8 pixels. The line's top is at 37.8 pixels too.
    const QImage sheet = window.pageView()->pic_Foglio()->grab().toImage();
    // An A4 sheet at 96 dots per inch: 210 mm × 96 / 25.4 = 793.7, rounded to 794; 297 mm gives
    // 1123.
    QCOMPARE(sheet.size(), QSize(794, 1123));
    // Ink where the first letter starts, at about 37.8 pixels.
    QVERIFY(hasInk(sheet, QRect(38, 38, 10, 12)));
    // Ink just before the computed end at 421.8.
    QVERIFY(hasInk(sheet, QRect(405, 38, 12, 12)));
    // Text 3% too wide, as a font rounded to whole pixels draws it, would reach 432.
    QVERIFY(!hasInk(sheet, QRect(426, 0, 368, 1123)));
    // Nothing below the single text line, so neither the template nor any other field draws.
    QVERIFY(!hasInk(sheet, QRect(0, 60, 794, 1063)));
}

void TestPreview::unreadableFormOrDataShowsAnEmptySheet_data()
{
    // The shared fixture supplies each case's expected error number and message start.
    addUnreadableJobs();
}

void TestPreview::unreadableFormOrDataShowsAnEmptySheet()
{
    QFETCH(int, number);
    QFETCH(QString, reason);
    QVERIFY(makeUnreadableJob(m_database, m_form));

    frm_Documento window;
    const EngineResult result = window.InitForm(m_database, m_form, QStringLiteral("Anteprima"), 1);
    QCOMPARE(result.number, number);
    // Even after a failed reading, the window can still be shown.
    QVERIFY(window.canShow());
    QVERIFY(window.pageView()->shownPage().isEmpty());
    const QImage sheet = window.pageView()->pic_Foglio()->grab().toImage();
    QVERIFY(!hasInk(sheet, sheet.rect()));

    // The message comes once the window is up; the pages stay "1" of "1" and do not turn.
    QVERIFY(m_ui->messageBox.calls.isEmpty());
    QTRY_COMPARE(m_ui->messageBox.calls.size(), 1);
    QVERIFY(m_ui->messageBox.calls.first().text.startsWith(reason));
    QCOMPARE(m_ui->messageBox.calls.first().title, QStringLiteral("Anteprima"));
    click(window.img_Next());
    QCOMPARE(window.pageCaption(0), QStringLiteral("1"));
    QCOMPARE(window.pageCaption(1), QStringLiteral("1"));
    QVERIFY(window.pageView()->shownPage().isEmpty());
}

void TestPreview::formLostWhileTurningShowsAnEmptySheet()
{
    const auto window = codePreview(61);
    QVERIFY(window);
    // The form file vanishes after opening, so turning the page must read it again and fail.
    QVERIFY(QFile::remove(m_form));
    click(window->img_Next());
    // The page number still advances to 2, but its sheet stays empty.
    QCOMPARE(window->pageCaption(0), QStringLiteral("2"));
    QVERIFY(window->pageView()->shownPage().isEmpty());
    QTRY_COMPARE(m_ui->messageBox.calls.size(), 1);
    QVERIFY(m_ui->messageBox.calls.first().text.startsWith("Impossibile leggere il file modulo:"));
}

// Sizes from the window's client area of 460 x 422 pixels, as the preview opens.
void TestPreview::layoutAndScrolling()
{
    frm_Documento window;
    window.show();
    QCOMPARE(window.size(), QSize(460, 422));
    PageView *view = window.pageView();
    const auto inWindow = [&](QWidget *widget) {
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };
    // The container starts 24 pixels down. It is narrower by the 17-pixel scroll bar (460 − 17 =
    // 443) and shorter by the strip and the bar (422 − 24 − 17 = 381).
    QCOMPARE(inWindow(view->pic_Contenitore()), QRect(0, 24, 443, 381));
    QCOMPARE(inWindow(view->h_ScrollBar()), QRect(0, 405, 443, 17));
    QCOMPARE(inWindow(view->v_ScrollBar()), QRect(443, 24, 17, 381));
    QCOMPARE(view->pic_Foglio()->geometry(), QRect(10, 10, 794, 1123));
    // The shadow lies 7 pixels right and below the sheet.
    QCOMPARE(view->pic_Ombra()->geometry(), QRect(17, 17, 794, 1123));
    QScrollBar *h = view->h_ScrollBar();
    QScrollBar *v = view->v_ScrollBar();
    // Scroll units are fifteenths of a pixel: 794 × 15 = 11910 and 1123 × 15 = 16845. Each single
    // step is a tenth, truncated: 1191 and 1684.
    QCOMPARE(h->maximum(), 11910);
    QCOMPARE(h->singleStep(), 1191);
    QCOMPARE(h->pageStep(), 1191);
    QCOMPARE(v->maximum(), 16845);
    QCOMPARE(v->singleStep(), 1684);

    // At its maximum the horizontal bar puts the sheet one sheet width left of home.
    h->setValue(h->maximum());
    // At the maximum, 11910 / 15 = 794 pixels, so the sheet and its shadow move left by exactly
    // one sheet width.
    QCOMPARE(view->pic_Foglio()->pos(), QPoint(10 - 794, 10));
    QCOMPARE(view->pic_Ombra()->pos(), QPoint(17 - 794, 17));
    v->setValue(1500); // 100 pixels
    QCOMPARE(view->pic_Foglio()->pos(), QPoint(10 - 794, -90));

    window.resize(600, 500);
    // After the resize, the client area is 600 − 17 = 583 wide and 500 − 24 − 17 = 459 high.
    QCOMPARE(inWindow(view->pic_Contenitore()), QRect(0, 24, 583, 459));
    QCOMPARE(inWindow(view->v_ScrollBar()), QRect(583, 24, 17, 459));
    window.resize(50, 50);
    // The window will not shrink below 100 × 100.
    QCOMPARE(window.size(), QSize(100, 100));
}

void TestPreview::arrowsShowThemselvesPressed()
{
    ArrowImage arrow(ArrowImage::Direction::Right);
    // picture(direction, pressed) gives the two looks that the label swaps between.
    const QImage up = ArrowImage::picture(ArrowImage::Direction::Right, false).toImage();
    const QImage down = ArrowImage::picture(ArrowImage::Direction::Right, true).toImage();
    QVERIFY(up != down);
    QCOMPARE(arrow.size(), QSize(17, 17));
    // The right button does not press the arrow; only the left one does.
    QTest::mousePress(&arrow, Qt::RightButton);
    QCOMPARE(arrow.pixmap().toImage(), up);
    QTest::mouseRelease(&arrow, Qt::RightButton);
    QTest::mousePress(&arrow, Qt::LeftButton);
    QCOMPARE(arrow.pixmap().toImage(), down);
    QTest::mouseRelease(&arrow, Qt::LeftButton);
    QCOMPARE(arrow.pixmap().toImage(), up);
}

void TestPreview::startOpensAModelessPreview()
{
    // 31 lines make two pages, which the count caption checks.
    QVERIFY(makeDatabase(m_database, codeLines(31)));
    QVERIFY(writeForm(m_form, {field("Dettagli - Codice", 10, 50)}));
    QPEngine engine;
    engine.SetDatabasePath(m_database);
    engine.SetModuleFile(m_form);
    engine.SetDestination(qint16(QPEngine::DestinationKind::Preview));

    QVERIFY(engine.Start().isOk());
    QPointer<frm_Documento> first = onlyPreview();
    QVERIFY(first && first->isVisible() && !first->isModal());
    QCOMPARE(first->windowTitle(), QStringLiteral("Quillet 2 - Anteprima di stampa"));
    QCOMPARE(first->pageCaption(1), QStringLiteral("2"));

    // A second Start opens a fresh preview; the first stays until it is closed.
    QVERIFY(engine.Start().isOk());
    QList<frm_Documento *> previews = openPreviews();
    QCOMPARE(previews.size(), 2);
    // The new preview is whichever of the two is not the first.
    QPointer<frm_Documento> second = previews.front() == first ? previews.back() : previews.front();
    QVERIFY(second != first);
    QVERIFY(first && first->isVisible());
    first->close();
    // Closing destroys the window, so the QPointer turns null once events are processed.
    QTRY_VERIFY(!first);
    QCOMPARE(onlyPreview(), second.data());

    // A database that cannot be opened fails Start and shows no window.
    second->close();
    QTRY_VERIFY(!second);
    engine.SetDatabasePath(path(QStringLiteral("manca.db")));
    QVERIFY(!engine.Start().isOk());
    QVERIFY(openPreviews().isEmpty());
}

// The host program's preview through the control library, as scripts/screenshot-preview
// takes its picture.
void TestPreview::hostPreviewsTheSampleInvoice()
{
    const QString picture = path(QStringLiteral("anteprima.png"));
    QProcess host;
    // The host program writes its screenshot to `picture`, after creating the database and
    // previewing the sample invoice with destination 1.
    host.start(QStringLiteral(PREVIEW_SCREENSHOT),
               {picture, QStringLiteral("--create-db"), m_database, QStringLiteral("--form"), sampleForm,
                QStringLiteral("--data"), sampleInvoice, QStringLiteral("--destination"),
                QStringLiteral("1")});
    QVERIFY(host.waitForFinished(60000));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QVERIFY2(host.exitCode() == 0, host.readAllStandardError().constData());
    const QImage image(picture);
    // The picture is the whole preview window at its opening size.
    QCOMPARE(image.size(), QSize(460, 422));
    // The issuer's name at 15 mm, 12 mm on the sheet: 57, 45 pixels, the sheet lying at 10, 34.
    QVERIFY(hasInk(image, QRect(67, 79, 100, 12)));
    // The same span 19 pixels higher is blank, so the name is not drawn too high.
    QVERIFY(!hasInk(image, QRect(67, 60, 100, 12)));
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
