/*
 * Tests ReadData on SQLite print-data databases. It loads the header, lines, per-rate summaries
 * and totals into DocumentArrays and writes the summaries back to Riepiloghi and the computed
 * totals to Totali. init gives each test a new database built by PrintDataSchema and prepared by
 * PrintDataReset. The private helpers insert lines and totals with SQL and stop the whole run with
 * qFatal on any SQL error, so a broken fixture is never mistaken for a failing ReadData. The tests
 * check 30-line paging, discounts rounded up to whole units, exact four-decimal currency sums over
 * the full range, and that every failure leaves both the tables and the arrays untouched.
 * RoundUpToMultiple, StoredText::fromValue and SeekRecord are also tested on their own.
 */
#include "platform/db/currency.h"
#include "platform/db/database.h"
#include "platform/db/printdataschema.h"
#include "platform/db/tablerecordset.h"
#include "print_engine/printdatareset.h"
#include "print_engine/readdata.h"
#include "print_engine/rounduptomultiple.h"
#include "print_engine/seekrecord.h"
#include "print_engine/storedtext.h"

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Quilprn;

// Gives QTest printable text for a Currency when a QCOMPARE fails. QTest frees the result with
// delete[], which is why it is copied with qstrdup.
char *toString(const Currency &amount)
{
    return qstrdup(qPrintable(amount.toString()));
}

namespace {

// Parses test data into a Currency. Text that does not parse ends the whole run, so a typo in a
// data row cannot pass as a result.
Currency money(const char *text)
{
    const std::optional<Currency> amount = Currency::fromText(QString::fromLatin1(text));
    if (!amount)
        qFatal("not an amount: %s", text);
    return *amount;
}

// QVariant::value gives a default-constructed Currency when the value cannot be converted. Tests
// compare against Currency() to check for that.
Currency amountOf(const QVariant &value)
{
    return value.value<Currency>();
}

QList<Currency> amountsOf(const QVariantList &values)
{
    QList<Currency> amounts;
    for (const QVariant &value : values)
        amounts.append(amountOf(value));
    return amounts;
}

} // namespace

// ReadData over print-data databases made from the reference schema and prepared as
// InitDataBase prepares them.
class TestReadData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void workedExample();
    void secondRunWritesTheSame();
    void discount_data();
    void discount();
    void roundUpToMultiple_data();
    void roundUpToMultiple();
    void paging_data();
    void paging();
    void summariesOneRowPerRateInRateOrder_data();
    void summariesOneRowPerRateInRateOrder();
    void amountsExactOverTheWholeRange_data();
    void amountsExactOverTheWholeRange();
    void noLinesKeepsStoredTotals();
    void nullsReadAsEmptyAndCountAsZero();
    void storedText_data();
    void storedText();
    void badDataIsReportedAndChangesNothing_data();
    void badDataIsReportedAndChangesNothing();
    void seekRecord();

private:
    void run(const QString &sql, const QVariantList &params = {});
    QList<QVariantList> rows(const QString &sql);
    // The rows with every value as an amount's plain text.
    QList<QStringList> amountRows(const QString &sql);
    // One line with the given rate and amounts; the other columns keep their defaults.
    void addLine(const QVariant &rate, const QVariant &taxable, const QVariant &tax,
                 const QVariant &total, const QVariant &code = QStringLiteral("A"));
    // Inserts count lines in one statement. Each line has a taxable amount of 1, so count lines
    // add up to count.
    void addNumberedLines(int count);
    void setTotals(const QVariant &discountRate, const QVariant &discount, const QVariant &deposits);
    void addWorkedExample();
    DocumentArrays readData();

    // Owns the temporary directory that holds the database file, keeping it alive until the next
    // init replaces it.
    std::unique_ptr<QTemporaryDir> m_dir;
    Database m_database;
};

