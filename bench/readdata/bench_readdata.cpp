// ReadData on documents of 30, 3,000 and 30,000 lines, next to a plain SQLite program that
// does the same reads and writes in one transaction: the single records, every line, the
// summaries rebuilt and read back in rate order, the totals completed and read back.
//
//   bench_readdata [Qt Test options]   times both (QBENCHMARK)
//   bench_readdata memory <lines>        memory of one ReadData: what its arrays keep, and
//                                        the peak growth of the process beyond that
//   bench_readdata memory-plain <lines>  the same for the plain SQLite program

#include "platform/db/database.h"
#include "platform/db/printdataschema.h"
#include "print_engine/printdatareset.h"
#include "print_engine/readdata.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A print-data database holding one document of `lines` lines at three VAT rates.
QString createDocument(const QString &directory, int lines)
{
    // Any earlier file for this line count is removed first, so every document starts from a newly
    // created and reset database.
    const QString path = directory + QStringLiteral("/document-%1.db").arg(lines);
    QFile::remove(path);
    DbError error;
    if (!PrintDataSchema::createDatabase(path, &error) || !Quilprn::PrintDataReset::run(path).isOk())
        qFatal("cannot create %s: %s", qPrintable(path), qPrintable(error.text));
    // Quantity runs 1 to 7 and the rate cycles 22, 10, 4; e.g. i = 5 gives quantity 6 and rate 4,
    // so taxable 75, tax 3 and total 78.
    const QString quantity = QStringLiteral("(i % 7 + 1)");
    const QString rate = QStringLiteral("(CASE i % 3 WHEN 0 THEN 22 WHEN 1 THEN 10 ELSE 4 END)");
    Database database;
    // The UPDATE statements have no WHERE and change every row the reset left; Dettagli rows are
    // inserted by column position: code, description, unit price, quantity, taxable, rate, tax,
    // total.
    if (!database.open(path, Database::ReadWrite, &error)
        || !database.execute(QStringLiteral("UPDATE \"Dati personali\" SET Denominazione = 'Ditta Esempio', "
                                            "Indirizzo = 'Via Roma 1'"), &error)
        || !database.execute(QStringLiteral("UPDATE Documento SET Tipo = 'Fattura', Numero = '12', "
                                            "\"Data di emissione\" = '2024-03-05'"), &error)
        || !database.execute(QStringLiteral("UPDATE Totali SET \"Percentuale di sconto\" = 5, Acconti = 10"), &error)
        || !database.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                            "INSERT INTO Dettagli SELECT 'ART' || i, 'Articolo numero ' || i, 12.5, %1, "
                                            "12.5 * %1, %2, 12.5 * %1 * %2 / 100, 12.5 * %1 * (100 + %2) / 100 FROM n")
                                 .arg(quantity, rate),
            {lines}, &error))
        qFatal("cannot fill %s: %s", qPrintable(path), qPrintable(error.text));
    return path;
}

// Success needs the open and ReadData to succeed and the arrays to report a page count that is not
// negative.
bool runReadData(const QString &path)
{
    Database database;
    Quilprn::DocumentArrays arrays;
    DbError error;
    if (!database.open(path, Database::ReadWrite, &error) || !Quilprn::ReadData(database, &arrays, &error)) {
        qWarning("%s", qPrintable(error.text));
        return false;
    }
    return arrays.PageCount >= 0;
}

// The same work, straight through SQLite with prepared statements.
class PlainReader
{
public:
    // Amounts are held as qint64 fixed point scaled by 10000; quantity and rate are kept as the
    // text SQLite gives.
    struct Line
    {
        std::string code;
        std::string description;
        qint64 unitPrice = 0;
        std::string quantity;
        qint64 taxable = 0;
        std::string rate;
        qint64 tax = 0;
        qint64 total = 0;
    };
    struct Sums
    {
        qint64 taxable = 0;
        qint64 tax = 0;
        qint64 total = 0;
    };

    bool run(const QString &path);

private:
    sqlite3_stmt *prepare(const char *sql);
    bool exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    std::vector<std::string> firstRecord(const char *sql);
    // Turns a column into fixed point with four decimals: integer 12 gives 120000, and real 12.5
    // gives 125000 through llround, so binary noise in a double is rounded away.
    static qint64 amount(sqlite3_stmt *statement, int column)
    {
        return sqlite3_column_type(statement, column) == SQLITE_INTEGER
                   ? sqlite3_column_int64(statement, column) * 10000
                   : std::llround(sqlite3_column_double(statement, column) * 10000);
    }
    static std::string text(sqlite3_stmt *statement, int column)
    {
        // NULL gives an empty string; the length comes from sqlite3_column_bytes, so embedded NUL
        // bytes are kept.
        const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        return chars ? std::string(chars, size_t(sqlite3_column_bytes(statement, column))) : std::string();
    }

