/*
 * Drives the updater's main window through its buttons inside a test bed that queues answers for
 * the file chooser and the message boxes and records every message shown. After a click, each test
 * checks the wizard state, the status text, which buttons are enabled and the files left in the
 * shop folder. Answers must be queued before the click, because the checks follow the click
 * directly and the whole flow has run by then. Each test gets a fresh window from init and loses
 * it in cleanup. The window's quit callback is counted in m_quits, so a test can tell whether the
 * updater ended. Snapshots of the folder's file digests, taken before and after, show that a stop
 * changed nothing.
 */
#include "archive_manager/frminfoscreen.h"
#include "archive_updater/conversionearchivi.h"
#include "archive_updater/frm_principale.h"
#include "archive_updater/updaterfiles.h"
#include "tests/support/modalanswerer.h"
#include "testshoparchive.h"
#include "updatertestbed.h"
#include "tests/support/unprivileged.h"

#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Kelvo07;

// Needed so the Leftover enum can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TestShopArchive::Leftover)

using namespace mdl_ConversioneArchivi;

namespace {

// Compared whole against the test bed's message list, so it must match the recorded confirmation
// exactly.
const QString confirmMessage = QStringLiteral("Aggiornamento Database: Confermi l'operazione?");
// The status text expected after a stop that leaves the window in Working state without quitting.
const QString failedStatus =
    QStringLiteral("Aggiornamento dell'archivio non eseguito: il file archivio originale non è stato modificato.");

// Turns CRLF into LF so the status text can be compared with what the edit box shows; for example
// "a\r\nb" becomes "a\nb".
QString shown(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// UpdaterFixture supplies m_bed, m_archive, setUp and tearDown; this class adds only the window
// and the quit counter.
class TestMainWindow : public QObject, UpdaterFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        // A failed fixture setup aborts the test before any window is built.
        QVERIFY(setUp(false));
        // Reset before the window is built, so the callback counts from zero in each test.
        m_quits = 0;
        m_window.reset(new frm_Principale([this] { ++m_quits; }));
    }

    void cleanup()
    {
        // The window is destroyed before tearDown, so it is gone before the fixture is taken down.
        m_window.reset();
        tearDown();
    }

