#include "printjobfixture.h"
#include "printscheduler.h"

#include "platform/ui/uiservices.h"
#include "platform/ui/waitservice.h"
#include "print_engine/qpengine.h"
#include "tests/platform/print/pdfwords.h"

#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

using namespace Quilprn;

using namespace PdfWords;
using namespace PrintJobFixture;

namespace {

const QString QueueName = QStringLiteral("Quillet");
const QString JobName = QStringLiteral("Fattura 128");
// How long a scheduler that stops answering stays silent at most: past any wait of the print
// run, so that a run that waits on it for good is seen, and the test still ends.
constexpr int SilenceMs = 60000;

// Yields as the program does, and runs `action` at the yield numbered `at` (1 is the first):
// the run yields once before the data and once after each page it draws.
class YieldHook : public QtWaitService
{
public:
    YieldHook(int at, std::function<void()> action)
        : m_at(at)
        , m_action(std::move(action))
        , m_old(UiServices::setWait(this))
    {
    }
    ~YieldHook() override { UiServices::setWait(m_old); }

    void yield() override
    {
        if (++m_yields == m_at)
            m_action();
        QtWaitService::yield();
    }

private:
    int m_at;
    int m_yields = 0;
    std::function<void()> m_action;
    WaitService *m_old;
};

// A small window that asks to be repainted every few milliseconds and counts its paints.
class RepaintCounter : public QWidget
{
public:
    RepaintCounter()
    {
        resize(40, 40);
        connect(&m_timer, &QTimer::timeout, this, [this] { update(); });
    }
    void start()
    {
        show();
        m_timer.start(5);
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), paints % 2 ? Qt::white : Qt::gray);
    }

private:
    QTimer m_timer;
};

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
    void jobWaitingInAStoppedQueueIsTold();
    void printSystemFailingDuringTheRun_data();
    void printSystemFailingDuringTheRun();
    void leftoverTemporaryPdfIsRemovedByTheNextRun();

private:
    struct Outcome
    {
        EngineResult result;
        QStringList shown; // the print window's texts, when it showed
    };
    Outcome start(const QString &pdfOutput = QString(), qint16 copies = 2);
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
    if (!m_scheduler.isRunning()) {
        QString error;
        QVERIFY2(m_scheduler.start(&error), qPrintable(error));
    }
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
    // A case that leaves a work file behind on purpose must not hand it to the next one.
    for (const QString &name : workFilesLeft())
        QFile::remove(QDir(m_systemTemp.path()).filePath(name));
    m_scheduler.answerAgain();
    m_scheduler.run(QStringLiteral("lpadmin"), {"-x", QueueName});
    PrintScheduler::useServer(m_scheduler.socketPath());
    qunsetenv("LPDEST");
}