void TestReadData::init()
{
    // The old database object is replaced before m_dir is reassigned, because reassigning deletes
    // the old temporary directory and the file in it.
    m_database = Database();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString path = m_dir->filePath(QStringLiteral("stampa.db"));
    DbError error;
    QVERIFY2(PrintDataSchema::createDatabase(path, &error), qPrintable(error.text));
    // Prepares the new file as InitDataBase prepares it. Tests then start from the state ReadData
    // sees in use.
    const EngineResult reset = PrintDataReset::run(path);
    QVERIFY2(reset.isOk(), qPrintable(reset.text));
    QVERIFY2(m_database.open(path, Database::ReadWrite, &error), qPrintable(error.text));
}

void TestReadData::run(const QString &sql, const QVariantList &params)
{
    DbError error;
    if (!m_database.execute(sql, params, &error))
        qFatal("%s: %s", qPrintable(sql), qPrintable(error.text));
}

QList<QVariantList> TestReadData::rows(const QString &sql)
{
    QList<QVariantList> result;
    DbError error;
    if (!m_database.query(sql, {}, &result, &error))
        qFatal("%s: %s", qPrintable(sql), qPrintable(error.text));
    return result;
}

QList<QStringList> TestReadData::amountRows(const QString &sql)
{
    QList<QStringList> result;
    for (const QVariantList &row : rows(sql)) {
        QStringList texts;
        for (const QVariant &value : row) {
            const std::optional<Currency> amount = Currency::fromVariant(value);
            texts.append(amount ? amount->toString() : QStringLiteral("?"));
        }
        result.append(texts);
    }
    return result;
}

void TestReadData::addLine(const QVariant &rate, const QVariant &taxable, const QVariant &tax,
                           const QVariant &total, const QVariant &code)
{
    // The column list puts the code first and the rate third, unlike the argument order, and the
    // values follow the column list.
    run(QStringLiteral("INSERT INTO Dettagli (Codice, Imponibile, \"Aliquota IVA\", Imposta, Totale) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {code, taxable, rate, tax, total});
}

// Lines coded "L1", "L2", ... at 22 %, each with a taxable amount of 1.
void TestReadData::addNumberedLines(int count)
{
    // The recursive query always yields its first row because the seed "SELECT 1" is not checked
    // against the limit. A count of 0 would therefore still insert L1.
    if (count == 0)
        return;
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                       "INSERT INTO Dettagli (Codice, Imponibile, \"Aliquota IVA\", Imposta, Totale) "
                       "SELECT 'L' || i, 1, 22, 0.22, 1.22 FROM n"),
        {count});
}

void TestReadData::setTotals(const QVariant &discountRate, const QVariant &discount, const QVariant &deposits)
{
    // No WHERE clause, so every row of Totali changes. The tests read Totali as a single row.
    run(QStringLiteral("UPDATE Totali SET \"Percentuale di sconto\" = ?, Sconto = ?, Acconti = ?"),
        {discountRate, discount, deposits});
}

// Lines at 22 % (100, 22, 122), 10 % (200, 20, 220) and 22 % (50, 11, 61) with a 5 % discount and
// deposits of 100. Summaries: rate 10 gives 200/20/220, rate 22 gives 150/33/183. Totals:
// 350/53/403. 5 % of 403 is 20.15, rounded up to 21. Due is 403 − 21 − 100 = 282.
void TestReadData::addWorkedExample()
{
    addLine(22, 100, 22, 122);
    addLine(10, 200, 20, 220);
    addLine(22, 50, 11, 61);
    setTotals(5, 0, 100);
}

DocumentArrays TestReadData::readData()
{
    DocumentArrays arrays;
    DbError error;
    if (!ReadData(m_database, &arrays, &error))
        qFatal("ReadData: %d %s", error.number, qPrintable(error.text));
    return arrays;
}

