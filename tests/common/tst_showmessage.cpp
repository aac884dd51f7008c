/*
 * Tests ShowMessage, which looks a code up in the active module's message catalogue and fills the
 * arguments into the text and title. It then shows the message through the message box service and
 * returns the button pressed. The fake UI services record each box and answer from a queue of
 * scripted buttons, so each test scripts its answer before the call. init sets the program title
 * and the forms designer module: some codes show the program title, and the catalogue comes from
 * the module. Codes the catalogue lacks show nothing and return 0.
 */
#include "common/app.h"
#include "common/messagecatalogue.h"
#include "common/programmodule.h"
#include "common/routines.h"
#include "tests/support/fakeuiservices.h"

#include <QtTest>

using Common::ShowMessage;

class TestShowMessage : public QObject
{
    Q_OBJECT

private slots:
    // Tests change the title and the module, so resetting both keeps each test and row
    // independent.
    void init()
    {
        App::setTitle(QStringLiteral("Quillet 2"));
        Common::setModule(Common::formsDesignerModule());
    }

    void catalogue_data();
    void catalogue();
    void codesWithoutMessage_data();
    void codesWithoutMessage();
    void missingArgumentsReadAsEmptyText();
    void labelsDesignerShowsItsOwnTitle();
    void otherCataloguesShareTheMechanism();
};

void TestShowMessage::catalogue_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<int>("answer");  // the button the user presses
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("result");

    // For the codes given these arguments, the first argument becomes the title and the second is
    // filled into the text. Codes 2, 4 and 13 show the program's title whatever is passed.
    const QVariantList titled{QStringLiteral("Titolo"), QStringLiteral("Codice")};
    QTest::newRow("0 field") << 0 << titled << 1
        << QStringLiteral("Il campo Codice non può essere omesso!") << 16 << "Titolo" << 0;
    QTest::newRow("1 file") << 1 << titled << 1
        << QStringLiteral("File non trovato nella posizione specificata in Codice!") << 16 << "Titolo" << 0;
    // A non-negative error number gets a blank where a minus would go. So 91 and 0 follow "n. "
    // after two spaces, while -5 follows after one.
    QTest::newRow("2 error 91") << 2 << QVariantList{91, QStringLiteral("Variabile oggetto non impostata")} << 1
        << QStringLiteral("Errore non previsto n.  91\r\nVariabile oggetto non impostata") << 16 << "Quillet 2" << 0;
    QTest::newRow("2 error -5") << 2 << QVariantList{-5, QStringLiteral("Descrizione")} << 1
        << QStringLiteral("Errore non previsto n. -5\r\nDescrizione") << 16 << "Quillet 2" << 0;
    QTest::newRow("2 error 0") << 2 << QVariantList{0, QStringLiteral("x")} << 1
        << QStringLiteral("Errore non previsto n.  0\r\nx") << 16 << "Quillet 2" << 0;
    QTest::newRow("3 passwords") << 3 << titled << 1
        << QStringLiteral("Le password inserite non corrispondono!") << 16 << "Titolo" << 0;
    QTest::newRow("4 password") << 4 << QVariantList{} << 1
        << QStringLiteral("La password inserita non è corretta!") << 16 << "Quillet 2" << 0;
    // The yes/no codes return the scripted button unchanged, while the codes answered with 1
    // return 0.
    QTest::newRow("10 yes") << 10 << titled << 6
        << QStringLiteral("Confermi l'abbandono dell'operazione?") << 36 << "Titolo" << 6;
    QTest::newRow("11 no") << 11 << titled << 7
        << QStringLiteral("Confermi la chiusura?") << 52 << "Titolo" << 7;
    QTest::newRow("12 yes") << 12 << titled << 6
        << QStringLiteral("Confermi la cancellazione?") << 52 << "Titolo" << 6;
    QTest::newRow("13 yes") << 13 << QVariantList{} << 6
        << QStringLiteral("Confermi l'uscita dall'applicazione?") << 52 << "Quillet 2" << 6;
    QTest::newRow("13 no") << 13 << QVariantList{} << 7
        << QStringLiteral("Confermi l'uscita dall'applicazione?") << 52 << "Quillet 2" << 7;
    QTest::newRow("14 no") << 14 << titled << 7
        << QStringLiteral("Confermi l'operazione?") << 36 << "Titolo" << 7;
    QTest::newRow("15 yes") << 15 << titled << 6
        << QStringLiteral("Confermi il salvataggio dei dati?") << 36 << "Titolo" << 6;
}

void TestShowMessage::catalogue()
{
    QFETCH(int, code);
    QFETCH(QVariantList, arguments);
    QFETCH(int, answer);
    FakeUiServices ui;
    ui.messageBox.answers.enqueue(answer);

    QTEST(ShowMessage(code, arguments), "result");

    QCOMPARE(ui.messageBox.calls.size(), 1);
    QTEST(ui.messageBox.calls[0].text, "text");
    QTEST(ui.messageBox.calls[0].style, "style");
    QTEST(ui.messageBox.calls[0].title, "title");
}

