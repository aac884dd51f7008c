/*
 * Exercises QPEngine through its property accessors, a MemoryPropertyBag, QObject's property
 * system and the numeric-id invoke entry point, and checks its QPEngineWidget wrapper. Saving
 * writes only the properties that differ from their defaults, and reading treats a missing key as
 * the default. A bad bag entry or bad invoke argument is rejected as a whole, leaving every
 * property unchanged and emitting no propertyChanged. Defaults and compareWithDefaults hold the
 * expected values of a new engine, and most tests end by comparing against them, so a changed
 * default must be changed there too.
 */
#include "tests/support/modalanswerer.h"
#include "print_engine/frm_aboutbox.h"
#include "print_engine/propertybag.h"
#include "print_engine/qpengine.h"
#include "print_engine/qpenginewidget.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Quilprn;

class TestQPEngine : public QObject
{
    Q_OBJECT

private slots:
    void newControlHasDefaults();
    void unchangedControlWritesNoKeys();
    void propertyRoundTrip_data();
    void propertyRoundTrip();
    void savingDefaultDropsEarlierKey();
    void badBagEntryChangesNothing_data();
    void badBagEntryChangesNothing();
    void bagValuesAreConverted();
    void changeNotificationNamesProperty_data();
    void changeNotificationNamesProperty();
    void startByDestination_data();
    void startByDestination();
    void invokeReachesMember_data();
    void invokeReachesMember();
    void invokeWritesNumbersAsTheProgramLocale_data();
    void invokeWritesNumbersAsTheProgramLocale();
    void invokeMethods();
    void invokeFailures_data();
    void invokeFailures();
    void widgetStaysThirtyTwoPixels();
    void liveInstancesAreCounted();
};

namespace {

// The values a newly built QPEngine must report. Any test that expects "nothing changed" compares
// against this struct.
struct Defaults
{
    qint16 copies = 1;
    QString databasePath;
    qint16 destination = 0;
    QString moduleFile;
    QString windowTitle = QStringLiteral("Quillet 2 - Anteprima di stampa");
};

// Each QCOMPARE that fails returns from this helper only, but the calling test is already marked
// as failed.
void compareWithDefaults(const QPEngine &engine)
{
    const Defaults d;
    QCOMPARE(engine.Copies(), d.copies);
    QCOMPARE(engine.DatabasePath(), d.databasePath);
    QCOMPARE(engine.Destination(), d.destination);
    QCOMPARE(engine.ModuleFile(), d.moduleFile);
    QCOMPARE(engine.WindowTitle(), d.windowTitle);
}

// Gives all five properties values that differ from Defaults, so a later read that restores the
// defaults can be seen.
void setEveryProperty(QPEngine &engine)
{
    engine.SetCopies(3);
    engine.SetDatabasePath(QStringLiteral("/tmp/stampa.db"));
    engine.SetDestination(1);
    engine.SetModuleFile(QStringLiteral("/tmp/fattura.mxt"));
    engine.SetWindowTitle(QStringLiteral("Fattura"));
}

} // namespace

void TestQPEngine::newControlHasDefaults()
{
    QPEngine engine;
    compareWithDefaults(engine);
}

void TestQPEngine::unchangedControlWritesNoKeys()
{
    QPEngine saved;
    MemoryPropertyBag bag;
    QVERIFY(saved.UserControl_WriteProperties(bag).isOk());
    QVERIFY(bag.values().isEmpty());

    // Every property is set away from its default before reading an empty bag. The read must still
    // put each one back, because a missing key means the default, not "keep the current value".
    QPEngine loaded;
    setEveryProperty(loaded);
    QVERIFY(loaded.UserControl_ReadProperties(bag).isOk());
    compareWithDefaults(loaded);
}

void TestQPEngine::propertyRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    // A negative copy count is stored and restored unchanged, so the bag applies no range check
    // beyond qint16 itself.
    QTest::newRow("Copies") << "Copies" << QVariant::fromValue<qint16>(-2);
    QTest::newRow("DatabasePath") << "DatabasePath" << QVariant(QStringLiteral("/dati/stampa.db"));
    QTest::newRow("Destination") << "Destination" << QVariant::fromValue<qint16>(7);
    QTest::newRow("ModuleFile") << "ModuleFile" << QVariant(QStringLiteral("C:\\Moduli\\Fattura.mxt"));
    QTest::newRow("WindowTitle") << "WindowTitle" << QVariant(QStringLiteral("Città & più"));
    // An empty title still differs from the default title, so it must be written as a key and read
    // back as an empty string.
    QTest::newRow("empty WindowTitle") << "WindowTitle" << QVariant(QString());
}

