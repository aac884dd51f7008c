#include "printjobfixture.h"
#include "printscheduler.h"

#include "print_engine/qpengine.h"
#include "tests/platform/print/pdfwords.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace PdfWords;
using namespace PrintJobFixture;

namespace {

const QString QueueName = QStringLiteral("Quillet");
const QString JobName = QStringLiteral("Fattura 128");

} // namespace

// Printing on a real print queue: a scheduler of the test's own, a queue whose backend keeps each
// job's PDF in a folder, and the job read back with poppler.
class TestPrintQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sampleInvoiceTwoCopiesOnTheDefaultQueue();
    void refusedJobIsReported_data();
    void refusedJobIsReported();

private:
    struct Outcome
    {
        EngineResult result;
        QStringList shown; // the print window's texts, when it showed
    };
    Outcome start(const QString &pdfOutput = QString());
    QStringList jobFiles() const;
    QStringList workFilesLeft() const;

    PrintScheduler m_scheduler;
    QTemporaryDir m_systemTemp;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_jobs;
    QString m_database;
};

void TestPrintQueue::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    if (!havePoppler())
        QSKIP("poppler-utils are not installed");
    if (!PrintScheduler::isInstalled())
        QSKIP("the print system's scheduler (cupsd, lpadmin) is not installed: scripts/setup "
              "installs it");
    // The default printer is the test's queue, whatever the shell names.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QString error;
    QVERIFY2(m_scheduler.start(&error), qPrintable(error));
    // The printer's temporary files go where the test can see them.
    QVERIFY(m_systemTemp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_systemTemp.path()));
}

void TestPrintQueue::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_jobs = m_dir->filePath(QStringLiteral("lavori"));
    QVERIFY(QDir().mkpath(m_jobs));
    m_database = m_dir->filePath(QStringLiteral("stampa.db"));
    DocumentFile invoice;
    QString error;
    QVERIFY2(DocumentFile::read(sampleInvoice, &invoice, &error), qPrintable(error));
    QVERIFY(makeDatabase(m_database, invoice));
}

void TestPrintQueue::cleanup()
{
    m_scheduler.run(QStringLiteral("lpadmin"), {"-x", QueueName});
    PrintScheduler::useServer(m_scheduler.socketPath());
    qunsetenv("LPDEST");
}

// Prints the sample invoice, two copies, as a host does; the print window's texts are kept.
TestPrintQueue::Outcome TestPrintQueue::start(const QString &pdfOutput)
{
    Outcome outcome;
    QPEngine engine;
    engine.SetDatabasePath(m_database);
    engine.SetModuleFile(sampleForm);
    engine.SetWindowTitle(JobName);
    engine.SetCopies(2);
    engine.setPdfOutput(pdfOutput);
    engine.setUnattended(!pdfOutput.isEmpty());
    if (pdfOutput.isEmpty())
        closePrintWindowKeepingTexts(&outcome.shown);
    outcome.result = engine.Start();
    return outcome;
}