void TestReadData::workedExample()
{
    addWorkedExample();
    const DocumentArrays arrays = readData();

    QCOMPARE(arrays.PageCount, 1);
    QCOMPARE(arrays.SummaryCells.size(), 2);
    // summaryCell is 1-based and the rows are in rate order, so row 1 is rate 10. Column 1 holds
    // the rate and columns 2–4 its amounts, which is why mid(1) drops the rate.
    QCOMPARE(arrays.summaryCell(1, 1).toString(), QStringLiteral("10"));
    QCOMPARE(arrays.summaryCell(2, 1).toString(), QStringLiteral("22"));
    QCOMPARE(amountsOf(arrays.SummaryCells.at(0).mid(1)), (QList<Currency>{money("200"), money("20"), money("220")}));
    QCOMPARE(amountsOf(arrays.SummaryCells.at(1).mid(1)), (QList<Currency>{money("150"), money("33"), money("183")}));
    // TotalsData order: taxable, tax, document total, discount rate, discount, deposits, amount
    // due.
    QCOMPARE(amountsOf(arrays.TotalsData),
             (QList<Currency>{money("350"), money("53"), money("403"), money("5"), money("21"), money("100"),
                              money("282")}));

    // The database holds the same.
    QCOMPARE(amountRows(QStringLiteral("SELECT \"Aliquota IVA\", Imponibile, Imposta, Totale FROM Riepiloghi "
                                       "ORDER BY \"Aliquota IVA\"")),
             (QList<QStringList>{{"10", "200", "20", "220"}, {"22", "150", "33", "183"}}));
    QCOMPARE(amountRows(QStringLiteral("SELECT Imponibile, Imposta, \"Totale Documento\", Sconto, "
                                       "\"Importo dovuto\" FROM Totali")),
             (QList<QStringList>{{"350", "53", "403", "21", "282"}}));
}

// A second ReadData over the same lines must replace what the first one wrote, not add to it: both
// tables and the arrays stay the same.
void TestReadData::secondRunWritesTheSame()
{
    addWorkedExample();
    const DocumentArrays first = readData();
    const QList<QVariantList> summaries = rows(QStringLiteral("SELECT * FROM Riepiloghi ORDER BY 1"));
    const QList<QVariantList> totals = rows(QStringLiteral("SELECT * FROM Totali"));

    const DocumentArrays second = readData();
    QCOMPARE(rows(QStringLiteral("SELECT * FROM Riepiloghi ORDER BY 1")), summaries);
    QCOMPARE(rows(QStringLiteral("SELECT * FROM Totali")), totals);
    QCOMPARE(amountsOf(second.TotalsData), amountsOf(first.TotalsData));
    QCOMPARE(second.SummaryCells.size(), first.SummaryCells.size());
    // Row 2, column 4 is the 22 % total: 122 + 61 = 183.
    QCOMPARE(amountOf(second.summaryCell(2, 4)), money("183"));
}

// Discount is the document total times the rate over 100, rounded up to a whole unit, toward
// positive infinity. Due is the total minus the discount minus the deposits of 10. With 400.002 at
// 5 %, the product is 20.0001, which becomes 21, so due is 400.002 − 21 − 10 = 369.002. For −403
// the product is −20.15, which goes up to −20.
void TestReadData::discount_data()
{
    QTest::addColumn<QString>("documentTotal");
    QTest::addColumn<QVariant>("discountRate");
    QTest::addColumn<QString>("hostDiscount");
    QTest::addColumn<QString>("expectedDiscount");
    QTest::addColumn<QString>("expectedDue");

    // Deposits are 10 in every case.
    QTest::newRow("no fraction stays") << "400" << QVariant(5) << "0" << "20" << "370";
    QTest::newRow("fraction after four decimals goes up") << "400.002" << QVariant(5) << "0" << "21" << "369.002";
    QTest::newRow("worked example: 5 % of 403 is 20.15, up to 21") << "403" << QVariant(5) << "0" << "21" << "372";
    // The rate is taken as stored: only the product becomes currency.
    QTest::newRow("10.00004 % of 100000 is 10000.004, up to 10001")
        << "100000" << QVariant(10.00004) << "0" << "10001" << "89989";
    // Any non-zero rate replaces the host's discount of 15. Here 0.04 goes up to 1, so due is
    // 100000 − 1 − 10 = 99989.
    QTest::newRow("0.00004 % of 100000 is 0.04, up to 1") << "100000" << QVariant(0.00004) << "15" << "1" << "99989";
    QTest::newRow("rate as text with a comma") << "100000" << QVariant("10,00004") << "0" << "10001" << "89989";
    // 1e-9 is below the smallest four-decimal amount, so the discount becomes 0 even though the
    // host's 15 is still dropped.
    QTest::newRow("rate far below a ten-thousandth") << "100000" << QVariant(1e-12) << "15" << "0" << "99990";
    QTest::newRow("negative base rounds toward zero") << "-403" << QVariant(5) << "0" << "-20" << "-393";
    QTest::newRow("fractional rate") << "100" << QVariant(2.5) << "0" << "3" << "87";
    // Only a zero or null rate keeps the host's discount: 403 − 15 − 10 = 378.
    QTest::newRow("rate 0 keeps the host's amount") << "403" << QVariant(0) << "15" << "15" << "378";
    QTest::newRow("null rate keeps the host's amount") << "403" << QVariant() << "15" << "15" << "378";
}

