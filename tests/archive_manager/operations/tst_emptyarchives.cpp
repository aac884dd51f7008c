/*
 * Drives the emptying operation against a shop archive in a scratch folder, answering the file
 * choice, the confirmation and the typed word through m_bed. A run asks for one file, which is
 * used as both origin and destination, asks for confirmation, then asks for the word. Only when
 * the word matches exactly does it empty the ticked tables, along with the line and deposit rows
 * of their document types. Tests check what was asked and shown, how the window was left, and, by
 * reading back with TestShopArchive, which rows stayed.
 */
#include "archive_manager/archivecatalog.h"
#include "archive_manager/operations/archiveoperations.h"
#include "archive_manager/operations/shoparchive.h"
#include "operationfixture.h"
#include "testshoparchive.h"

#include <QFile>
#include <QTest>

using namespace Dossaro;

// Registered for the Leftover data column of emptiesWhatACrashLeft.
Q_DECLARE_METATYPE(TestShopArchive::Leftover)

namespace {

// The exact text the input box must receive; any difference stops the run.
const QString word = QStringLiteral("XHAKHEIHKYRUV");
const QString confirmMessage = QStringLiteral("Svuotamento Tabelle: Confermi l'operazione?");
const QString doneMessage = QStringLiteral("Procedura Svuotamento: Operazione eseguita con successo!");
// The three archives the tests tick and read back.
const QString quotes = QStringLiteral("Archivio Preventivi");
const QString articles = QStringLiteral("Archivio Articoli");
const QString customers = QStringLiteral("Archivio Clienti");

} // namespace