    sqlite3 *m_db = nullptr;
    std::vector<std::vector<std::string>> m_single;
    std::vector<Line> m_lines;
    std::vector<std::pair<std::string, Sums>> m_summaries;
    std::vector<qint64> m_totals;
};

sqlite3_stmt *PlainReader::prepare(const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
    return statement;
}

// Returns every column of the first row as text, or an empty vector when the query has no row.
std::vector<std::string> PlainReader::firstRecord(const char *sql)
{
    std::vector<std::string> values;
    sqlite3_stmt *statement = prepare(sql);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            values.push_back(text(statement, column));
    }
    sqlite3_finalize(statement);
    return values;
}

// Everything runs between one BEGIN and one COMMIT; ok collects failures of BEGIN, the delete,
// each insert, the update and the commit, while the reads do not affect it.
bool PlainReader::run(const QString &path)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    bool ok = exec("BEGIN");
    m_single.push_back(firstRecord("SELECT * FROM \"Dati personali\" LIMIT 1"));
    m_single.push_back(firstRecord("SELECT * FROM Intestatario LIMIT 1"));
    m_single.push_back(firstRecord("SELECT * FROM Documento LIMIT 1"));

    // Keyed by the rate as a double, so std::map keeps the rates in ascending order, e.g. 4, 10,
    // 22, and the summaries are inserted in that order.
    std::map<double, Sums> byRate;
    sqlite3_stmt *lines = prepare("SELECT Codice, Descrizione, \"Prezzo unitario\", \"Quantità\", Imponibile, "
                                  "\"Aliquota IVA\", Imposta, Totale FROM Dettagli");
    while (sqlite3_step(lines) == SQLITE_ROW) {
        Line line{text(lines, 0), text(lines, 1), amount(lines, 2), text(lines, 3), amount(lines, 4),
                  text(lines, 5), amount(lines, 6), amount(lines, 7)};
        Sums &sums = byRate[sqlite3_column_double(lines, 5)];
        sums.taxable += line.taxable;
        sums.tax += line.tax;
        sums.total += line.total;
        m_lines.push_back(std::move(line));
    }
    sqlite3_finalize(lines);

    // Summaries are cleared and then rebuilt as one row per rate; the insert is reset after each
    // step so the same statement takes the next bindings.
    ok = ok && exec("DELETE FROM Riepiloghi");
    sqlite3_stmt *insert = prepare("INSERT INTO Riepiloghi VALUES (?, ?, ?, ?)");
    for (const auto &[rate, sums] : byRate) {
        sqlite3_bind_double(insert, 1, rate);
        // Converted back from fixed point, e.g. 750000 becomes 75.0.
        sqlite3_bind_double(insert, 2, double(sums.taxable) / 10000);
        sqlite3_bind_double(insert, 3, double(sums.tax) / 10000);
        sqlite3_bind_double(insert, 4, double(sums.total) / 10000);
        ok = ok && sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);

    Sums all;
    // Read back in rate order and added up into all; the rate column is kept as text.
    sqlite3_stmt *summaries = prepare("SELECT * FROM Riepiloghi ORDER BY \"Aliquota IVA\"");
    while (sqlite3_step(summaries) == SQLITE_ROW) {
        const Sums sums{amount(summaries, 1), amount(summaries, 2), amount(summaries, 3)};
        all.taxable += sums.taxable;
        all.tax += sums.tax;
        all.total += sums.total;
        m_summaries.emplace_back(text(summaries, 0), sums);
    }
    sqlite3_finalize(summaries);

    sqlite3_stmt *totals = prepare("SELECT \"Percentuale di sconto\", Acconti FROM Totali LIMIT 1");
    qint64 rate = 0;
    qint64 deposits = 0;
    if (sqlite3_step(totals) == SQLITE_ROW) {
        rate = amount(totals, 0);
        deposits = amount(totals, 1);
    }
    sqlite3_finalize(totals);
    // Both values are scaled by 10000, so total * rate / 1e6 / 10000 is the discount in whole
    // currency, rounded up: e.g. total 1000.50 at 5% gives 50.025, then 51, stored as 510000.
    const qint64 discount = qint64(std::ceil(double(all.total) * double(rate) / 1e6 / 10000)) * 10000;
    // Only the first row of Totali, by rowid, is updated.
    sqlite3_stmt *update = prepare("UPDATE Totali SET Imponibile = ?, Imposta = ?, \"Totale Documento\" = ?, "
                                   "Sconto = ?, \"Importo dovuto\" = ? WHERE rowid = (SELECT min(rowid) FROM Totali)");
    sqlite3_bind_double(update, 1, double(all.taxable) / 10000);
    sqlite3_bind_double(update, 2, double(all.tax) / 10000);
    sqlite3_bind_double(update, 3, double(all.total) / 10000);
    sqlite3_bind_double(update, 4, double(discount) / 10000);
    // Amount due is total minus discount minus deposits, e.g. 1000.50 - 51 - 10 = 939.50.
    sqlite3_bind_double(update, 5, double(all.total - discount - deposits) / 10000);
    ok = ok && sqlite3_step(update) == SQLITE_DONE;
    sqlite3_finalize(update);

    totals = prepare("SELECT * FROM Totali LIMIT 1");
    if (sqlite3_step(totals) == SQLITE_ROW) {
        for (int column = 0; column < 7; ++column)
            m_totals.push_back(amount(totals, column));
    }
    sqlite3_finalize(totals);
    ok = ok && exec("COMMIT");
    sqlite3_close(m_db);
    // Succeeds only if every write step worked and a totals row was read back.
    return ok && !m_totals.empty();
}

