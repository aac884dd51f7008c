/*
 * Drives the main window through DossaroProgram as a user would. Each test builds a Run, whose
 * environment gives the program a lock file in a temporary folder and a quit callback that is only
 * counted. Unless switched off, it also gives a scripted password prompt. start() runs the gate,
 * then the single-instance check, and then builds the window. Tests click the operation buttons by
 * index and check the mode, status text, archive boxes, path labels and which buttons are enabled,
 * while FakeUiServices, rebuilt before each test, records and answers message boxes, file choosers
 * and help calls.
 */
#include "archive_manager/dossaromodule.h"
#include "archive_manager/dossaroprogram.h"
#include "archive_manager/frminfoscreen.h"
#include "archive_manager/frmprincipale.h"
#include "archive_manager/frmrichiestapassword.h"
#include "common/app.h"
#include "common/programmodule.h"
#include "tests/support/fakeuiservices.h"
#include "tests/support/modalanswerer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Dossaro;

namespace {

// Status text in mode zero, leading space included.
const QString idle = QStringLiteral(" Nessuna operazione in corso...");
// Also the path that the Svuotamento and Riparazione modes put in both path labels.
const QString archivePath = QStringLiteral("/dati/negozio/Vestalia_2.mdb");

// The stored password is "Segreta", so scripted answers can match it or miss it by case alone.
DossaroSettings settingsAt(int level, bool closeOnWrong = false)
{
    DossaroSettings settings;
    settings.ArchivePath = archivePath;
    settings.background = Background{Background::NoPicture, {}};
    settings.StoredPassword = QStringLiteral("Segreta");
    settings.AccessLevel = level;
    settings.CloseOnWrongPassword = closeOnWrong;
    return settings;
}

} // namespace

// One run of the program: the password prompt answers from a list and counts its showings,
// and ending the program is only recorded.
struct Run
{
    // Taken from the front, one per showing. Both nullopt and an empty list act as a prompt closed
    // without confirming.
    QList<std::optional<QString>> answers;
    int prompts = 0;
    int quits = 0;
    // Declared after the list and the counters, so those exist before program is built and before
    // any of its callbacks run.
    DossaroProgram program;

    // environment() is called while Run is still being built. Its lambdas only store this and read
    // the members later, when start() or a click calls them.
    Run(const DossaroSettings &settings, const QString &lockFile, bool scriptedPrompt = true)
        : program(settings, environment(lockFile, scriptedPrompt))
    {
    }

    DossaroProgram::Environment environment(const QString &lockFile, bool scriptedPrompt)
    {
        DossaroProgram::Environment environment;
        environment.lockFilePath = lockFile;
        environment.quit = [this] { ++quits; };
        // Without a scripted prompt the environment's prompt stays unset, and start() then shows
        // the real password dialog, as realPromptAtStart relies on.
        if (scriptedPrompt) {
            environment.prompt = [this]() -> std::optional<QString> {
                ++prompts;
                return answers.isEmpty() ? std::nullopt : answers.takeFirst();
            };
        }
        return environment;
    }

    // program.window() is null before start() and after a failed start, so call this only once
    // start() has returned true.
    frmPrincipale &window() { return *program.window(); }
    void click(int index) { window().cmdOperazioni[index]->click(); }
};

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void startsInModeZeroWithoutPromptAtLevelTwo();
    void buttonsAndArchiveBoxes();
    void modeButtons_data();
    void modeButtons();
    void cancelReturnsToModeZero();
    void escapePressesCancelOnlyInAMode();
    void informationKeepsTheMode();
    void helpShowsContext71();
    void startRunsTheOperationOfTheMode_data();
    void startRunsTheOperationOfTheMode();
    void cancelledDialogKeepsTheMode();
    void levelZeroAsksAtEveryButtonEvenClose();
    void realPromptAtStart();
    void wrongPasswordWithClosingSetEndsFromTheGate();
    void wrongPasswordAtStartEndsBeforeTheWindow();
    void secondInstanceShowsMessage26AndEnds();

private:
    QString lockFile() const { return m_folder.filePath(QStringLiteral("Dossaro.lock")); }

    QTemporaryDir m_folder;
    std::unique_ptr<FakeUiServices> m_ui;
};

void TestMainWindow::initTestCase()
{
    // Test mode keeps standard paths away from the user's own folders. The application path is the
    // temporary folder, so the help file resolves inside it.
    QStandardPaths::setTestModeEnabled(true);
    App::setTitle(QStringLiteral("Dossaro"));
    App::setPath(m_folder.path());
    Common::setModule(dossaroModule());
}