// OperationFixture is set up for the emptying operation and supplies m_bed, m_window and
// m_archive.
class TestEmptyArchives : public QObject, private OperationFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(setUp(Operation::Empty)); }
    void cleanup() { tearDown(); }

    // Only "Preventivi": its table empties, with the lines and deposits of its type alone.
    void emptiesTheTickedArchiveWithItsDocumentRows()
    {
        m_window->tickOnly({quotes});
        m_bed->choose({m_archive});
        m_bed->answerYes();
        // The answer queued for the input box, which is asked after the Yes to the confirmation.
        m_bed->ui.inputBox.answers.enqueue(word);
        EmptyArchives(*m_window);

        QCOMPARE(m_bed->ui.fileChooser.calls.size(), 1);
        QCOMPARE(m_bed->ui.fileChooser.calls.first().fileName, m_archive);
        QCOMPARE(m_bed->ui.inputBox.calls.size(), 1);
        QCOMPARE(m_bed->ui.inputBox.calls.first().prompt, QStringLiteral("Digitare XHAKHEIHKYRUV per proseguire..."));
        QCOMPARE(m_bed->ui.inputBox.calls.first().title, QStringLiteral("Conferma Svuotamento"));
        QCOMPARE(m_bed->ui.inputBox.calls.first().defaultText, QString());
        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        QCOMPARE(m_window->origin, m_archive);
        // Origin and destination are the same file, so the archive is emptied in place.
        QCOMPARE(m_window->destination, m_archive);
        // The status texts are a check that the archive exists, one line for each emptied table,
        // and then the final notice.
        QCOMPARE(m_window->statusTexts,
                 QStringList({QStringLiteral("Controllo esistenza archivio in corso..."),
                              QStringLiteral("Svuotamento della tabella Archivio Preventivi in corso..."),
                              QStringLiteral("Operazione terminata con successo!")}));
        QCOMPARE(m_window->selectedOperation, Operation::None);
        QCOMPARE(m_window->formStates, QList<Operation>({Operation::None}));
        QVERIFY(!m_window->pointerChanges.contains(true));  // only the backup shows the hourglass

        // The table stays but is empty, while the other archives keep their rows.
        QVERIFY(TestShopArchive::tables(m_archive).contains(quotes));
        QVERIFY(TestShopArchive::descriptions(m_archive, quotes).isEmpty());
        QCOMPARE(TestShopArchive::descriptions(m_archive, articles), TestShopArchive::archiveRows("arc", articles));
        // Lines and deposits of every type except Preventivo stay, so seven of the eight types
        // remain.
        QStringList otherTypes = TestShopArchive::documentTypes();
        otherTypes.removeOne(QStringLiteral("Preventivo"));
        QCOMPARE(TestShopArchive::descriptions(m_archive, ArchiveCatalog::linesTable()),
                 TestShopArchive::rowsOfTypes("arc", otherTypes, TestShopArchive::lineRows));
        QCOMPARE(TestShopArchive::descriptions(m_archive, ArchiveCatalog::depositsTable()),
                 TestShopArchive::rowsOfTypes("arc", otherTypes, TestShopArchive::depositRows));
    }

    void noBoxTickedStillSucceeds()
    {
        // With nothing ticked, the run still confirms and succeeds, and deletes nothing.
        m_window->tickAll(false);
        m_bed->choose({m_archive});
        m_bed->answerYes();
        m_bed->ui.inputBox.answers.enqueue(word);
        EmptyArchives(*m_window);
        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        QCOMPARE(TestShopArchive::descriptions(m_archive, quotes), TestShopArchive::archiveRows("arc", quotes));
    }

    // Anything but the exact word, and every other way of stopping, deletes nothing.
    void nothingDeletedWhenStopped_data()
    {
        QTest::addColumn<QString>("fault");
        // typed is what the input box returns; an empty string also stands for a cancelled box.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // the last message shown, as far as it is fixed
        const QString wrongWord = QStringLiteral("Procedura interrotta!: Impossibile completare la procedura specificata "
                                                 "in quanto si è verificato un errore!");
        QTest::newRow("word in lower case") << "" << "xhakheihkyruv" << wrongWord;
        QTest::newRow("input box cancelled") << "" << "" << wrongWord;
        QTest::newRow("word with a blank") << "" << "XHAKHEIHKYRUV " << wrongWord;
        QTest::newRow("confirmation refused") << "refused" << "" << confirmMessage;
        // In the "held" and "writing" rows another connection stays inside an exclusive or an
        // immediate transaction for the whole run. Both must stop the run with the same notice.
        QTest::newRow("held by another program")
            << "held" << word << QStringLiteral("Procedura Interrotta!: E' necessario chiudere prima Vestalia 2 !");
        QTest::newRow("being written by another program")
            << "writing" << word << QStringLiteral("Procedura Interrotta!: E' necessario chiudere prima Vestalia 2 !");
        QTest::newRow("wrong password") << "password" << word << QStringLiteral("Errore non previsto n. 3031");
        // Clienti is dropped while it is ticked along with Articoli and Preventivi. The run fails
        // on it, and the other two must still hold their rows.
        QTest::newRow("a ticked table missing half-way") << "missing" << word << QStringLiteral("Errore non previsto n. 3078");
    }
    void nothingDeletedWhenStopped()
    {
        QFETCH(QString, fault);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Declared outside the branches so that any lock it takes lasts through EmptyArchives and
        // is released only by the close below.
        Database other;
        if (fault == QLatin1String("held") || fault == QLatin1String("writing")) {
            QVERIFY(other.open(m_archive));
            QVERIFY(other.execute(fault == QLatin1String("held") ? QStringLiteral("BEGIN EXCLUSIVE")
                                                                 : QStringLiteral("BEGIN IMMEDIATE")));
        } else if (fault == QLatin1String("password")) {
            QFile::remove(m_archive);
            QVERIFY(TestShopArchive::create(m_archive, QStringLiteral("arc"), QStringLiteral("altra")));
        } else if (fault == QLatin1String("missing")) {
            QVERIFY(ShopArchive::open(other, m_archive));
            QVERIFY(other.execute(QStringLiteral("DROP TABLE \"Archivio Clienti\"")));
            other.close();
        }
        m_window->tickOnly({articles, quotes, customers});
        m_bed->choose({m_archive});
        // Without Yes, the confirmation is refused.
        if (fault != QLatin1String("refused"))
            m_bed->answerYes();
        // Queued in every case, even where the run stops before the input box.
        m_bed->ui.inputBox.answers.enqueue(typed);
        EmptyArchives(*m_window);
        other.close();

        // A prefix match, because the error texts go on past their fixed part.
        QVERIFY2(m_bed->messages().last().startsWith(message), qPrintable(m_bed->messages().last()));
        QCOMPARE(m_window->selectedOperation, Operation::Empty);
        QVERIFY(m_window->formStates.isEmpty());
        if (fault == QLatin1String("password"))
            return;  // the archive does not open with the archive's password
        // Whatever stopped the run, Articoli, Preventivi and the lines of every type still hold
        // their rows. This includes the "missing" case, where the run fails only once it reaches
        // Clienti.
        for (const QString &table : {articles, quotes})
            QCOMPARE(TestShopArchive::descriptions(m_archive, table), TestShopArchive::archiveRows("arc", table));
        QCOMPARE(TestShopArchive::descriptions(m_archive, ArchiveCatalog::linesTable()),
                 TestShopArchive::rowsOfTypes("arc", TestShopArchive::documentTypes(), TestShopArchive::lineRows));
    }

    // What a crashed shop program leaves: a change committed only to the WAL stays, a change
    // under a hot journal is rolled back, and the ticked archive is emptied in a sound file.
    void emptiesWhatACrashLeft_data()
    {
        QTest::addColumn<TestShopArchive::Leftover>("leftover");
        QTest::newRow("change committed to the WAL") << TestShopArchive::Leftover::CommittedInWal;
        QTest::newRow("hot journal") << TestShopArchive::Leftover::HotJournal;
    }
    void emptiesWhatACrashLeft()
    {
        QFETCH(TestShopArchive::Leftover, leftover);
        const bool committed = leftover == TestShopArchive::Leftover::CommittedInWal;
        // The emptying has no work file, so the path passed is empty.
        QVERIFY(TestShopArchive::leave(leftover, m_archive, QString()));
        m_window->tickOnly({quotes});
        m_bed->choose({m_archive});
        m_bed->answerYes();
        m_bed->ui.inputBox.answers.enqueue(word);
        EmptyArchives(*m_window);

        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        // The file is sound after the emptying, and Articoli gains the committed row only in the
        // WAL case.
        QVERIFY(TestShopArchive::isIntact(m_archive));
        QVERIFY(TestShopArchive::descriptions(m_archive, quotes).isEmpty());
        QStringList rows = TestShopArchive::archiveRows("arc", articles);
        if (committed)
            rows.append(TestShopArchive::committedRow());
        rows.sort();
        QCOMPARE(TestShopArchive::descriptions(m_archive, articles), rows);
        QVERIFY(!TestShopArchive::tables(m_archive).contains(QStringLiteral("Ingombro")));
        // No rollback journal is left beside the archive.
        QVERIFY(!QFile::exists(m_archive + QLatin1String("-journal")));
    }
};

// Builds a main that runs every slot of this class.
QTEST_MAIN(TestEmptyArchives)
#include "tst_emptyarchives.moc"
