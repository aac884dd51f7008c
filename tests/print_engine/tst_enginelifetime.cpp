#include "printjobfixture.h"

#include "tests/support/modalanswerer.h"
#include "print_engine/arrowimage.h"
#include "print_engine/frm_documento.h"
#include "print_engine/frm_stampa.h"
#include "print_engine/librarywindows.h"
#include "print_engine/pageview.h"
#include "print_engine/qpengine.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace Quilprn;

using namespace PrintJobFixture;

// Freed memory is scribbled over, so that a run still reading a deleted control fails at once
// even where the read happens inside Qt, which AddressSanitizer does not watch.
extern "C" const char *__asan_default_options()
{
    return "max_free_fill_size=65536";
}

namespace {

// The child run of this test that ends its QApplication with a preview open.
constexpr char ApplicationEndsRun[] = "--application-ends";

QStringList shownTexts(const frm_Documento &preview)
{
    QStringList texts;
    for (const PrintedText &text : preview.pageView()->shownPage())
        texts.append(text.text.trimmed());
    return texts;
}

void clickButton(QWidget *window, const QString &caption)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text() == caption) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button \"%1\"").arg(caption)));
}

} // namespace

// A host may drop its control at any moment, even while the control is busy: the host never
// crashes, and a preview lives on until its user closes it. Run under AddressSanitizer.
class TestEngineLifetime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void controlDeletedDuringStart_data();
    void controlDeletedDuringStart();
    void previewOutlivesItsControl();
    void previewMessageOutlivesItsOwners_data();
    void previewMessageOutlivesItsOwners();
    void windowsGoWithTheApplication();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A control set to show 61 codes, three pages, through a form of codes.
    QPEngine *engineForCodes(QPEngine::DestinationKind destination);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_database;
    QString m_form;
};

void TestEngineLifetime::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestEngineLifetime::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_database = path(QStringLiteral("stampa.db"));
    m_form = path(QStringLiteral("modulo.mxt"));
}

QPEngine *TestEngineLifetime::engineForCodes(QPEngine::DestinationKind destination)
{
    if (!makeDatabase(m_database, codeLines(61))
        || !writeForm(m_form, {field("Dettagli - Codice", 10, 50), field("Documento - Pagina", 150, 20)}))
        return nullptr;
    auto *engine = new QPEngine;
    engine->SetDatabasePath(m_database);
    engine->SetModuleFile(m_form);
    engine->SetDestination(qint16(destination));
    engine->SetCopies(2);
    return engine;
}

void TestEngineLifetime::controlDeletedDuringStart_data()
{
    QTest::addColumn<bool>("whilePrinting"); // else while the print window reports
    QTest::newRow("while it prints") << true;
    QTest::newRow("while its window reports") << false;
}

void TestEngineLifetime::controlDeletedDuringStart()
{
    QFETCH(bool, whilePrinting);
    QPointer<QPEngine> engine = engineForCodes(QPEngine::DestinationKind::Print);
    QVERIFY(engine);
    const QString pdf = path(QStringLiteral("fattura.pdf"));
    engine->setPdfOutput(pdf);

    // The run yields to the event loop after every page: the host's timer fires there.
    if (whilePrinting)
        QTimer::singleShot(0, engine.data(), [&] { delete engine.data(); });
    QString report;
    ModalAnswerer::answerNextModal([&](QWidget *window) {
        if (!whilePrinting)
            delete engine.data();
        report = qobject_cast<frm_Stampa *>(window)->description(0);
        clickButton(window, QStringLiteral("Chi&udi"));
    });

    const EngineResult result = engine->Start();
    QVERIFY2(result.isOk(), qPrintable(result.text));
    QVERIFY(!engine);
    QCOMPARE(report, QStringLiteral("Operazione conclusa!"));
    QVERIFY(QFileInfo(pdf).size() > 0);
}

