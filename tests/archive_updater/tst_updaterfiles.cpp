#include "archive_updater/updaterfiles.h"
#include "testshoparchive.h"
#include "updatertestbed.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The files around a conversion: nothing that was there is overwritten or removed, the old
// archive leaves its name only for the complete new one, and a work copy made for a
// conversion that did not happen goes away.
class TestUpdaterFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bed.reset(new UpdaterTestBed);
        QVERIFY(m_bed->isValid());
        m_archive = m_bed->shopFile(QStringLiteral("Mercalia_2.MDB"));
        QVERIFY(writeFile(m_archive, "vecchio archivio"));
    }

    void cleanup() { m_bed.reset(); }

    // The new archive also keeps the old one's permissions, which the shop programs and their
    // users rely on.
    void putsTheWorkCopyInPlace()
    {
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QVERIFY(QFile::setPermissions(m_archive, ownerOnly));
        {
            UpdaterFiles files(m_archive);
            UpdaterMessage message;
            QVERIFY(files.makeWorkCopy(&message));
            QCOMPARE(files.workCopy(), m_bed->shopFile(QStringLiteral("KELVO07.MDB")));
            QCOMPARE(TestShopArchive::fileHash(files.workCopy()),
                     TestShopArchive::fileHash(UpdaterFiles::templatePath()));
            QVERIFY(files.putInPlace(&message));
        }
        QCOMPARE(m_bed->shopFiles(), QStringList({QStringLiteral("KELVO07.UPD"), QStringLiteral("Mercalia_2.MDB")}));
        QCOMPARE(TestShopArchive::fileHash(m_bed->shopFile(QStringLiteral("KELVO07.UPD"))),
                 QCryptographicHash::hash("vecchio archivio", QCryptographicHash::Sha256));
        QCOMPARE(TestShopArchive::fileHash(m_archive), TestShopArchive::fileHash(UpdaterFiles::templatePath()));
        QCOMPARE(QFile::permissions(m_archive), ownerOnly);
    }

    // A name already taken beside the archive, or no template, stops before any file is made.
    void refusesBeforeMakingTheWorkCopy_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::addColumn<bool>("removeTemplate");
        QTest::addColumn<QString>("title");
        QTest::newRow("work copy there") << QStringLiteral("KELVO07.MDB") << false << QStringLiteral("Attenzione!");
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

    // When a rename cannot be done the old archive ends under its own name, untouched, and the
    // work copy goes.
    void failedRenameKeepsTheArchive_data()
    {
        QTest::addColumn<bool>("firstFails");
        QTest::addColumn<QString>("says");
        QTest::newRow("old archive cannot move") << true << QStringLiteral("non è stato modificato");
        QTest::newRow("new archive cannot move") << false << QStringLiteral("è stato ripristinato");
    }
    void failedRenameKeepsTheArchive()
    {
        QFETCH(bool, firstFails);
        QFETCH(QString, says);
        const QByteArray archiveHash = TestShopArchive::fileHash(m_archive);
        QStringList expected{QStringLiteral("Mercalia_2.MDB")};
        UpdaterMessage message;
        {
            UpdaterFiles files(m_archive);
            QVERIFY(files.makeWorkCopy(&message));
            if (firstFails) {
                // Another program took the name meanwhile.
                QVERIFY(writeFile(files.keptArchive(), "altro"));
                expected.prepend(QStringLiteral("KELVO07.UPD"));
            } else {
                // The work copy went missing.
                QVERIFY(QFile::remove(files.workCopy()));
            }
            QVERIFY(!files.putInPlace(&message));
            QVERIFY(files.archiveInPlace());
        }
        QVERIFY2(message.text.contains(says), qPrintable(message.text));
        QCOMPARE(m_bed->shopFiles(), expected);
        QCOMPARE(TestShopArchive::fileHash(m_archive), archiveHash);
    }

private:
    std::unique_ptr<UpdaterTestBed> m_bed;
    QString m_archive;
};

QTEST_MAIN(TestUpdaterFiles)
#include "tst_updaterfiles.moc"
