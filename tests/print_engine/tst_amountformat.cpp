/*
 * Checks FormatAmount. A value with something to show gives text right-aligned in 13 characters,
 * with "." between thousands, "," before the cents, and the cents left out when they are zero.
 * Missing, null, non-numeric and empty values give the empty text, and the test also covers the
 * lowest and highest raw currency values.
 */
#include "print_engine/amountformat.h"

#include <QTest>

using namespace Quilprn;

class TestAmountFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatsAmounts_data();
    void formatsAmounts();
    void valuesWithNothingToShowGiveTheEmptyText_data();
    void valuesWithNothingToShowGiveTheEmptyText();
    void extremeAmounts();
};

void TestAmountFormat::formatsAmounts_data()
{
    QTest::addColumn<QVariant>("amount");
    QTest::addColumn<QString>("expected");

    const auto blanks = [](int n) { return QString(n, u' '); };
    // "1.234,50" has 8 characters, and 5 blanks bring it to the width of 13.
    QTest::newRow("grouping and two decimals") << QVariant(1234.5) << blanks(5) + "1.234,50";
    QTest::newRow("whole units") << QVariant(12) << blanks(11) + "12";
    QTest::newRow("zero is all blanks") << QVariant(0) << blanks(13);
    QTest::newRow("no integer part") << QVariant(0.25) << blanks(10) + ",25";
    QTest::newRow("half a cent dropped") << QVariant(12.005) << blanks(11) + "12";
    QTest::newRow("over half a cent raises it") << QVariant(12.0051) << blanks(8) + "12,01";
    QTest::newRow("millions") << QVariant(1234567.891) << blanks(1) + "1.234.567,89";
    // 12.9951 rounds to 13.00, and its zero cents are dropped, leaving "13" after 11 blanks.
    QTest::newRow("cents carry into the units") << QVariant(12.9951) << blanks(11) + "13";
    QTest::newRow("negative") << QVariant(-12.3) << blanks(7) + "-12,30";
    QTest::newRow("negative rounding to nothing has no sign") << QVariant(-0.004) << blanks(13);
    // 14 characters, one more than the width, come back whole with no padding.
    QTest::newRow("longer than the width is whole") << QVariant(999999999.99) << "999.999.999,99";
    QTest::newRow("exactly the width") << QVariant(99999999.99) << "99.999.999,99";
    // A raw 10000000 prints as 1.000, so the raw value carries four decimal places: 10000000 /
    // 10000 = 1000.
    QTest::newRow("currency value") << QVariant::fromValue(Currency::fromRaw(10000000))
                                    << blanks(8) + "1.000";
    // Text is read with a decimal comma, so "20,15" gives 20,15 and not a whole number.
    QTest::newRow("text with a decimal comma") << QVariant(QStringLiteral("20,15"))
                                               << blanks(8) + "20,15";
}

void TestAmountFormat::formatsAmounts()
{
    QFETCH(QVariant, amount);
    QFETCH(QString, expected);
    QCOMPARE(FormatAmount(amount), expected);
}

void TestAmountFormat::valuesWithNothingToShowGiveTheEmptyText_data()
{
    QTest::addColumn<QVariant>("amount");
    QTest::newRow("missing") << QVariant();
    QTest::newRow("null") << QVariant(QMetaType::fromType<double>());
    QTest::newRow("not a number") << QVariant(QStringLiteral("dodici"));
    QTest::newRow("empty text") << QVariant(QString());
}

void TestAmountFormat::valuesWithNothingToShowGiveTheEmptyText()
{
    QFETCH(QVariant, amount);
    QCOMPARE(FormatAmount(amount), QString());
}

void TestAmountFormat::extremeAmounts()
{
    // The most negative amount has no positive counterpart in the type.
    const qint64 lowest = std::numeric_limits<qint64>::min();
    // The raw value -9223372036854775808 divided by 10000 is -922337203685477.5808, shown with two
    // decimals as ",58".
    QCOMPARE(FormatAmount(Currency::fromRaw(lowest)), QStringLiteral("-922.337.203.685.477,58"));
    // 9223372036854775807 / 10000 = 922337203685477.5807, which also gives ",58".
    QCOMPARE(FormatAmount(Currency::fromRaw(std::numeric_limits<qint64>::max())),
             QStringLiteral("922.337.203.685.477,58"));
}

// No application object is created; formatting amounts needs none.
QTEST_APPLESS_MAIN(TestAmountFormat)
#include "tst_amountformat.moc"
