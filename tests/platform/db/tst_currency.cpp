/*
 * Tests Currency, an exact amount kept as a qint64 count of ten-thousandths. Each _data function
 * builds rows of input and an expected std::optional<Currency>, and the matching slot feeds those
 * rows to one conversion or operation. An empty optional is expected wherever the input is invalid
 * or the result would not fit in 64 bits. Half-way cases round to even, both when parsing and
 * after multiplying. The last test chains the operations on the discount example.
 */
#include "platform/db/currency.h"

#include <QtTest>

#include <limits>
#include <optional>

using OptionalCurrency = std::optional<Currency>;
// Registering the optional type lets QTest keep it in a data column and QFETCH it back.
Q_DECLARE_METATYPE(OptionalCurrency)

namespace {

// These are the extremes of qint64. As the text rows show, the largest amount is
// 922337203685477,5807 and the smallest is -922337203685477,5808.
constexpr qint64 maxRaw = std::numeric_limits<qint64>::max();
constexpr qint64 minRaw = std::numeric_limits<qint64>::min();

// Builds an expected value from its raw count. For example, raw(201500) is 20.15.
OptionalCurrency raw(qint64 tenThousandths)
{
    return Currency::fromRaw(tenThousandths);
}

Currency units(qint64 whole)
{
    // The result is used without a check. Every caller passes a whole number small enough to fit,
    // and units(403) is raw 4030000.
    return *Currency::fromInteger(whole);
}

} // namespace

namespace QTest {
// QCOMPARE prints both sides through this specialization when they differ, and an empty optional
// prints as the Italian phrase. qstrdup gives QTest a heap copy, which QTest deletes.
template<>
char *toString(const OptionalCurrency &value)
{
    return qstrdup(value ? qPrintable(value->toString()) : "(nessun valore)");
}
} // namespace QTest

class TestCurrency : public QObject
{
    Q_OBJECT

private slots:
    void fromDouble_data();
    void fromDouble();
    void fromText_data();
    void fromText();
    void fromVariant_data();
    void fromVariant();
    void arithmetic_data();
    void arithmetic();
    void roundedUpToMultiple_data();
    void roundedUpToMultiple();
    void toText_data();
    void toText();
    void discountOfTheWorkedExample();
};

void TestCurrency::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<OptionalCurrency>("expected");
    // 20.15 is not exact in binary, yet it still gives 201500. The double is rounded to the
    // nearest ten-thousandth, not truncated.
    QTest::newRow("two decimals") << 20.15 << raw(201500);
    QTest::newRow("negative") << -3.5 << raw(-35000);
    // 1/32 and 3/32 are exact binary halves of a ten-thousandth.
    QTest::newRow("half to even, down") << 0.03125 << raw(312);
    // 0.09375 is 937.5 ten-thousandths, and half to even picks 938. 0.03125 is 312.5 and goes down
    // to 312.
    QTest::newRow("half to even, up") << 0.09375 << raw(938);
    QTest::newRow("negative half to even") << -0.03125 << raw(-312);
    // 0.00016 is 1.6 ten-thousandths and rounds to 2, so digits past the fourth decimal are not
    // simply dropped.
    QTest::newRow("beyond four decimals") << 0.00016 << raw(2);
    QTest::newRow("large but inside") << 1e14 << raw(1000000000000000000);
    // 1e14 times 10000 is 1e18, which fits in qint64. 1e15 would need 1e19, above the maximum of
    // about 9.22e18, so it gives no value.
    QTest::newRow("overflow") << 1e15 << OptionalCurrency();
    QTest::newRow("negative overflow") << -1e15 << OptionalCurrency();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << OptionalCurrency();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << OptionalCurrency();
}

void TestCurrency::fromDouble()
{
    QFETCH(double, value);
    QFETCH(OptionalCurrency, expected);
    QCOMPARE(Currency::fromDouble(value), expected);
}