// Heap in use: ordinary allocated blocks plus blocks mapped with mmap.
size_t allocatedBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// On Linux ru_maxrss is the process's peak resident size in KiB.
long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The second field of statm is resident pages, turned into KiB through the page size; 0 if the
// file cannot be read.
long currentRssKiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs one reading and reports what its results keep and how far the process grew beyond
// that at its peak; the results stay alive until both figures are taken.
int measureMemory(int lines, bool plain)
{
    QTemporaryDir directory;
    const QString path = createDocument(directory.path(), lines);
    // Returns freed heap to the system so the starting resident size counts only memory still in
    // use.
    malloc_trim(0);
    const long rssBefore = currentRssKiB();
    const size_t heapBefore = allocatedBytes();
    // The connection, arrays and reader are declared before the run and outlive both measurements,
    // so the results are still held when kept is taken.
    Database database;
    Quilprn::DocumentArrays arrays;
    PlainReader reader;
    DbError error;
    if (plain) {
        if (!reader.run(path))
            qFatal("plain reading failed");
    } else if (!database.open(path, Database::ReadWrite, &error) || !Quilprn::ReadData(database, &arrays, &error)) {
        qFatal("%s", qPrintable(error.text));
    }
    database.close();
    // Kept is the heap growth; the printout also subtracts it from the peak growth, e.g. 5120 KiB
    // peak growth with 2048 KiB kept leaves 3072 KiB beyond the results.
    const long keptKiB = long((allocatedBytes() - heapBefore) / 1024);
    const long peakGrowthKiB = peakRssKiB() - rssBefore;
    std::printf("%-12s %6d lines: results keep %6ld KiB; peak growth %6ld KiB, %5ld KiB beyond the results\n",
                plain ? "plain SQLite" : "ReadData", lines, keptKiB, peakGrowthKiB, peakGrowthKiB - keptKiB);
    return 0;
}

} // namespace

class BenchReadData : public QObject
{
    Q_OBJECT

private slots:
    // The three documents are created once, before any benchmark, so their creation is never
    // timed.
    void initTestCase()
    {
        QVERIFY(m_directory.isValid());
        for (int lines : {30, 3000, 30000})
            m_paths.insert(lines, createDocument(m_directory.path(), lines));
    }

    void readData_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("plain");
        for (int lines : {30, 3000, 30000}) {
            QTest::addRow("ReadData %d lines", lines) << lines << false;
            QTest::addRow("plain SQLite %d lines", lines) << lines << true;
        }
    }

    void readData()
    {
        QFETCH(int, lines);
        QFETCH(bool, plain);
        const QString path = m_paths.value(lines);
        bool ok = true;
        // ok is combined over all iterations and checked once afterwards, so a failure in any run
        // fails the row without a QVERIFY inside the timed loop.
        QBENCHMARK {
            if (plain) {
                PlainReader reader;
                ok = reader.run(path) && ok;
            } else {
                ok = runReadData(path) && ok;
            }
        }
        QVERIFY(ok);
    }

private:
    QTemporaryDir m_directory;
    QHash<int, QString> m_paths;
};

int main(int argc, char **argv)
{
    // Either memory mode measures one run and skips Qt Test; toInt gives 0 for a count that is not
    // a number.
    if (argc == 3 && (qstrcmp(argv[1], "memory") == 0 || qstrcmp(argv[1], "memory-plain") == 0))
        return measureMemory(QByteArray(argv[2]).toInt(), qstrcmp(argv[1], "memory-plain") == 0);
    BenchReadData bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_readdata.moc"
