#include "print_engine/qpengine.h"
#include "print_engine/quilprn.h"

#include <QtTest>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

using namespace Quilprn;

// The shared library as a host sees it: its exports and the control they make.
class TestQuilprnLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void untranslatedHostGetsItalianQtTexts();
    void factoryMakesCountedControls();
};

// The factory leaves its translations in the application for good: each test starts again
// from a host that has loaded none.
void TestQuilprnLibrary::init()
{
    qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
}

void TestQuilprnLibrary::factoryMakesCountedControls()
{
    QCOMPARE(QuilprnLiveInstances(), 0);
    QObject owner;
    QPEngine *engine = QuilprnCreateEngine(&owner);
    QVERIFY(engine);
    QCOMPARE(engine->parent(), &owner);
    QCOMPARE(engine->Copies(), qint16(1));
    QPEngine *other = QuilprnCreateEngine(nullptr);
    QCOMPARE(QuilprnLiveInstances(), 2);

    engine->SetDestination(2);
    QVERIFY(engine->invoke(QPEngine::DispIdStart).status.isOk());

    delete other;
    delete engine;
    QCOMPARE(QuilprnLiveInstances(), 0);
}

// A host that loads no translation of Qt still shows the engine's message boxes in Italian.
void TestQuilprnLibrary::untranslatedHostGetsItalianQtTexts()
{
    const auto yesText = [] {
        QMessageBox box;
        return box.addButton(QMessageBox::Yes)->text();
    };
    QCOMPARE(yesText(), QStringLiteral("&Yes"));
    const std::unique_ptr<QPEngine> engine(QuilprnCreateEngine(nullptr));
    QCOMPARE(yesText(), QStringLiteral("&Sì"));
}

QTEST_MAIN(TestQuilprnLibrary)
#include "tst_quilprnlibrary.moc"