QStringList TestPrintQueue::jobFiles() const
{
    return QDir(m_jobs).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList TestPrintQueue::workFilesLeft() const
{
    return QDir(m_systemTemp.path()).entryList({QStringLiteral("quilprn-*")}, QDir::Files);
}

void TestPrintQueue::sampleInvoiceTwoCopiesOnTheDefaultQueue()
{
    QString error;
    QVERIFY2(m_scheduler.addQueue(QueueName, m_jobs, &error), qPrintable(error));
    QVERIFY2(m_scheduler.run(QStringLiteral("lpadmin"), {"-d", QueueName}, &error),
             qPrintable(error));

    const Outcome printed = start();
    QVERIFY2(printed.result.isOk(), qPrintable(printed.result.text));
    QCOMPARE(ModalAnswerer::missed(), 0);
    QCOMPARE(printed.shown,
             (QStringList{"Operazione conclusa!", "Stampa eseguita sul modulo:", sampleForm}));
    QCOMPARE(workFilesLeft(), QStringList());

    // The backend runs after the job is taken: it is waited for, a bounded time.
    const QStringList pdfs{QStringLiteral("job-*.pdf")};
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(m_jobs).entryList(pdfs).isEmpty(), 30000);
    const QString job = QDir(m_jobs).filePath(QDir(m_jobs).entryList(pdfs).first());
    const QString infoName = QFileInfo(job).completeBaseName() + QStringLiteral(".txt");
    QCOMPARE(jobFiles(), (QStringList{QFileInfo(job).fileName(), infoName}));
    QFile info(QDir(m_jobs).filePath(infoName));
    QVERIFY(info.open(QIODevice::ReadOnly));
    // One job under the window's title, of one copy: the pages already hold both copies.
    QCOMPARE(QString::fromUtf8(info.readAll()), JobName + QStringLiteral("\n1\n"));

    QCOMPARE(pageCount(job), 4);
    const QList<PdfWord> words = pdfWords(job);
    QStringList pageNumbers;
    for (const PdfWord &word : words) {
        if (word.text.endsWith(u'/'))
            pageNumbers << word.text;
    }
    QCOMPARE(pageNumbers, (QStringList{"1/", "2/", "1/", "2/"}));

    // Every text where the same run puts it in a PDF file, within 0.2 mm.
    const QString direct = m_dir->filePath(QStringLiteral("diretta.pdf"));
    QVERIFY(start(direct).result.isOk());
    const QList<PdfWord> expected = pdfWords(direct);
    QVERIFY(expected.size() > 100);
    QCOMPARE(words.size(), expected.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        const PdfWord &word = words.at(i);
        const PdfWord &wanted = expected.at(i);
        QVERIFY2(word.page == wanted.page && word.text == wanted.text
                     && qAbs(word.xMin - wanted.xMin) < Tolerance
                     && qAbs(word.yMin - wanted.yMin) < Tolerance,
                 qPrintable(QStringLiteral("%1 on page %2 at %3, %4").arg(word.text).arg(word.page)
                                .arg(word.xMin).arg(word.yMin)));
    }
    // Line 31 opens page 2 of each copy where the "Dettagli - Codice" field lies: 10 mm, 86 mm.
    const QList<PdfWord> code = wordsOf(words, QStringLiteral("TOV031"));
    QCOMPARE(code.size(), 2);
    for (const PdfWord &word : code) {
        QVERIFY(word.page == 2 || word.page == 4);
        QVERIFY2(qAbs(word.xMin - 10 * PointsPerMm) < Tolerance
                     && qAbs(word.yMin - 86 * PointsPerMm) < Tolerance,
                 qPrintable(QStringLiteral("%1, %2").arg(word.xMin).arg(word.yMin)));
    }
}

void TestPrintQueue::refusedJobIsReported_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("reason");
    QTest::newRow("queue rejecting jobs")
        << "reject" << "La stampante \"Quillet\" non accetta lavori di stampa.";
    QTest::newRow("default queue missing") << "missing" << "La stampante \"Manca\" non esiste.";
    QTest::newRow("no default queue") << "none" << "Nessuna stampante predefinita è configurata.";
    QTest::newRow("scheduler not running")
        << "no scheduler" << "Il servizio di stampa non è in esecuzione o non è raggiungibile.";
}

// The print system's refusal ends Start with the printer error, and the window says so.
void TestPrintQueue::refusedJobIsReported()
{
    QFETCH(QString, setting);
    QFETCH(QString, reason);
    QString error;
    QVERIFY2(m_scheduler.addQueue(QueueName, m_jobs, &error), qPrintable(error));
    if (setting == u"reject") {
        QVERIFY2(m_scheduler.run(QStringLiteral("lpadmin"), {"-d", QueueName}, &error),
                 qPrintable(error));
        QVERIFY2(m_scheduler.run(QStringLiteral("cupsreject"), {QueueName}, &error),
                 qPrintable(error));
    } else if (setting == u"missing") {
        qputenv("LPDEST", "Manca");
    } else if (setting == u"no scheduler") {
        PrintScheduler::useServer(m_dir->filePath(QStringLiteral("nessuno.sock")));
    }

    const Outcome refused = start();
    QCOMPARE(refused.result.number, 482);
    QCOMPARE(refused.result.text, QStringLiteral("Errore della stampante: ") + reason);
    QCOMPARE(ModalAnswerer::missed(), 0);
    QCOMPARE(refused.shown, (QStringList{"Stampa non eseguita!", "Errore della stampante:", reason}));
    QCOMPARE(workFilesLeft(), QStringList());
    QCOMPARE(jobFiles(), QStringList());
}

QTEST_MAIN(TestPrintQueue)
#include "tst_printqueue.moc"