    // A conversion from start to end: the new archive takes the old one's name, the old one
    // waits beside it as KELVO07.UPD, and the buttons keep their working look.
    void convertsAndKeepsTheOldArchive()
    {
        // Builds an old-format archive from the "vec" data set at the path the chooser will
        // return.
        QVERIFY(OldShopArchive::create(m_archive, QStringLiteral("vec")));
        // Captured before the conversion, so the converted archive can be checked to hold the same
        // article rows.
        const auto oldArticles = OldShopArchive::rows(m_archive, QStringLiteral("Archivio Articoli"));
        const QStringList oldClients = TestShopArchive::descriptions(m_archive, QStringLiteral("Archivio Clienti"));
        // Each queue is consumed in order: the path answers the chooser and Yes answers the
        // confirmation.
        m_bed->ui.fileChooser.answers.enqueue(m_archive);
        m_bed->ui.messageBox.answers.enqueue(MessageAnswer::Yes);

        m_window->cmd_Comando[frm_Principale::Avvio]->click();

        // A single message means the only message was the confirmation, so no error or warning
        // appeared.
        QCOMPARE(m_bed->messages(), QStringList{confirmMessage});
        QCOMPARE(m_window->FormState(), WizardState::Converted);
        QCOMPARE(m_window->txt_Campo->toPlainText(), shown(GetStatusText(WizardState::Converted)));
        QVERIFY(!m_window->cmd_Comando[frm_Principale::Avvio]->isEnabled());
        QVERIFY(m_window->cmd_Comando[frm_Principale::Annulla]->isEnabled());
        // The list is compared exactly, so any work file or journal left in the folder would fail
        // the test.
        QCOMPARE(m_bed->shopFiles(), QStringList({QStringLiteral("KELVO07.UPD"), QStringLiteral("Mercalia_2.MDB")}));
        const QString kept = m_bed->shopFile(QStringLiteral("KELVO07.UPD"));
        // Marker 0 is the old format, so KELVO07.UPD must still be the untouched original.
        QCOMPARE(OldShopArchive::formatMarker(kept), 0);
        QCOMPARE(TestShopArchive::descriptions(kept, QStringLiteral("Archivio Clienti")), oldClients);
        QCOMPARE(OldShopArchive::formatMarker(m_archive), 1);
        QCOMPARE(OldShopArchive::rows(m_archive, QStringLiteral("Archivio Articoli")), oldArticles);

        // value(0) gives a default request if the chooser was never called, and the title check
        // would then fail.
        const FileChooserRequest request = m_bed->ui.fileChooser.calls.value(0);
        QCOMPARE(request.title, QStringLiteral("Selezione del file di origine"));
        QCOMPARE(request.fileName, QStringLiteral("Mercalia_2.MDB"));
        QCOMPARE(request.initialFolder, m_bed->programFolder());
        QCOMPARE(request.filter, QStringLiteral("Archivio (*.mdb)|*.mdb"));
        QCOMPARE(request.defaultExtension, QStringLiteral("mdb"));
        // The chooser does not require an existing file; a missing origin is reported by the
        // updater as "File non trovato".
        QVERIFY(!request.fileMustExist);

        // Back to the start, and the converted archive is refused: the updater ends.
        m_window->cmd_Comando[frm_Principale::Annulla]->click();
        // Annulla returns the wizard to Idle and swaps which of the two buttons is enabled.
        QCOMPARE(m_window->FormState(), WizardState::Idle);
        QVERIFY(m_window->cmd_Comando[frm_Principale::Avvio]->isEnabled());
        QVERIFY(!m_window->cmd_Comando[frm_Principale::Annulla]->isEnabled());
        const QMap<QString, QByteArray> before = shopHashes();
        // No Yes is queued, because the converted archive is refused before the confirmation
        // question.
        m_bed->ui.fileChooser.answers.enqueue(m_archive);
        m_window->cmd_Comando[frm_Principale::Avvio]->click();
        // Index 1, because messages accumulate across both runs and the first confirmation sits at
        // index 0.
        QCOMPARE(m_bed->messages().value(1),
                 QStringLiteral("Attenzione!: Impossibile aggiornare ulteriormente il file archivio."));
        // Refusing an already converted archive ends the program through the quit callback.
        QCOMPARE(m_quits, 1);
        QCOMPARE(shopHashes(), before);
    }

    // A read-only archive is written in place or not at all: it is refused, named, unchanged,
    // and no file is left beside it.
    void refusesAReadOnlyArchive()
    {
        // Read-only for everyone, so the archive cannot be written in place.
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions open = readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther
            | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        // The folders are opened to all, so the refusal can only come from the archive's own
        // read-only mode and not from the folder.
        for (const QString &folder : {m_bed->programFolder(), m_bed->shopFolder()})
            QVERIFY(QFile::setPermissions(folder, open));
        // A privileged POSIX process can write a file whatever its mode bits, so the check has to
        // run unprivileged to be meaningful.
        TestSupport::runWithoutPrivileges([&] {
            // The user's own archive.
            QVERIFY(OldShopArchive::create(m_archive, QStringLiteral("vec")));
            QVERIFY(QFile::setPermissions(m_archive, readable));
            const QByteArray before = TestShopArchive::fileHash(m_archive);
            m_bed->ui.fileChooser.answers.enqueue(m_archive);
            m_bed->ui.messageBox.answers.enqueue(MessageAnswer::Yes);
            m_window->cmd_Comando[frm_Principale::Avvio]->click();
            // Index 1 follows the confirmation; the path shown uses native separators.
            QCOMPARE(m_bed->messages().value(1),
                     QStringLiteral("Errore in Origine: Permesso negato: il file '%1' non è scrivibile.\r\n"
                                    "Il file archivio originale non è stato modificato.")
                         .arg(QDir::toNativeSeparators(m_archive)));
            QCOMPARE(TestShopArchive::fileHash(m_archive), before);
        });
        // The only file left in the folder is the archive itself, so no work copy or KELVO07.UPD
        // was created.
        QCOMPARE(m_bed->shopFiles(), QStringList({QStringLiteral("Mercalia_2.MDB")}));
        QCOMPARE(OldShopArchive::formatMarker(m_archive), 0);
    }