void TestQPEngine::propertyRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    QPEngine saved;
    // setProperty only returns true for a declared, writable property of that name, so a misspelt
    // row fails here and not later.
    QVERIFY(saved.setProperty(name.toLatin1(), value));
    MemoryPropertyBag bag;
    QVERIFY(saved.UserControl_WriteProperties(bag).isOk());
    // Exactly one key, named after the property, shows that only the changed property was written.
    QCOMPARE(bag.values().keys(), QStringList{name});

    QPEngine loaded;
    QVERIFY(loaded.UserControl_ReadProperties(bag).isOk());
    QCOMPARE(loaded.property(name.toLatin1()), value);
}

void TestQPEngine::savingDefaultDropsEarlierKey()
{
    QPEngine engine;
    engine.SetCopies(4);
    MemoryPropertyBag bag;
    QVERIFY(engine.UserControl_WriteProperties(bag).isOk());
    QVERIFY(bag.values().contains(QStringLiteral("Copies")));

    // Copies returns to its default of 1. The second save into the same bag must therefore remove
    // the "Copies" key written before, not leave the stale 4 behind.
    engine.SetCopies(1);
    QVERIFY(engine.UserControl_WriteProperties(bag).isOk());
    QVERIFY(bag.values().isEmpty());
}

// Each row adds one bad entry to a map whose other two entries are valid, and gives the error
// number expected for that failure. Text and a list share one number, and both out-of-range cases
// share another: 32768 is one past qint16's largest value, and "-32769" as text is one below its
// smallest.
void TestQPEngine::badBagEntryChangesNothing_data()
{
    QTest::addColumn<QVariantMap>("entries");
    QTest::addColumn<int>("number");
    const QVariantMap good{{"DatabasePath", "/x.db"}, {"WindowTitle", "Nuovo"}};
    QVariantMap notANumber = good;
    notANumber.insert("Copies", "tre");
    QVariantMap tooLarge = good;
    tooLarge.insert("Destination", 32768);
    QVariantMap tooLargeText = good;
    tooLargeText.insert("Copies", "-32769");
    QVariantMap list = good;
    list.insert("ModuleFile", QStringList{"a", "b"});
    QTest::newRow("text for Copies") << notANumber << 13;
    QTest::newRow("Destination out of range") << tooLarge << 6;
    QTest::newRow("Copies text out of range") << tooLargeText << 6;
    QTest::newRow("list for ModuleFile") << list << 13;
}

void TestQPEngine::badBagEntryChangesNothing()
{
    QFETCH(QVariantMap, entries);
    QFETCH(int, number);

    QPEngine engine;
    QSignalSpy changes(&engine, &QPEngine::propertyChanged);
    // The valid DatabasePath and WindowTitle entries sit in the same bag. Because the engine must
    // still equal the defaults afterwards, the read applies either all entries or none.
    const EngineResult result = engine.UserControl_ReadProperties(MemoryPropertyBag(entries));
    QCOMPARE(result.number, number);
    QVERIFY(!result.text.isEmpty());
    compareWithDefaults(engine);
    QCOMPARE(changes.count(), 0);
}

void TestQPEngine::bagValuesAreConverted()
{
    // Integers read from text round halves to even; numbers become text for strings.
    const QVariantMap entries{{"Copies", " 2,5 "}, {"Destination", 1.5}, {"WindowTitle", 12}};
    QPEngine engine;
    // Trimmed, with the comma as decimal point, " 2,5 " is 2.5 and goes to 2. The real 1.5 also
    // goes to 2, because even wins both ties.
    QVERIFY(engine.UserControl_ReadProperties(MemoryPropertyBag(entries)).isOk());
    QCOMPARE(engine.Copies(), qint16(2));
    QCOMPARE(engine.Destination(), qint16(2));
    QCOMPARE(engine.WindowTitle(), QStringLiteral("12"));
}

void TestQPEngine::changeNotificationNamesProperty_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("Copies") << "Copies" << QVariant::fromValue<qint16>(0);
    QTest::newRow("DatabasePath") << "DatabasePath" << QVariant(QStringLiteral("a.db"));
    QTest::newRow("Destination") << "Destination" << QVariant::fromValue<qint16>(1);
    QTest::newRow("ModuleFile") << "ModuleFile" << QVariant(QStringLiteral("a.mxt"));
    QTest::newRow("WindowTitle") << "WindowTitle" << QVariant(QStringLiteral("T"));
    // The container is told even when the value is the one already held.
    QTest::newRow("same value") << "Copies" << QVariant::fromValue<qint16>(1);
}

