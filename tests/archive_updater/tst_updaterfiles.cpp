#include "archive_updater/updaterfiles.h"
#include "platform/db/dbfile.h"
#include "testshoparchive.h"
#include "updatertestbed.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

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
class TestUpdaterFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bed.reset(new UpdaterTestBed);
        QVERIFY(m_bed->isValid());
        m_archive = m_bed->shopFile(QStringLiteral("Mercalia_2.MDB"));
        QVERIFY(OldShopArchive::create(m_archive, QStringLiteral("vec")));
    }

    void cleanup()
    {
        DbFile::setStepHook({});
        m_bed.reset();
    }

    // The work copy is made with the archive's permissions, which the new archive keeps; the
    // old archive stays whole under the kept name. A work copy left by an interrupted run is
    // replaced.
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
            QVERIFY(writeFile(m_bed->shopFile(QStringLiteral("KELVO07.MDB")), "interrotto"));
        const QByteArray archiveHash = TestShopArchive::fileHash(m_archive);
        {
            UpdaterFiles files(m_archive);
            UpdaterMessage message;
            QVERIFY(files.holdArchive(&message));
            QVERIFY2(files.makeWorkCopy(&message), qPrintable(message.text));
            QCOMPARE(files.workCopy(), m_bed->shopFile(QStringLiteral("KELVO07.MDB")));
            QCOMPARE(TestShopArchive::permissionBits(files.workCopy()), 0600u);
            QCOMPARE(OldShopArchive::formatMarker(files.workCopy()), 1);
            QVERIFY(files.putInPlace(&message));
        }
        QCOMPARE(m_bed->shopFiles(), QStringList({QStringLiteral("KELVO07.UPD"), QStringLiteral("Mercalia_2.MDB")}));
        QCOMPARE(TestShopArchive::fileHash(m_bed->shopFile(QStringLiteral("KELVO07.UPD"))), archiveHash);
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
            QVERIFY(files.holdArchive(&message));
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

    // An archive under the work copy's or the kept archive's name is refused, named, and
    // kept: the updater would take it for a leftover of its own.
    void archiveUnderAWorkNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the work copy's") << QStringLiteral("KELVO07.MDB");
        QTest::newRow("the kept archive's") << QStringLiteral("KELVO07.UPD");
    }
    void archiveUnderAWorkNameIsRefused()
    {
        QFETCH(QString, name);
        const QString archive = m_bed->shopFile(name);
        QVERIFY(QFile::rename(m_archive, archive));
        const QByteArray before = TestShopArchive::fileHash(archive);
        UpdaterMessage message;
        {
            UpdaterFiles files(archive);
            QVERIFY(!files.holdArchive(&message));
        }
        QCOMPARE(message.title, QStringLiteral("Errore in Origine"));
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(archive)), qPrintable(message.text));
        QCOMPARE(m_bed->shopFiles(), QStringList({name}));
        QCOMPARE(TestShopArchive::fileHash(archive), before);
    }

    // A failure at any step of the replacement: the archive's name holds a complete archive,
    // old or new, whose journal files are its own, and the files made are as private as the
    // archive.
    void failedStepKeepsAnArchiveInPlace_data()
    {
        replacementSteps();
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
            QVERIFY(files.holdArchive(&message));
            QVERIFY(files.makeWorkCopy(&message));
            QVERIFY(!files.putInPlace(&message));
        }
        QVERIFY(reached);
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(m_archive)), qPrintable(message.text));
        QCOMPARE(OldShopArchive::formatMarker(m_archive), marker);
        QVERIFY(TestShopArchive::isIntact(m_archive));
        const QString oldArchive = marker == 0 ? m_archive : m_bed->shopFile(QStringLiteral("KELVO07.UPD"));
        QVERIFY(TestShopArchive::descriptions(oldArchive, QStringLiteral("Archivio Articoli"))
                    .contains(TestShopArchive::committedRow()));
    }

    // The updater stopped right after any step of the replacement: the archive's name holds
    // a complete archive, old or new, every file is as private as the archive, the old
    // archive holds every committed row, and a run that did not get as far as putting the new
    // archive in place can simply be made again.
    void stopAtAnyStepThenRunAgain_data()
    {
        replacementSteps();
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
            QVERIFY2(files.holdArchive(&message), qPrintable(message.text));
            QVERIFY2(files.makeWorkCopy(&message), qPrintable(message.text));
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
        if (marker == 1)
            return;

        convert();
        QCOMPARE(m_bed->shopFiles(), QStringList({QStringLiteral("KELVO07.UPD"), QStringLiteral("Mercalia_2.MDB")}));
        QCOMPARE(OldShopArchive::formatMarker(m_archive), 1);
        QVERIFY(holdsTheCommittedRow(kept));
        QVERIFY(TestShopArchive::isIntact(kept));
    }

private:
    // The steps of the replacement, each with the format marker of the archive under its
    // name once the replacement failed or stopped there.
    static void replacementSteps()
    {
        QTest::addColumn<DbFile::Step>("step");
        QTest::addColumn<int>("marker");
        QTest::newRow("work copy synced") << DbFile::Step::WorkFileSynced << 0;
        QTest::newRow("old archive kept") << DbFile::Step::OldKept << 0;
        QTest::newRow("new archive in place") << DbFile::Step::NewInPlace << 1;
        QTest::newRow("folder synced") << DbFile::Step::FolderSynced << 1;
        QTest::newRow("journal files removed") << DbFile::Step::SidecarsRemoved << 1;
    }

    std::unique_ptr<UpdaterTestBed> m_bed;
    QString m_archive;
};

QTEST_MAIN(TestUpdaterFiles)
#include "tst_updaterfiles.moc"