    // Rows the new archive refuses do not stop the conversion, and are not lost silently: the
    // end says which tables left how many rows behind, in place of the plain success text, and
    // the old archive, every row in it, waits as KELVO07.UPD.
    void reportsRowsNotCopied()
    {
        QVERIFY(OldShopArchive::create(m_archive, QStringLiteral("vec")));
        // Rows that share a key. Because the new archive enforces the key, only one row per id
        // goes through: ids {1,1,2,2,2} keep 2 of 5 rows and lose 3, and {1,1} loses 1.
        QVERIFY(OldShopArchive::replaceWithoutKey(m_archive, QStringLiteral("Archivio Fatture"),
                                                  {{1, "a"}, {1, "b"}, {2, "c"}, {2, "d"}, {2, "e"}}));
        QVERIFY(OldShopArchive::replaceWithoutKey(m_archive, QStringLiteral("Tabella Valute"), {{1, "Euro"}, {1, "Lira"}}));
        const QStringList oldClients = TestShopArchive::descriptions(m_archive, QStringLiteral("Archivio Clienti"));
        m_bed->ui.fileChooser.answers.enqueue(m_archive);
        m_bed->ui.messageBox.answers.enqueue(MessageAnswer::Yes);

        m_window->cmd_Comando[frm_Principale::Avvio]->click();

        QCOMPARE(m_bed->messages(), QStringList{confirmMessage});
        QCOMPARE(m_window->FormState(), WizardState::Converted);
        // The count decides singular or plural: 3 gives "righe non copiate", 1 gives "riga non
        // copiata".
        QCOMPARE(m_window->txt_Campo->toPlainText(),
                 QStringLiteral("Conversione dei dati completata, ma alcune righe non sono state copiate nel nuovo "
                                "archivio perché non potevano esservi salvate (ad esempio un codice mancante, non valido o già presente):\n\n"
                                "Archivio Fatture: 3 righe non copiate\n"
                                "Tabella Valute: 1 riga non copiata\n\n"
                                "Il file archivio originale, con tutte le righe, è stato rinominato 'KELVO07.UPD'. "
                                "Per uscire dall'applicazione premete ESCI."));
        QCOMPARE(m_bed->shopFiles(), QStringList({QStringLiteral("KELVO07.UPD"), QStringLiteral("Mercalia_2.MDB")}));
        // The kept original still holds all 5 invoice rows, while the new archive holds only the 2
        // that fitted.
        QCOMPARE(OldShopArchive::rows(m_bed->shopFile(QStringLiteral("KELVO07.UPD")), QStringLiteral("Archivio Fatture"))
                     .size(),
                 5);
        QCOMPARE(TestShopArchive::descriptions(m_bed->shopFile(QStringLiteral("KELVO07.UPD")),
                                               QStringLiteral("Archivio Clienti")),
                 oldClients);
        QCOMPARE(OldShopArchive::rows(m_archive, QStringLiteral("Archivio Fatture")).size(), 2);
        QCOMPARE(OldShopArchive::formatMarker(m_archive), 1);
    }

