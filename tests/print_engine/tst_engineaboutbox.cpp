/*
 * Checks frm_AboutBox. The test covers its fixed title, size and logo, a first line naming the
 * engine with the build's project version, the OK button as default, and each info line fitting
 * whole to the left of the button. It then checks that pointing at the last line turns it blue and
 * that moving onto the bare window restores the colour. Moving onto another widget in the box
 * keeps it blue, and the middle line keeps the window's colour throughout.
 */
#include "print_engine/frm_aboutbox.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Quilprn;

class TestEngineAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void showsNameAndVersion();
    void hoverColour_data();
    void hoverColour();
};

void TestEngineAboutBox::showsNameAndVersion()
{
    frm_AboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Informazioni su..."));
    QCOMPARE(box.lblInfo[0]->text(), QStringLiteral("Quillet Engine " QUIL_PROJECT_VERSION));
    QCOMPARE(box.size(), QSize(380, 89));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(box.imgLogo->pixmap().size(), QSize(32, 32));
    QVERIFY(box.cmdOK->isDefault());

    // Each line whole, left of the button.
    for (const QLabel *line : box.lblInfo) {
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
        QVERIFY(line->geometry().right() < box.cmdOK->x());
    }
}

// Where the pointer goes, in order ("background" is a bare spot of the window), and whether
// the last line ends blue.
void TestEngineAboutBox::hoverColour_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<bool>("blue");

    QTest::newRow("onto the last line") << QStringList{"lblInfo_2"} << true;
    QTest::newRow("then the background") << QStringList{"lblInfo_2", "background"} << false;
    QTest::newRow("straight onto the line above")
        << QStringList{"lblInfo_2", "lblInfo_1"} << true;
    QTest::newRow("straight onto the button") << QStringList{"lblInfo_2", "cmdOK"} << true;
    QTest::newRow("straight onto the logo") << QStringList{"lblInfo_2", "imgLogo"} << true;
    QTest::newRow("button, then background")
        << QStringList{"lblInfo_2", "cmdOK", "background"} << false;
    QTest::newRow("back onto it") << QStringList{"lblInfo_2", "background", "lblInfo_2"} << true;
    QTest::newRow("the other lines only") << QStringList{"lblInfo_0", "lblInfo_1"} << false;
}

void TestEngineAboutBox::hoverColour()
{
    QFETCH(QStringList, path);
    QFETCH(bool, blue);

    frm_AboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The colour at rest is taken before any move and must differ from blue, or the comparisons
    // below could not tell the two states apart.
    const QColor windowText = box.palette().color(QPalette::WindowText);
    QVERIFY(windowText != QColor(Qt::blue));

    // The centre of the bottom edge, 4 pixels up; childAt must find nothing there, so moving to it
    // reaches the window itself.
    const QPoint background(box.width() / 2, box.height() - 4);
    QVERIFY(!box.childAt(background));
    for (const QString &place : path) {
        if (place == QLatin1String("background")) {
            QTest::mouseMove(&box, background);
        } else {
            // Places are object names, so lblInfo_0 to lblInfo_2, cmdOK and imgLogo must be the
            // widgets' object names.
            auto *target = box.findChild<QWidget *>(place);
            QVERIFY(target);
            QTest::mouseMove(target, target->rect().center());
        }
    }
    QCOMPARE(box.lblInfo[2]->palette().color(QPalette::WindowText),
             blue ? QColor(Qt::blue) : windowText);
    // The pointer never colours the other lines.
    QCOMPARE(box.lblInfo[1]->palette().color(QPalette::WindowText), windowText);
}

// QTEST_MAIN creates the application object that shown widgets need.
QTEST_MAIN(TestEngineAboutBox)
#include "tst_engineaboutbox.moc"
