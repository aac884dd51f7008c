#include "platform/db/archivelock.h"
#include "platform/db/archivepassword.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The archive held for an operation: one operation at a time, and new content written into the
// archive's own file, where a connection that stays open reads it.
class TestArchiveLock : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_archive = m_folder.filePath(QStringLiteral("archivio-%1.mdb").arg(++m_counter));
        QVERIFY(makeArchive(m_archive, {QStringLiteral("CREATE TABLE vecchia (a TEXT)"),
                                        QStringLiteral("INSERT INTO vecchia VALUES ('prima')"),
                                        QStringLiteral("CREATE VIEW vista AS SELECT a FROM vecchia")}));
    }

    // A second operation on a held archive is refused at once; the lock file beside the archive
    // goes with the first.
    void oneOperationAtATime()
    {
        ArchiveLock first;
        DbError error;
        QVERIFY2(first.acquire(m_archive, password(), &error), qPrintable(error.text));
        QVERIFY(QFile::exists(m_archive + QStringLiteral(".lock")));
        ArchiveLock second;
        QVERIFY(!second.acquire(m_archive, password(), &error));
        QCOMPARE(error.number, 3356);
        QVERIFY2(error.text.contains(QStringLiteral("'%1'").arg(m_archive)), qPrintable(error.text));
        first.release();
        QVERIFY(!QFile::exists(m_archive + QStringLiteral(".lock")));
        QVERIFY2(second.acquire(m_archive, password(), &error), qPrintable(error.text));
    }

    // The content of a finished work file replaces the archive's whole content in the archive's
    // own file (tables, rows, indexes, views, keys' counters, versions): a connection open on
    // it since before, in WAL mode, reads the new content, and the file is the same file.
    void replaceContentWritesInPlace()
    {
        const QString work = m_folder.filePath(QStringLiteral("lavoro.mdb"));
        QVERIFY(makeArchive(work, {QStringLiteral("CREATE TABLE nuova (n INTEGER PRIMARY KEY AUTOINCREMENT, b TEXT)"),
                                   QStringLiteral("CREATE INDEX nuova_b ON nuova (b)"),
                                   QStringLiteral("INSERT INTO nuova (b) VALUES ('dopo')"),
                                   QStringLiteral("PRAGMA user_version = 7")}));
        Database shop;
        QVERIFY(shop.open(m_archive));
        QVERIFY(shop.query(QStringLiteral("PRAGMA journal_mode = WAL"), {}, nullptr));
        QVERIFY(shop.query(QStringLiteral("SELECT count(*) FROM vecchia"), {}, nullptr));
        const ino_t inode = inodeOf(m_archive);

        ArchiveLock lock;
        DbError error;
        QVERIFY2(lock.acquire(m_archive, password(), &error), qPrintable(error.text));
        QVERIFY2(lock.replaceContent(work, &error), qPrintable(error.text));
        lock.release();

        QList<QVariantList> rows;
        QVERIFY(shop.query(QStringLiteral("SELECT n, b FROM nuova"), {}, &rows));
        QCOMPARE(rows, QList<QVariantList>({{1, QStringLiteral("dopo")}}));
        QVERIFY(shop.execute(QStringLiteral("INSERT INTO nuova (b) VALUES ('ancora')")));
        QVERIFY(shop.query(QStringLiteral("SELECT max(n) FROM nuova"), {}, &rows));
        QCOMPARE(rows.value(0).value(0).toInt(), 2);
        QVERIFY(!shop.query(QStringLiteral("SELECT * FROM vecchia"), {}, nullptr));
        QVERIFY(!shop.query(QStringLiteral("SELECT * FROM vista"), {}, nullptr));
        QVERIFY(shop.query(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'index'"), {}, &rows));
        QCOMPARE(rows, QList<QVariantList>({{QStringLiteral("nuova_b")}}));
        QVERIFY(shop.query(QStringLiteral("PRAGMA user_version"), {}, &rows));
        QCOMPARE(rows.value(0).value(0).toInt(), 7);
        QVERIFY(shop.checkIntegrity());
        QVERIFY(ArchivePassword::check(shop, password()));
        QCOMPARE(inodeOf(m_archive), inode);
    }

private:
    static QString password() { return QStringLiteral("KQ730915"); }

    static bool makeArchive(const QString &path, const QStringList &statements)
    {
        Database database;
        if (!database.create(path))
            return false;
        for (const QString &statement : statements) {
            if (!database.execute(statement))
                return false;
        }
        return ArchivePassword::write(database, password());
    }

    static ino_t inodeOf(const QString &path)
    {
        struct stat status = {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return status.st_ino;
    }

    QTemporaryDir m_folder;
    QString m_archive;
    int m_counter = 0;
};

QTEST_APPLESS_MAIN(TestArchiveLock)
#include "tst_archivelock.moc"
