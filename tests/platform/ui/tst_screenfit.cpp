/*
 * Checks ScreenFit::fitted against table rows, each giving a window frame, a screen's available
 * area and the rectangle the frame must become. A frame that fits is left alone, one past an edge
 * is moved back inside, and one bigger than the area is cut down to it.
 */
#include "platform/ui/screenfit.h"

#include <QtTest>

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void fitted_data();
    void fitted();
};

void TestScreenFit::fitted_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // 1024 x 768 with a 28-pixel panel at the top.
    const QRect screen(0, 28, 1024, 740);
    QTest::newRow("fits: unchanged") << QRect(100, 50, 640, 480) << screen << QRect(100, 50, 640, 480);
    QTest::newRow("1024 x 768 inside a frame") << QRect(0, 0, 1032, 800) << screen << QRect(0, 28, 1024, 740);
    // Moved back by its overflow with the size kept: x becomes 1024 - 640 = 384 and y becomes 28 +
    // 740 - 480 = 288.
    QTest::newRow("past the right and bottom edges") << QRect(600, 500, 640, 480) << screen
                                                     << QRect(384, 288, 640, 480);
    QTest::newRow("above and left of the screen") << QRect(-50, -10, 640, 480) << screen
                                                  << QRect(0, 28, 640, 480);
    QTest::newRow("larger than the screen") << QRect(-100, -100, 3000, 2000) << screen << screen;
    QTest::newRow("second screen to the right") << QRect(1900, 0, 1032, 800) << QRect(1920, 0, 1280, 1024)
                                                << QRect(1920, 0, 1032, 800);
}

void TestScreenFit::fitted()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(ScreenFit::fitted(frame, available), expected);
}

QTEST_GUILESS_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
