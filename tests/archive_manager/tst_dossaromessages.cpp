/*
 * Checks the module's message catalogue through Common::ShowMessage, with FakeUiServices standing
 * in for the message box. The fake records the text, style and title of each box and replies with
 * queued button codes. The table test shows the ways a parameter is used: as the title, inside the
 * text, to build an "Errore in" title, or not at all. A message with no title falls back to the
 * application title set in init. Other tests cover codes with no message, the exact set of codes
 * that exist, codes that share a box, and the module's help file name.
 */
#include "archive_manager/dossaromodule.h"
#include "common/app.h"
#include "common/messagecatalogue.h"
#include "common/programmodule.h"
#include "common/routines.h"
#include "tests/support/fakeuiservices.h"

#include <QtTest>

using namespace Dossaro;

using Common::ShowMessage;

class TestDossaroMessages : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so every row starts with the same fallback title and the same module
    // set through Common::setModule.
    void init()
    {
        App::setTitle(QStringLiteral("Dossaro"));
        Common::setModule(dossaroModule());
    }

    void catalogue_data();
    void catalogue();
    void codesWithoutMessage_data();
    void codesWithoutMessage();
    void everyCodeOfTheCatalogueHasItsMessage();
    void twinCodesShowTheSameBox();
    void moduleNamesTheHelpFile();
};

void TestDossaroMessages::catalogue_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVariantList>("parameter");
    QTest::addColumn<int>("answer");  // the button the user presses
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");

    // Rows that pass none give ShowMessage an empty parameter list.
    const QVariantList none;
    // The six that Dossaro shows itself.
    QTest::newRow("15 backup, Yes") << 15 << QVariantList{QStringLiteral("Procedura Backup")} << 6
        << QStringLiteral("Confermi l'operazione?") << 52 << "Procedura Backup";
    // The same code 15 with another parameter gives another title. The return value follows the
    // queued answer, and the row names label 6 as Yes and 7 as No.
    QTest::newRow("15 repair, No") << 15 << QVariantList{QStringLiteral("Riparazione")} << 7
        << QStringLiteral("Confermi l'operazione?") << 52 << "Riparazione";
    QTest::newRow("26 second instance") << 26 << none << 1
        << QStringLiteral("Impossibile eseguire più di una copia dell'applicazione!") << 16
        << "Applicazione già in esecuzione!";
    // Code 32 ignores its parameter and keeps a fixed title.
    QTest::newRow("32 word") << 32 << QVariantList{QStringLiteral("Svuotamento")} << 1
        << QStringLiteral("Impossibile completare la procedura specificata in quanto si è verificato un errore!")
        << 16 << "Procedura interrotta!";
    QTest::newRow("41 origin") << 41 << QVariantList{QStringLiteral("Errore in Origine")} << 1
        << QStringLiteral("File non trovato nella posizione specificata!") << 48 << "Errore in Origine";
    // Codes 26 and 42 take no parameter and carry their own title.
    QTest::newRow("42 overwrite") << 42 << none << 1
        << QStringLiteral("Impossibile sovrascrivere un file archivio esistente!") << 16 << "Errore in Destinazione";
    QTest::newRow("54 done") << 54 << QVariantList{QStringLiteral("Procedura Svuotamento")} << 1
        << QStringLiteral("Operazione eseguita con successo!") << 64 << "Procedura Svuotamento";
    // One of each style and kind of title.
    QTest::newRow("2 no title") << 2 << none << 6
        << QStringLiteral("Si desidera convertire l'operazione in inserimento manuale riga di dettaglio?")
        << 36 << "Dossaro";
    // Code 14 puts the parameter inside the text and uses the application title.
    QTest::newRow("14 parameter in text") << 14 << QVariantList{QStringLiteral("Colore")} << 7
        << QStringLiteral("Il testo inserito in Colore non è stato trovato nella tabella associata! Si desidera avviare la procedura di inserimento per il nuovo elemento?")
        << 36 << "Dossaro";
    QTest::newRow("5 attention") << 5 << none << 6
        << QStringLiteral("Confermi la cancellazione della riga di dettaglio?") << 36 << "Attenzione!";
    // Codes 22, 40 and 36 build the title by putting "Errore in " before the parameter.
    QTest::newRow("22 error in") << 22 << QVariantList{QStringLiteral("Codice")} << 6
        << QStringLiteral("Il contenuto di Codice è attualmente associato ad un record già caricato in archivio! Si desidera proseguire comunque?")
        << 36 << "Errore in Codice";
    // Code 61 uses the parameter as the whole title.
    QTest::newRow("61 parameter title") << 61 << QVariantList{QStringLiteral("Clienti")} << 6
        << QStringLiteral("Si desidera avviare la procedura per un nuovo inserimento?") << 36 << "Clienti";
    QTest::newRow("7 fixed title") << 7 << none << 7
        << QStringLiteral("E' stata selezionata la procedura di chiusura del documento. Una volta generato e salvato il documento di destinazione, il documento di origine verrà chiuso definitivamente e non vi si potrà più accedere nè per le operazioni di modifica, nè per la generazione di altri documenti. Confermi la chiusura del documento?")
        << 52 << "Conferma chiusura del documento";
    QTest::newRow("40 error in") << 40 << QVariantList{QStringLiteral("Cliente")} << 6
        << QStringLiteral("Il soggetto associato non è stato trovato in archivio. Si desidera proseguire ugualmente?")
        << 52 << "Errore in Cliente";
    QTest::newRow("28 no title") << 28 << none << 1
        << QStringLiteral("La password inserita non è corretta!") << 16 << "Dossaro";
    QTest::newRow("36 number") << 36 << QVariantList{QStringLiteral("Prezzo")} << 1
        << QStringLiteral("E' stato inserito un numero non valido nel campo Prezzo.") << 16 << "Errore in Prezzo";
    QTest::newRow("25 unexpected") << 25 << QVariantList{QStringLiteral("3021")} << 1
        << QStringLiteral("Si è verificato un errore non previsto:\r\n\r\nNessun record corrente.")
        << 16 << "Errore non previsto n. 3021";
    // For code 24 an empty parameter falls back to the application title, while a non-empty one
    // becomes the title.
    QTest::newRow("24 empty parameter") << 24 << QVariantList{QString()} << 1
        << QStringLiteral("Nessun record trovato!") << 48 << "Dossaro";
    QTest::newRow("24 Clienti") << 24 << QVariantList{QStringLiteral("Clienti")} << 1
        << QStringLiteral("Nessun record trovato!") << 48 << "Clienti";
    QTest::newRow("34 parameter in text") << 34 << QVariantList{QStringLiteral("Estate")} << 1
        << QStringLiteral("La promozione associata all'articolo selezionato, Estate, risulta essere scaduta!")
        << 48 << "Sconto Promozione non applicabile!";
    // Text is compared character for character, so any change to the catalogue wording fails its
    // row.
    QTest::newRow("52 typo kept") << 52 << QVariantList{QStringLiteral("12")} << 1
        << QStringLiteral("Carico articoli da ordine n. 12 eseguito con sucesso!") << 64 << "Dossaro";
    QTest::newRow("55 search") << 55 << QVariantList{QStringLiteral("3")} << 1
        << QStringLiteral("Ricerca completata! Trovate 3 corrispondenze.") << 64 << "Operazione completata";
}