    // What a crashed shop program or an interrupted conversion leaves: the conversion goes
    // on, the new archive and KELVO07.UPD both hold every committed row, both are sound and
    // as private as the archive was, and no journal file of the old archive stays beside the
    // new one.
    void convertsWhatACrashLeft_data()
    {
        // Each row leaves a different crash remnant beside the archive before the conversion
        // starts.
        QTest::addColumn<TestShopArchive::Leftover>("leftover");
        QTest::newRow("change committed to the WAL") << TestShopArchive::Leftover::CommittedInWal;
        QTest::newRow("hot journal") << TestShopArchive::Leftover::HotJournal;
        QTest::newRow("work copy of an interrupted conversion") << TestShopArchive::Leftover::WorkFile;
    }
    void convertsWhatACrashLeft()
    {
        QFETCH(TestShopArchive::Leftover, leftover);
        // Only a change committed to the WAL must survive; for the hot journal and the work file,
        // the row must be absent from both files.
        const bool committed = leftover == TestShopArchive::Leftover::CommittedInWal;
        QVERIFY(OldShopArchive::create(m_archive, QStringLiteral("vec")));
        // Mode 0600 is set here so the loop below can check that both resulting files keep it.
        QVERIFY(QFile::setPermissions(m_archive, QFile::ReadOwner | QFile::WriteOwner));
        // The work-copy name is passed for the WorkFile case, which leaves an interrupted
        // conversion's copy under that name.
        QVERIFY(TestShopArchive::leave(leftover, m_archive, m_bed->shopFile(QStringLiteral("KELVO07-1-INTERROTTO.MDB"))));
        convertAnsweringYes();
        QCOMPARE(m_bed->shopFiles(), QStringList({QStringLiteral("KELVO07.UPD"), QStringLiteral("Mercalia_2.MDB")}));
        const QString kept = m_bed->shopFile(QStringLiteral("KELVO07.UPD"));
        // Both the new archive and the kept original must be sound, private and agree on the
        // committed row.
        for (const QString &archive : {m_archive, kept}) {
            QVERIFY(TestShopArchive::isIntact(archive));
            QCOMPARE(TestShopArchive::permissionBits(archive), 0600u);
            QCOMPARE(TestShopArchive::descriptions(archive, QStringLiteral("Archivio Articoli"))
                         .contains(TestShopArchive::committedRow()),
                     committed);
        }
        QCOMPARE(OldShopArchive::formatMarker(m_archive), 1);
        QCOMPARE(OldShopArchive::rows(m_archive, QStringLiteral("Archivio Articoli")),
                 OldShopArchive::rows(kept, QStringLiteral("Archivio Articoli")));
    }

