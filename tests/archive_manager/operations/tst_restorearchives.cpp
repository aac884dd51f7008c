/*
 * Tests the restore operation, which copies the ticked tables from a chosen backup file into a
 * chosen shop archive. Each test gets a fresh backup and archive from OperationFixture. It ticks
 * tables on a fake window and queues the test bed's answers: origin file, destination file, then a
 * yes to the confirmation. It then calls RestoreArchives and checks the dialogs, messages, window
 * state and the rows left in the archive. Rows carry a mark, "bak" for the backup and "arc" for
 * the archive, so comparing descriptions shows which file each row came from.
 */
#include "archive_manager/archivecatalog.h"
#include "archive_manager/operations/archiveoperations.h"
#include "archive_manager/operations/shoparchive.h"
#include "operationfixture.h"
#include "testshoparchive.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace Dossaro;

// Lets QTest::addColumn and QFETCH carry Leftover values in data rows.
Q_DECLARE_METATYPE(TestShopArchive::Leftover)

namespace {

// Exact texts the operation shows; the tests compare whole message lists, so any change of wording
// must be matched here.
const QString confirmMessage = QStringLiteral("Procedura Ripristino: Confermi l'operazione?");
const QString doneMessage = QStringLiteral("Procedura Ripristino: Operazione eseguita con successo!");
// These names serve both as the labels ticked on the window and as the tables read back from the
// files.
const QString invoices = QStringLiteral("Archivio Fatture");
const QString customers = QStringLiteral("Archivio Clienti");
const QString articles = QStringLiteral("Archivio Articoli");

// Opens the file as a shop archive and runs one statement on it; false if either step fails, so a
// wrapping QVERIFY stops a test whose files could not be prepared.
bool execute(const QString &path, const QString &sql)
{
    Database database;
    return ShopArchive::open(database, path) && database.execute(sql);
}

} // namespace

class TestRestoreArchives : public QObject, private OperationFixture
{
    Q_OBJECT

private slots:
    // Fails the test at once if the fixture cannot be built; the window starts with Restore
    // selected.
    void init() { QVERIFY(setUp(Operation::Restore)); }
    void cleanup() { tearDown(); }

    // Only the invoices come back, with their own lines and deposits; a line whose type
    // differs only in case counts as an invoice line, as the shop programs compare text.
    void restoresTheTickedDocumentArchive()
    {
        // Adds an archive line of type 'FATTURA' with code 99; it is absent from expectedLines, so
        // the restore must remove it along with the archive's own invoice lines.
        QVERIFY(execute(m_archive, QStringLiteral("INSERT INTO \"Archivio Righe di Dettaglio\" VALUES (99, 'FATTURA', 'arc riga maiuscola')")));
        m_window->tickOnly({invoices});
        // Answers are consumed in dialog order: origin first, destination second, as the checks on
        // dialogs 0 and 1 require.
        m_bed->choose({m_backup, m_archive});
        m_bed->answerYes();
        RestoreArchives(*m_window);

        const QList<FileChooserRequest> &dialogs = m_bed->ui.fileChooser.calls;
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs.at(0).title, QStringLiteral("Selezione del file di origine"));
        // The origin dialog proposes the backup name built from today's date.
        QCOMPARE(dialogs.at(0).fileName, ShopArchive::backupFileName(QDate::currentDate()));
        QCOMPARE(dialogs.at(1).title, QStringLiteral("Selezione del file di destinazione"));
        QCOMPARE(dialogs.at(1).fileName, m_archive);
        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        QCOMPARE(m_window->statusTexts.last(), QStringLiteral("Operazione terminata con successo!"));
        QVERIFY(m_window->statusTexts.contains(QStringLiteral("Controllo esistenza della tabella [Archivio Fatture]")));
        // After success the selection returns to None and the form is reset exactly once.
        QCOMPARE(m_window->selectedOperation, Operation::None);
        QCOMPARE(m_window->formStates, QList<Operation>({Operation::None}));
        // No pointer change to true is recorded during a restore.
        QVERIFY(!m_window->pointerChanges.contains(true));  // only the backup shows the hourglass
        QVERIFY(!m_window->boxesEnabled);