void TestMainWindow::cleanupTestCase()
{
    // Cleared before m_folder is removed at the end of the run.
    App::setPath(QString());
}

void TestMainWindow::init()
{
    m_ui.reset();  // the old fakes put back what they replaced before new ones go in
    m_ui = std::make_unique<FakeUiServices>();
}

void TestMainWindow::startsInModeZeroWithoutPromptAtLevelTwo()
{
    Run run(settingsAt(2), lockFile());
    QVERIFY(run.program.start());
    frmPrincipale &w = run.window();

    QCOMPARE(run.prompts, 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Dossaro"));
    QCOMPARE(w.SelectedOperation(), Operation::None);
    QCOMPARE(w.lblStato->text(), idle);
    // In mode zero every archive box is unticked and locked, and only A&vvio (5) and A&nnulla (6)
    // are disabled.
    for (QCheckBox *box : w.chkArchivio) {
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
    }
    for (int index : {0, 1, 2, 3, 4, 7, 8})
        QVERIFY(w.cmdOperazioni[index]->isEnabled());
    QVERIFY(!w.cmdOperazioni[5]->isEnabled());
    QVERIFY(!w.cmdOperazioni[6]->isEnabled());
    QVERIFY(m_ui->messageBox.calls.isEmpty());
}

void TestMainWindow::buttonsAndArchiveBoxes()
{
    Run run(settingsAt(2), lockFile());
    QVERIFY(run.program.start());
    frmPrincipale &w = run.window();

    // Each & marks the mnemonic letter of a caption.
    const QStringList captions{"&Backup", "&Ripristino", "&Svuotamento", "Rip&arazione", "&Informazioni",
                               "A&vvio", "A&nnulla", "&Chiudi", "Ai&uto"};
    for (int index = 0; index < 9; ++index)
        QCOMPARE(w.cmdOperazioni[index]->text(), captions[index]);
    // One column, top to bottom 0, 1, 2, 3, 5, 6, 7, 4, 8.
    QLayout *column = w.cmdOperazioni[0]->parentWidget()->layout();
    const int order[] = {0, 1, 2, 3, 5, 6, 7, 4, 8};
    for (int row = 0; row < 9; ++row)
        QCOMPARE(column->itemAt(row)->widget(), w.cmdOperazioni[order[row]]);

    // There are 30 boxes. Each sampled box shows its caption and keeps a longer name in its Tag
    // property.
    QCOMPARE(w.chkArchivio.size(), size_t(30));
    const struct { int index; const char *caption; const char *tag; } samples[] = {
        {0, "Articoli", "Archivio Articoli"},
        {8, "Movimenti di Magazzino", "Archivio Movimentazioni di Magazzino"},
        {18, "Aliquote I.V.A.", "Tabella Aliquote IVA"},
        {27, "Unità di Misura", "Tabella Unità di Misura"},
        {29, "Acconti", "Archivio Acconti"},
    };
    for (const auto &sample : samples) {
        QCOMPARE(w.chkArchivio[sample.index]->text(), QString::fromUtf8(sample.caption));
        QCOMPARE(w.chkArchivio[sample.index]->property("Tag").toString(), QString::fromUtf8(sample.tag));
    }
    QStringList documentTypes;
    // The document archives list their type texts in catalogue order, which is alphabetical here.
    for (const ArchiveBox &archive : ArchiveCatalog::archives()) {
        if (archive.isDocumentArchive())
            documentTypes << archive.documentTypeText();
    }
    QCOMPARE(documentTypes, (QStringList{"Documento di Trasporto", "Fattura", "Impegno da Cliente",
                                         "Nota di Credito", "Ordine a Fornitore", "Preventivo",
                                         "Ricevuta Fiscale", "Vendita al Banco"}));
}

void TestMainWindow::modeButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<Operation>("mode");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("boxesEnabled");
    QTest::addColumn<QString>("paths");

    // Backup ticks every box, and Riparazione ticks them all and locks them. Ripristino and
    // Svuotamento leave them unticked but enabled. Backup and Ripristino clear both path labels,
    // while Svuotamento and Riparazione fill both with the archive path.
    QTest::newRow("Backup") << 0 << Operation::Backup << " Selezionato Backup dei dati..." << true << true << "";
    QTest::newRow("Ripristino") << 1 << Operation::Restore << " Selezionato Ripristino dei dati..." << false << true << "";
    QTest::newRow("Svuotamento") << 2 << Operation::Empty << " Selezionato Svuotamento degli archivi..." << false << true
                                 << archivePath;
    QTest::newRow("Riparazione") << 3 << Operation::Repair << " Selezionata Riparazione dell'archivio..." << true << false
                                 << archivePath;
}

