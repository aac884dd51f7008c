/*
 * Checks that an archive opens only with the password written into it. ArchivePassword::write
 * stores a password in a database made here, and ArchivePassword::open either succeeds or reports
 * BadPassword or the file's own error. init gives each test a fresh file name, so archives left by
 * earlier tests never meet. The password record also goes with a compacted copy, and writing it
 * again replaces the old one.
 */
#include "platform/db/archivepassword.h"

#include <QTemporaryDir>
#include <QTest>

class TestArchivePassword : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        // The counter makes each test's path unique inside the one temporary folder, which lasts
        // for the whole run. Without it, create would meet the file left by the previous test and
        // refuse it.
        m_path = m_folder.filePath(QStringLiteral("archivio-%1.mdb").arg(++m_counter));
    }

    void rightPasswordOpens()
    {
        makeArchive(QStringLiteral("KQ730915"));
        Database database;
        DbError error;
        QVERIFY2(ArchivePassword::open(database, m_path, QStringLiteral("KQ730915"), Database::ReadWrite, &error),
                 qPrintable(error.text));
        QVERIFY(database.isOpen());
        // The write proves that ReadWrite mode took effect, not only that the file opened.
        QVERIFY(database.execute(QStringLiteral("INSERT INTO t VALUES (2)")));
    }

    void refusedWith3031_data()
    {
        QTest::addColumn<QString>("stored");  // empty: no password record at all
        QTest::addColumn<QString>("given");
        QTest::newRow("different") << "KQ730915" << "KQ730916";
        QTest::newRow("case differs") << "KQ730915" << "kq730915";
        QTest::newRow("empty given") << "KQ730915" << "";
        // With stored empty, makeArchive writes no password record at all. Even a non-empty given
        // password is then refused with the same number as a wrong one.
        QTest::newRow("no record") << "" << "KQ730915";
    }
    void refusedWith3031()
    {
        QFETCH(QString, stored);
        QFETCH(QString, given);
        makeArchive(stored);
        Database database;
        DbError error;
        QVERIFY(!ArchivePassword::open(database, m_path, given, Database::ReadOnly, &error));
        QCOMPARE(error.number, int(DbErrorNumber::BadPassword));
        // A refused password leaves the Database closed, so a caller cannot go on with a
        // connection that is half open.
        QVERIFY(!database.isOpen());
    }

    // A compacted copy asks for the same password, and writing again replaces the old one.
    void travelsWithCopiesAndCanChange()
    {
        makeArchive(QStringLiteral("primo"));
        Database database;
        QVERIFY(ArchivePassword::open(database, m_path, QStringLiteral("primo")));
        const QString copy = m_folder.filePath(QStringLiteral("copia-%1.mdb").arg(m_counter));
        // The copy is taken before the new password is written, so it keeps the first one. The
        // opens below check that the original changed and the copy did not.
        QVERIFY(database.compactInto(copy));
        QVERIFY(ArchivePassword::write(database, QStringLiteral("secondo")));
        database.close();

        Database reopened;
        QVERIFY(ArchivePassword::open(reopened, copy, QStringLiteral("primo"), Database::ReadOnly));
        DbError error;
        QVERIFY(!ArchivePassword::open(reopened, m_path, QStringLiteral("primo"), Database::ReadOnly, &error));
        QCOMPARE(error.number, int(DbErrorNumber::BadPassword));
        QVERIFY(ArchivePassword::open(reopened, m_path, QStringLiteral("secondo"), Database::ReadOnly));
    }

    // A file that is no database keeps its own error: the password is not the problem.
    void notADatabaseIsNotABadPassword()
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64, 'x'));
        file.close();
        Database database;
        DbError error;
        QVERIFY(!ArchivePassword::open(database, m_path, QStringLiteral("KQ730915"), Database::ReadOnly, &error));
        // Sixty-four 'x' bytes are no database, so the expected number is NotADatabase rather than
        // BadPassword.
        QCOMPARE(error.number, int(DbErrorNumber::NotADatabase));
    }

private:
    void makeArchive(const QString &password)
    {
        Database database;
        QVERIFY(database.create(m_path));
        QVERIFY(database.execute(QStringLiteral("CREATE TABLE t (n INTEGER)")));
        // An empty password means that no record is written. The refused cases use this for an
        // archive that was never given a password.
        if (!password.isEmpty())
            QVERIFY(ArchivePassword::write(database, password));
    }

    QTemporaryDir m_folder;
    QString m_path;
    int m_counter = 0;
};

QTEST_GUILESS_MAIN(TestArchivePassword)
#include "tst_archivepassword.moc"