// Each successful setProperty must emit exactly one propertyChanged, carrying the property's name
// as its first argument.
void TestQPEngine::changeNotificationNamesProperty()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    QPEngine engine;
    QSignalSpy changes(&engine, &QPEngine::propertyChanged);
    QVERIFY(engine.setProperty(name.toLatin1(), value));
    QCOMPARE(changes.count(), 1);
    // changes.first() is the argument list of the first emission, and its first entry is the name.
    QCOMPARE(changes.first().first().toString(), name);
}

// On a fresh engine DatabasePath is empty, so destinations 0 and 1 fail with the same number. Any
// other value, including 2 and -1, succeeds without doing anything.
void TestQPEngine::startByDestination_data()
{
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("number");
    QTest::newRow("print with no database fails") << 0 << 3044;
    QTest::newRow("preview with no database fails") << 1 << 3044;
    QTest::newRow("2 does nothing") << 2 << 0;
    QTest::newRow("negative does nothing") << -1 << 0;
}

void TestQPEngine::startByDestination()
{
    QFETCH(int, destination);
    QFETCH(int, number);

    QPEngine engine;
    engine.SetDestination(qint16(destination));
    QSignalSpy changes(&engine, &QPEngine::propertyChanged);
    const EngineResult result = engine.Start();
    QCOMPARE(result.number, number);
    // The text is empty exactly when the number is 0, so a success carries no message and every
    // failure carries one.
    QCOMPARE(result.text.isEmpty(), number == 0);
    // Set before the spy is created, so the spy only counts signals emitted by Start itself, which
    // must be none.
    QCOMPARE(changes.count(), 0);
}

// Each row pairs a dispatch id with the property it reaches. The argument may come as an int or as
// text and is stored in the property's own type: int 5 becomes qint16 5, and text "2" becomes
// qint16 2.
void TestQPEngine::invokeReachesMember_data()
{
    QTest::addColumn<int>("dispId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("Copies") << 0x68030004 << "Copies" << QVariant(5) << QVariant::fromValue<qint16>(5);
    QTest::newRow("DatabasePath") << 0x68030003 << "DatabasePath" << QVariant("d.db") << QVariant("d.db");
    QTest::newRow("Destination") << 0x68030002 << "Destination" << QVariant("2") << QVariant::fromValue<qint16>(2);
    QTest::newRow("ModuleFile") << 0x68030001 << "ModuleFile" << QVariant("m.mxt") << QVariant("m.mxt");
    QTest::newRow("WindowTitle") << 0x68030000 << "WindowTitle" << QVariant("Bolla") << QVariant("Bolla");
}

void TestQPEngine::invokeReachesMember()
{
    QFETCH(int, dispId);
    QFETCH(QString, name);
    QFETCH(QVariant, argument);
    QFETCH(QVariant, stored);

    QPEngine engine;
    QSignalSpy changes(&engine, &QPEngine::propertyChanged);
    // One argument makes invoke a property write, which must notify like a direct set.
    const QPEngine::InvokeResult set = engine.invoke(dispId, {argument});
    QVERIFY(set.status.isOk());
    QCOMPARE(engine.property(name.toLatin1()), stored);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toString(), name);

    // No argument makes it a read, whose value is returned in InvokeResult::value.
    const QPEngine::InvokeResult get = engine.invoke(dispId);
    QVERIFY(get.status.isOk());
    QCOMPARE(get.value, stored);
}

// Each row is a number passed as WindowTitle's argument and the text expected under an Italian
// default locale. The comma is the decimal separator and there is no grouping. Doubles are cut to
// 15 significant digits, so 0.1 + 0.2 shows as "0,3", and floats to 7, so 1.1f shows as "1,1".
// 1e20 is shown in exponent form.
void TestQPEngine::invokeWritesNumbersAsTheProgramLocale_data()
{
    QTest::addColumn<QVariant>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("fraction") << QVariant(1.5) << "1,5";
    QTest::newRow("no grouping") << QVariant(1234567.25) << "1234567,25";
    QTest::newRow("fifteen digits of a double") << QVariant(0.1 + 0.2) << "0,3";
    QTest::newRow("seven digits of a single") << QVariant(1.1f) << "1,1";
    QTest::newRow("large") << QVariant(1e20) << "1E+20";
    QTest::newRow("negative integer") << QVariant(-42) << "-42";
}