void TestReadData::discount()
{
    QFETCH(QString, documentTotal);
    QFETCH(QVariant, discountRate);
    QFETCH(QString, hostDiscount);
    QFETCH(QString, expectedDiscount);
    QFETCH(QString, expectedDue);

    // One line whose taxable amount and total both equal documentTotal with no tax, so the
    // document total is exactly that amount.
    addLine(22, documentTotal, 0, documentTotal);
    setTotals(discountRate, hostDiscount, 10);
    const DocumentArrays arrays = readData();

    QCOMPARE(amountOf(arrays.TotalsData.at(4)), money(qPrintable(expectedDiscount)));
    QCOMPARE(amountOf(arrays.TotalsData.at(6)), money(qPrintable(expectedDue)));
    const QVariantList stored = rows(QStringLiteral("SELECT Sconto, \"Importo dovuto\" FROM Totali")).value(0);
    // The same discount and due must be written back to Totali, not only returned in the arrays.
    QCOMPARE(*Currency::fromVariant(stored.value(0)), money(qPrintable(expectedDiscount)));
    QCOMPARE(*Currency::fromVariant(stored.value(1)), money(qPrintable(expectedDue)));
}

void TestReadData::roundUpToMultiple_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole stays") << "20" << "1" << "20";
    QTest::newRow("20.15") << "20.15" << "1" << "21";
    QTest::newRow("smallest fraction") << "20.0001" << "1" << "21";
    QTest::newRow("negative") << "-20.15" << "1" << "-20";
    QTest::newRow("negative whole") << "-20" << "1" << "-20";
    QTest::newRow("just below zero") << "-0.5" << "1" << "0";
    QTest::newRow("unit 5") << "11" << "5" << "15";
    QTest::newRow("unit 0.05") << "1.01" << "0.05" << "1.05";
}

void TestReadData::roundUpToMultiple()
{
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    const std::optional<Currency> result = RoundUpToMultiple(money(qPrintable(value)), money(qPrintable(unit)));
    QVERIFY(result);
    QCOMPARE(*result, money(qPrintable(expected)));
    // A default-constructed Currency as the unit must give no result rather than a value.
    QVERIFY(!RoundUpToMultiple(money(qPrintable(value)), Currency()));
}

// Pages hold 30 lines, so pages = ceil(lines / 30) and lastRow = lines − 30 × (pages − 1). For
// 32767 lines: 1092 × 30 = 32760, which leaves 7 lines on page 1093.
void TestReadData::paging_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastRow");

    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("30") << 30 << 1 << 30;
    QTest::newRow("31") << 31 << 2 << 1;
    QTest::newRow("60") << 60 << 2 << 30;
    QTest::newRow("61") << 61 << 3 << 1;
    QTest::newRow("most lines") << 32767 << 1093 << 7;
}