void TestMainWindow::modeButtons()
{
    QFETCH(int, button);
    QFETCH(bool, ticked);
    QFETCH(bool, boxesEnabled);
    QFETCH(QString, paths);
    Run run(settingsAt(2), lockFile());
    QVERIFY(run.program.start());
    frmPrincipale &w = run.window();
    // Old paths, and one box set against the expected state, prove that the mode rewrites every
    // label and every box.
    w.lblOrigine->setText(QStringLiteral("/vecchia/origine.mdb"));
    w.lblDestinazione->setText(QStringLiteral("/vecchia/destinazione.mdb"));
    w.chkArchivio[4]->setChecked(!ticked);

    run.click(button);

    QTEST(w.SelectedOperation(), "mode");
    QTEST(w.lblStato->text(), "status");
    for (QCheckBox *box : w.chkArchivio) {
        QCOMPARE(box->isChecked(), ticked);
        QCOMPARE(box->isEnabled(), boxesEnabled);
    }
    QCOMPARE(w.lblOrigine->text(), paths);
    QCOMPARE(w.lblDestinazione->text(), paths);
    // In any mode the four mode buttons lock, and A&vvio and A&nnulla unlock.
    for (int index = 0; index <= 3; ++index)
        QVERIFY(!w.cmdOperazioni[index]->isEnabled());
    QVERIFY(w.cmdOperazioni[5]->isEnabled());
    QVERIFY(w.cmdOperazioni[6]->isEnabled());
}

void TestMainWindow::cancelReturnsToModeZero()
{
    Run run(settingsAt(2), lockFile());
    QVERIFY(run.program.start());
    frmPrincipale &w = run.window();
    run.click(0);
    w.chkArchivio[3]->setChecked(false);
    w.lblOrigine->setText(QStringLiteral("/a/origine.mdb"));
    w.lblDestinazione->setText(QStringLiteral("/a/Backup991231.MDB"));

    // A&nnulla unticks and locks every box and brings back mode zero's buttons, but leaves the
    // path labels as they were.
    run.click(6);

    QCOMPARE(w.SelectedOperation(), Operation::None);
    QCOMPARE(w.lblStato->text(), idle);
    for (QCheckBox *box : w.chkArchivio) {
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
    }
    QCOMPARE(w.lblOrigine->text(), QStringLiteral("/a/origine.mdb"));
    QCOMPARE(w.lblDestinazione->text(), QStringLiteral("/a/Backup991231.MDB"));
    for (int index = 0; index <= 3; ++index)
        QVERIFY(w.cmdOperazioni[index]->isEnabled());
    QVERIFY(!w.cmdOperazioni[5]->isEnabled());
    QVERIFY(!w.cmdOperazioni[6]->isEnabled());
}

void TestMainWindow::escapePressesCancelOnlyInAMode()
{
    Run run(settingsAt(0), lockFile());
    // Three answers: one for start() and one for each button press that reaches the gate.
    run.answers << QStringLiteral("Segreta") << QStringLiteral("Segreta") << QStringLiteral("Segreta");
    QVERIFY(run.program.start());
    frmPrincipale &w = run.window();
    w.show();
    // Escape reaches the window's key handling only while the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QTest::keyClick(&w, Qt::Key_Escape);  // mode 0: "A&nnulla" is disabled
    // Still 1, because nothing was pressed, so the gate did not ask.
    QCOMPARE(run.prompts, 1);

    run.click(2);
    QCOMPARE(w.SelectedOperation(), Operation::Empty);
    // In a mode, Escape presses A&nnulla, which asks for the password and returns to mode zero.
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(w.SelectedOperation(), Operation::None);
    QCOMPARE(run.prompts, 3);
}