void TestShowMessage::codesWithoutMessage_data()
{
    QTest::addColumn<int>("code");
    // Gaps in the catalogue, negative codes and both ends of the 16-bit range show no box and
    // return 0, even with an answer scripted.
    for (int code : {5, 6, 7, 8, 9, -1, -32768, 16, 99, 32767})
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

void TestShowMessage::codesWithoutMessage()
{
    QFETCH(int, code);
    FakeUiServices ui;
    ui.messageBox.answers.enqueue(6);
    QCOMPARE(ShowMessage(code, {QStringLiteral("Titolo"), QStringLiteral("x")}), 0);
    QVERIFY(ui.messageBox.calls.isEmpty());
}

void TestShowMessage::missingArgumentsReadAsEmptyText()
{
    FakeUiServices ui;
    // Without arguments the field name is empty, which leaves two spaces in the text. The title is
    // empty too, not the program's title.
    QCOMPARE(ShowMessage(0), 0);
    QCOMPARE(ShowMessage(2, {91}), 0);
    QCOMPARE(ShowMessage(14), 7);  // nothing scripted: Esc, which answers No

    QCOMPARE(ui.messageBox.calls.size(), 3);
    QCOMPARE(ui.messageBox.calls[0].text, QStringLiteral("Il campo  non può essere omesso!"));
    QCOMPARE(ui.messageBox.calls[0].title, QString());
    QCOMPARE(ui.messageBox.calls[1].text, QStringLiteral("Errore non previsto n.  91\r\n"));
    QCOMPARE(ui.messageBox.calls[2].title, QString());
}

void TestShowMessage::labelsDesignerShowsItsOwnTitle()
{
    // The title comes from App::title, so the labels designer shows its own name over the same
    // catalogue text.
    App::setTitle(QStringLiteral("Stikka"));
    Common::setModule(Common::labelsDesignerModule());
    FakeUiServices ui;
    ui.messageBox.answers.enqueue(6);
    QCOMPARE(ShowMessage(13), 6);
    QCOMPARE(ui.messageBox.calls[0].text, QStringLiteral("Confermi l'uscita dall'applicazione?"));
    QCOMPARE(ui.messageBox.calls[0].title, QStringLiteral("Stikka"));
}

// A catalogue shaped like the archive manager's: the parameter between two texts, in a title
// behind a fixed text, the program's title when it is empty, and an error's description.
void TestShowMessage::otherCataloguesShareTheMechanism()
{
    using namespace MessageStyle;
    // Each entry holds a code, a style, a text with {0} placeholders, a title template and two
    // flags. The last flag, set only on code 24, lets an empty title fall back to the program's
    // title. The function supplies an error's description for {0!}, here only for 3031.
    const MessageCatalogue catalogue(
        {
            {24, Exclamation, "Nessun record trovato!", "{0}", true, true},
            {36, Critical, "E' stato inserito un numero non valido nel campo {0}.", "Errore in {0}", true},
            {25, Critical, "Si è verificato un errore non previsto:\r\n\r\n{0!}",
             "Errore non previsto n. {0}", true},
            {41, Exclamation, "File non trovato nella posizione specificata!", "{0}", true},
        },
        [](int number) { return number == 3031 ? QStringLiteral("Password non valida.") : QString(); });
    App::setTitle(QStringLiteral("Dossaro"));
    // A module built by hand with this catalogue makes ShowMessage use it in place of the forms
    // designer's catalogue.
    Common::setModule({QStringLiteral("Vestalia_2.HLP"), &catalogue, QString()});
    FakeUiServices ui;

    // With no answer scripted, each message in this catalogue returns 1.
    QCOMPARE(ShowMessage(24, {QString()}), 1);
    QCOMPARE(ShowMessage(24, {QStringLiteral("Clienti")}), 1);
    QCOMPARE(ShowMessage(36, {QStringLiteral("Prezzo")}), 1);
    QCOMPARE(ShowMessage(25, {3031}), 1);
    QCOMPARE(ShowMessage(41, {QString()}), 1);
    // Code 13 is not in this catalogue, so it returns 0 and adds no box: that is why there are
    // five calls and not six.
    QCOMPARE(ShowMessage(13), 0);

    QCOMPARE(ui.messageBox.calls.size(), 5);
    QCOMPARE(ui.messageBox.calls[0].title, QStringLiteral("Dossaro"));
    QCOMPARE(ui.messageBox.calls[1].title, QStringLiteral("Clienti"));
    QCOMPARE(ui.messageBox.calls[2].text,
             QStringLiteral("E' stato inserito un numero non valido nel campo Prezzo."));
    QCOMPARE(ui.messageBox.calls[2].title, QStringLiteral("Errore in Prezzo"));
    // The Critical style of entry 36 reaches the message box as 16.
    QCOMPARE(ui.messageBox.calls[2].style, 16);
    QCOMPARE(ui.messageBox.calls[3].text,
             QStringLiteral("Si è verificato un errore non previsto:\r\n\r\nPassword non valida."));
    QCOMPARE(ui.messageBox.calls[3].title, QStringLiteral("Errore non previsto n. 3031"));
    QCOMPARE(ui.messageBox.calls[4].title, QString());  // only code 24 falls back to the program's title
}

QTEST_MAIN(TestShowMessage)
#include "tst_showmessage.moc"