        QCOMPARE(TestShopArchive::descriptions(m_archive, invoices), TestShopArchive::archiveRows("bak", invoices));
        QCOMPARE(TestShopArchive::descriptions(m_archive, customers), TestShopArchive::archiveRows("arc", customers));
        // Every document type except Fattura keeps the archive's own lines and deposits.
        QStringList otherTypes = TestShopArchive::documentTypes();
        otherTypes.removeOne(QStringLiteral("Fattura"));
        QStringList expectedLines = TestShopArchive::rowsOfTypes("arc", otherTypes, TestShopArchive::lineRows)
                                    + TestShopArchive::lineRows("bak", QStringLiteral("Fattura"));
        // Sorting puts the archive part and the backup part in one order for the comparison.
        expectedLines.sort();
        QCOMPARE(TestShopArchive::descriptions(m_archive, ArchiveCatalog::linesTable()), expectedLines);
        QStringList expectedDeposits = TestShopArchive::rowsOfTypes("arc", otherTypes, TestShopArchive::depositRows)
                                       + TestShopArchive::depositRows("bak", QStringLiteral("Fattura"));
        expectedDeposits.sort();
        QCOMPARE(TestShopArchive::descriptions(m_archive, ArchiveCatalog::depositsTable()), expectedDeposits);
    }

    // What a crashed shop program leaves in the backup or in the archive: every committed
    // row of the backup comes back, the archive keeps its own, and both are sound.
    void restoresWhatACrashLeft_data()
    {
        // Four rows: each kind of leftover, placed either in the backup or in the archive.
        QTest::addColumn<TestShopArchive::Leftover>("leftover");
        QTest::addColumn<bool>("inBackup");
        QTest::newRow("backup: change committed to the WAL") << TestShopArchive::Leftover::CommittedInWal << true;
        QTest::newRow("backup: hot journal") << TestShopArchive::Leftover::HotJournal << true;
        QTest::newRow("archive: change committed to the WAL") << TestShopArchive::Leftover::CommittedInWal << false;
        QTest::newRow("archive: hot journal") << TestShopArchive::Leftover::HotJournal << false;
    }
    void restoresWhatACrashLeft()
    {
        QFETCH(TestShopArchive::Leftover, leftover);
        QFETCH(bool, inBackup);
        const bool committed = leftover == TestShopArchive::Leftover::CommittedInWal;
        // An empty third argument is passed to leave; only the file chosen here receives the
        // leftover.
        QVERIFY(TestShopArchive::leave(leftover, inBackup ? m_backup : m_archive, QString()));
        // Articles are restored when the leftover sits in the backup, so it must travel; otherwise
        // customers, so the archive's articles table, holding the leftover, is left alone.
        const QString restored = inBackup ? articles : customers;
        m_window->tickOnly({restored});
        m_bed->choose({m_backup, m_archive});
        m_bed->answerYes();
        RestoreArchives(*m_window);

        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        QVERIFY(TestShopArchive::isIntact(m_archive));
        QVERIFY(TestShopArchive::isIntact(m_backup));
        QStringList expected = TestShopArchive::archiveRows("bak", restored);
        if (inBackup && committed)
            expected.append(TestShopArchive::committedRow());
        expected.sort();
        QCOMPARE(TestShopArchive::descriptions(m_archive, restored), expected);
        // The committed row ends up in the archive's articles exactly when it was committed to the
        // WAL. Backup plus WAL brings it over through the restore, archive plus WAL keeps it; a
        // hot journal's change appears in neither case.
        QCOMPARE(TestShopArchive::descriptions(m_archive, articles).contains(TestShopArchive::committedRow()), committed);
    }

    // With "Acconti" ticked too, every deposit comes from the backup.
    void depositsBoxReplacesEveryDeposit()
    {
        // Ticking the deposits table as well replaces deposits of every document type, not only
        // those of invoices.
        m_window->tickOnly({invoices, ArchiveCatalog::depositsTable()});
        m_bed->choose({m_backup, m_archive});
        m_bed->answerYes();
        RestoreArchives(*m_window);
        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        QCOMPARE(TestShopArchive::descriptions(m_archive, ArchiveCatalog::depositsTable()),
                 TestShopArchive::rowsOfTypes("bak", TestShopArchive::documentTypes(), TestShopArchive::depositRows));
    }

    // Columns are matched by name, whatever their order in the backup.
    void columnsMatchByName()
    {
        // Rebuilds the backup's customers table with its two columns in reverse order; the row
        // ('bak cliente', 7) must still land by column name.
        QVERIFY(execute(m_backup, QStringLiteral("DROP TABLE \"Archivio Clienti\"")));
        QVERIFY(execute(m_backup, QStringLiteral("CREATE TABLE \"Archivio Clienti\" (\"Descrizione\" TEXT, \"Codice\" INTEGER PRIMARY KEY)")));
        QVERIFY(execute(m_backup, QStringLiteral("INSERT INTO \"Archivio Clienti\" VALUES ('bak cliente', 7)")));
        m_window->tickOnly({customers});
        m_bed->choose({m_backup, m_archive});
        m_bed->answerYes();
        RestoreArchives(*m_window);
        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        QCOMPARE(TestShopArchive::descriptions(m_archive, customers), QStringList({QStringLiteral("bak cliente")}));
    }

    // The same file twice ends the operation at once, however the path is written.
    void sameFileEndsTheOperation_data()
    {
        QTest::addColumn<QString>("spelling");
        // Three ways to name the archive twice: identical text, a path through ".", and a hard
        // link with a different name.
        QTest::newRow("same text") << "same";
        QTest::newRow("through a dot folder") << "dot";
        QTest::newRow("a hard link") << "link";
    }
    void sameFileEndsTheOperation()
    {
        QFETCH(QString, spelling);
        QString again = m_archive;
        if (spelling == QLatin1String("dot"))
            again = m_bed->folder() + QStringLiteral("/./Vestalia_2.mdb");
        if (spelling == QLatin1String("link")) {
            again = m_bed->filePath(QStringLiteral("Collegamento.mdb"));
            // ::link returns 0 on success; the new name shares the archive's file, though its text
            // differs entirely.
            QCOMPARE(::link(QFile::encodeName(m_archive).constData(), QFile::encodeName(again).constData()), 0);
        }
        // No yes is queued; the operation must stop before asking for confirmation.
        m_bed->choose({again, m_archive});
        RestoreArchives(*m_window);
        QCOMPARE(m_bed->messages(), QStringList({QStringLiteral("Dossaro: Gli archivi selezionati coincidono!")}));
        QCOMPARE(m_bed->ui.messageBox.calls.first().style, 16);
        QCOMPARE(m_bed->ui.fileChooser.calls.size(), 2);
        // The operation ends before gateCalls is touched, and Restore stays selected so the user
        // can choose again.
        QCOMPARE(m_window->gateCalls, 0);
        QCOMPARE(m_window->selectedOperation, Operation::Restore);
    }

    // Whatever stops the restore after the confirmation, the archive keeps every row it had:
    // the archives before the failing one are not half restored.
    void failureLeavesTheArchiveAsItWas_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("table missing in the backup")
            << "missing" << QStringLiteral("Dossaro: Il file di Origine non contiene la tabella Archivio Fatture!");
        QTest::newRow("backup table with a column the archive lacks")
            << "column"
            << QStringLiteral("Errore non previsto n. 3127: Si è verificato un errore non previsto:\r\n\r\n"
                              "La tabella 'Archivio Fatture' non ha un campo di nome 'Nota'.");
        // %1 stands for the backup: the file that failed, never the archive restored into.
        QTest::newRow("wrong password of the backup")
            << "password"
            << QStringLiteral("Errore non previsto n. 3031: Si è verificato un errore non previsto:\r\n\r\n"
                              "Password non valida: il file '%1' non è un archivio del negozio");
        QTest::newRow("damaged backup")
            << "damaged"
            << QStringLiteral("Errore non previsto n. 3049: Si è verificato un errore non previsto:\r\n\r\n"
                              "Impossibile aprire il database '%1'. Il file potrebbe essere danneggiato.");
        // No yes is queued, so the confirmation is declined and no error message follows.
        QTest::newRow("no answer at the confirmation") << "refused" << QString();
    }
    void failureLeavesTheArchiveAsItWas()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        if (fault == QLatin1String("missing")) {
            QVERIFY(execute(m_backup, QStringLiteral("DROP TABLE \"Archivio Fatture\"")));
        } else if (fault == QLatin1String("column")) {
            QVERIFY(execute(m_backup, QStringLiteral("ALTER TABLE \"Archivio Fatture\" ADD COLUMN \"Nota\" TEXT")));
        } else if (fault == QLatin1String("password")) {
            QFile::remove(m_backup);
            QVERIFY(TestShopArchive::create(m_backup, QStringLiteral("bak"), QStringLiteral("altra")));
        } else if (fault == QLatin1String("damaged")) {
            QVERIFY(TestShopArchive::damage(m_backup, customers));
        }
        // Puts the backup's path, with native separators, in place of %1 in the expected text;
        // rows without %1 are unchanged.
        message.replace(QLatin1String("%1"), QDir::toNativeSeparators(m_backup));
        // Articles is listed before invoices, so a failure on invoices tests that tables already
        // processed are not left restored.
        m_window->tickOnly({articles, invoices, customers});
        m_bed->choose({m_backup, m_archive});
        if (fault != QLatin1String("refused"))
            m_bed->answerYes();
        RestoreArchives(*m_window);

        // One message (the confirmation) when it is refused, otherwise the confirmation plus the
        // error.
        QCOMPARE(m_bed->messages().size(), message.isEmpty() ? 1 : 2);
        // Only the start is compared, since the shown error may carry further text; on failure the
        // actual message is printed.
        if (!message.isEmpty())
            QVERIFY2(m_bed->messages().last().startsWith(message), qPrintable(m_bed->messages().last()));
        QCOMPARE(m_window->selectedOperation, Operation::Restore);
        // A failed restore never resets the form.
        QVERIFY(m_window->formStates.isEmpty());
        for (const QString &table : {articles, invoices, customers})
            QCOMPARE(TestShopArchive::descriptions(m_archive, table), TestShopArchive::archiveRows("arc", table));
        QCOMPARE(TestShopArchive::descriptions(m_archive, ArchiveCatalog::linesTable()),
                 TestShopArchive::rowsOfTypes("arc", TestShopArchive::documentTypes(), TestShopArchive::lineRows));
    }
};

// Builds main to run every private slot, each between init and cleanup; the moc include supplies
// the meta code for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestRestoreArchives)
#include "tst_restorearchives.moc"