void TestReadData::paging()
{
    QFETCH(int, lines);
    QFETCH(int, pages);
    QFETCH(int, lastRow);

    addNumberedLines(lines);
    const DocumentArrays arrays = readData();

    QCOMPARE(arrays.PageCount, pages);
    QCOMPARE(arrays.DetailCells.size(), pages);
    // Every page, the last one included, has RowsPerPage rows. Rows after the last line hold
    // invalid QVariants, as the check on lastRow + 1 shows.
    for (const auto &page : arrays.DetailCells)
        QCOMPARE(page.size(), DocumentArrays::RowsPerPage);
    if (lines == 0)
        return;
    QCOMPARE(arrays.detailCell(1, 1, 1).toString(), QStringLiteral("L1"));
    // detailCell takes page, row and column, all 1-based. Column 1 is the line's code.
    QCOMPARE(arrays.detailCell(pages, lastRow, 1).toString(), QStringLiteral("L%1").arg(lines));
    QVERIFY(!arrays.detailCell(pages, lastRow + 1, 1).isValid());
    if (lines > 30)
        QCOMPARE(arrays.detailCell(2, 1, 1).toString(), QStringLiteral("L31"));
    // Every line's amounts are summed.
    QCOMPARE(amountOf(arrays.TotalsData.at(0)), *Currency::fromInteger(lines));
}

// Summary rows must follow the numeric rate. With twelve rates, ordering them as text would put 10
// before 2. The integer 22 and the real 22.0 make one row, and 22.5 is shown with a comma.
void TestReadData::summariesOneRowPerRateInRateOrder_data()
{
    QTest::addColumn<QVariantList>("rates");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("22 10 22 4") << QVariantList{22, 10, 22, 4} << QStringList{"4", "10", "22"};
    QTest::newRow("fractional rate") << QVariantList{22.5, 4, 22.5} << QStringList{"4", "22,5"};
    QTest::newRow("22 as integer and as real") << QVariantList{22, 22.0} << QStringList{"22"};
    QVariantList twelve;
    QStringList twelveSorted;
    for (int rate = 12; rate >= 1; --rate)
        twelve.append(rate);
    for (int rate = 1; rate <= 12; ++rate)
        twelveSorted.append(QString::number(rate));
    QTest::newRow("more than ten rates") << twelve << twelveSorted;
}

void TestReadData::summariesOneRowPerRateInRateOrder()
{
    QFETCH(QVariantList, rates);
    QFETCH(QStringList, expected);

    for (const QVariant &rate : rates)
        addLine(rate, 10, 1, 11);
    const DocumentArrays arrays = readData();

    QStringList shown;
    for (const QVariantList &row : arrays.SummaryCells)
        shown.append(row.at(0).toString());
    QCOMPARE(shown, expected);
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM Riepiloghi")).value(0).value(0).toInt(), expected.size());
    // Every line reaches the totals, whatever the number of rates.
    QCOMPARE(amountOf(arrays.TotalsData.at(0)), *Currency::fromInteger(10 * rates.size()));
    QCOMPARE(amountOf(arrays.TotalsData.at(2)), *Currency::fromInteger(11 * rates.size()));
}

void TestReadData::amountsExactOverTheWholeRange_data()
{
    QTest::addColumn<QVariantList>("amounts"); // each line's three amounts, as the host wrote them
    QTest::addColumn<QString>("sum");
    // 99999999999999.9949 has 18 significant digits, more than a double holds, so only exact
    // currency arithmetic gives this sum.
    QTest::newRow("integer and real") << QVariantList{qlonglong(99999999999999), 0.9949}
                                      << "99999999999999.9949";
    // The highest and lowest currency amounts, given as text, so no double is involved on the way
    // in.
    QTest::newRow("highest, as text") << QVariantList{QStringLiteral("922337203685477.5807")}
                                      << "922337203685477.5807";
    QTest::newRow("lowest, as text") << QVariantList{QStringLiteral("-922337203685477.5807")}
                                     << "-922337203685477.5807";
    // 12345678901234.5678 + 0.0001 = 12345678901234.5679, read from texts with a comma.
    QTest::newRow("texts with a comma")
        << QVariantList{QStringLiteral("12345678901234,5678"), QStringLiteral("0,0001")}
        << "12345678901234.5679";
}

