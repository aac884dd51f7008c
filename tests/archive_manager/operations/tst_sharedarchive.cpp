#include "archive_manager/operations/archiveoperations.h"
#include "archive_manager/operations/shoparchive.h"
#include "platform/db/dbfile.h"
#include "fakeoperationwindow.h"
#include "operationfixture.h"
#include "sharedarchive.h"
#include "testshoparchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

using namespace Dossaro;

// The archive is shared: a shop program keeps it open while the operations run, another run
// works in the same folder, a link names it. Every operation either refuses, changing
// nothing, or ends with its own archive whole; no commit that a shop program was told had
// succeeded is ever lost.

namespace {

const QString articles = QStringLiteral("Archivio Articoli");
const QString clients = QStringLiteral("Archivio Clienti");
const QString success = QStringLiteral("Operazione eseguita con successo!");
const QString emptyWord = QStringLiteral("XHAKHEIHKYRUV");

const char *nameOf(Operation operation)
{
    switch (operation) {
    case Operation::None:
        break;
    case Operation::Backup:
        return "backup";
    case Operation::Restore:
        return "restore";
    case Operation::Empty:
        return "empty";
    case Operation::Repair:
        return "repair";
    }
    return "";
}

// One operation on archive as a user who confirms it runs it; other is the backup's
// destination or the restore's origin. True when it said it succeeded.
bool runOperation(OperationTestBed &bed, Operation operation, const QString &archive, const QString &other,
                  Seam *seam = nullptr)
{
    FakeOperationWindow window(operation, archive);
    window.tickOnly({clients});
    if (seam)
        window.onStatus = [seam](const QString &) { seam->reach(); };
    const qsizetype shown = bed.ui.messageBox.calls.size();
    switch (operation) {
    case Operation::Backup:
        bed.choose({archive, other});
        break;
    case Operation::Restore:
        bed.choose({other, archive});
        break;
    default:
        bed.choose({archive});
        break;
    }
    bed.answerYes();
    if (operation == Operation::Empty)
        bed.ui.inputBox.answers.enqueue(emptyWord);
    RunSelectedOperation(window);
    bed.ui.fileChooser.answers.clear();
    bed.ui.messageBox.answers.clear();
    bed.ui.inputBox.answers.clear();
    return bed.ui.messageBox.calls.size() > shown && bed.ui.messageBox.calls.last().text == success;
}

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestSharedArchive : public QObject, private OperationFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(setUp(Operation::None)); }
    void cleanup() { tearDown(); }

    // A shop program keeps the archive open: idle in WAL mode (it sells again afterwards),
    // selling at every point of the operation in WAL mode, or in rollback mode with a sale
    // waiting on the lock from every point. Whether the operation ends or refuses, every sale
    // the shop program was told was committed is in the archive, which is whole.
    void otherConnectionLosesNoCommit_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("shop");
        for (Operation operation : {Operation::Backup, Operation::Restore, Operation::Empty, Operation::Repair}) {
            for (const char *shop : {"WAL idle", "WAL writing", "rollback waiting"})
                QTest::addRow("%s, %s", nameOf(operation), shop) << operation << QString::fromLatin1(shop);
        }
    }
    void otherConnectionLosesNoCommit()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, shop);
        if (operation == Operation::Restore)
            QVERIFY(TestShopArchive::create(m_backup, QStringLiteral("bak")));
        const QString other = operation == Operation::Backup ? m_bed->filePath(QStringLiteral("Copia.mdb")) : m_backup;
        bool succeeded = false;
        QStringList sold;
        {
            ShopProgram program(m_archive, shop != QLatin1String("rollback waiting"));
            QVERIFY(program.isOpen());
            Seam seam(*m_bed, [&](int) {
                if (shop == QLatin1String("WAL writing"))
                    program.sell();
                else if (shop == QLatin1String("rollback waiting"))
                    program.sellWaiting();
            });
            succeeded = runOperation(*m_bed, operation, m_archive, other, &seam);
            QVERIFY(seam.reached() > 0);
            program.finish();
            program.sell();
            sold = program.sold();
        }
        // A shop program that keeps the lock longer than the operation waits is told as in use.
        const QString last = m_bed->messages().constLast();
        QVERIFY2(succeeded || last.contains(QLatin1String("in uso")) || last.contains(QLatin1String("chiudere prima")),
                 qPrintable(m_bed->messages().join(u'\n')));
        QVERIFY(TestShopArchive::isIntact(m_archive));
        const QStringList rows = TestShopArchive::descriptions(m_archive, articles);
        QVERIFY(rows.contains(TestShopArchive::archiveRows("arc", articles).constFirst()));
        QCOMPARE(missingRows(sold, rows), QStringList());
        QVERIFY(sold.size() >= 2);
    }

    // Chosen through a link, the operation works on the file the link names: the link stays
    // a link, a hard-linked archive stays one file, and both names show the new archive.
    void actsThroughLinks_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("symbolic");
        for (Operation operation : {Operation::Restore, Operation::Empty, Operation::Repair}) {
            QTest::addRow("%s, symbolic link", nameOf(operation)) << operation << true;
            QTest::addRow("%s, hard link", nameOf(operation)) << operation << false;
        }
    }
    void actsThroughLinks()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, symbolic);
        QVERIFY(QDir(m_bed->folder()).mkdir(QStringLiteral("negozio")));
        const QString link = m_bed->filePath(QStringLiteral("negozio/Vestalia_2.mdb"));
        if (symbolic)
            QVERIFY(QFile::link(m_archive, link));
        else
            QVERIFY(::link(QFile::encodeName(m_archive).constData(), QFile::encodeName(link).constData()) == 0);
        QVERIFY(TestShopArchive::create(m_backup, QStringLiteral("bak")));
        const QString before = fileIdentity(m_archive);

        QVERIFY2(runOperation(*m_bed, operation, link, m_backup), qPrintable(m_bed->messages().join(u'\n')));

        QCOMPARE(QFileInfo(link).isSymLink(), symbolic);
        QCOMPARE(fileIdentity(m_archive), before);
        QCOMPARE(fileIdentity(link), before);
        QStringList clientRows;
        if (operation == Operation::Restore)
            clientRows = TestShopArchive::archiveRows("bak", clients);
        else if (operation == Operation::Repair)
            clientRows = TestShopArchive::archiveRows("arc", clients);
        QCOMPARE(TestShopArchive::descriptions(m_archive, clients), clientRows);
        QCOMPARE(TestShopArchive::descriptions(link, clients), clientRows);
        QVERIFY(TestShopArchive::isIntact(m_archive));
        QCOMPARE(m_bed->files(), QStringList({QStringLiteral("Backup.mdb"), QStringLiteral("Vestalia_2.mdb")}));
    }

    // A backup puts in place only the very file it wrote: another file put under its work
    // file's name (by hand, or by a run gone astray) is never given the destination's name.
    void backupInstallsOnlyTheFileItWrote()
    {
        const QString stranger = m_bed->filePath(QStringLiteral("Estraneo.mdb"));
        QVERIFY(TestShopArchive::create(stranger, QStringLiteral("est")));
        const QString copy = m_bed->filePath(QStringLiteral("Copia.mdb"));
        bool swapped = false;
        DbFile::setStepHook([&](DbFile::Step step) {
            if (step != DbFile::Step::WorkFileSynced || swapped)
                return true;
            const QStringList work = QDir(m_bed->folder()).entryList({QStringLiteral("QTZ2*")}, QDir::Files);
            swapped = work.size() == 1 && ::rename(QFile::encodeName(stranger).constData(),
                                                   QFile::encodeName(m_bed->filePath(work.first())).constData())
                    == 0;
            return true;
        });
        QVERIFY(!runOperation(*m_bed, Operation::Backup, m_archive, copy));
        DbFile::setStepHook({});
        QVERIFY(swapped);
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(TestShopArchive::descriptions(m_archive, clients), TestShopArchive::archiveRows("arc", clients));
    }

    // Two runs in one folder, the second run whole at each point of the first in turn: on
    // another archive, or into the same folder, or on the same archive. Each ends with its
    // own archive whole, or refuses with its archive unchanged, and no work file stays.
    void twoRunsInOneFolder_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("sameArchive");
        QTest::newRow("two repairs") << Operation::Repair << false;
        QTest::newRow("a repair and a repair of the same archive") << Operation::Repair << true;
        QTest::newRow("two backups into one folder") << Operation::Backup << false;
        QTest::newRow("two empties") << Operation::Empty << false;
        QTest::newRow("an empty and an empty of the same archive") << Operation::Empty << true;
        QTest::newRow("two restores") << Operation::Restore << false;
    }
    void twoRunsInOneFolder()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, sameArchive);
        const QString second = sameArchive ? m_archive : m_bed->filePath(QStringLiteral("Cassa.mdb"));
        const auto other = [&](const QString &archive) {
            if (operation == Operation::Backup)
                return QFileInfo(archive).absolutePath() + QLatin1String("/Copia di ") + QFileInfo(archive).fileName();
            return m_backup;
        };
        for (int point = 0;; ++point) {
            const QString shownPoint = QStringLiteral("point %1").arg(point);
            for (const QString &file : m_bed->files())
                QVERIFY(QFile::remove(m_bed->filePath(file)));
            QVERIFY(TestShopArchive::create(m_archive, QStringLiteral("arc")));
            if (!sameArchive)
                QVERIFY(TestShopArchive::create(second, QStringLiteral("cas")));
            QVERIFY(TestShopArchive::create(m_backup, QStringLiteral("bak")));
            bool secondSucceeded = false;
            bool secondRan = false;
            Seam seam(*m_bed, [&](int reached) {
                if (reached != point)
                    return;
                secondRan = true;
                secondSucceeded = runOperation(*m_bed, operation, second, other(second));
            });
            const bool firstSucceeded = runOperation(*m_bed, operation, m_archive, other(m_archive), &seam);
            DbFile::setStepHook({});
            if (!secondRan)
                break;
            QVERIFY2(firstSucceeded, qPrintable(shownPoint + u'\n' + m_bed->messages().join(u'\n')));
            checkOutcome(operation, m_archive, QStringLiteral("arc"), other(m_archive), true);
            if (!sameArchive) {
                QVERIFY2(secondSucceeded, qPrintable(shownPoint + u'\n' + m_bed->messages().join(u'\n')));
                checkOutcome(operation, second, QStringLiteral("cas"), other(second), true);
            } else if (!secondSucceeded) {
                QVERIFY2(m_bed->messages().contains(QStringLiteral(
                             "Procedura Interrotta!: E' necessario chiudere prima Vestalia 2 !")),
                         qPrintable(shownPoint + u'\n' + m_bed->messages().join(u'\n')));
            }
            for (const QString &file : m_bed->files())
                QVERIFY2(!file.startsWith(QLatin1String("QTZ2")) && !file.endsWith(QLatin1String(".lock")),
                         qPrintable(shownPoint + u' ' + file));
        }
    }

private:
    // The archive (or the backup made of it) holds its own rows, whole, as the operation
    // leaves them.
    void checkOutcome(Operation operation, const QString &archive, const QString &mark, const QString &other,
                      bool succeeded)
    {
        QVERIFY2(TestShopArchive::isIntact(archive), qPrintable(archive));
        QCOMPARE(TestShopArchive::descriptions(archive, articles), TestShopArchive::archiveRows(mark, articles));
        QStringList clientRows = TestShopArchive::archiveRows(mark, clients);
        if (succeeded && operation == Operation::Empty)
            clientRows.clear();
        if (succeeded && operation == Operation::Restore)
            clientRows = TestShopArchive::archiveRows("bak", clients);
        QCOMPARE(TestShopArchive::descriptions(archive, clients), clientRows);
        if (operation == Operation::Backup) {
            QVERIFY2(TestShopArchive::isIntact(other), qPrintable(other));
            QCOMPARE(TestShopArchive::descriptions(other, clients), TestShopArchive::archiveRows(mark, clients));
        }
    }

};

QTEST_MAIN(TestSharedArchive)
#include "tst_sharedarchive.moc"