    // Every way a start can stop short leaves the shop folder as it was and says why.
    void stopsWithoutChanges_data()
    {
        // A key that selects how the archive and the folder are prepared below.
        QTest::addColumn<QString>("situation");
        // The start of each message, in order; %1 stands for the shop folder, %2 for the program's.
        QTest::addColumn<QStringList>("messages");
        // The wizard state expected after the click.
        QTest::addColumn<WizardState>("state");
        // The number of times the quit callback is expected to have run.
        QTest::addColumn<int>("quits");

        const WizardState idle = WizardState::Idle;
        const WizardState working = WizardState::Working;
        // No chooser answer is queued for this row, and it expects no messages and an Idle state.
        QTest::newRow("dialog cancelled") << "cancel" << QStringList() << idle << 0;
        QTest::newRow("origin missing, then cancelled")
            << "missing origin" << QStringList{QStringLiteral("Errore in Origine: File non trovato!")} << idle << 0;
        QTest::newRow("not confirmed") << "not confirmed" << QStringList{confirmMessage} << idle << 0;
        // A converted archive also ends the program, so quits is 1 and the state stays Working.
        QTest::newRow("already converted")
            << "converted" << QStringList{QStringLiteral("Attenzione!: Impossibile aggiornare ulteriormente il file archivio.")}
            << working << 1;
        // Messages are checked by prefix only, so the error number and the first line are enough.
        QTest::newRow("wrong password")
            << "password"
            << QStringList{QStringLiteral("Errore non previsto n.  3031: Errore non previsto: \r\n"
                                          "Password non valida: il file '%1/Mercalia_2.MDB' non è un archivio del negozio")}
            << working << 0;
        QTest::newRow("table missing")
            << "table missing" << QStringList{confirmMessage, QStringLiteral("Errore non previsto n.  3078: ")}
            << working << 0;
        QTest::newRow("layout refused mid-copy")
            << "refused" << QStringList{confirmMessage, QStringLiteral("Errore non previsto n.  3317: ")} << working << 0;
        QTest::newRow("KELVO07.UPD there")
            << "kept there"
            << QStringList{QStringLiteral("Attenzione!: Il file ") + QStringLiteral("%1/KELVO07.UPD è già presente.")}
            << working << 0;
        QTest::newRow("no template")
            << "no template" << QStringList{QStringLiteral("Errore in Destinazione: Il file %2/KELVO07.EMP non è stato trovato")}
            << working << 0;
    }
    void stopsWithoutChanges()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, messages);
        QFETCH(WizardState, state);
        QFETCH(int, quits);
        // A password is set only for this row; every other row builds an archive without one.
        const QString password = situation == QLatin1String("password") ? QStringLiteral("ALTRA123") : QString();
        QVERIFY(OldShopArchive::create(m_archive, QStringLiteral("vec"), password));
        // The converted row adds the column that marks an archive as already converted; the
        // missing-table row drops a table. value() gives an empty list for all other rows.
        const QMap<QString, QStringList> changes{
            {QStringLiteral("converted"),
             {QStringLiteral("ALTER TABLE \"Telvar Software\" ADD \"VersionNumber\" INTEGER DEFAULT 1")}},
            {QStringLiteral("table missing"), {QStringLiteral("DROP TABLE \"Tabella Nazioni\"")}},
        };
        for (const QString &change : changes.value(situation))
            QVERIFY(OldShopArchive::execute(m_archive, change));
        // The new layout refusing a row half-way through the copy.
        if (situation == QLatin1String("refused"))
            QVERIFY(OldShopArchive::execute(UpdaterFiles::templatePath(),
                                            QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON \"Tabella Valute\" "
                                                           "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END")));
        if (situation == QLatin1String("kept there"))
            QVERIFY(QFile::copy(m_archive, m_bed->shopFile(QStringLiteral("KELVO07.UPD"))));
        if (situation == QLatin1String("no template"))
            QVERIFY(QFile::remove(UpdaterFiles::templatePath()));
        // Only the cancel row queues no path at all.
        if (situation == QLatin1String("missing origin"))
            m_bed->ui.fileChooser.answers.enqueue(m_bed->shopFile(QStringLiteral("Mancante.mdb")));
        else if (situation != QLatin1String("cancel"))
            m_bed->ui.fileChooser.answers.enqueue(m_archive);
        // Without a queued Yes, the confirmation is not accepted.
        if (situation != QLatin1String("not confirmed"))
            m_bed->ui.messageBox.answers.enqueue(MessageAnswer::Yes);
        // Taken after all setup, so only changes made by the click are compared.
        const QMap<QString, QByteArray> before = shopHashes();

        m_window->cmd_Comando[frm_Principale::Avvio]->click();

        const QStringList shownMessages = m_bed->messages();
        QCOMPARE(shownMessages.size(), messages.size());
        for (int i = 0; i < messages.size(); ++i) {
            // Placeholders are filled before the prefix check; for example "%1/KELVO07.UPD"
            // becomes the shop folder path followed by "/KELVO07.UPD".
            const QString expected = QString(messages.at(i))
                                         .replace(QLatin1String("%1"), m_bed->shopFolder())
                                         .replace(QLatin1String("%2"), m_bed->programFolder());
            QVERIFY2(shownMessages.at(i).startsWith(expected), qPrintable(shownMessages.at(i)));
        }
        QCOMPARE(m_window->FormState(), state);
        QCOMPARE(m_quits, quits);
        QCOMPARE(shopHashes(), before);
        // Idle means the start screen is back; a stop in Working without quitting shows
        // failedStatus and leaves Annulla as the way back. Rows that quit check nothing more.
        if (state == WizardState::Idle) {
            QCOMPARE(m_window->txt_Campo->toPlainText(), shown(GetStatusText(WizardState::Idle)));
            QVERIFY(m_window->cmd_Comando[frm_Principale::Avvio]->isEnabled());
        } else if (quits == 0) {
            QCOMPARE(m_window->txt_Campo->toPlainText(), failedStatus);
            QVERIFY(m_window->cmd_Comando[frm_Principale::Annulla]->isEnabled());
        }
    }

    // "&Informazioni" shows the archive manager's information screen as the updater's: its
    // title, the notice naming Mercalia 2 and, on Alt+F, the updater's version line.
    void showsTheInformationScreen()
    {
        // Filled inside the handler and checked outside it, because a failing QVERIFY in the
        // lambda returns only from the lambda.
        QString title;
        QString notice;
        QString version;
        // Registered before the click, because the information screen is modal and the click
        // returns only after it closes.
        ModalAnswerer::answerNextModal([&](QWidget *modal) {
            auto *info = dynamic_cast<Dossaro::frmInfoScreen *>(modal);
            QVERIFY(info);
            title = info->lblTitoloFinestra()->text();
            notice = info->txtCampo->toPlainText();
            // Alt+F switches the title label to the version line.
            QTest::keyClick(info, Qt::Key_F, Qt::AltModifier);
            version = info->lblTitoloFinestra()->text();
            // Closes the dialog so the click can return.
            info->cmdOperazione[0]->click();
        });
        m_window->cmd_Comando[frm_Principale::Informazioni]->click();
        // Zero means the handler really met the modal, so the captured texts are meaningful.
        QCOMPARE(ModalAnswerer::missed(), 0);
        QCOMPARE(title, QStringLiteral("Informazioni su Mercalia 2"));
        QVERIFY2(notice.startsWith(QStringLiteral("Mercalia 2 è un programma")), qPrintable(notice));
        QVERIFY2(version.startsWith(QStringLiteral("Kelvo07 - Versione: ")), qPrintable(version));
        QCOMPARE(m_window->FormState(), WizardState::Idle);
    }

    // Esc presses "A&nnulla" while it is enabled; "&Esci" ends the program at once.
    void escapeAndExit()
    {
        // Without the template the start stops in Working (the no-template case) before the
        // confirmation, so no Yes is queued.
        QVERIFY(QFile::remove(UpdaterFiles::templatePath()));
        QVERIFY(OldShopArchive::create(m_archive, QStringLiteral("vec")));
        m_bed->ui.fileChooser.answers.enqueue(m_archive);
        m_window->cmd_Comando[frm_Principale::Avvio]->click();
        QCOMPARE(m_window->FormState(), WizardState::Working);

        // The window is shown and made active so the Escape key press reaches its shortcut.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QCOMPARE(m_window->FormState(), WizardState::Idle);
        QCOMPARE(m_window->txt_Campo->toPlainText(), shown(GetStatusText(WizardState::Idle)));

        // Esci quits without any confirmation.
        m_window->cmd_Comando[frm_Principale::Esci]->click();
        QCOMPARE(m_quits, 1);
    }

private:
    // The archive chosen and the conversion confirmed: it ends converted, with no message
    // but the confirmation.
    void convertAnsweringYes()
    {
        m_bed->ui.fileChooser.answers.enqueue(m_archive);
        m_bed->ui.messageBox.answers.enqueue(MessageAnswer::Yes);
        m_window->cmd_Comando[frm_Principale::Avvio]->click();
        QCOMPARE(m_bed->messages(), QStringList{confirmMessage});
        QCOMPARE(m_window->FormState(), WizardState::Converted);
    }

    // Each file of the shop folder with a digest of its bytes.
    QMap<QString, QByteArray> shopHashes() const
    {
        // QMap orders entries by name, so comparing two snapshots catches added, removed or
        // changed files.
        QMap<QString, QByteArray> hashes;
        for (const QString &name : m_bed->shopFiles())
            hashes.insert(name, TestShopArchive::fileHash(m_bed->shopFile(name)));
        return hashes;
    }

    // Built anew in each init, so no state carries over from one test to the next.
    std::unique_ptr<frm_Principale> m_window;
    int m_quits = 0;
};

// Supplies main(), creating the application object the widgets need and running every private slot
// as a test.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
