#include "archive_manager/operations/archiveoperations.h"
#include "operationfixture.h"
#include "testshoparchive.h"
#include "tests/support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

using namespace Dossaro;

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(TestShopArchive::Leftover)

// The checks that every archive operation makes the same way: of the files the user picks,
// of the archive's own file and of its folder. Each row names its operation.

namespace {

const QString permissionDenied =
    QStringLiteral("Errore non previsto n. 70: Si è verificato un errore non previsto:\r\n\r\n");

const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
const QFile::Permissions enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

// The file names that the rows give, resolved in the bed's folder.
QStringList pathsIn(const OperationTestBed &bed, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths.append(bed.filePath(name));
    return paths;
}

QMap<QString, QByteArray> hashes(const OperationTestBed &bed)
{
    QMap<QString, QByteArray> files;
    for (const QString &file : bed.files())
        files.insert(file, TestShopArchive::fileHash(bed.filePath(file)));
    return files;
}

} // namespace

class TestOperationChecks : public QObject, private OperationFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        QFETCH(Operation, operation);
        QVERIFY(setUp(operation));
        m_window->tickOnly({QStringLiteral("Archivio Preventivi")});
    }

    void cleanup() { tearDown(); }

    // A picked file that is missing, or a backup that would overwrite an existing file: the
    // message, then the first dialog again (cancelled here). Nothing has passed the gate, no
    // file is made or changed, and the window stays in its mode.
    void failedFileCheckAsksAgain_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("picked");  // in the program folder
        QTest::addColumn<QString>("message");
        const QString missingOrigin = QStringLiteral("Errore in Origine: File non trovato nella posizione specificata!");
        const QString missingArchive = QStringLiteral("Errore DataBase: File non trovato nella posizione specificata!");
        QTest::newRow("backup, origin missing")
            << Operation::Backup << QStringList{"Nessuno.mdb", "Backup991231.MDB"} << missingOrigin;
        QTest::newRow("backup, destination exists")
            << Operation::Backup << QStringList{"Vestalia_2.mdb", "Backup991231.MDB"}
            << QStringLiteral("Errore in Destinazione: Impossibile sovrascrivere un file archivio esistente!");
        QTest::newRow("restore, origin missing")
            << Operation::Restore << QStringList{"Nessuno.mdb", "Vestalia_2.mdb"} << missingOrigin;
        QTest::newRow("restore, destination missing")
            << Operation::Restore << QStringList{"Backup.mdb", "Nessuno.mdb"}
            << QStringLiteral("Errore in Destinazione: File non trovato nella posizione specificata!");
        QTest::newRow("empty, archive missing") << Operation::Empty << QStringList{"Nessuno.mdb"} << missingArchive;
        QTest::newRow("repair, archive missing") << Operation::Repair << QStringList{"Nessuno.mdb"} << missingArchive;
    }
    void failedFileCheckAsksAgain()
    {
        QFETCH(Operation, operation);
        QFETCH(QStringList, picked);
        QFETCH(QString, message);
        if (operation == Operation::Backup)
            QVERIFY(TestShopArchive::create(m_bed->filePath(QStringLiteral("Backup991231.MDB")), QStringLiteral("old")));
        const QMap<QString, QByteArray> before = hashes(*m_bed);
        m_bed->choose(pathsIn(*m_bed, picked));
        RunSelectedOperation(*m_window);

        QCOMPARE(m_bed->messages(), QStringList({message}));
        const QList<FileChooserRequest> &dialogs = m_bed->ui.fileChooser.calls;
        QCOMPARE(dialogs.size(), picked.size() + 1);
        QCOMPARE(dialogs.last().title, dialogs.first().title);
        QCOMPARE(dialogs.last().fileName, dialogs.first().fileName);
        QCOMPARE(m_window->gateCalls, 0);
        QVERIFY(m_bed->ui.inputBox.calls.isEmpty());
        QCOMPARE(m_window->selectedOperation, operation);
        QCOMPARE(hashes(*m_bed), before);
    }

    // An archive that cannot be written, with a change still to be rolled back or moved in
    // from its WAL: the operation refuses, naming the file, and no file changes.
    void unwritableArchiveWithLeftoversIsRefused_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<TestShopArchive::Leftover>("leftover");
        for (Operation operation : {Operation::Empty, Operation::Repair}) {
            const char *name = operation == Operation::Empty ? "empty" : "repair";
            QTest::addRow("%s, change committed to the WAL", name) << operation << TestShopArchive::Leftover::CommittedInWal;
            QTest::addRow("%s, hot journal", name) << operation << TestShopArchive::Leftover::HotJournal;
        }
    }
    void unwritableArchiveWithLeftoversIsRefused()
    {
        QFETCH(TestShopArchive::Leftover, leftover);
        QVERIFY(TestShopArchive::leave(leftover, m_archive, QString()));
        QVERIFY(QFile::setPermissions(m_bed->folder(), readable | QFile::WriteOwner | enterable));
        for (const QString &file : m_bed->files())
            QVERIFY(QFile::setPermissions(m_bed->filePath(file), readable));
        const QMap<QString, QByteArray> before = hashes(*m_bed);
        TestSupport::runWithoutPrivileges([&] {
            runConfirmed({m_archive});
            QCOMPARE(m_bed->messages().value(1),
                     permissionDenied
                         + QStringLiteral("Permesso negato: il file '%1' non è scrivibile, e le ultime modifiche "
                                          "dell'archivio, rimaste nei file accanto ad esso, non possono esservi "
                                          "riportate.")
                               .arg(QDir::toNativeSeparators(m_archive)));
        });
        QCOMPARE(hashes(*m_bed), before);
    }

    // A writable archive in a folder that cannot be written: neither a journal nor the
    // operation's lock can be made beside the archive, and the message names the folder, not
    // a database "read-only"; the archive stays as it was.
    void readOnlyFolderIsNamed_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("wal");
        for (Operation operation : {Operation::Empty, Operation::Repair}) {
            const char *name = operation == Operation::Empty ? "empty" : "repair";
            QTest::addRow("%s, rollback journal", name) << operation << false;
            QTest::addRow("%s, WAL, closed cleanly", name) << operation << true;
        }
    }
    void readOnlyFolderIsNamed()
    {
        QFETCH(bool, wal);
        if (wal) {
            QVERIFY(TestShopArchive::switchToWal(m_archive));
            QVERIFY(TestShopArchive::hasWalHeader(m_archive));
        }
        QVERIFY(QFile::setPermissions(m_archive, readable | writable));
        QVERIFY(QFile::setPermissions(m_bed->folder(), readable | enterable));
        const QByteArray before = TestShopArchive::fileHash(m_archive);
        TestSupport::runWithoutPrivileges([&] {
            runConfirmed({m_archive});
            QCOMPARE(m_bed->messages().value(1),
                     permissionDenied
                         + QStringLiteral("Permesso negato: la cartella '%1' non è scrivibile.")
                               .arg(QDir::toNativeSeparators(m_bed->folder())));
        });
        QVERIFY(QFile::setPermissions(m_bed->folder(), readable | writable | enterable));
        QCOMPARE(TestShopArchive::fileHash(m_archive), before);
        QCOMPARE(m_bed->files(), QStringList({QStringLiteral("Vestalia_2.mdb")}));
    }
};

QTEST_MAIN(TestOperationChecks)
#include "tst_operationchecks.moc"