void TestMainWindow::informationKeepsTheMode()
{
    Run run(settingsAt(2), lockFile());
    QVERIFY(run.program.start());
    frmPrincipale &w = run.window();
    run.click(2);
    w.lblOrigine->setText(QStringLiteral("/scelto/altro.mdb"));
    // These changes are made after choosing the mode, to see whether showing the information
    // screen undoes them.
    w.DisableArchiveBoxes();

    QString caption;
    // Armed before the click, which opens the information screen modally; the handler closes it
    // with its first button.
    ModalAnswerer::answerNextModal([&caption](QWidget *modal) {
        caption = modal->windowTitle();
        static_cast<frmInfoScreen *>(modal)->cmdOperazione[0]->click();
    });
    run.click(4);

    QCOMPARE(ModalAnswerer::missed(), 0);
    QCOMPARE(caption, QStringLiteral("Informazioni su..."));
    // The mode survives and its look is applied again: the boxes are unlocked and both labels are
    // back to the archive path.
    QCOMPARE(w.SelectedOperation(), Operation::Empty);
    for (QCheckBox *box : w.chkArchivio)
        QVERIFY(box->isEnabled());
    QCOMPARE(w.lblOrigine->text(), archivePath);
    QCOMPARE(w.lblDestinazione->text(), archivePath);
    QVERIFY(w.cmdOperazioni[5]->isEnabled());
}

void TestMainWindow::helpShowsContext71()
{
    Run run(settingsAt(2), lockFile());
    QVERIFY(run.program.start());
    run.click(8);
    // Help asks for context 71, in the help file found under the application path set in
    // initTestCase.
    QCOMPARE(m_ui->help.contexts(), QList<int>{71});
    QCOMPARE(m_ui->help.calls.first().helpFile, m_folder.filePath(QStringLiteral("Vestalia_2.HLP")));
}

void TestMainWindow::startRunsTheOperationOfTheMode_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("chosenFiles");
    QTest::addColumn<QString>("title");  // of the confirmation, answered No
    QTest::addColumn<QString>("paths");  // the path labels afterwards

    // Backup and Ripristino ask for two files, while Svuotamento and Riparazione ask for one. Each
    // mode has its own confirmation title.
    QTest::newRow("Backup") << 0 << QStringList{"origine.mdb", "nuovo.mdb"} << "Procedura Backup" << "";
    QTest::newRow("Ripristino") << 1 << QStringList{"Backup.mdb", "origine.mdb"} << "Procedura Ripristino"
                                << "";
    QTest::newRow("Svuotamento") << 2 << QStringList{"origine.mdb"} << "Svuotamento Tabelle" << archivePath;
    QTest::newRow("Riparazione") << 3 << QStringList{"origine.mdb"} << "Riparazione" << archivePath;
}

