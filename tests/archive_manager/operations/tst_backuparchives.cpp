/*
 * Drives the backup operation end to end against a shop archive that TestShopArchive builds in a
 * scratch folder. The fixture's recorders stand in for the dialogs, the message boxes and the
 * window. Each test queues file choices and answers on m_bed, prepares the archive or its folder,
 * and calls BackupArchives on m_window. It then checks what was asked and shown, how the window
 * was left, which files the folder holds, and the backup's tables, rows, mode and integrity. A
 * hash of the archive, taken before the run, shows that the origin is left unchanged.
 */
#include "archive_manager/archivecatalog.h"
#include "archive_manager/operations/archiveoperations.h"
#include "archive_manager/operations/shoparchive.h"
#include "operationfixture.h"
#include "testshoparchive.h"
#include "tests/support/unprivileged.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/mount.h>

using namespace Dossaro;

// Registered so that Leftover can be a QTest data column in backsUpWhatACrashLeft.
Q_DECLARE_METATYPE(TestShopArchive::Leftover)

namespace {

// This table is in every expected table list, whatever boxes are ticked.
const QString passwordTable = QStringLiteral("quil_archive_password");
// These texts are compared whole against m_bed->messages(): the confirmation comes first, then the
// success notice.
const QString doneMessage = QStringLiteral("Procedura Backup: Operazione eseguita con successo!");
const QString confirmMessage = QStringLiteral("Procedura Backup: Confermi l'operazione?");

// Gives the table names of every catalog box, in catalog order. The tests use it as the set of all
// boxes to tick or untick, and sort it only where they compare.
QStringList allArchiveTables()
{
    QStringList tables;
    for (const ArchiveBox &archive : ArchiveCatalog::archives())
        tables.append(archive.tableName());
    return tables;
}

// A disk of 64 KiB mounted on a new folder at path for as long as it lives.
class SmallDisk
{
public:
    // Mounts a tmpfs capped at 64 KiB. mkpath must succeed first, and mount returns 0 only when
    // the process may mount, so m_mounted stays false for an ordinary user.
    explicit SmallDisk(const QString &path) : m_path(path)
    {
        m_mounted = QDir().mkpath(path)
            && ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=64k") == 0;
    }
    // Unmounts only what this object mounted; unmounting a tmpfs discards the files it held.
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount(QFile::encodeName(m_path).constData());
    }
    // Copying is forbidden because two copies would unmount the same path twice.
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

// OperationFixture is set up for the backup before each test and supplies m_bed, m_window,
// m_archive, m_backup and m_archiveHash.
class TestBackupArchives : public QObject, private OperationFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(setUp(Operation::Backup)); }
    void cleanup() { tearDown(); }

    void mainPathAsksForBothFilesAndEndsInModeZero()
    {
        // The user flags are set along with the owner flags, because the backup's permissions are
        // later compared against this same set.
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QVERIFY(QFile::setPermissions(m_archive, ownerOnly));
        // Queues two file choices, origin then destination, plus Yes for the confirmation; they
        // are used in the order the operation asks.
        m_bed->choose({m_archive, m_backup});
        m_bed->answerYes();
        BackupArchives(*m_window);

        const QList<FileChooserRequest> &dialogs = m_bed->ui.fileChooser.calls;
        // Exactly two dialogs appear, origin then destination; both open in the test folder and
        // neither requires the file to exist.
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs.at(0).title, QStringLiteral("Selezione del file di origine"));
        QCOMPARE(dialogs.at(0).fileName, m_archive);
        QCOMPARE(dialogs.at(1).title, QStringLiteral("Selezione del file di destinazione"));
        // The default destination name is "Backup", then today's date as two-digit year, month and
        // day, then ".MDB".
        QCOMPARE(dialogs.at(1).fileName,
                 QStringLiteral("Backup") + QDate::currentDate().toString(QStringLiteral("yyMMdd")) + QStringLiteral(".MDB"));
        for (const FileChooserRequest &dialog : dialogs) {
            QCOMPARE(dialog.filter, QStringLiteral("Archivio (*.mdb)|*.mdb"));
            QCOMPARE(dialog.defaultExtension, QStringLiteral("mdb"));
            QCOMPARE(dialog.initialFolder, m_bed->folder());
            QVERIFY(!dialog.fileMustExist);
        }
        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        // The confirmation box is opened with style 52; the error boxes in later tests use 16.
        QCOMPARE(m_bed->ui.messageBox.calls.first().style, 52);
        // After success the gate was asked once and the chosen paths reached the window. The
        // window goes back to no operation with its boxes disabled, and the pointer is set busy
        // and then restored.
        QCOMPARE(m_window->gateCalls, 1);
        QCOMPARE(m_window->origin, m_archive);
        QCOMPARE(m_window->destination, m_backup);
        QCOMPARE(m_window->selectedOperation, Operation::None);
        QVERIFY(!m_window->boxesEnabled);
        QCOMPARE(m_window->formStates, QList<Operation>({Operation::None}));
        QCOMPARE(m_window->pointerChanges, QList<bool>({true, false}));
        QCOMPARE(m_window->statusTexts.first(), QStringLiteral("Selezione del file di destinazione in corso..."));
        // The last two status texts are the compaction of the backup, named by its file name, and
        // then the final notice.
        QCOMPARE(m_window->statusTexts.mid(m_window->statusTexts.size() - 2),
                 QStringList({QStringLiteral("Procedura di riparazione e compattazione dell'archivio Backup.mdb eseguita con successo!"),
                              QStringLiteral("Operazione terminata con successo!")}));

        // The backup opens with the archive's password and is as private as the archive; the
        // archive itself is untouched and no work file stays behind.
        QCOMPARE(QFile::permissions(m_backup), ownerOnly);
        // Expects every box, the lines table and the password table. removeDuplicates and sort
        // make the list match the sorted one that tables() returns.
        QStringList expected = allArchiveTables() << ArchiveCatalog::linesTable() << passwordTable;
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(TestShopArchive::tables(m_backup), expected);
        QCOMPARE(TestShopArchive::descriptions(m_backup, QStringLiteral("Tabella Unità di Misura")),
                 TestShopArchive::archiveRows(QStringLiteral("arc"), QStringLiteral("Tabella Unità di Misura")));
        QCOMPARE(TestShopArchive::fileHash(m_archive), m_archiveHash);
        // Only the backup and the archive remain, so no work file outlived the run.
        QCOMPARE(m_bed->files(), QStringList({QStringLiteral("Backup.mdb"), QStringLiteral("Vestalia_2.mdb")}));
    }

    void keepsOnlyTickedArchives_data()
    {
        // unticked lists the boxes to clear. The two type lists give the document types whose line
        // rows and deposit rows the backup keeps.
        QTest::addColumn<QStringList>("unticked");
        QTest::addColumn<QStringList>("lineTypes");     // types whose lines stay; "-" the table dropped
        QTest::addColumn<QStringList>("depositTypes");  // likewise for the deposits

        const QStringList allTypes = TestShopArchive::documentTypes();
        QStringList documentTables;
        // Document tables are the boxes the catalog flags as document archives. Unticking all of
        // them shows how the deposits table behaves on its own.
        for (const ArchiveBox &archive : ArchiveCatalog::archives()) {
            if (archive.isDocumentArchive())
                documentTables.append(archive.tableName());
        }
        QStringList withoutInvoices = allTypes;
        withoutInvoices.removeOne(QStringLiteral("Fattura"));

        // With Fatture unticked, its lines and deposits go but both tables stay. With every
        // document box unticked, both tables go even though Acconti stays ticked. With Acconti
        // unticked, only the deposits table goes.
        QTest::newRow("every box ticked") << QStringList() << allTypes << allTypes;
        QTest::newRow("only Fatture unticked")
            << QStringList({QStringLiteral("Archivio Fatture")}) << withoutInvoices << withoutInvoices;
        QTest::newRow("documents unticked, Acconti ticked")
            << documentTables << QStringList({QStringLiteral("-")}) << QStringList({QStringLiteral("-")});
        QTest::newRow("Acconti unticked")
            << QStringList({ArchiveCatalog::depositsTable()}) << allTypes << QStringList({QStringLiteral("-")});
        QTest::newRow("every box unticked")
            << allArchiveTables() << QStringList({QStringLiteral("-")}) << QStringList({QStringLiteral("-")});
    }
    void keepsOnlyTickedArchives()
    {
        QFETCH(QStringList, unticked);
        QFETCH(QStringList, lineTypes);
        QFETCH(QStringList, depositTypes);
        // Starts from every box and clears the unticked ones.
        QStringList ticked = allArchiveTables();
        for (const QString &table : unticked)
            ticked.removeOne(table);
        m_window->tickOnly(ticked);
        m_bed->choose({m_archive, m_backup});
        m_bed->answerYes();
        BackupArchives(*m_window);
        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));

        QStringList expectedTables = ticked;
        // The deposits table is taken out of the ticked set and added back only when depositTypes
        // keeps some rows. As the "documents unticked" row shows, its own box is not enough to
        // keep it.
        expectedTables.removeOne(ArchiveCatalog::depositsTable());
        // The lines table has no box of its own; it is expected whenever some line type stays.
        if (lineTypes != QStringList({QStringLiteral("-")}))
            expectedTables.append(ArchiveCatalog::linesTable());
        if (depositTypes != QStringList({QStringLiteral("-")}))
            expectedTables.append(ArchiveCatalog::depositsTable());
        expectedTables.append(passwordTable);
        expectedTables.removeDuplicates();
        expectedTables.sort();
        QCOMPARE(TestShopArchive::tables(m_backup), expectedTables);
        // Compacted: the pages of what was left out are given back.
        Database backup;
        QList<QVariantList> freePages;
        QVERIFY(ShopArchive::open(backup, m_backup, Database::ReadOnly));
        // freelist_count counts the unused pages in the file. A value of 0 means the pages of
        // dropped tables and rows were given back.
        QVERIFY(backup.query(QStringLiteral("PRAGMA freelist_count"), {}, &freePages));
        QCOMPARE(freePages.value(0).value(0).toInt(), 0);
        backup.close();

        // Rows are compared only for the tables the backup should hold. rowsOfTypes builds the
        // sorted rows of the kept types.
        if (expectedTables.contains(ArchiveCatalog::linesTable()))
            QCOMPARE(TestShopArchive::descriptions(m_backup, ArchiveCatalog::linesTable()),
                     TestShopArchive::rowsOfTypes("arc", lineTypes, TestShopArchive::lineRows));
        if (expectedTables.contains(ArchiveCatalog::depositsTable()))
            QCOMPARE(TestShopArchive::descriptions(m_backup, ArchiveCatalog::depositsTable()),
                     TestShopArchive::rowsOfTypes("arc", depositTypes, TestShopArchive::depositRows));
    }

    // Cancel in either dialog, No at the confirmation, or a refused gate: nothing written.
    void stoppingBeforeTheWorkWritesNothing_data()
    {
        // chosenFiles is how many of the origin and backup paths the chooser returns before it
        // cancels. gateCalls and messages say how far the run should get.
        QTest::addColumn<int>("chosenFiles");
        QTest::addColumn<bool>("gateGrants");
        QTest::addColumn<int>("gateCalls");
        QTest::addColumn<QStringList>("messages");
        // Together the rows fix the order: both dialogs, then the gate, then the confirmation. A
        // cancelled dialog never reaches the gate, and a refused gate never shows the
        // confirmation.
        QTest::newRow("origin cancelled") << 0 << true << 0 << QStringList();
        QTest::newRow("destination cancelled") << 1 << true << 0 << QStringList();
        QTest::newRow("gate refused") << 2 << false << 1 << QStringList();
        QTest::newRow("confirmation refused") << 2 << true << 1 << QStringList({confirmMessage});
    }
    void stoppingBeforeTheWorkWritesNothing()
    {
        QFETCH(int, chosenFiles);
        QFETCH(bool, gateGrants);
        QFETCH(int, gateCalls);
        QFETCH(QStringList, messages);
        // mid(0, n) queues only the first n choices, so the next dialog is cancelled. No answerYes
        // is given, so the confirmation is answered No.
        m_bed->choose(QStringList({m_archive, m_backup}).mid(0, chosenFiles));
        m_window->gateGrants = gateGrants;
        // busy is set beforehand to see whether the run clears it.
        m_window->busy = true;
        BackupArchives(*m_window);

        QCOMPARE(m_bed->messages(), messages);
        QCOMPARE(m_window->gateCalls, gateCalls);
        // When the run stops early, the operation stays selected and the form is never reset.
        QCOMPARE(m_window->selectedOperation, Operation::Backup);
        QVERIFY(m_window->formStates.isEmpty());
        // busy is checked as cleared only when a dialog was cancelled.
        if (chosenFiles < 2)
            QVERIFY(!m_window->busy);
        QCOMPARE(m_bed->files(), QStringList({QStringLiteral("Vestalia_2.mdb")}));
    }

    // A failure during the work leaves no backup and no work file, says why, and keeps the
    // mode; a work file left by someone else is neither used nor removed.
    void failureLeavesNoBackup_data()
    {
        // fault picks how the origin is spoiled; errorNumber is the number the error box title
        // must carry.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("errorNumber");
        QTest::newRow("wrong password") << "password" << 3031;
        QTest::newRow("not a shop archive") << "other" << 3031;
        QTest::newRow("no lines table in the origin") << "lines" << 3078;
    }
    void failureLeavesNoBackup()
    {
        QFETCH(QString, fault);
        QFETCH(int, errorNumber);
        QStringList expectedFiles({QStringLiteral("Vestalia_2.mdb")});
        if (fault == QLatin1String("password")) {
            QFile::remove(m_archive);
            // Same tables and rows, but under another password, so opening with the archive's
            // password fails.
            QVERIFY(TestShopArchive::create(m_archive, QStringLiteral("arc"), QStringLiteral("altra")));
        } else if (fault == QLatin1String("other")) {
            QFile::remove(m_archive);
            // A different database that merely has a table with the articles' name.
            Database other;
            QVERIFY(other.create(m_archive));
            QVERIFY(other.execute(QStringLiteral("CREATE TABLE \"Archivio Articoli\" (\"Codice\" INTEGER)")));
        } else if (fault == QLatin1String("lines")) {
            Database archive;
            QVERIFY(ShopArchive::open(archive, m_archive));
            // The lines table is dropped and no box is ticked, yet the run still fails on that
            // table with 3078.
            QVERIFY(archive.execute(QStringLiteral("DROP TABLE \"Archivio Righe di Dettaglio\"")));
            m_window->tickOnly({});
        }
        m_bed->choose({m_archive, m_backup});
        m_bed->answerYes();
        BackupArchives(*m_window);

        // Two messages are shown: the confirmation, then the error in a box of style 16 whose
        // title carries the error number.
        QCOMPARE(m_bed->messages().size(), 2);
        QCOMPARE(m_bed->ui.messageBox.calls.at(1).title, QStringLiteral("Errore non previsto n. %1").arg(errorNumber));
        QCOMPARE(m_bed->ui.messageBox.calls.at(1).style, 16);
        // The password alone would not say which file is no shop archive.
        if (errorNumber == 3031)
            QVERIFY2(m_bed->messages().at(1).contains(QLatin1Char('\'') + QDir::toNativeSeparators(m_archive) + QLatin1Char('\'')),
                     qPrintable(m_bed->messages().at(1)));
        // After a failure the operation stays selected and busy is cleared; only the archive
        // remains in the folder.
        QCOMPARE(m_window->selectedOperation, Operation::Backup);
        QVERIFY(!m_window->busy);
        QCOMPARE(m_bed->files(), expectedFiles);
    }

    // A damaged archive is named as the file that failed, not the work file it was being
    // copied into.
    void damagedArchiveIsNamed()
    {
        // damage() leaves the archive opening with its password but failing on a garbled row, so
        // the copy fails partway through.
        QVERIFY(TestShopArchive::damage(m_archive));
        const QByteArray damagedHash = TestShopArchive::fileHash(m_archive);
        m_bed->choose({m_archive, m_backup});
        m_bed->answerYes();
        BackupArchives(*m_window);

        const QString message = m_bed->messages().value(1);
        // The error must carry the archive's native path in quotes and no work file name; work
        // file names begin with QTZ2, as the next test shows.
        QVERIFY2(message.startsWith(QStringLiteral("Errore non previsto n. 3049: ")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1Char('\'') + QDir::toNativeSeparators(m_archive) + QLatin1Char('\'')),
                 qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("QTZ2")), qPrintable(message));
        // The failed copy did not write to the damaged archive.
        QCOMPARE(TestShopArchive::fileHash(m_archive), damagedHash);
        QCOMPARE(m_bed->files(), QStringList({QStringLiteral("Vestalia_2.mdb")}));
    }

    // Work files beside the destination that no run holds are leftovers of interrupted runs
    // and go; one that another run holds is that run's, and stays as it is.
    void onlyUnheldWorkFilesAreLeftovers()
    {
        // A closed, empty work file that no run holds; the run should remove it as a leftover.
        const QString leftover = m_bed->filePath(QStringLiteral("QTZ2-1-INTERROTTO.TMP"));
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::NewOnly));
        file.close();
        // live holds a work file for the archive throughout the run, as another run would.
        DbFile::HeldFile live;
        QVERIFY(live.create(m_bed->filePath(QStringLiteral("QTZ2-2-INCORSO.TMP")), m_archive));
        m_bed->choose({m_archive, m_backup});
        m_bed->answerYes();
        BackupArchives(*m_window);

        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        // The sorted folder listing shows that the interrupted file is gone and the held one
        // stays.
        QCOMPARE(m_bed->files(), QStringList({QFileInfo(m_backup).fileName(), QStringLiteral("QTZ2-2-INCORSO.TMP"),
                                              QFileInfo(m_archive).fileName()}));
        // live's file is still at its own path after the run.
        QVERIFY(live.isAt(live.path()));
    }

    // A read-only archive (copied from a disc, say) is backed up all the same, into a backup
    // that is read-only as the archive is; in WAL mode too, when nothing is left in a WAL.
    void readOnlyArchiveIsBackedUp_data()
    {
        // wal says whether the archive is switched to WAL mode, and closed cleanly, before the
        // run.
        QTest::addColumn<bool>("wal");
        QTest::newRow("rollback journal") << false;
        QTest::newRow("WAL, closed cleanly") << true;
    }
    void readOnlyArchiveIsBackedUp()
    {
        QFETCH(bool, wal);
        if (wal)
            QVERIFY(TestShopArchive::switchToWal(m_archive));
        // Confirms that the header matches the case, so the WAL row really runs in WAL mode.
        QVERIFY(TestShopArchive::hasWalHeader(m_archive) == wal);
        // The hash is taken again after the switch, because switchToWal writes to the archive.
        m_archiveHash = TestShopArchive::fileHash(m_archive);
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        // The archive becomes 0444; the folder is made 0777 so that a backup can still be created
        // beside it.
        QVERIFY(QFile::setPermissions(m_archive, readable));
        QVERIFY(QFile::setPermissions(m_bed->folder(), readable | QFile::WriteOwner | QFile::WriteGroup
                                                           | QFile::WriteOther | QFile::ExeOwner | QFile::ExeGroup
                                                           | QFile::ExeOther));
        // Runs without privileges so that file modes are enforced as they are for an ordinary
        // user.
        TestSupport::runWithoutPrivileges([&] {
            m_bed->choose({m_archive, m_backup});
            m_bed->answerYes();
            BackupArchives(*m_window);
            QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        });
        // The backup takes on the archive's read-only mode.
        QCOMPARE(TestShopArchive::permissionBits(m_backup), 0444u);
        QVERIFY(TestShopArchive::isIntact(m_backup));
        QCOMPARE(TestShopArchive::fileHash(m_archive), m_archiveHash);
        // No work file remains in the folder.
        QVERIFY(m_bed->files().filter(QStringLiteral("QTZ2")).isEmpty());
    }

    // A destination folder that cannot be written is named, not the archive.
    void readOnlyDestinationFolderIsNamed()
    {
        // 0555: the folder can be read and searched but not written.
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner
            | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QDir(m_bed->folder()).mkdir(QStringLiteral("protetta")));
        const QString folder = m_bed->filePath(QStringLiteral("protetta"));
        QVERIFY(QFile::setPermissions(folder, readable));
        // The test folder itself becomes 0755, so only protetta refuses new files.
        QVERIFY(QFile::setPermissions(m_bed->folder(), readable | QFile::WriteOwner));
        TestSupport::runWithoutPrivileges([&] {
            // The destination lies inside the protected folder; the message must name that folder,
            // not the archive.
            m_bed->choose({m_archive, folder + QStringLiteral("/Backup.mdb")});
            m_bed->answerYes();
            BackupArchives(*m_window);
            QCOMPARE(m_bed->messages().value(1),
                     QStringLiteral("Errore non previsto n. 70: Si è verificato un errore non previsto:\r\n\r\n"
                                    "Permesso negato: la cartella '%1' non è scrivibile.")
                         .arg(QDir::toNativeSeparators(folder)));
        });
        // Owner write is restored outside the unprivileged run. The folder must still hold no
        // file, hidden ones included.
        QVERIFY(QFile::setPermissions(folder, readable | QFile::WriteOwner));
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QCOMPARE(TestShopArchive::fileHash(m_archive), m_archiveHash);
    }

    // A destination disk that fills up while the copy is written: the full disk is said,
    // and nothing is left on it, neither the work file nor its journal.
    void fullDiskKeepsNothing()
    {
        {
            // More than the engine keeps in memory, so that the copy reaches the disk midway.
            Database archive;
            // The block scope closes the archive before it is hashed.
            QVERIFY(ShopArchive::open(archive, m_archive));
            QVERIFY(archive.execute(QStringLiteral("CREATE TABLE \"Allegati\" (\"Dati\" BLOB)")));
            // Adds 32 blobs of 64 KiB each, 2 MiB in all, which is 32 times the size of the small
            // disk.
            for (int i = 0; i < 32; ++i)
                QVERIFY(archive.execute(QStringLiteral("INSERT INTO \"Allegati\" VALUES (zeroblob(65536))")));
        }
        m_archiveHash = TestShopArchive::fileHash(m_archive);
        // Mounted inside the test folder and unmounted when the test ends; without the right to
        // mount, the test skips.
        const SmallDisk disk(m_bed->filePath(QStringLiteral("chiavetta")));
        if (!disk.isMounted())
            QSKIP("a small disk needs the right to mount one");
        m_bed->choose({m_archive, disk.path() + QStringLiteral("/Backup.mdb")});
        m_bed->answerYes();
        BackupArchives(*m_window);

        // The error box title must carry number 61.
        QCOMPARE(m_bed->ui.messageBox.calls.value(1).title, QStringLiteral("Errore non previsto n. 61"));
        // Hidden files are listed too, so a leftover journal or other side file would also be
        // caught.
        const QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
        QCOMPARE(TestShopArchive::fileHash(m_archive), m_archiveHash);
    }

    // What a crashed shop program or an interrupted backup leaves: the backup holds every
    // committed row and is sound, the archive keeps its own state, and a work file of an
    // interrupted backup goes. While the backup is written, every file in the folder is as
    // private as the archive.
    void backsUpWhatACrashLeft_data()
    {
        QTest::addColumn<TestShopArchive::Leftover>("leftover");
        QTest::newRow("change committed to the WAL") << TestShopArchive::Leftover::CommittedInWal;
        QTest::newRow("hot journal") << TestShopArchive::Leftover::HotJournal;
        QTest::newRow("work file of an interrupted backup") << TestShopArchive::Leftover::WorkFile;
    }
    void backsUpWhatACrashLeft()
    {
        QFETCH(TestShopArchive::Leftover, leftover);
        // Only the WAL case carries committedRow into the backup. The hot journal's change is
        // rolled back, and a work file brings no row.
        const bool committed = leftover == TestShopArchive::Leftover::CommittedInWal;
        // The archive becomes 0600, the mode every file in the folder must keep while the backup
        // runs.
        QVERIFY(QFile::setPermissions(m_archive, QFile::ReadOwner | QFile::WriteOwner));
        const QString interrupted = m_bed->filePath(QStringLiteral("QTZ2-1-INTERROTTO.TMP"));
        QVERIFY(TestShopArchive::leave(leftover, m_archive, interrupted));
        QStringList widerFiles;
        // Called on each status text the run posts while it works. Any file in the folder whose
        // mode is not 0600 at that moment is recorded.
        m_window->onStatus = [&](const QString &) {
            for (const QString &file : m_bed->files()) {
                if (TestShopArchive::permissionBits(m_bed->filePath(file)) != 0600u)
                    widerFiles.append(file);
            }
        };
        m_bed->choose({m_archive, m_backup});
        m_bed->answerYes();
        BackupArchives(*m_window);

        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        QVERIFY2(widerFiles.isEmpty(), qPrintable(widerFiles.join(u' ')));
        // The backup also ends up 0600 and intact, and it holds the committed row only in the WAL
        // case.
        QCOMPARE(TestShopArchive::permissionBits(m_backup), 0600u);
        QVERIFY(TestShopArchive::isIntact(m_backup));
        QCOMPARE(TestShopArchive::descriptions(m_backup, QStringLiteral("Archivio Articoli"))
                     .contains(TestShopArchive::committedRow()),
                 committed);
        QVERIFY(!TestShopArchive::tables(m_backup).contains(QStringLiteral("Ingombro")));
        QVERIFY(!QFileInfo::exists(interrupted));
    }
};

// Builds a main that runs every slot of this class.
QTEST_MAIN(TestBackupArchives)
#include "tst_backuparchives.moc"
