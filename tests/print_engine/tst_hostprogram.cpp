/*
 * Runs the built host program as a separate process against a database in a temporary folder. Each
 * case checks the exit code, the standard error and the number of detail rows left behind. init
 * gives every test a new folder, and detailCount reads the database back directly, so a run is
 * judged by the data it leaves and not only by its messages.
 */
#include "platform/db/database.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The host program run as a user runs it.
class TestHostProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void createsFillsAndStarts();
    void failuresKeepEarlierDocument_data();
    void failuresKeepEarlierDocument();

private:
    int runHost(const QStringList &arguments, QString *errors = nullptr);
    int detailCount();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_database;
};

namespace {

const QString samplePath = QStringLiteral(QUIL_SOURCE_DIR "/resources/samples/fattura-esempio.txt");

} // namespace

void TestHostProgram::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_database = m_dir->filePath(QStringLiteral("stampa.db"));
}

// Returns -1 when the run does not finish within 60 seconds or crashes, which no expected exit
// code matches. Standard error is read after the process has ended, so the caller gets everything
// it wrote.
int TestHostProgram::runHost(const QStringList &arguments, QString *errors)
{
    QProcess host;
    host.start(QStringLiteral(QUILPRN_HOST), arguments);
    if (!host.waitForFinished(60000) || host.exitStatus() != QProcess::NormalExit)
        return -1;
    if (errors)
        *errors = QString::fromUtf8(host.readAllStandardError());
    return host.exitCode();
}

// Gives -1 when the database cannot be opened or queried, so a missing file fails the count
// comparisons instead of reading as zero rows.
int TestHostProgram::detailCount()
{
    Database database;
    DbError error;
    QList<QVariantList> rows;
    if (!database.open(m_database, Database::ReadOnly, &error)
        || !database.query(QStringLiteral(R"(SELECT COUNT(*) FROM "Dettagli")"), {}, &rows, &error))
        return -1;
    return rows.value(0).value(0).toInt();
}

void TestHostProgram::createsFillsAndStarts()
{
    QCOMPARE(runHost({"--create-db", m_database}), 0);
    QCOMPARE(detailCount(), 0);

    // Destination 2: the control prepares the database, the host fills it, Start does nothing.
    QString errors;
    QCOMPARE(runHost({"--db", m_database, "--data", samplePath, "--destination", "2"}, &errors), 0);
    QVERIFY2(!errors.contains("quilprn_host:"), qPrintable(errors));
    QCOMPARE(detailCount(), 40);

    // Creating over an existing file is refused and keeps it.
    QCOMPARE(runHost({"--create-db", m_database}, &errors), 1);
    QVERIFY2(errors.contains("esiste già"), qPrintable(errors));
    QCOMPARE(detailCount(), 40);
}

void TestHostProgram::failuresKeepEarlierDocument_data()
{
    QTest::addColumn<QStringList>("arguments"); // "DB" stands for the database, "BAD" for a bad file
    QTest::addColumn<QString>("message");
    QTest::newRow("document file with an error")
        << QStringList{"--db", "DB", "--data", "BAD", "--destination", "2"} << "Riga 2: sezione [Clienti] sconosciuta";
    QTest::newRow("missing document file")
        << QStringList{"--db", "DB", "--data", "manca.txt", "--destination", "2"} << "manca.txt";
    QTest::newRow("copies not a number")
        << QStringList{"--db", "DB", "--copies", "due", "--destination", "2"} << "numero di copie non valido: due";
    QTest::newRow("destination out of range")
        << QStringList{"--db", "DB", "--destination", "40000"} << "destinazione non valida: 40000";
}

void TestHostProgram::failuresKeepEarlierDocument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // Each case starts from a database created and filled with the 40-line sample in one run. A
    // failing run that touched the database would then show a count other than 40.
    QCOMPARE(runHost({"--create-db", m_database, "--data", samplePath, "--destination", "2"}), 0);
    QCOMPARE(detailCount(), 40);
    const QString badFile = m_dir->filePath(QStringLiteral("errato.txt"));
    QFile file(badFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("; documento\r\n[Clienti]\r\n");
    file.close();
    // A placeholder is replaced only where a whole argument equals "DB" or "BAD", because the
    // patterns are anchored, so paths that merely contain those letters are left alone.
    arguments.replaceInStrings(QRegularExpression("^DB$"), m_database);
    arguments.replaceInStrings(QRegularExpression("^BAD$"), badFile);

    QString errors;
    // Every failure ends with exit code 1 and its message on standard error. For the missing file,
    // only the file name given is looked for.
    QCOMPARE(runHost(arguments, &errors), 1);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QCOMPARE(detailCount(), 40);
}

QTEST_GUILESS_MAIN(TestHostProgram)
#include "tst_hostprogram.moc"