// The sums the engine writes back, and those it shows, keep every digit.
void TestReadData::amountsExactOverTheWholeRange()
{
    QFETCH(QVariantList, amounts);
    QFETCH(QString, sum);
    for (const QVariant &amount : std::as_const(amounts))
        addLine(22, amount, amount, amount);
    const DocumentArrays arrays = readData();

    const Currency exact = money(qPrintable(sum));
    QCOMPARE(amountsOf(arrays.SummaryCells.at(0).mid(1)), (QList<Currency>{exact, exact, exact}));
    const QList<Currency> totals = amountsOf(arrays.TotalsData);
    // With no discount rate or deposits set, the amount due at index 6 equals the sum too.
    QCOMPARE((QList<Currency>{totals.at(0), totals.at(1), totals.at(2), totals.at(6)}),
             (QList<Currency>{exact, exact, exact, exact}));
    QCOMPARE(amountRows(QStringLiteral("SELECT Imponibile, Imposta, Totale FROM Riepiloghi")),
             (QList<QStringList>{{sum, sum, sum}}));
    QCOMPARE(amountRows(QStringLiteral("SELECT Imponibile, Imposta, \"Totale Documento\", "
                                       "\"Importo dovuto\" FROM Totali")),
             (QList<QStringList>{{sum, sum, sum, sum}}));
}

void TestReadData::noLinesKeepsStoredTotals()
{
    // With no lines, ReadData keeps these stored amounts instead of summing. Due is 122 − 2 − 20 =
    // 100, and the discount rate reads as 0.
    run(QStringLiteral("UPDATE Totali SET Imponibile = 100, Imposta = 22, \"Totale Documento\" = 122, "
                       "Sconto = 2, Acconti = 20"));
    // Left over from an earlier document: goes, since there are no lines to summarise.
    run(QStringLiteral("INSERT INTO Riepiloghi VALUES (22, 1, 1, 1)"));
    const DocumentArrays arrays = readData();

    QCOMPARE(arrays.PageCount, 0);
    QVERIFY(arrays.DetailCells.isEmpty());
    QVERIFY(arrays.SummaryCells.isEmpty());
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM Riepiloghi")).value(0).value(0).toInt(), 0);
    QCOMPARE(amountsOf(arrays.TotalsData),
             (QList<Currency>{money("100"), money("22"), money("122"), money("0"), money("2"), money("20"),
                              money("100")}));
}

// Null text becomes an empty but valid string, and null amounts count as zero in sums. Line B has
// only a total of 10, so the 22 % summary is 100/22/132. Null deposits leave due at 132.
void TestReadData::nullsReadAsEmptyAndCountAsZero()
{
    run(QStringLiteral("UPDATE \"Dati personali\" SET Indirizzo = 'Via Roma 1'"));
    run(QStringLiteral("UPDATE Documento SET Tipo = 'Fattura', \"Data di emissione\" = '2024-03-05'"));
    addLine(22, 100, 22, 122, QVariant());
    addLine(22, QVariant(), QVariant(), 10, QStringLiteral("B"));
    run(QStringLiteral("UPDATE Dettagli SET \"Quantità\" = 2.5 WHERE Codice = 'B'"));
    run(QStringLiteral("UPDATE Totali SET Acconti = NULL"));
    const DocumentArrays arrays = readData();

    // IssuerData comes from "Dati personali", and index 1 is its Indirizzo column.
    QCOMPARE(arrays.IssuerData.size(), 11);
    QCOMPARE(arrays.IssuerData.at(0), QVariant(QString()));
    QCOMPARE(arrays.IssuerData.at(1).toString(), QStringLiteral("Via Roma 1"));
    QCOMPARE(arrays.AddresseeData.at(0).toString(), QString());
    QCOMPARE(arrays.DocumentData.at(0).toString(), QStringLiteral("Fattura"));
    // Stored dates come out as dd/MM/yyyy.
    QCOMPARE(arrays.DocumentData.at(2).toString(), QStringLiteral("05/03/2024"));
    QCOMPARE(arrays.DocumentData.at(4).toString(), QString());

    QCOMPARE(arrays.detailCell(1, 1, 1).toString(), QString());
    QVERIFY(arrays.detailCell(1, 1, 1).isValid());
    QCOMPARE(arrays.detailCell(1, 2, 4).toString(), QStringLiteral("2,5"));
    QCOMPARE(arrays.detailCell(1, 2, 6).toString(), QStringLiteral("22"));
    QCOMPARE(amountOf(arrays.detailCell(1, 2, 5)), Currency());
    QCOMPARE(amountsOf(arrays.SummaryCells.at(0).mid(1)), (QList<Currency>{money("100"), money("22"), money("132")}));
    QCOMPARE(amountOf(arrays.TotalsData.at(5)), Currency());
    QCOMPARE(amountOf(arrays.TotalsData.at(6)), money("132"));
}