void TestQPEngine::invokeWritesNumbersAsTheProgramLocale()
{
    QFETCH(QVariant, number);
    QFETCH(QString, text);
    // The default locale is restored right after invoke and before any check. This way a failing
    // QVERIFY, which returns early, cannot leave Italian as the default for later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QPEngine engine;
    const QPEngine::InvokeResult set = engine.invoke(QPEngine::DispIdWindowTitle, {number});
    QLocale::setDefault(previous);
    QVERIFY(set.status.isOk());
    QCOMPARE(engine.WindowTitle(), text);
}

void TestQPEngine::invokeMethods()
{
    QPEngine engine;
    // ShowAboutBox shows the about box modal and returns once OK closes it.
    bool answered = false;
    // The handler must be in place before invoke, because invoke only returns once the box is
    // closed. It closes any other modal too, so an unexpected dialog cannot hang the test.
    ModalAnswerer::answerNextModal([&answered](QWidget *modal) {
        auto *box = qobject_cast<frm_AboutBox *>(modal);
        answered = box != nullptr;
        if (box)
            box->cmdOK->click();
        else
            modal->close();
    });
    QVERIFY(engine.invoke(-552).status.isOk());
    QVERIFY(answered);
    QVERIFY(!QApplication::activeModalWidget());

    // Start runs by the destination: 0 reaches the print job, 2 does nothing.
    QCOMPARE(engine.invoke(0x6003000F).status.number, 3044);
    engine.SetDestination(2);
    QVERIFY(engine.invoke(0x6003000F).status.isOk());

    // InitDataBase with no path fails the way the direct call does.
    const EngineResult direct = engine.InitDataBase();
    QVERIFY(!direct.isOk());
    const EngineResult invoked = engine.invoke(0x6003000E).status;
    QCOMPARE(invoked.number, direct.number);
    QCOMPARE(invoked.text, direct.text);
}

// The unknown id is one past WindowTitle's id. An argument for a method and two values for a
// property share one number. Text for Copies and 100000, which is beyond qint16's 32767, give the
// same numbers as the bag rejects with.
void TestQPEngine::invokeFailures_data()
{
    QTest::addColumn<int>("dispId");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<int>("number");
    QTest::newRow("unknown id") << 0x68030005 << QVariantList{} << 438;
    QTest::newRow("zero id") << 0 << QVariantList{} << 438;
    QTest::newRow("argument to a method") << 0x6003000F << QVariantList{1} << 450;
    QTest::newRow("two values for a property") << 0x68030004 << QVariantList{1, 2} << 450;
    QTest::newRow("text for Copies") << 0x68030004 << QVariantList{"molte"} << 13;
    QTest::newRow("Copies out of range") << 0x68030004 << QVariantList{100000} << 6;
}

void TestQPEngine::invokeFailures()
{
    QFETCH(int, dispId);
    QFETCH(QVariantList, args);
    QFETCH(int, number);

    QPEngine engine;
    QSignalSpy changes(&engine, &QPEngine::propertyChanged);
    const QPEngine::InvokeResult result = engine.invoke(dispId, args);
    QCOMPARE(result.status.number, number);
    QVERIFY(!result.status.text.isEmpty());
    QCOMPARE(changes.count(), 0);
    // A failed invoke must leave no partial change behind.
    compareWithDefaults(engine);
}

// Neither resize nor setGeometry may change the control's size, and grab shows that what it paints
// is 32 by 32 as well.
void TestQPEngine::widgetStaysThirtyTwoPixels()
{
    QWidget window;
    auto *control = new QPEngineWidget(&window);
    window.show();
    QVERIFY(control->engine());
    control->resize(200, 10);
    QCOMPARE(control->size(), QSize(32, 32));
    control->setGeometry(5, 5, 1, 1);
    QCOMPARE(control->size(), QSize(32, 32));
    QCOMPARE(control->grab().size(), QSize(32, 32));
}

void TestQPEngine::liveInstancesAreCounted()
{
    // Compared with the count taken here, so instances that earlier tests left alive do not
    // matter.
    const int before = QPEngine::liveInstanceCount();
    {
        QPEngine first;
        QPEngineWidget widget;
        // One QPEngine plus one QPEngineWidget raises the count by exactly two, and leaving the
        // block must bring it back.
        QCOMPARE(QPEngine::liveInstanceCount(), before + 2);
    }
    QCOMPARE(QPEngine::liveInstanceCount(), before);
}

// QTEST_MAIN builds a QApplication, which the widget test and the modal about box both need.
QTEST_MAIN(TestQPEngine)
#include "tst_qpengine.moc"
