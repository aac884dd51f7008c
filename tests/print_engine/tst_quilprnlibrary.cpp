#include "print_engine/qpengine.h"
#include "print_engine/quilprn.h"

#include <QtTest>

// The shared library as a host sees it: its exports and the control they make.
class TestQuilprnLibrary : public QObject
{
    Q_OBJECT

private slots:
    void factoryMakesCountedControls();
};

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

QTEST_MAIN(TestQuilprnLibrary)
#include "tst_quilprnlibrary.moc"
