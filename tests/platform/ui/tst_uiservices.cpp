/*
 * Checks the UI service access points. FakeUiServices replaces every UiServices accessor while it
 * lives and records each call, and the Qt services return once it is destroyed. It also drives the
 * real input box through ModalAnswerer, checks that the wait service keeps processing events, and
 * checks that shellOpenUrl turns targets into URLs.
 */
#include "tests/support/fakeuiservices.h"
#include "platform/ui/inputbox.h"
#include "tests/support/modalanswerer.h"
#include "platform/ui/uiservices.h"
#include "platform/ui/waitservice.h"

#include <QtTest>
#include <QInputDialog>
#include <QLineEdit>

class TestUiServices : public QObject
{
    Q_OBJECT

private slots:
    void fakesStandInAndStepAside();
    void fakesAnswerLikeEscWhenNothingIsScripted();
    void inputBox_data();
    void inputBox();
    void waitKeepsTimersRunning();
    void shellTargets_data();
    void shellTargets();
};

void TestUiServices::fakesStandInAndStepAside()
{
    {
        FakeUiServices ui;
        // While ui lives, the accessors hand back its fakes.
        QCOMPARE(&UiServices::messageBox(), &ui.messageBox);
        QCOMPARE(&UiServices::help(), &ui.help);
        UiServices::help().show(QStringLiteral("/p/Quillet_2.HLP"), 1, 72);
        UiServices::shell().open(QStringLiteral("/p/a.mxt"));
        UiServices::wait().sleep(4000);
        // The fakes record the help context, the shell target and the sleep length instead of
        // acting.
        QCOMPARE(ui.help.contexts(), QList<int>{72});
        QCOMPARE(ui.shell.calls, QStringList{QStringLiteral("/p/a.mxt")});
        QCOMPARE(ui.wait.sleeps, QList<int>{4000});
    }
    // Once ui is out of scope, each accessor returns the Qt implementation again.
    QVERIFY(dynamic_cast<QtMessageBoxService *>(&UiServices::messageBox()));
    QVERIFY(dynamic_cast<QtInputBoxService *>(&UiServices::inputBox()));
    QVERIFY(dynamic_cast<QtFileChooserService *>(&UiServices::fileChooser()));
    QVERIFY(dynamic_cast<QtShellService *>(&UiServices::shell()));
    QVERIFY(dynamic_cast<QtHelpService *>(&UiServices::help()));
    QVERIFY(dynamic_cast<QtWaitService *>(&UiServices::wait()));
}

void TestUiServices::fakesAnswerLikeEscWhenNothingIsScripted()
{
    FakeUiServices ui;
    // One scripted answer: the first call takes it, and later calls get the answer Esc would give
    // for their style.
    ui.messageBox.answers << 6;
    QCOMPARE(UiServices::messageBox().show(QStringLiteral("a"), 52, QStringLiteral("t")), 6);
    QCOMPARE(UiServices::messageBox().show(QStringLiteral("b"), 52, QStringLiteral("t")), 7);
    QCOMPARE(UiServices::messageBox().show(QStringLiteral("c"), 16, QStringLiteral("t")), 1);
    // An unscripted input box gives an empty string, and the file chooser gives no file.
    QCOMPARE(UiServices::inputBox().ask(QStringLiteral("p"), QStringLiteral("t")), QString());
    QCOMPARE(UiServices::fileChooser().choose({}), std::nullopt);
    // Unscripted calls are recorded too.
    QCOMPARE(ui.messageBox.calls.size(), 3);
    QCOMPARE(ui.messageBox.calls[1].text, QStringLiteral("b"));
    QCOMPARE(ui.messageBox.calls[2].style, 16);
    QCOMPARE(ui.inputBox.calls[0].prompt, QStringLiteral("p"));
    QCOMPARE(ui.fileChooser.calls.size(), 1);
}

void TestUiServices::inputBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("result");
    QTest::newRow("typed word") << "XHAKHEIHKYRUV" << true << "XHAKHEIHKYRUV";
    QTest::newRow("empty") << "" << true << "";
    // Esc gives an empty result even when text was typed.
    QTest::newRow("cancel gives empty text") << "XHAKHEIHKYRUV" << false << "";
}

void TestUiServices::inputBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, confirm);
    QString prompt;
    QString title;
    // Answers the next modal widget once the call below opens it. Any other modal is closed so the
    // test does not hang.
    ModalAnswerer::answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        prompt = dialog->labelText();
        title = dialog->windowTitle();
        // Types into the dialog's line edit before accepting or cancelling.
        dialog->findChild<QLineEdit *>()->setText(typed);
        if (confirm)
            dialog->accept();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const QString answer = QtInputBoxService().ask(
        QStringLiteral("Digitare XHAKHEIHKYRUV per proseguire..."), QStringLiteral("Conferma Svuotamento"));
    // QTEST compares the answer with the row's result column.
    QTEST(answer, "result");
    QCOMPARE(prompt, QStringLiteral("Digitare XHAKHEIHKYRUV per proseguire..."));
    QCOMPARE(title, QStringLiteral("Conferma Svuotamento"));
}

void TestUiServices::waitKeepsTimersRunning()
{
    // A repaint or a progress text is a timer or a posted event: both must get through.
    QtWaitService wait;
    bool fired = false;
    // A zero-delay timer stands for such an event, and each call must let it run before returning.
    QTimer::singleShot(0, this, [&] { fired = true; });
    wait.sleep(50);
    QVERIFY(fired);

    fired = false;
    QTimer::singleShot(0, this, [&] { fired = true; });
    wait.yield();
    QVERIFY(fired);
}

void TestUiServices::shellTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("url");
    // Web and mail targets come back as given.
    QTest::newRow("web page") << "http://www.example.it/Italy/Aggiornamenti.asp?Settore=B"
                              << QUrl(QStringLiteral("http://www.example.it/Italy/Aggiornamenti.asp?Settore=B"));
    QTest::newRow("mail") << "mailto:info@example.it" << QUrl(QStringLiteral("mailto:info@example.it"));
    // A local path becomes a file URL with the blank percent-encoded.
    QTest::newRow("file with blanks") << "/home/negozio/Moduli/Fattura 1.mxt"
                                      << QUrl(QStringLiteral("file:///home/negozio/Moduli/Fattura%201.mxt"));
}

void TestUiServices::shellTargets()
{
    QFETCH(QString, target);
    QTEST(shellOpenUrl(target), "url");
}

QTEST_MAIN(TestUiServices)
#include "tst_uiservices.moc"