void TestDossaroMessages::catalogue()
{
    QFETCH(int, code);
    QFETCH(QVariantList, parameter);
    QFETCH(int, answer);
    FakeUiServices ui;
    ui.messageBox.answers.enqueue(answer);

    // ShowMessage returns whatever button the fake reports.
    QCOMPARE(ShowMessage(code, parameter), answer);

    // There is exactly one box per call. QTEST reads each expected value from the current row's
    // column of that name.
    QCOMPARE(ui.messageBox.calls.size(), 1);
    const FakeMessageBox::Call &call = ui.messageBox.calls.first();
    QTEST(call.text, "text");
    QTEST(call.style, "style");
    QTEST(call.title, "title");
}

void TestDossaroMessages::codesWithoutMessage_data()
{
    QTest::addColumn<int>("code");
    // These are gaps between the catalogue's ranges, plus values far below and far above it.
    for (int code : {-1, 19, 43, 50, 59, 60, 62, 69, 71, 79, 84, 90, 93, 32767})
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

void TestDossaroMessages::codesWithoutMessage()
{
    QFETCH(int, code);
    FakeUiServices ui;
    ui.messageBox.answers.enqueue(6);
    // A code with no message shows nothing and returns 0, even though an answer is queued.
    QCOMPARE(ShowMessage(code, {QStringLiteral("Titolo")}), 0);
    QVERIFY(ui.messageBox.calls.isEmpty());
}

void TestDossaroMessages::everyCodeOfTheCatalogueHasItsMessage()
{
    QList<int> expected;
    // The ranges 0–18, 20–42 and 51–58 give 19 + 23 + 8 = 50 codes, and the eight single codes
    // bring the total to 58.
    for (int code = 0; code <= 18; ++code)
        expected << code;
    for (int code = 20; code <= 42; ++code)
        expected << code;
    for (int code = 51; code <= 58; ++code)
        expected << code;
    expected << 61 << 70 << 80 << 81 << 82 << 83 << 91 << 92;
    QCOMPARE(expected.size(), 58);

    QList<int> found;
    // The scan runs from -5 to 100 in ascending order, so found is ascending too. It must equal
    // expected exactly, with no extra codes anywhere in that range.
    for (int code = -5; code <= 100; ++code) {
        if (dossaroCatalogue().find(code))
            found << code;
    }
    QCOMPARE(found, expected);
}

void TestDossaroMessages::twinCodesShowTheSameBox()
{
    FakeUiServices ui;
    // No answers are queued; only the four recorded calls matter here, not the return values.
    for (int code : {80, 0, 82, 6})
        ShowMessage(code);
    const auto &calls = ui.messageBox.calls;
    QCOMPARE(calls.size(), 4);
    QCOMPARE(calls[0].text, QStringLiteral("Confermi l'abbandono?"));
    QCOMPARE(calls[0].style, 52);
    // Code 80 shows the same text and style as 0, and code 6 the same as 82.
    QCOMPARE(calls[1].text, calls[0].text);
    QCOMPARE(calls[1].style, calls[0].style);
    QCOMPARE(calls[2].text, QStringLiteral("Confermi la chiusura?"));
    QCOMPARE(calls[2].style, 36);
    QCOMPARE(calls[3].text, calls[2].text);
    QCOMPARE(calls[3].style, calls[2].style);
}

void TestDossaroMessages::moduleNamesTheHelpFile()
{
    QCOMPARE(dossaroModule().helpFile, QStringLiteral("Vestalia_2.HLP"));
}

QTEST_GUILESS_MAIN(TestDossaroMessages)
#include "tst_dossaromessages.moc"