void TestEngineLifetime::previewOutlivesItsControl()
{
    QPEngine *engine = engineForCodes(QPEngine::DestinationKind::Preview);
    QVERIFY(engine);
    QVERIFY(engine->Start().isOk());
    QPointer<frm_Documento> preview = onlyPreview();
    QVERIFY(preview);
    delete engine;

    QVERIFY(preview && preview->isVisible());
    QCOMPARE(LibraryWindows::openCount(), 1);
    QTest::mouseClick(preview->img_Next(), Qt::LeftButton);
    QTest::mouseClick(preview->img_Next(), Qt::LeftButton);
    QCOMPARE(preview->pageCaption(0), QStringLiteral("3"));
    QCOMPARE(preview->pageCaption(1), QStringLiteral("3"));
    QCOMPARE(shownTexts(*preview), (QStringList{QStringLiteral("C61"), QStringLiteral("3/ 3")}));
    QTest::mouseClick(preview->img_Previous(), Qt::LeftButton);
    QVERIFY(shownTexts(*preview).contains(QStringLiteral("C31")));

    preview->close();
    QTRY_VERIFY(!preview);
    QCOMPARE(LibraryWindows::openCount(), 0);
}

void TestEngineLifetime::previewMessageOutlivesItsOwners_data()
{
    QTest::addColumn<bool>("previewGoesToo");
    QTest::newRow("control deleted") << false;
    QTest::newRow("control and preview deleted") << true;
}

// The form removed, then "next page": the preview says it cannot read the form, and while
// its message is open the host drops the control (and the preview may go as well).
void TestEngineLifetime::previewMessageOutlivesItsOwners()
{
    QFETCH(bool, previewGoesToo);
    QPointer<QPEngine> engine = engineForCodes(QPEngine::DestinationKind::Preview);
    QVERIFY(engine);
    QVERIFY(engine->Start().isOk());
    QPointer<frm_Documento> preview = onlyPreview();
    QVERIFY(preview);
    QVERIFY(QTest::qWaitForWindowActive(preview));
    QVERIFY(QFile::remove(m_form));
    const QWidget *previewWindow = preview.data(); // compared, never used once gone

    QString message;
    QPointer<QWidget> box;
    QWidget *boxParent = nullptr;
    ModalAnswerer::answerNextModal([&](QWidget *modal) {
        box = modal;
        boxParent = modal->parentWidget();
        message = qobject_cast<QMessageBox *>(modal)->text();
        delete engine.data();
        if (previewGoesToo)
            delete preview.data();
        else
            qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
    });
    const int missedBefore = ModalAnswerer::missed();
    QTest::mouseClick(preview->img_Next(), Qt::LeftButton);

    QTRY_VERIFY(!engine);
    QTRY_VERIFY(!box);
    QCOMPARE(ModalAnswerer::missed(), missedBefore);
    QCOMPARE(boxParent, previewWindow); // the box sits on the preview, modal over it
    QVERIFY(message.startsWith(QStringLiteral("Impossibile leggere il file modulo:")));
    QCOMPARE(bool(preview), !previewGoesToo);
    if (preview) {
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->pageCaption(0), QStringLiteral("2"));
        delete preview.data();
    }
    QCOMPARE(LibraryWindows::openCount(), 0);
}

// The child run below opens a preview, drops its control and ends its QApplication.
void TestEngineLifetime::windowsGoWithTheApplication()
{
    QVERIFY(makeDatabase(m_database, codeLines(1)));
    QVERIFY(writeForm(m_form, {field("Dettagli - Codice", 10, 50)}));
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(ApplicationEndsRun), m_database, m_form});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("preview freed"), output.constData());
}

namespace {

// Ends a QApplication with a preview open whose control is gone; says whether the preview
// was freed with it.
int applicationEndsWithAPreviewOpen(int argc, char *argv[])
{
    if (argc != 4)
        return 2;
    QPointer<frm_Documento> preview;
    {
        QApplication app(argc, argv);
        auto engine = std::make_unique<QPEngine>();
        engine->SetDatabasePath(QString::fromLocal8Bit(argv[2]));
        engine->SetModuleFile(QString::fromLocal8Bit(argv[3]));
        engine->SetDestination(qint16(QPEngine::DestinationKind::Preview));
        if (!engine->Start().isOk())
            return 3;
        preview = onlyPreview();
        engine.reset();
        if (!preview || !preview->isVisible())
            return 4;
    }
    std::puts(preview ? "preview left behind" : "preview freed");
    return preview ? 5 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], ApplicationEndsRun) == 0)
        return applicationEndsWithAPreviewOpen(argc, argv);
    QApplication app(argc, argv);
    TestEngineLifetime test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_enginelifetime.moc"