void TestCurrency::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalCurrency>("expected");
    QTest::newRow("comma") << "20,15" << raw(201500);
    QTest::newRow("point") << "20.15" << raw(201500);
    QTest::newRow("blanks and sign") << " -3,5 " << raw(-35000);
    QTest::newRow("plus sign") << "+7" << raw(70000);
    QTest::newRow("no integer part") << ",5" << raw(5000);
    QTest::newRow("no decimals after separator") << "5." << raw(50000);
    // Text follows the same rule on exact decimals. 0,00005 is half a tick and goes to the even 0,
    // while 0,00015 is 1.5 ticks and goes to 2.
    QTest::newRow("half to even, down") << "0,00005" << raw(0);
    QTest::newRow("half to even, up") << "0,00015" << raw(2);
    QTest::newRow("above half") << "0,000051" << raw(1);
    // Any non-zero digit after the 5 makes the remainder more than half, so it rounds up to 1.
    QTest::newRow("half with digits after") << "0,0000500001" << raw(1);
    QTest::newRow("negative half") << "-0,00015" << raw(-2);
    QTest::newRow("largest") << "922337203685477,5807" << raw(maxRaw);
    QTest::newRow("smallest") << "-922337203685477,5808" << raw(minRaw);
    QTest::newRow("one above largest") << "922337203685477,5808" << OptionalCurrency();
    // Here the largest raw count plus half a tick rounds to even, and even is upward because
    // ...5807 is odd. The result is 5808, which overflows.
    QTest::newRow("rounds above largest") << "922337203685477,58075" << OptionalCurrency();
    QTest::newRow("far too long") << "99999999999999999999999999" << OptionalCurrency();
    QTest::newRow("empty") << "" << OptionalCurrency();
    QTest::newRow("sign only") << "-" << OptionalCurrency();
    QTest::newRow("separator only") << "," << OptionalCurrency();
    QTest::newRow("word") << "abc" << OptionalCurrency();
    QTest::newRow("two separators") << "1,2,3" << OptionalCurrency();
    // Blanks are trimmed only at the ends. A blank inside the number, used as a thousands
    // separator, is refused.
    QTest::newRow("grouping blank") << "1 000" << OptionalCurrency();
    QTest::newRow("trailing letters") << "12abc" << OptionalCurrency();
}

void TestCurrency::fromText()
{
    QFETCH(QString, text);
    QFETCH(OptionalCurrency, expected);
    QCOMPARE(Currency::fromText(text), expected);
}

void TestCurrency::fromVariant_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<OptionalCurrency>("expected");
    QTest::newRow("integer column") << QVariant(qlonglong(21)) << raw(210000);
    QTest::newRow("real column") << QVariant(20.15) << raw(201500);
    QTest::newRow("text column") << QVariant(QStringLiteral("20,15")) << raw(201500);
    QTest::newRow("currency") << QVariant::fromValue(Currency::fromRaw(7)) << raw(7);
    // 2^62 whole units would need 2^62 times 10000 ten-thousandths, which is beyond qint64.
    QTest::newRow("integer overflow") << QVariant(qlonglong(1) << 62) << OptionalCurrency();
    QTest::newRow("null") << QVariant() << OptionalCurrency();
    QTest::newRow("text that is no number") << QVariant(QStringLiteral("venti")) << OptionalCurrency();
    // A date is no number of any kind, so the conversion gives no value instead of some count.
    QTest::newRow("date") << QVariant(QDate(2026, 12, 12)) << OptionalCurrency();
}

void TestCurrency::fromVariant()
{
    QFETCH(QVariant, value);
    QFETCH(OptionalCurrency, expected);
    QCOMPARE(Currency::fromVariant(value), expected);
}

void TestCurrency::arithmetic_data()
{
    QTest::addColumn<OptionalCurrency>("result");
    QTest::addColumn<OptionalCurrency>("expected");
    const Currency tick = Currency::fromRaw(1);
    const Currency largest = Currency::fromRaw(maxRaw);
    const Currency smallest = Currency::fromRaw(minRaw);
    QTest::newRow("add exact") << Currency::fromRaw(1000).added(Currency::fromRaw(2000)) << raw(3000);
    QTest::newRow("add overflow") << largest.added(tick) << OptionalCurrency();
    QTest::newRow("subtract exact") << units(403).subtracted(units(21)) << raw(3820000);
    QTest::newRow("subtract overflow") << smallest.subtracted(tick) << OptionalCurrency();
    // 3 times 2,5 gives 7,5, so the factor is read as a decimal amount and not as its raw count.
    QTest::newRow("multiply exact") << units(3).multiplied(*Currency::fromText("2,5")) << raw(75000);
    QTest::newRow("multiply half to even down") << tick.multiplied(*Currency::fromText("0,5")) << raw(0);
    // 3 ticks times 0,5 is 1.5 ticks, which rounds to the even 2. One tick times 0,5 is 0.5, which
    // rounds to the even 0.
    QTest::newRow("multiply half to even up") << Currency::fromRaw(3).multiplied(*Currency::fromText("0,5")) << raw(2);
    QTest::newRow("multiply negative half") << Currency::fromRaw(-3).multiplied(*Currency::fromText("0,5")) << raw(-2);
    // With a divisor there is a single rounding at the end. 1 times 1 divided by 3 is 3333.33
    // ticks, which becomes 3333.
    QTest::newRow("multiply and divide, one rounding") << units(1).multiplied(units(1), 3) << raw(3333);
    QTest::newRow("multiply overflow") << largest.multiplied(units(2)) << OptionalCurrency();
    QTest::newRow("divide by zero") << units(1).multiplied(units(1), 0) << OptionalCurrency();
    // The smallest raw count has no positive counterpart in qint64, so negating it overflows.
    QTest::newRow("smallest times minus one") << smallest.multiplied(units(-1)) << OptionalCurrency();
    const auto decimal = [](const QVariant &value) { return *DecimalNumber::fromVariant(value); };
    // 100000 times 10.00004 divided by 100 is 10000.04 units, which is raw 100000400. The factor's
    // fifth decimal is kept, where a Currency factor would have rounded it away.
    QTest::newRow("decimal factor keeps its fifth decimal")
        << units(100000).multiplied(decimal(10.00004), 100) << raw(100000400);
    QTest::newRow("decimal text factor") << units(100000).multiplied(decimal("-0,00004"), 100) << raw(-400);
    QTest::newRow("decimal factor rounds once, half to even")
        << Currency::fromRaw(1).multiplied(decimal("0.5")) << raw(0);
    // 1e-300 times the largest amount is far below half a tick. The result is zero, not a failure.
    QTest::newRow("decimal factor far below a tick") << largest.multiplied(decimal(1e-300)) << raw(0);
    QTest::newRow("decimal factor overflow") << tick.multiplied(decimal(1e300)) << OptionalCurrency();
}