void TestMainWindow::startRunsTheOperationOfTheMode()
{
    QFETCH(int, button);
    QFETCH(QStringList, chosenFiles);
    QFETCH(QString, paths);
    // These empty files make the chosen paths exist on disk.
    for (const char *name : {"origine.mdb", "Backup.mdb"}) {
        QFile file(m_folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Run run(settingsAt(2), lockFile());
    QVERIFY(run.program.start());
    frmPrincipale &w = run.window();
    run.click(button);
    const Operation mode = w.SelectedOperation();
    // One path is queued for each file chooser call the mode makes.
    for (const QString &name : chosenFiles)
        m_ui->fileChooser.answers.enqueue(m_folder.filePath(name));

    run.click(5);

    QCOMPARE(m_ui->fileChooser.calls.size(), chosenFiles.size());
    // The only box shown is the confirmation, and the row's title column names which operation
    // asked.
    QCOMPARE(m_ui->messageBox.calls.size(), 1);
    QCOMPARE(m_ui->messageBox.calls[0].text, QStringLiteral("Confermi l'operazione?"));
    QTEST(m_ui->messageBox.calls[0].title, "title");
    // Refused: the mode and its look come back.
    QCOMPARE(w.SelectedOperation(), mode);
    QVERIFY(w.cmdOperazioni[5]->isEnabled());
    QVERIFY(!w.cmdOperazioni[0]->isEnabled());
    QCOMPARE(w.lblOrigine->text(), paths);
    QCOMPARE(w.lblDestinazione->text(), paths);
}

void TestMainWindow::cancelledDialogKeepsTheMode()
{
    Run run(settingsAt(2), lockFile());
    QVERIFY(run.program.start());
    frmPrincipale &w = run.window();
    run.click(0);

    run.click(5);  // the file chooser answers Cancel

    QCOMPARE(m_ui->fileChooser.calls.size(), 1);
    // A cancelled chooser stops before any confirmation and leaves the Backup mode with all its
    // boxes as they were.
    QVERIFY(m_ui->messageBox.calls.isEmpty());
    QCOMPARE(w.SelectedOperation(), Operation::Backup);
    for (QCheckBox *box : w.chkArchivio)
        QVERIFY(box->isEnabled() && box->isChecked());
    QVERIFY(w.cmdOperazioni[6]->isEnabled());
}

void TestMainWindow::levelZeroAsksAtEveryButtonEvenClose()
{
    Run run(settingsAt(0), lockFile());
    // One answer for start() and one for each of the four clicks below.
    for (int i = 0; i < 5; ++i)
        run.answers << QStringLiteral("Segreta");
    QVERIFY(run.program.start());
    QCOMPARE(run.prompts, 1);
    frmPrincipale &w = run.window();
    w.show();

    run.click(0);
    QCOMPARE(run.prompts, 2);
    run.click(6);
    QCOMPARE(run.prompts, 3);
    run.click(8);
    QCOMPARE(run.prompts, 4);
    // Chiudi also passes the gate first. It then hides the window without calling the quit
    // callback.
    run.click(7);
    QCOMPARE(run.prompts, 5);
    QVERIFY(!w.isVisible());
    QCOMPARE(run.quits, 0);
}

void TestMainWindow::realPromptAtStart()
{
    // With false there is no scripted prompt, so the real dialog appears and ModalAnswerer types
    // the password into it.
    Run run(settingsAt(1), lockFile(), false);
    ModalAnswerer::answerNextModal([](QWidget *modal) {
        auto *prompt = static_cast<frmRichiestaPassword *>(modal);
        QTest::keyClicks(prompt->txtCampo, QStringLiteral("Segreta"));
        prompt->cmdOperazione[0]->click();
    });
    QVERIFY(run.program.start());
    QCOMPARE(ModalAnswerer::missed(), 0);

    run.click(0);  // level 1: asked once, never again
    QCOMPARE(run.window().SelectedOperation(), Operation::Backup);
    QCOMPARE(run.quits, 0);
}

void TestMainWindow::wrongPasswordWithClosingSetEndsFromTheGate()
{
    Run run(settingsAt(0, true), lockFile());
    // The first answer opens the program. The second, wrong only in case, is given at the Chiudi
    // click.
    run.answers << QStringLiteral("Segreta") << QStringLiteral("segreta");
    QVERIFY(run.program.start());
    frmPrincipale &w = run.window();
    w.show();

    run.click(7);

    // With closing set, the wrong answer makes the gate call quit once without asking again, and
    // the mode stays at zero.
    QCOMPARE(run.prompts, 2);
    QCOMPARE(run.quits, 1);
    QCOMPARE(w.SelectedOperation(), Operation::None);
}

void TestMainWindow::wrongPasswordAtStartEndsBeforeTheWindow()
{
    Run run(settingsAt(0, true), lockFile());
    run.answers << std::nullopt;  // the prompt closed by its close box

    QVERIFY(!run.program.start());
    QCOMPARE(run.quits, 1);
    // No window was built.
    QVERIFY(!run.program.window());
    // It ended before the instance check: the lock is free for the next run.
    QLockFile lock(lockFile());
    QVERIFY(lock.tryLock(0));
}

void TestMainWindow::secondInstanceShowsMessage26AndEnds()
{
    // first holds the lock file for the rest of the test.
    Run first(settingsAt(2), lockFile());
    QVERIFY(first.program.start());
    first.click(0);

    Run second(settingsAt(0), lockFile());
    second.answers << QStringLiteral("Segreta");
    QVERIFY(!second.program.start());

    QCOMPARE(second.prompts, 1);  // the gate comes first
    QVERIFY(!second.program.window());
    // Both runs share the message fake. first, at level 2, showed no box, so this one call comes
    // from the second run's instance check.
    QCOMPARE(m_ui->messageBox.calls.size(), 1);
    QCOMPARE(m_ui->messageBox.calls[0].text,
             QStringLiteral("Impossibile eseguire più di una copia dell'applicazione!"));
    QCOMPARE(m_ui->messageBox.calls[0].title, QStringLiteral("Applicazione già in esecuzione!"));
    QCOMPARE(m_ui->messageBox.calls[0].style, 16);
    // The running instance is left untouched, still in Backup mode.
    QCOMPARE(first.window().SelectedOperation(), Operation::Backup);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