// Prints the sample invoice, two copies unless told, as a host does; the print window's texts are kept.
TestPrintQueue::Outcome TestPrintQueue::start(const QString &pdfOutput, qint16 copies)
{
    Outcome outcome;
    QPEngine engine;
    engine.SetDatabasePath(m_database);
    engine.SetModuleFile(sampleForm);
    engine.SetWindowTitle(JobName);
    engine.SetCopies(copies);
    engine.setPdfOutput(pdfOutput);
    engine.setUnattended(!pdfOutput.isEmpty());
    if (pdfOutput.isEmpty())
        closePrintWindowKeepingTexts(&outcome.shown, 2 * SilenceMs);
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

// A stopped queue takes the job and keeps it: Start succeeds, since the job is in the print
// system, but the window says that it waits there, and why, instead of the plain success.
void TestPrintQueue::jobWaitingInAStoppedQueueIsTold()
{
    QString error;
    QVERIFY2(m_scheduler.addQueue(QueueName, m_jobs, &error), qPrintable(error));
    QVERIFY2(m_scheduler.run(QStringLiteral("lpadmin"), {"-d", QueueName}, &error),
             qPrintable(error));
    QVERIFY2(m_scheduler.run(QStringLiteral("cupsdisable"), {QueueName}, &error),
             qPrintable(error));

    const Outcome waiting = start();
    QVERIFY2(waiting.result.isOk(), qPrintable(waiting.result.text));
    QCOMPARE(ModalAnswerer::missed(), 0);
    QCOMPARE(waiting.shown, (QStringList{"Stampa in attesa!", "Il lavoro attende nella coda di stampa:",
                                         "La stampante \"Quillet\" è ferma."}));
    QCOMPARE(workFilesLeft(), QStringList());

    // The job comes out once the queue starts again.
    QVERIFY2(m_scheduler.run(QStringLiteral("cupsenable"), {QueueName}, &error),
             qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(m_jobs).entryList({QStringLiteral("job-*.pdf")}).isEmpty(),
                             30000);
}

void TestPrintQueue::printSystemFailingDuringTheRun_data()
{
    QTest::addColumn<qint16>("copies");
    QTest::addColumn<int>("atYield"); // 0: before Start
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    const QString silent = QStringLiteral("Il servizio di stampa non risponde.");
    QTest::newRow("scheduler silent before the run") << qint16(2) << 0 << "silent" << silent;
    QTest::newRow("scheduler silent from the second page on")
        << qint16(2) << 3 << "silent" << silent;
    // The job's file is larger than what the connection holds: its sending stalls.
    QTest::newRow("scheduler silent as a long job is sent")
        << qint16(150) << 301 << "silent" << silent;
    QTest::newRow("queue deleted while the pages are drawn")
        << qint16(2) << 3 << "delete" << "La stampante \"Quillet\" non esiste.";
    QTest::newRow("scheduler ended while the pages are drawn")
        << qint16(2) << 3 << "end" << "Il servizio di stampa non è in esecuzione o non è raggiungibile.";
}

// What goes wrong in the print system, before or while the pages are drawn, is the reason the
// run gives; a scheduler that stops answering is waited for a bounded time while the windows
// keep repainting.
void TestPrintQueue::printSystemFailingDuringTheRun()
{
    QFETCH(qint16, copies);
    QFETCH(int, atYield);
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QString error;
    QVERIFY2(m_scheduler.addQueue(QueueName, m_jobs, &error), qPrintable(error));
    QVERIFY2(m_scheduler.run(QStringLiteral("lpadmin"), {"-d", QueueName}, &error),
             qPrintable(error));

    RepaintCounter window;
    const auto spoil = [&] {
        if (fault == u"silent") {
            m_scheduler.stopAnswering(SilenceMs);
            window.start();
        } else if (fault == u"delete") {
            QVERIFY2(m_scheduler.run(QStringLiteral("lpadmin"), {"-x", QueueName}, &error),
                     qPrintable(error));
        } else {
            m_scheduler.stop();
            PrintScheduler::useServer(m_scheduler.socketPath());
        }
    };
    if (atYield == 0)
        spoil();
    const YieldHook hook(atYield, spoil);

    const Outcome failed = start({}, copies);
    const int paintsWhileSilent = window.paints;
    m_scheduler.answerAgain();
    QCOMPARE(failed.result.number, 482);
    QCOMPARE(failed.result.text, QStringLiteral("Errore della stampante: ") + reason);
    QCOMPARE(ModalAnswerer::missed(), 0);
    QCOMPARE(failed.shown, (QStringList{"Stampa non eseguita!", "Errore della stampante:", reason}));
    QCOMPARE(workFilesLeft(), QStringList());
    QCOMPARE(jobFiles(), QStringList());
    // A run that waited without repainting would have painted once per page at most.
    if (fault == u"silent")
        QVERIFY2(paintsWhileSilent > 20, qPrintable(QString::number(paintsWhileSilent)));
}

// A run that was killed leaves its temporary PDF unlocked: the next run removes it, and leaves
// the one that a running print holds.
void TestPrintQueue::leftoverTemporaryPdfIsRemovedByTheNextRun()
{
    QString error;
    QVERIFY2(m_scheduler.addQueue(QueueName, m_jobs, &error), qPrintable(error));
    QVERIFY2(m_scheduler.run(QStringLiteral("lpadmin"), {"-d", QueueName}, &error),
             qPrintable(error));
    QDir temp(m_systemTemp.path());
    for (const char *name : {"quilprn-0badf00d.pdf", "quilprn-1234abcd.pdf"}) {
        QFile leftover(temp.filePath(QLatin1String(name)));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        QVERIFY(leftover.write(QByteArray(4096, 'x')) == 4096);
    }
    const int held = ::open(QFile::encodeName(temp.filePath("quilprn-1234abcd.pdf")).constData(),
                            O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    QVERIFY(::flock(held, LOCK_EX | LOCK_NB) == 0);

    const Outcome printed = start();
    ::close(held);
    QVERIFY2(printed.result.isOk(), qPrintable(printed.result.text));
    QCOMPARE(workFilesLeft(), QStringList{"quilprn-1234abcd.pdf"});
}

QTEST_MAIN(TestPrintQueue)
#include "tst_printqueue.moc"
