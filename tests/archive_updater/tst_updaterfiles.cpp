#include "archive_updater/updaterfiles.h"
#include "platform/db/dbfile.h"
#include "testshoparchive.h"
#include "updatertestbed.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Kelvo07;

Q_DECLARE_METATYPE(DbFile::Step)

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The files around a conversion: the old archive leaves its name only for the complete new
// one and stays whole under the kept name, and a work copy made for a conversion that did not
// happen goes away.
class TestUpdaterFiles : public QObject, UpdaterFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(setUp()); }
    void cleanup() { tearDown(); }

    // The work copy is made with the archive's permissions, which the archive keeps; the old
    // archive stays whole under the kept name. A work copy left by an interrupted run goes.
    void putsTheWorkCopyInPlace_data()
    {
        QTest::addColumn<bool>("leftover");
        QTest::newRow("first run") << false;
        QTest::newRow("work copy left by an interrupted run") << true;
    }
    void putsTheWorkCopyInPlace()
    {
        QFETCH(bool, leftover);
        QVERIFY(QFile::setPermissions(m_archive, QFile::ReadOwner | QFile::WriteOwner));
        if (leftover)
            QVERIFY(writeFile(m_bed->shopFile(QStringLiteral("KELVO07-1-INTERROTTO.MDB")), "interrotto"));
        const QStringList articles = TestShopArchive::descriptions(m_archive, QStringLiteral("Archivio Articoli"));
        {
            UpdaterFiles files(m_archive);
            UpdaterMessage message;
            QVERIFY2(files.makeWorkCopy(&message), qPrintable(message.text));
            QVERIFY(QFileInfo(files.workCopy()).fileName().startsWith(QLatin1String("KELVO07-")));
            QCOMPARE(TestShopArchive::permissionBits(files.workCopy()), 0600u);
            QCOMPARE(OldShopArchive::formatMarker(files.workCopy()), 1);
            QCOMPARE(m_bed->shopFiles().size(), 2);
            QVERIFY(files.holdArchive(&message));
            QVERIFY(files.putInPlace(&message));
        }
        QCOMPARE(m_bed->shopFiles(), QStringList({QStringLiteral("KELVO07.UPD"), QStringLiteral("Mercalia_2.MDB")}));
        QCOMPARE(TestShopArchive::descriptions(m_bed->shopFile(QStringLiteral("KELVO07.UPD")),
                                               QStringLiteral("Archivio Articoli")),
                 articles);
        QCOMPARE(OldShopArchive::formatMarker(m_archive), 1);
        QCOMPARE(TestShopArchive::permissionBits(m_archive), 0600u);
    }

    // A kept archive already there, or no template, stops before any file is made.
    void refusesBeforeMakingTheWorkCopy_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::addColumn<bool>("removeTemplate");
        QTest::addColumn<QString>("title");
        QTest::newRow("kept archive there") << QStringLiteral("KELVO07.UPD") << false << QStringLiteral("Attenzione!");
        QTest::newRow("no template") << QString() << true << QStringLiteral("Errore in Destinazione");
    }
    void refusesBeforeMakingTheWorkCopy()
    {
        QFETCH(QString, taken);
        QFETCH(bool, removeTemplate);
        QFETCH(QString, title);
        if (!taken.isEmpty())
            QVERIFY(writeFile(m_bed->shopFile(taken), "altro"));
        if (removeTemplate)
            QVERIFY(QFile::remove(UpdaterFiles::templatePath()));
        const QStringList before = m_bed->shopFiles();
        UpdaterMessage message;
        {
            UpdaterFiles files(m_archive);
            QVERIFY(!files.makeWorkCopy(&message));
        }
        QCOMPARE(message.title, title);
        QVERIFY2(message.text.contains(taken.isEmpty() ? UpdaterFiles::templatePath() : m_bed->shopFile(taken)),
                 qPrintable(message.text));
        QCOMPARE(m_bed->shopFiles(), before);
        if (!taken.isEmpty())
            QCOMPARE(TestShopArchive::fileHash(m_bed->shopFile(taken)),
                     QCryptographicHash::hash("altro", QCryptographicHash::Sha256));
    }

    // A failure at any step of the conversion's writing: the archive holds the old content
    // or the new, whole, and the files made are as private as the archive.
    void failedStepKeepsAnArchiveInPlace_data()
    {
        replacementSteps(false);
    }
    void failedStepKeepsAnArchiveInPlace()
    {
        QFETCH(DbFile::Step, step);
        QFETCH(int, marker);
        QVERIFY(QFile::setPermissions(m_archive, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(TestShopArchive::leaveCrashedWriter(m_archive, TestShopArchive::CrashLeftover::Wal,
                                                    TestShopArchive::committedRowSql()));
        bool reached = false;
        DbFile::setStepHook([&](DbFile::Step done) {
            if (done != step)
                return true;
            reached = true;
            for (const QString &file : m_bed->shopFiles())
                [&] { QCOMPARE(TestShopArchive::permissionBits(m_bed->shopFile(file)), 0600u); }();
            return false;
        });
        UpdaterMessage message;
        {
            UpdaterFiles files(m_archive);
            QVERIFY(files.makeWorkCopy(&message));
            QVERIFY(!files.holdArchive(&message) || !files.putInPlace(&message));
        }
        QVERIFY(reached);
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(m_archive)), qPrintable(message.text));
        QCOMPARE(OldShopArchive::formatMarker(m_archive), marker);
        QVERIFY(TestShopArchive::isIntact(m_archive));
        const QString oldArchive = marker == 0 ? m_archive : m_bed->shopFile(QStringLiteral("KELVO07.UPD"));
        QVERIFY(TestShopArchive::descriptions(oldArchive, QStringLiteral("Archivio Articoli"))
                    .contains(TestShopArchive::committedRow()));
        // A conversion that did not happen leaves no file of its own beside the archive.
        if (marker == 0)
            QCOMPARE(m_bed->shopFiles().filter(QStringLiteral("KELVO07")), QStringList());
    }

    // The updater stopped right after any step: the archive holds the old content or the new,
    // whole, every file is as private as the archive, the old archive holds every committed
    // row, and a run stopped before it kept the old archive can simply be made again.
    void stopAtAnyStepThenRunAgain_data()
    {
        replacementSteps(true);
    }
    void stopAtAnyStepThenRunAgain()
    {
        QFETCH(DbFile::Step, step);
        QFETCH(int, marker);
        QVERIFY(QFile::setPermissions(m_archive, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(TestShopArchive::leaveCrashedWriter(m_archive, TestShopArchive::CrashLeftover::Wal,
                                                    TestShopArchive::committedRowSql()));
        const auto convert = [this] {
            UpdaterFiles files(m_archive);
            UpdaterMessage message;
            QVERIFY2(files.makeWorkCopy(&message), qPrintable(message.text));
            QVERIFY2(files.holdArchive(&message), qPrintable(message.text));
            QVERIFY2(files.putInPlace(&message), qPrintable(message.text));
        };
        const QString kept = m_bed->shopFile(QStringLiteral("KELVO07.UPD"));
        const auto holdsTheCommittedRow = [](const QString &archive) {
            return TestShopArchive::descriptions(archive, QStringLiteral("Archivio Articoli"))
                .contains(TestShopArchive::committedRow());
        };
        OperationTestBed::runUntilStep(step, convert);
        for (const QString &file : m_bed->shopFiles())
            QVERIFY2(TestShopArchive::permissionBits(m_bed->shopFile(file)) == 0600u, qPrintable(file));
        QVERIFY(TestShopArchive::isIntact(m_archive));
        QCOMPARE(OldShopArchive::formatMarker(m_archive), marker);
        QVERIFY(holdsTheCommittedRow(marker == 0 ? m_archive : kept));
        // Once the old archive is kept, a new run refuses to replace the copy: the user moves it.
        if (marker == 1 || QFileInfo::exists(kept))
            return;

        convert();
        QCOMPARE(m_bed->shopFiles(), QStringList({QStringLiteral("KELVO07.UPD"), QStringLiteral("Mercalia_2.MDB")}));
        QCOMPARE(OldShopArchive::formatMarker(m_archive), 1);
        QVERIFY(holdsTheCommittedRow(kept));
        QVERIFY(TestShopArchive::isIntact(kept));
    }

private:
    // The steps of the conversion's writing, each with the format marker of the archive once
    // it failed or stopped there. A failed compaction leaves the converted archive as it is,
    // so it is only a step to stop at.
    static void replacementSteps(bool stops)
    {
        QTest::addColumn<DbFile::Step>("step");
        QTest::addColumn<int>("marker");
        QTest::newRow("archive held") << DbFile::Step::ArchiveHeld << 0;
        QTest::newRow("archive read") << DbFile::Step::ArchiveRead << 0;
        QTest::newRow("old archive's copy synced") << DbFile::Step::WorkFileSynced << 0;
        QTest::newRow("old archive's copy named") << DbFile::Step::NewInPlace << 0;
        QTest::newRow("folder synced") << DbFile::Step::FolderSynced << 0;
        QTest::newRow("new content written") << DbFile::Step::ContentWritten << 1;
        if (stops)
            QTest::newRow("archive compacted") << DbFile::Step::Compacted << 1;
    }

};

QTEST_MAIN(TestUpdaterFiles)
#include "tst_updaterfiles.moc"