// Text keeps its spaces, numbers use a comma and drop trailing zeros (4.0 becomes "4"), and a
// date-time at midnight shows the date alone.
void TestReadData::storedText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("null") << QVariant() << "";
    QTest::newRow("text") << QVariant(QStringLiteral(" a b ")) << " a b ";
    QTest::newRow("integer") << QVariant(qlonglong(-22)) << "-22";
    QTest::newRow("real") << QVariant(22.5) << "22,5";
    QTest::newRow("real below 1") << QVariant(0.25) << "0,25";
    QTest::newRow("whole real") << QVariant(4.0) << "4";
    QTest::newRow("currency") << QVariant::fromValue(money("-12.5")) << "-12,5";
    QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "05/03/2024";
    QTest::newRow("midnight") << QVariant(QDateTime(QDate(2024, 12, 31), QTime(0, 0))) << "31/12/2024";
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 12, 31), QTime(9, 5, 7)))
                                   << "31/12/2024 09:05:07";
}

void TestReadData::storedText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(StoredText::fromValue(value), expected);
}

// Each row damages otherwise valid data and gives the error number expected and a word the error
// text must contain.
void TestReadData::badDataIsReportedAndChangesNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("named"); // what the reason calls the value

    const int mismatch = int(DbErrorNumber::TypeMismatch);
    const int overflow = int(DbErrorNumber::Overflow);
    QTest::newRow("text amount in a line")
        << "UPDATE Dettagli SET Imposta = 'dodici' WHERE Codice = 'B'" << mismatch << "importo";
    QTest::newRow("text discount rate")
        << "UPDATE Totali SET \"Percentuale di sconto\" = 'cinque'" << mismatch << "percentuale";
    QTest::newRow("line amount beyond the currency range")
        << "UPDATE Dettagli SET Totale = 1e300 WHERE Codice = 'B'" << overflow << "importo";
    // One unit of the fourth decimal beyond the highest amount, 922337203685477.5807.
    QTest::newRow("line amount as a text beyond the range")
        << "UPDATE Dettagli SET Imposta = '922337203685477.5808' WHERE Codice = 'B'" << overflow
        << "importo";
    QTest::newRow("deposits beyond the range") << "UPDATE Totali SET Acconti = -1e20" << overflow
                                               << "importo";
    QTest::newRow("discount rate beyond the range")
        << "UPDATE Totali SET \"Percentuale di sconto\" = 1e300" << overflow << "percentuale";
    QTest::newRow("null rate") << "UPDATE Dettagli SET \"Aliquota IVA\" = NULL WHERE Codice = 'B'"
                               << int(DbErrorNumber::FieldRequired) << "Aliquota IVA";
    QTest::newRow("missing line column") << "ALTER TABLE Dettagli DROP COLUMN Imposta"
                                         << int(DbErrorNumber::ItemNotFound) << "Imposta";
    QTest::newRow("missing totals field") << "ALTER TABLE Totali DROP COLUMN Acconti"
                                          << int(DbErrorNumber::ItemNotFound) << "Acconti";
    QTest::newRow("missing header field") << "ALTER TABLE Documento DROP COLUMN Note"
                                          << int(DbErrorNumber::ItemNotFound) << "Note";
    QTest::newRow("missing table") << "DROP TABLE Intestatario" << int(DbErrorNumber::TableNotFound)
                                   << "Intestatario";
    // Each line's 900000000000000 fits, but the two together make 1.8e15, beyond the highest
    // amount, so only the sum overflows.
    QTest::newRow("sum beyond the currency range")
        << "UPDATE Dettagli SET Totale = 900000000000000" << overflow << "somma";
    // 32766 more lines join the two made in the test, giving 32768: one more than the 32767 that
    // paging shows still works.
    QTest::newRow("too many lines for the page count")
        << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32766) "
           "INSERT INTO Dettagli (Codice) SELECT 'L' || i FROM n"
        << overflow << "righe";
}