void TestCurrency::arithmetic()
{
    QFETCH(OptionalCurrency, result);
    QFETCH(OptionalCurrency, expected);
    QCOMPARE(result, expected);
}

void TestCurrency::roundedUpToMultiple_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<OptionalCurrency>("expected");
    // An amount goes up to the next multiple of the unit, so 20,15 with unit 1 becomes 21.
    QTest::newRow("fraction goes up") << "20,15" << "1" << raw(210000);
    QTest::newRow("smallest fraction goes up") << "20,0001" << "1" << raw(210000);
    QTest::newRow("whole stays") << "20" << "1" << raw(200000);
    QTest::newRow("zero stays") << "0" << "1" << raw(0);
    // Up means toward plus infinity, so a negative amount moves toward zero: -20,15 becomes -20.
    QTest::newRow("negative goes toward zero") << "-20,15" << "1" << raw(-200000);
    QTest::newRow("half unit") << "20,15" << "0,5" << raw(205000);
    QTest::newRow("unit zero") << "20,15" << "0" << OptionalCurrency();
    // The largest amount has a fraction, and no multiple of 1 above it fits in qint64.
    QTest::newRow("no room above") << "922337203685477,5807" << "1" << OptionalCurrency();
}

void TestCurrency::roundedUpToMultiple()
{
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(OptionalCurrency, expected);
    // Both texts are used without a check. Every row's value and unit parse.
    QCOMPARE(Currency::fromText(value)->roundedUpToMultiple(*Currency::fromText(unit)), expected);
}

void TestCurrency::toText_data()
{
    QTest::addColumn<qint64>("rawValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("storage");
    QTest::newRow("whole") << qint64(210000) << "21" << QVariant(qlonglong(21));
    QTest::newRow("fraction") << qint64(-201500) << "-20.15" << QVariant(-20.15);
    QTest::newRow("one tick") << qint64(1) << "0.0001" << QVariant(0.0001);
    QTest::newRow("zero") << qint64(0) << "0" << QVariant(qlonglong(0));
    // The nearest double reads back as the smallest amount.
    QTest::newRow("smallest") << minRaw << "-922337203685477.5808" << QVariant(-922337203685477.5808);
    // Raw 999999999999999949 has 18 significant digits, more than a double holds. Its storage is
    // therefore text, written with a comma.
    QTest::newRow("more digits than a double") << qint64(999999999999999949) << "99999999999999.9949"
                                               << QVariant(QStringLiteral("99999999999999,9949"));
}

void TestCurrency::toText()
{
    QFETCH(qint64, rawValue);
    QFETCH(QString, text);
    QFETCH(QVariant, storage);
    const Currency amount = Currency::fromRaw(rawValue);
    // Each row checks three things. The text is written with a point. The storage value is an
    // integer if whole, a real if it has a fraction, or text when a double is too short. The text
    // parses back to the same amount.
    QCOMPARE(amount.toString(), text);
    QCOMPARE(amount.toStorage(), storage);
    QCOMPARE(Currency::fromText(text), OptionalCurrency(amount));
}

void TestCurrency::discountOfTheWorkedExample()
{
    // 5 % of 403 is 20.15, rounded up to 21; 403 - 21 - 100 is due.
    const Currency total = units(403);
    // 403 times 5 divided by 100 is 20.15, with no rounding needed.
    const OptionalCurrency discount = total.multiplied(units(5), 100);
    QCOMPARE(discount, raw(201500));
    const OptionalCurrency rounded = discount->roundedUpToMultiple(units(1));
    QCOMPARE(rounded, raw(210000));
    // 403 - 21 - 100 = 282, which is raw 2820000.
    QCOMPARE(total.subtracted(*rounded)->subtracted(units(100)), raw(2820000));
}

QTEST_APPLESS_MAIN(TestCurrency)
#include "tst_currency.moc"
