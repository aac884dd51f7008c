#include "archive_manager/operations/archiveoperations.h"
#include "archive_manager/operations/shoparchive.h"
#include "fakeoperationwindow.h"
#include "operationtestbed.h"
#include "testshoparchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

const QString confirmMessage = QStringLiteral("Riparazione: Confermi l'operazione?");
const QString doneMessage = QStringLiteral("Procedura Riparazione: Operazione eseguita con successo!");
const QString articles = QStringLiteral("Archivio Articoli");

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestRepairArchive : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bed.reset(new OperationTestBed);
        QVERIFY(m_bed->isValid());
        m_archive = m_bed->filePath(QStringLiteral("Vestalia_2.mdb"));
        QVERIFY(TestShopArchive::create(m_archive, QStringLiteral("arc")));
        m_window.reset(new FakeOperationWindow(4, m_archive));
    }

    void cleanup()
    {
        m_window.reset();
        m_bed.reset();
    }

    // The archive comes back compacted under its own name, with its rows, password and
    // permissions, and no work file stays behind, in the program folder or beside an archive
    // kept elsewhere.
    void compactsInPlace_data()
    {
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("in the program folder") << false;
        QTest::newRow("in another folder") << true;
    }
    void compactsInPlace()
    {
        QFETCH(bool, elsewhere);
        QString archive = m_archive;
        if (elsewhere) {
            QVERIFY(QDir(m_bed->folder()).mkdir(QStringLiteral("negozio")));
            archive = m_bed->filePath(QStringLiteral("negozio/Vestalia_2.mdb"));
            QVERIFY(QFile::rename(m_archive, archive));
        }
        {
            Database database;
            QVERIFY(ShopArchive::open(database, archive));
            QVERIFY(database.execute(QStringLiteral("CREATE TABLE \"Scarti\" (\"Dati\" BLOB)")));
            for (int i = 0; i < 20; ++i)
                QVERIFY(database.execute(QStringLiteral("INSERT INTO \"Scarti\" VALUES (zeroblob(65536))")));
            QVERIFY(database.execute(QStringLiteral("DELETE FROM \"Scarti\"")));
        }
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QVERIFY(QFile::setPermissions(archive, ownerOnly));
        const qint64 sizeBefore = QFileInfo(archive).size();
        m_bed->choose({archive});
        m_bed->answerYes();
        RepairArchive(*m_window);

        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        QCOMPARE(m_bed->ui.fileChooser.calls.first().title, QStringLiteral("Selezione del file di origine"));
        QCOMPARE(m_bed->ui.fileChooser.calls.first().fileName, m_archive);
        QCOMPARE(m_window->statusTexts,
                 QStringList({QStringLiteral("Controllo esistenza archivio in corso..."),
                              QStringLiteral("Riparazione dell'archivio principale in corso..."),
                              QStringLiteral("Compattazione dell'archivio principale in corso."),
                              QStringLiteral("Eliminazione..."), QStringLiteral("Renaming..."),
                              QStringLiteral("Operazione terminata con successo!")}));
        QCOMPARE(m_window->origin, archive);
        QCOMPARE(m_window->destination, archive);
        QCOMPARE(m_window->selectedOperation, 0);
        QCOMPARE(m_window->formStates, QList<int>({0}));
        QVERIFY(!m_window->pointerChanges.contains(true));  // only the backup shows the hourglass
        QVERIFY(!m_window->boxesEnabled);

        QVERIFY(QFileInfo(archive).size() < sizeBefore - 65536);
        QCOMPARE(QFile::permissions(archive), ownerOnly);
        QCOMPARE(TestShopArchive::descriptions(archive, articles), TestShopArchive::archiveRows("arc", articles));
        QCOMPARE(filesIn(QFileInfo(archive).absolutePath()), QStringList({QStringLiteral("Vestalia_2.mdb")}));
        if (elsewhere)
            QVERIFY(filesIn(m_bed->folder()).isEmpty());
    }

    // Whatever stops the repair, the archive stays byte for byte what it was, and a work
    // file that was there before is kept as it is.
    void failureKeepsTheArchive_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("files");
        const QStringList archiveOnly({QStringLiteral("Vestalia_2.mdb")});
        QTest::newRow("confirmation refused") << "refused" << confirmMessage << archiveOnly;
        QTest::newRow("held by another program")
            << "held" << QStringLiteral("Procedura Interrotta!: E' necessario chiudere prima Vestalia 2 !") << archiveOnly;
        QTest::newRow("wrong password") << "password" << QStringLiteral("Errore non previsto n. 3031") << archiveOnly;
        QTest::newRow("damaged archive") << "damaged" << QStringLiteral("Errore non previsto n. 3049") << archiveOnly;
        QTest::newRow("leftover compaction file")
            << "leftover" << QStringLiteral("Errore non previsto n. 3204")
            << QStringList({QStringLiteral("QTZ2.TMP"), QStringLiteral("Vestalia_2.mdb")});
        QTest::newRow("leftover kept archive")
            << "kept" << QStringLiteral("Errore non previsto n. 58")
            << QStringList({QStringLiteral("QTZ2.OLD"), QStringLiteral("Vestalia_2.mdb")});
    }
    void failureKeepsTheArchive()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(QStringList, files);
        Database other;
        if (fault == QLatin1String("held")) {
            QVERIFY(other.open(m_archive));
            QVERIFY(other.execute(QStringLiteral("BEGIN EXCLUSIVE")));
        } else if (fault == QLatin1String("password")) {
            QFile::remove(m_archive);
            QVERIFY(TestShopArchive::create(m_archive, QStringLiteral("arc"), QStringLiteral("altra")));
        } else if (fault == QLatin1String("damaged")) {
            damage(m_archive);
        } else if (fault == QLatin1String("leftover") || fault == QLatin1String("kept")) {
            QFile leftover(m_bed->filePath(fault == QLatin1String("leftover") ? QStringLiteral("QTZ2.TMP")
                                                                              : QStringLiteral("QTZ2.OLD")));
            QVERIFY(leftover.open(QIODevice::WriteOnly));
            leftover.write("di prima");
        }
        const QByteArray before = TestShopArchive::fileHash(m_archive);
        m_bed->choose({m_archive});
        if (fault != QLatin1String("refused"))
            m_bed->answerYes();
        RepairArchive(*m_window);
        other.close();

        QVERIFY2(m_bed->messages().last().startsWith(message), qPrintable(m_bed->messages().last()));
        QCOMPARE(m_window->selectedOperation, 4);
        QVERIFY(m_window->formStates.isEmpty());
        QCOMPARE(TestShopArchive::fileHash(m_archive), before);
        QCOMPARE(m_bed->files(), files);
        for (const QString &name : {QStringLiteral("QTZ2.TMP"), QStringLiteral("QTZ2.OLD")}) {
            if (files.contains(name)) {
                QFile leftover(m_bed->filePath(name));
                QVERIFY(leftover.open(QIODevice::ReadOnly));
                QCOMPARE(leftover.readAll(), QByteArray("di prima"));
            }
        }
    }

    // Another file takes the archive's name while the compacted one is being moved in: the
    // old archive cannot go back either, so it stays whole under the kept name and the
    // message says where it is.
    void archiveThatCannotGoBackIsNamed()
    {
        const QByteArray before = TestShopArchive::fileHash(m_archive);
        m_window->onStatus = [this](const QString &text) {
            if (text != QLatin1String("Renaming..."))
                return;
            QFile intruder(m_archive);
            QVERIFY(intruder.open(QIODevice::NewOnly));
        };
        m_bed->choose({m_archive});
        m_bed->answerYes();
        RepairArchive(*m_window);

        const QString kept = m_bed->filePath(QStringLiteral("QTZ2.OLD"));
        QCOMPARE(TestShopArchive::fileHash(kept), before);
        QVERIFY2(m_bed->messages().last().contains(QDir::toNativeSeparators(kept)), qPrintable(m_bed->messages().last()));
        QCOMPARE(m_window->selectedOperation, 4);
    }

    void missingFileAsksAgain()
    {
        m_bed->choose({m_bed->filePath(QStringLiteral("Nessuno.mdb"))});
        RepairArchive(*m_window);
        QCOMPARE(m_bed->messages(), QStringList({QStringLiteral("Errore DataBase: File non trovato nella posizione specificata!")}));
        QCOMPARE(m_bed->ui.fileChooser.calls.size(), 2);
        QCOMPARE(m_window->gateCalls, 0);
        QCOMPARE(m_window->selectedOperation, 4);
    }

private:
    // Overwrites the pages of the table stored last, so the integrity check fails.
    static void damage(const QString &path)
    {
        {
            Database database;
            QVERIFY(ShopArchive::open(database, path));
            QVERIFY(database.execute(QStringLiteral("CREATE TABLE \"Grande\" (\"Dati\" TEXT)")));
            for (int i = 0; i < 50; ++i)
                QVERIFY(database.execute(QStringLiteral("INSERT INTO \"Grande\" VALUES (?)"), {QString(500, u'x')}));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(file.size() - 3 * 4096));
        file.write(QByteArray(2 * 4096, '\x5a'));
    }

    std::unique_ptr<OperationTestBed> m_bed;
    std::unique_ptr<FakeOperationWindow> m_window;
    QString m_archive;
};

QTEST_MAIN(TestRepairArchive)
#include "tst_repairarchive.moc"