void TestReadData::badDataIsReportedAndChangesNothing()
{
    QFETCH(QString, damage);
    QFETCH(int, number);
    QFETCH(QString, named);

    addLine(22, 100, 22, 122);
    addLine(10, 200, 20, 220, QStringLiteral("B"));
    setTotals(5, 0, 0);
    // A stale summary row at rate 99 shows whether ReadData touched Riepiloghi before failing.
    run(QStringLiteral("INSERT INTO Riepiloghi VALUES (99, 1, 2, 3)"));
    run(damage);
    const QList<QVariantList> summaries = rows(QStringLiteral("SELECT * FROM Riepiloghi"));
    const QList<QVariantList> totals = rows(QStringLiteral("SELECT * FROM Totali"));

    DocumentArrays arrays;
    arrays.PageCount = -1; // untouched on failure
    DbError error;
    QVERIFY(!ReadData(m_database, &arrays, &error));
    QCOMPARE(error.number, number);
    QVERIFY2(error.text.contains(named), qPrintable(error.text));
    QCOMPARE(arrays.PageCount, -1);
    // The failure must leave no transaction open, and the two tables must match their state before
    // the call.
    QVERIFY(!m_database.isInTransaction());
    QCOMPARE(rows(QStringLiteral("SELECT * FROM Riepiloghi")), summaries);
    QCOMPARE(rows(QStringLiteral("SELECT * FROM Totali")), totals);
}

// Looks rows up by the PrimaryKey index of Riepiloghi. The key 4.0 finds the row stored with rate
// 4, so keys match by value.
void TestReadData::seekRecord()
{
    run(QStringLiteral("INSERT INTO Riepiloghi VALUES (22, 1, 2, 3), (4, 5, 6, 7)"));
    TableRecordset summaries;
    DbError error;
    QVERIFY(summaries.open(m_database, QStringLiteral("Riepiloghi"), &error));

    QVERIFY(SeekRecord(summaries, QStringLiteral("PrimaryKey"), {22}, &error));
    QCOMPARE(error.number, 0);
    QCOMPARE(summaries.value(QStringLiteral("Totale")).value<Currency>(), money("3"));
    QVERIFY(SeekRecord(summaries, QStringLiteral("PrimaryKey"), {4.0}, &error));
    QCOMPARE(summaries.value(QStringLiteral("Totale")).value<Currency>(), money("7"));

    // A miss returns false with error number 0, so a missing row is not reported as an error.
    QVERIFY(!SeekRecord(summaries, QStringLiteral("PrimaryKey"), {10}, &error));
    QCOMPARE(error.number, 0);

    // No key, or more than five: refused, not answered with the earlier seek's result.
    QVERIFY(SeekRecord(summaries, QStringLiteral("PrimaryKey"), {4}, &error));
    QVERIFY(!SeekRecord(summaries, QStringLiteral("PrimaryKey"), {}, &error));
    QCOMPARE(error.number, int(DbErrorNumber::InvalidArgument));
    QVERIFY(!SeekRecord(summaries, QStringLiteral("PrimaryKey"), {1, 2, 3, 4, 5, 6}, &error));
    QCOMPARE(error.number, int(DbErrorNumber::InvalidArgument));

    // An index name the table does not have is an error, unlike a missing row.
    QVERIFY(!SeekRecord(summaries, QStringLiteral("Nessuno"), {4}, &error));
    QCOMPARE(error.number, int(DbErrorNumber::IndexNotFound));
}

// Runs without a GUI application, since no widgets are used.
QTEST_GUILESS_MAIN(TestReadData)
#include "tst_readdata.moc"
