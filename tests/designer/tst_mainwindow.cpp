/*
 * Drives the designer's main window through the DesignerRun fixture, which builds the window,
 * gives access to its toolbar registry through atb(), clicks commands by key and records what the
 * program asks of help, message boxes, the file chooser and the shell. Each test makes its own
 * run. Tests that insert or format elements first click mnu_Nuovo and then read the resulting
 * FormDocument's z-order, index arrays and element properties. Each data-driven test has a _data
 * slot that adds columns and rows, and its test slot must QFETCH them by the same names and types.
 * The layout tests write, damage or block the file named by layoutFile(), then call run.start()
 * again to see what a fresh start reads back.
 */
#include "designertestsupport.h"

#include "designer/elementproperties.h"
#include "designer/formdocument.h"
#include "designer/frm_documento.h"
#include "platform/ui/toolbarlayoutfile.h"
#include "platform/ui/toolicons.h"
#include "tests/support/fulldisk.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <numeric>

#include <sys/stat.h>

using namespace Quillet2;
using namespace ElementProperties;

namespace {

// Returns the objectName of each non-separator action, in menu or toolbar order, so tool lists can
// be compared as plain key lists whatever separators sit between them; an empty action list gives
// an empty list.
QStringList commandKeys(const QList<QAction *> &actions)
{
    QStringList keys;
    for (const QAction *action : actions)
        if (!action->isSeparator())
            keys << action->objectName();
    return keys;
}

// Builds the path with the same ToolbarLayoutFile::location helper and App::path(), so the tests
// look at, damage and compare the exact file the window reads at start and writes on exit.
QString layoutFile()
{
    return ToolbarLayoutFile::location(App::path(), QStringLiteral("QUILLET2.TB"));
}

// Puts something at the layout file's place.
using MakeFile = std::function<void(const QString &path)>;

} // namespace

// Lets std::function values be stored in QTest data columns and read back with QFETCH; without
// this declaration addColumn<MakeFile> does not compile.
Q_DECLARE_METATYPE(MakeFile)

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, and a slot named X_data supplies the rows that X
    // is run once per.
    void buildsEveryToolWithoutWarnings();
    void toolTexts_data();
    void toolTexts();
    void bandsHoldTheirToolsInOrder();
    void insertCommands_data();
    void insertCommands();
    void insertsTakeConsecutiveIndexes();
    void formatCommandsChangeOnlyTheSelection_data();
    void formatCommandsChangeOnlyTheSelection();
    void alignmentToolsActAsOneGroup();
    void newReplacesTheDocumentUnasked();
    void documentWindowOpensWholeInTheWorkspace_data();
    void documentWindowOpensWholeInTheWorkspace();
    void noDocument_data();
    void noDocument();
    void keysDifferingInCaseDoNothing_data();
    void keysDifferingInCaseDoNothing();
    void webPagesAndHelp_data();
    void webPagesAndHelp();
    void helpOnHelpShowsItsPage();
    void exitAnsweredNoKeepsRunning();
    void exitAnsweredYesSavesTheLayout();
    void exitOnAFullDiskKeepsTheLayoutFile_data();
    void exitOnAFullDiskKeepsTheLayoutFile();
    void damagedLayoutAtStartGivesTheBuiltInOne_data();
    void damagedLayoutAtStartGivesTheBuiltInOne();
    void firstSizeFitsTheScreen_data();
    void firstSizeFitsTheScreen();
    void toolbarFitsAtTheOpeningSize();
    void statusLineShowsToolDescriptions_data();
    void statusLineShowsToolDescriptions();
};

void TestMainWindow::buildsEveryToolWithoutWarnings()
{
    // From here to the end of this test, any warning whose text matches ToolbarRegistry fails it;
    // it must come before DesignerRun so warnings raised while the tools are built are caught.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("ToolbarRegistry")));
    DesignerRun run;
    QCOMPARE(run.window->windowTitle(), QString("Quillet 2"));
    QVERIFY(!run.document());
    // Start-up: toolbar shown and its switch checked, document tools disabled.
    QVERIFY(run.atb().isBandVisible("bnd_Strumenti"));
    QVERIFY(run.atb().isChecked("mnu_BarraDegliStrumenti"));
    // Commands that need an open document start disabled, while file and toolbar commands stay
    // usable.
    for (const char *key : {"mnu_Salva", "mnu_Elimina", "mnu_Proprietà", "mnu_Inserisci"})
        QVERIFY2(!run.atb().isEnabled(key), key);
    for (const char *key : {"mnu_File", "mnu_Nuovo", "mnu_Apri", "mnu_BarraDegliStrumenti"})
        QVERIFY2(run.atb().isEnabled(key), key);
    // These tools start hidden; only their visibility is checked, not whether they are enabled.
    for (const char *key : {"mnu_Corsivo", "mnu_Sinistra", "mnu_Centrato", "mnu_Destra",
                            "mnu_ImpostaStampante", "mnu_AnteprimaDiStampa", "mnu_Stampa"})
        QVERIFY2(!run.atb().isVisible(key), key);
    QVERIFY(run.atb().isVisible("mnu_Grassetto"));
}

void TestMainWindow::toolTexts_data()
{
    // caption is the action's own text with its & mnemonic, text is what the registry reports for
    // the tool (empty when it has none), and description is the status tip, empty when none is
    // set.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    QTest::newRow("Proprietà") << "mnu_Proprietà" << "&Proprietà" << "Proprietà" << "";
    QTest::newRow("Quantità") << "mnu_DettagliQuantità" << "&Quantità" << "Dettagli - Quantità" << "";
    QTest::newRow("Info") << "mnu_InfoSulFile" << "&Informazioni sul file" << "Info"
                          << "Visualizza le informazioni sul file in uso...";
    QTest::newRow("Centrato") << "mnu_Centrato" << "C&entrato" << "Allinea al centro"
                              << "Allinea la seleziona al centro...";
    QTest::newRow("Sommario") << "mnu_SommarioEIndice" << "Sommario e &indice" << "Sommario e &indice"
                              << "Visualizza il sommario del file della guida di Quillet 2...";
    QTest::newRow("Commenti") << "mnu_TelvarCommentiESuggerimenti" << "&Commenti e suggerimenti"
                              << "Commenti e suggerimenti"
                              << "Effettua il collegamento alla pagina \"Commenti e Suggerimenti\" del sito Web di Telvar...";
    QTest::newRow("Telvar sul Web") << "mnu_TelvarSulWeb" << "Telvar sul &Web" << ""
                                    << "Menù Telvar sul Web...";
    QTest::newRow("Anteprima") << "mnu_AnteprimaDiStampa" << "Ant&eprima di stampa" << "Anteprima di stampa"
                               << "Visualizza un'anteprima a video di ciò che verrà inviato alla stampante in uso...";
    QTest::newRow("Finestra") << "mnu_Finestra" << "Fin&estra" << "" << "Menù Finestra...";
    QTest::newRow("Fiscali") << "mnu_IntestatarioDatiFiscali" << "Dati &Fiscali"
                             << "Intestatario - Dati Fiscali" << "";
    QTest::newRow("Dettagli") << "mnu_CampoDettagli" << "D&ettagli" << "" << "";
}

void TestMainWindow::toolTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QString, description);
    DesignerRun run;
    QAction *action = run.atb().action(key);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    // The registry's text is checked apart from the caption because the two can differ, as in the
    // Info row, where the caption is "&Informazioni sul file" but the tool text is "Info".
    QCOMPARE(run.atb().text(key), text);
    QCOMPARE(action->statusTip(), description);
}

void TestMainWindow::bandsHoldTheirToolsInOrder()
{
    DesignerRun run;
    ToolbarRegistry &atb = run.atb();
    // Submenu contents are compared as ordered key lists, so a moved or missing entry fails while
    // separators are ignored.
    QCOMPARE(commandKeys(atb.menu("PopUp_Dettagli")->actions()),
             (QStringList{"mnu_DettagliCodice", "mnu_DettagliDescrizione", "mnu_DettagliPrezzoUnitario",
                          "mnu_DettagliQuantità", "mnu_DettagliImponibile", "mnu_DettagliAliquotaIVA",
                          "mnu_DettagliImposta", "mnu_DettagliTotale"}));
    QCOMPARE(commandKeys(atb.menu("PopUp_TelvarSulWeb")->actions()),
             (QStringList{"mnu_SupportoTecnico", "mnu_TelvarAggiornamentoDelSoftware",
                          "mnu_TelvarCommentiESuggerimenti", "mnu_TelvarProdotti", "mnu_HomePageTelvar"}));
    QCOMPARE(commandKeys(atb.toolBar("bnd_Strumenti")->actions()),
             (QStringList{"mnu_Nuovo", "mnu_Apri", "mnu_Salva", "mnu_SalvaConNome", "mnu_Elimina",
                          "mnu_InfoSulFile", "mnu_ImpostaStampante", "mnu_AnteprimaDiStampa",
                          "mnu_Stampa", "mnu_InserisciCampo", "mnu_InserisciTesto",
                          "mnu_InserisciGuidaOrizzontale", "mnu_InserisciGuidaVerticale",
                          "mnu_VisualizzaEStampa", "mnu_Grassetto", "mnu_Corsivo", "mnu_Sottolineato",
                          "mnu_Sinistra", "mnu_Centrato", "mnu_Destra", "mnu_Proprietà", "mnu_Pagina"}));
    // The insert-field tool carries the PopUp_Campo menu as its own submenu, and the Totali band
    // opens PopUp_Totali in the same way.
    QCOMPARE(atb.action("mnu_InserisciCampo")->menu(), atb.menu("PopUp_Campo"));
    QCOMPARE(atb.action("mnu_CampoTotali")->menu(), atb.menu("PopUp_Totali"));
    // Counts actions() unfiltered, so separators are counted too; there are seven Totali field
    // commands in insertCommands_data.
    QCOMPARE(atb.menu("PopUp_Totali")->actions().size(), 7);
}

void TestMainWindow::insertCommands_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("dataField");
    QTest::addColumn<QString>("toolTip");

    // Each of the 32 field commands paired with its text; each row expects a dbLabel whose caption
    // and tool tip are that text.
    const char *fields[][2] = {
        {"mnu_DatiPersonaliDenominazione", "Dati personali - Denominazione"},
        {"mnu_DatiPersonaliIndirizzo", "Dati personali - Indirizzo"},
        {"mnu_DatiPersonaliDatiFiscali", "Dati personali - Dati Fiscali"},
        {"mnu_DatiPersonaliContatti", "Dati personali - Contatti"},
        {"mnu_IntestatarioDenominazione", "Intestatario - Denominazione"},
        {"mnu_IntestatarioIndirizzo", "Intestatario - Indirizzo"},
        {"mnu_IntestatarioDatiFiscali", "Intestatario - Dati Fiscali"},
        {"mnu_DocumentoTipo", "Documento - Tipo"},
        {"mnu_DocumentoNumero", "Documento - Numero"},
        {"mnu_DocumentoDataDiEmissione", "Documento - Data di emissione"},
        {"mnu_DocumentoPagina", "Documento - Pagina"},
        {"mnu_DocumentoRiferimento", "Documento - Riferimento"},
        {"mnu_DocumentoNote", "Documento - Note"},
        {"mnu_DettagliCodice", "Dettagli - Codice"},
        {"mnu_DettagliDescrizione", "Dettagli - Descrizione"},
        {"mnu_DettagliPrezzoUnitario", "Dettagli - Prezzo unitario"},
        {"mnu_DettagliQuantità", "Dettagli - Quantità"},
        {"mnu_DettagliImponibile", "Dettagli - Imponibile"},
        {"mnu_DettagliAliquotaIVA", "Dettagli - Aliquota IVA"},
        {"mnu_DettagliImposta", "Dettagli - Imposta"},
        {"mnu_DettagliTotale", "Dettagli - Totale"},
        {"mnu_RiepiloghiImponibile", "Riepiloghi - Imponibile"},
        {"mnu_RiepiloghiAliquotaIVA", "Riepiloghi - Aliquota IVA"},
        {"mnu_RiepiloghiImposta", "Riepiloghi - Imposta"},
        {"mnu_RiepiloghiTotale", "Riepiloghi - Totale"},
        {"mnu_TotaliImponibile", "Totali - Imponibile"},
        {"mnu_TotaliImposta", "Totali - Imposta"},
        {"mnu_TotaliTotaleDocumento", "Totali - Totale Documento"},
        {"mnu_TotaliPercentualeDiSconto", "Totali - Percentuale di sconto"},
        {"mnu_TotaliSconto", "Totali - Sconto"},
        {"mnu_TotaliAcconti", "Totali - Acconti"},
        {"mnu_TotaliImportoDovuto", "Totali - Importo dovuto"},
    };
    for (const auto &field : fields) {
        const QString key = QString::fromUtf8(field[0]);
        const QString text = QString::fromUtf8(field[1]);
        QString dataField = text;
        // Both "Dati personali - Dati Fiscali" and "Intestatario - Dati Fiscali" end with this
        // suffix, so both expect the data field FPCX instead of their text.
        if (text.endsWith("Dati Fiscali"))
            dataField = "FPCX";
        // Only the contacts field gets TFESX; every other field keeps its text as its data field.
        if (text == "Dati personali - Contatti")
            dataField = "TFESX";
        // The row is named after the raw key, so a failure report names the command directly.
        QTest::newRow(field[0]) << key << "dbLabel" << text << dataField << text;
    }
    // The free text tool expects a txtLabel whose data field is "Inserisci Testo", while its
    // caption and tool tip are both "Campo Libero".
    QTest::newRow("Testo") << "mnu_InserisciTesto" << "txtLabel" << "Campo Libero" << "Inserisci Testo"
                           << "Campo Libero";
    // Guides expect empty caption and data field, with only a tool tip.
    QTest::newRow("Guida Orizzontale") << "mnu_InserisciGuidaOrizzontale" << "hGuide" << "" << ""
                                       << "Guida Orizzontale";
    QTest::newRow("Guida Verticale") << "mnu_InserisciGuidaVerticale" << "vGuide" << "" << ""
                                     << "Guida Verticale";
}

void TestMainWindow::insertCommands()
{
    QFETCH(QString, key);
    QFETCH(QString, tag);
    QFETCH(QString, caption);
    QFETCH(QString, dataField);
    QFETCH(QString, toolTip);
    DesignerRun run;
    // Insert commands act on the open document, so one is created first and checked to exist.
    run.click("mnu_Nuovo");
    QVERIFY(run.document());
    run.click(key);

    const FormDocument &document = run.document()->document();
    // One click must add exactly one element, and as the first of its array it takes index 1.
    QCOMPARE(document.zOrder().size(), size_t(1));
    const ElementRef ref = document.zOrder().front();
    QCOMPARE(ref.index, 1);
    const Element &e = document.element(ref);
    QCOMPARE(e.tag, tag);
    QCOMPARE(e.caption, caption);
    QCOMPARE(e.dataField, dataField);
    QCOMPARE(e.toolTipText, toolTip);
    // A new element is placed at the document's origin, visible and not bold, with alignment 0.
    QCOMPARE(e.left, 0.0);
    QCOMPARE(e.top, 0.0);
    QVERIFY(e.visible);
    QVERIFY(!e.fontBold);
    QCOMPARE(e.alignment, std::int16_t(0));
    QCOMPARE(e.foreColor, std::int32_t(0x80000008));
    // Elements for which isText() holds also get their background style and font checked, while
    // the others expect a different back colour.
    if (e.isText()) {
        QCOMPARE(e.backColor, std::int32_t(0x80000005));
        QCOMPARE(e.backStyle, std::int16_t(0));
        QCOMPARE(e.fontName, QString("Courier New"));
    } else {
        QCOMPARE(e.backColor, std::int32_t(0xFFFF00));
    }
    // Inserting does not set a drag source, and no help call is made.
    QCOMPARE(document.SourceID(), ElementRef::none());
    QVERIFY(run.ui.help.calls.isEmpty());
}

void TestMainWindow::insertsTakeConsecutiveIndexes()
{
    DesignerRun run;
    run.click("mnu_Nuovo");
    QStringList textKeys;
    // Gathers the field keys from the submenus of the six field bands, the same commands listed in
    // insertCommands_data.
    for (QAction *band : {run.atb().action("mnu_CampoDatiPersonali"), run.atb().action("mnu_CampoIntestatario"),
                          run.atb().action("mnu_CampoDocumento"), run.atb().action("mnu_CampoDettagli"),
                          run.atb().action("mnu_CampoRiepiloghi"), run.atb().action("mnu_CampoTotali")})
        textKeys << commandKeys(band->menu()->actions());
    // 32 field keys plus the text tool make 33 clicks into the one Campo array.
    QCOMPARE(textKeys.size(), 32);
    textKeys << "mnu_InserisciTesto";
    for (const QString &key : textKeys)
        run.click(key);
    run.click("mnu_InserisciGuidaOrizzontale");
    run.click("mnu_InserisciGuidaVerticale");

    const FormDocument &document = run.document()->document();
    // iota fills 1, 2, …, 33: fields and free text share the Campo array and take indexes in click
    // order with no gaps.
    std::vector<int> expected(33);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(document.lbl_Campo().indexes(), expected);
    // Each guide kind has its own array, so the first horizontal and the first vertical guide both
    // take index 1.
    QCOMPARE(document.lbl_hGuide().indexes(), std::vector<int>{1});
    QCOMPARE(document.lbl_vGuide().indexes(), std::vector<int>{1});
    // The free text was clicked last, after the 32 fields, so it holds index 33.
    QCOMPARE(document.element({ElementArray::Campo, 33}).tag, QString("txtLabel"));
}

void TestMainWindow::formatCommandsChangeOnlyTheSelection_data()
{
    QTest::addColumn<QString>("key");
    // slot is the ElementProperties enum value, stored as an int; expected is the value the
    // property must hold after the click.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("Grassetto") << "mnu_Grassetto" << int(FontBold) << QVariant(true);
    QTest::newRow("Sottolineato") << "mnu_Sottolineato" << int(FontUnderline) << QVariant(true);
    QTest::newRow("Corsivo stays off") << "mnu_Corsivo" << int(FontItalic) << QVariant(false);
    // Checked while shown and printed: the click unchecks it and strikes the element through.
    QTest::newRow("Visualizza e Stampa") << "mnu_VisualizzaEStampa" << int(FontStrikethru) << QVariant(true);
    // The three alignment rows expect 0 for Sinistra, 1 for Destra and 2 for Centrato.
    QTest::newRow("Sinistra") << "mnu_Sinistra" << int(Alignment) << QVariant(0);
    QTest::newRow("Destra") << "mnu_Destra" << int(Alignment) << QVariant(1);
    QTest::newRow("Centrato") << "mnu_Centrato" << int(Alignment) << QVariant(2);
}

void TestMainWindow::formatCommandsChangeOnlyTheSelection()
{
    QFETCH(QString, key);
    QFETCH(int, slot);
    QFETCH(QVariant, expected);
    DesignerRun run;
    // Builds three elements: the Codice field as Campo 1, the free text as Campo 2 and the first
    // horizontal guide, so a change that leaks to another element would show.
    run.click("mnu_Nuovo");
    run.click("mnu_DettagliCodice");
    run.click("mnu_InserisciTesto");
    run.click("mnu_InserisciGuidaOrizzontale");
    frm_Documento *window = run.document();
    const FormDocument &document = window->document();
    // Index 2 because the field was inserted before the text and both share the Campo array.
    const ElementRef text{ElementArray::Campo, 2};
    // Start from a centred element so every alignment is a change.
    QVERIFY(window->SetObjProperties(FormDocument::Change, [&] {
        QVariantList list = keepAll();
        list[Index] = 2;
        list[Tag] = "txtLabel";
        list[Alignment] = 2;
        return list;
    }()).ok);
    // Dragging on the text at 0,0 makes it the source, which the format commands act on.
    window->DragOn(text, 0, 0);
    QCOMPARE(window->SourceID(), text);

    // Snapshots of the other two elements are taken before the click and must come out equal after
    // it.
    const QVariantList otherField = snapshot(document.element({ElementArray::Campo, 1}));
    const QVariantList guide = snapshot(document.element({ElementArray::HGuide, 1}));
    QVariantList before = snapshot(document.element(text));
    run.click(key);
    const QVariantList after = snapshot(document.element(text));

    // The element's own property changed, nothing else of it or of the others.
    const QMap<int, int> snapshotColumn{{FontBold, 6}, {FontUnderline, 10}, {FontItalic, 7},
                                        {FontStrikethru, 9}, {Alignment, 0}};
    const int column = snapshotColumn.value(slot);
    QCOMPARE(after.at(column).toInt(), expected.toInt());
    // Copies the one expected change into before, so the next comparison demands that every other
    // column of the element is unchanged.
    before[column] = after.at(column);
    QCOMPARE(after, before);
    QCOMPARE(snapshot(document.element({ElementArray::Campo, 1})), otherField);
    QCOMPARE(snapshot(document.element({ElementArray::HGuide, 1})), guide);
    QVERIFY(run.ui.help.calls.isEmpty());
}

void TestMainWindow::alignmentToolsActAsOneGroup()
{
    DesignerRun run;
    run.click("mnu_Nuovo");
    run.click("mnu_InserisciTesto");
    // Dragging on the new text selects it, and since it starts with alignment 0 Sinistra shows as
    // checked.
    run.document()->DragOn({ElementArray::Campo, 1}, 0, 0);
    QVERIFY(run.atb().isChecked("mnu_Sinistra"));
    run.click("mnu_Destra");
    QVERIFY(run.atb().isChecked("mnu_Destra"));
    QVERIFY(!run.atb().isChecked("mnu_Sinistra"));
    QVERIFY(!run.atb().isChecked("mnu_Centrato"));
    // The same tool twice stays checked and sends the same alignment.
    run.click("mnu_Destra");
    QVERIFY(run.atb().isChecked("mnu_Destra"));
    QCOMPARE(run.document()->document().element({ElementArray::Campo, 1}).alignment, std::int16_t(1));
}

void TestMainWindow::newReplacesTheDocumentUnasked()
{
    DesignerRun run;
    run.click("mnu_Nuovo");
    // QPointer clears itself when the window is destroyed, which lets the test see the first
    // document go away.
    QPointer<frm_Documento> first = run.document();
    QCOMPARE(first->windowTitle(), QString("Senza Nome"));
    run.click("mnu_InserisciTesto");
    run.click("mnu_Nuovo");
    QVERIFY(run.document() != first);
    QVERIFY(run.document()->document().zOrder().empty());
    // Retries until the pointer clears, since the old window may be destroyed only once events are
    // processed.
    QTRY_VERIFY(!first);
    QCOMPARE(run.window->findChild<QMdiArea *>()->subWindowList().size(), 1);
    // No message box is shown even though the first document held an element.
    QVERIFY(run.ui.messageBox.calls.isEmpty());
}

void TestMainWindow::documentWindowOpensWholeInTheWorkspace_data()
{
    // An invalid QSize leaves the window at its opening size; only a valid size is applied with
    // resize.
    QTest::addColumn<QSize>("mainWindow"); // empty: the opening size
    QTest::newRow("opening size") << QSize();
    QTest::newRow("workspace smaller than a document window") << QSize(500, 350);
}

// Each document window replaces the one before, so each opens where the first one did: at the
// workspace's top left corner, whole inside it, with the program's icon.
void TestMainWindow::documentWindowOpensWholeInTheWorkspace()
{
    QFETCH(QSize, mainWindow);
    DesignerRun run;
    if (mainWindow.isValid())
        run.window->resize(mainWindow);
    QMdiArea *workspace = run.window->findChild<QMdiArea *>();
    // Waiting for the window to be shown lets the workspace get its real size before the viewport
    // rectangle is read.
    QVERIFY(QTest::qWaitForWindowExposed(run.window.get()));
    const QRect inside = workspace->viewport()->rect();
    // The icon is turned into a 16-pixel image so it can be compared with the frame's icon by
    // content.
    const QImage programIcon = ToolIcons::icon("x-office-document-template").pixmap(16).toImage();
    QVERIFY(!programIcon.isNull());
    run.click("mnu_Nuovo");
    // The first window's frame size is recorded, and every later document must open at this same
    // size.
    const QSize size = run.document()->parentWidget()->size();
    // The first step checks the window from Nuovo; each Apri step queues the fixture file as the
    // chooser's answer, then opens it over the previous document.
    for (const char *step : {"Nuovo", "first Apri", "second Apri", "third Apri"}) {
        if (step != QLatin1String("Nuovo")) {
            run.ui.fileChooser.answers.enqueue(fixture("one-of-each-kind.mxt"));
            run.click("mnu_Apri");
        }
        QCOMPARE(workspace->subWindowList().size(), 1);
        QWidget *frame = run.document()->parentWidget();
        // The frame rectangle must lie entirely inside the viewport, so with the 500 x 350 window
        // nothing of it is cut off.
        QVERIFY2(inside.contains(frame->geometry()), qPrintable(step + QDebug::toString(frame->geometry())));
        QCOMPARE(frame->pos(), QPoint(0, 0));
        QCOMPARE(frame->size(), size);
    }
    QCOMPARE(run.document()->parentWidget()->windowIcon().pixmap(16).toImage(), programIcon);
    QVERIFY(run.ui.messageBox.calls.isEmpty());
}

void TestMainWindow::noDocument_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("contexts");
    // The first group of keys is expected to call help once with context 1 when no document is
    // open, and the second to call help not at all.
    const QList<int> topic1{1};
    for (const char *key : {"mnu_GuidaInLinea", "mnu_InfoSulFile", "mnu_Elimina", "mnu_DettagliCodice",
                            "mnu_InserisciTesto", "mnu_InserisciGuidaVerticale", "mnu_Grassetto",
                            "mnu_VisualizzaEStampa", "mnu_Sinistra", "mnu_Proprietà", "mnu_Pagina"})
        QTest::newRow(key) << QString(key) << topic1;
    for (const char *key : {"mnu_Salva", "mnu_SalvaConNome", "mnu_Apri", "mnu_Chiudi", "mnu_ChiudiTutto",
                            "mnu_Stampa", "mnu_DisponiTutto", "mnu_File", "mnu_CampoDettagli"})
        QTest::newRow(key) << QString(key) << QList<int>();
    // Only mnu_SommarioEIndice expects context 72.
    QTest::newRow("mnu_SommarioEIndice") << "mnu_SommarioEIndice" << QList<int>{72};
}

void TestMainWindow::noDocument()
{
    QFETCH(QString, key);
    QFETCH(QList<int>, contexts);
    DesignerRun run;
    // Whether the action is checkable and its check state are read before the click, since the
    // click may change both.
    const bool checkable = run.atb().action(key)->isCheckable();
    const bool wasChecked = run.atb().isChecked(key);
    run.click(key);
    QCOMPARE(run.ui.help.contexts(), contexts);
    QVERIFY(run.ui.messageBox.calls.isEmpty());
    QVERIFY(!run.document());
    // A toggle has inverted its own check mark before it found no document; an alignment
    // tool checks itself.
    if (checkable)
        QCOMPARE(run.atb().isChecked(key), key == "mnu_Sinistra" ? true : !wasChecked);
}

void TestMainWindow::keysDifferingInCaseDoNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("lower case") << "mnu_nuovo";
    QTest::newRow("upper case") << "MNU_NUOVO";
    QTest::newRow("accent dropped") << "mnu_Proprieta";
    QTest::newRow("case of a field") << "mnu_dettagliCodice";
    QTest::newRow("unknown") << "mnu_Etichetta";
    QTest::newRow("empty") << "";
}

void TestMainWindow::keysDifferingInCaseDoNothing()
{
    QFETCH(QString, key);
    DesignerRun run;
    // Calls the click handler directly with the raw key, since none of these keys has an action;
    // keys match only exactly, accents and case included, and the empty key does nothing too.
    run.window->atb_Principale_Click(key);
    QVERIFY(!run.document());
    QVERIFY(run.ui.help.calls.isEmpty());
    run.click("mnu_Nuovo");
    // The same keys must also add nothing once a document is open.
    run.window->atb_Principale_Click(key);
    QVERIFY(run.document()->document().zOrder().empty());
    QVERIFY(run.ui.help.calls.isEmpty());
}

void TestMainWindow::webPagesAndHelp_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("page");
    QTest::newRow("tech") << "mnu_SupportoTecnico" << "/Italy/tech.asp";
    QTest::newRow("updates") << "mnu_TelvarAggiornamentoDelSoftware" << "/Italy/Aggiornamenti.asp?Settore=B";
    QTest::newRow("products") << "mnu_TelvarProdotti" << "/Italy/cata.asp";
    QTest::newRow("comments") << "mnu_TelvarCommentiESuggerimenti" << "/italy/Sug.asp";
    QTest::newRow("home") << "mnu_HomePageTelvar" << "/FDefault.asp";
    // Clicking the submenu's own entry opens no page, so its row has an empty page.
    QTest::newRow("submenu") << "mnu_TelvarSulWeb" << "";
}

void TestMainWindow::helpOnHelpShowsItsPage()
{
    DesignerRun run;
    run.click("mnu_UsoDellaGuida");
    QCOMPARE(run.ui.help.calls.size(), 1);
    // Help on help opens WINHELP.HLP from the run's folder with command 3.
    QCOMPARE(run.ui.help.calls[0].helpFile, run.folder.filePath("WINHELP.HLP"));
    QCOMPARE(run.ui.help.calls[0].command, 3);
}

void TestMainWindow::webPagesAndHelp()
{
    QFETCH(QString, key);
    QFETCH(QString, page);
    DesignerRun run;
    run.click(key);
    // Each page is expected as one shell call with the address App::webAddress builds; an empty
    // page expects no call at all.
    const QStringList expected = page.isEmpty() ? QStringList() : QStringList{App::webAddress(page)};
    QCOMPARE(run.ui.shell.calls, expected);
    if (!page.isEmpty())
        QVERIFY(run.ui.shell.calls.first().startsWith(QStringLiteral(QUIL_WEB_HOST)));
    QVERIFY(run.ui.help.calls.isEmpty());
}

void TestMainWindow::exitAnsweredNoKeepsRunning()
{
    DesignerRun run;
    run.click("mnu_Nuovo");
    run.click("mnu_InserisciTesto");
    // Queues the answer the fake message box gives to the exit question.
    run.ui.messageBox.answers.enqueue(7);
    run.click("mnu_Esci");
    QCOMPARE(run.ui.messageBox.calls.size(), 1);
    QCOMPARE(run.ui.messageBox.calls.first().text, QString("Confermi l'uscita dall'applicazione?"));
    // The question's style is passed as 52 and the window title as its title.
    QCOMPARE(run.ui.messageBox.calls.first().style, 52);
    QCOMPARE(run.ui.messageBox.calls.first().title, QString("Quillet 2"));
    QVERIFY(run.window->isVisible());
    QVERIFY(run.document());
    // The window stays open with its document and element, and no layout file is written.
    QCOMPARE(run.document()->document().zOrder().size(), size_t(1));
    QVERIFY(!QFile::exists(layoutFile()));
    // Esc answers No as well.
    QVERIFY(!run.window->close());
    QVERIFY(run.window->isVisible());
}

void TestMainWindow::exitAnsweredYesSavesTheLayout()
{
    DesignerRun run;
    // Hides the toolbar band and moves it to the bottom area before exiting, so the saved layout
    // differs from the built-in one on both counts.
    run.click("mnu_BarraDegliStrumenti");
    QVERIFY(!run.atb().isChecked("mnu_BarraDegliStrumenti"));
    QVERIFY(!run.atb().isBandVisible("bnd_Strumenti"));
    run.window->addToolBar(Qt::BottomToolBarArea, run.atb().toolBar("bnd_Strumenti"));
    run.click("mnu_Nuovo");
    run.ui.messageBox.answers.enqueue(6);
    // Answering the queued 6 lets the close go ahead and writes the layout file.
    QVERIFY(run.window->close());
    QVERIFY(QFile::exists(layoutFile()));

    // The fresh start restores the hidden band and its bottom area, and no document is reopened.
    run.start();
    QVERIFY(!run.atb().isChecked("mnu_BarraDegliStrumenti"));
    QVERIFY(!run.atb().isBandVisible("bnd_Strumenti"));
    QCOMPARE(run.window->toolBarArea(run.atb().toolBar("bnd_Strumenti")), Qt::BottomToolBarArea);
    QVERIFY(!run.document());
    // The toolbar switch brings it back.
    run.click("mnu_BarraDegliStrumenti");
    QVERIFY(run.atb().isBandVisible("bnd_Strumenti"));
}

void TestMainWindow::exitOnAFullDiskKeepsTheLayoutFile_data()
{
    QTest::addColumn<bool>("earlierLayout");
    QTest::newRow("layout of an earlier run") << true;
    QTest::newRow("no layout yet") << false;
}

void TestMainWindow::exitOnAFullDiskKeepsTheLayoutFile()
{
    QFETCH(bool, earlierLayout);
    DesignerRun run;
    // For the first row a confirmed close saves a layout, and run.start() begins again with that
    // file in place.
    if (earlierLayout) {
        run.ui.messageBox.answers.enqueue(6);
        QVERIFY(run.window->close());
        run.start();
    }
    const QByteArray before = bytesOf(layoutFile());
    // bytesOf gives empty bytes when no file exists, so before is empty only for the row without
    // an earlier layout.
    QCOMPARE(before.isEmpty(), !earlierLayout);

    // Toggling the toolbar gives the exit a layout that differs from the one on disk.
    run.click("mnu_BarraDegliStrumenti");
    run.ui.messageBox.answers.enqueue(6);
    {
        // Writes fail while FullDisk lives; the block ends it right after the close.
        FullDisk full;
        QVERIFY(run.window->close());
    }
    // Only the question; the failure is not told.
    QCOMPARE(run.ui.messageBox.calls.size(), earlierLayout ? 2 : 1);
    QCOMPARE(QFile::exists(layoutFile()), earlierLayout);
    // The old file keeps its bytes, or stays missing, and no other file starting with QUILLET2.TB,
    // hidden ones included, is left beside it.
    QCOMPARE(bytesOf(layoutFile()), before);
    QCOMPARE(QDir(QFileInfo(layoutFile()).absolutePath()).entryList({"QUILLET2.TB*"}, QDir::Files | QDir::Hidden).size(),
             earlierLayout ? 1 : 0);
}

void TestMainWindow::damagedLayoutAtStartGivesTheBuiltInOne_data()
{
    QTest::addColumn<MakeFile>("make");
    QTest::newRow("garbage") << MakeFile([](const QString &path) {
        writeBytes(path, "questo non è un layout\n\x01\x02\x03");
    });
    // The old format's window state, one character changed: handed to Qt, it kept the program
    // busy for minutes before its window showed.
    QTest::newRow("old format, damaged window state") << MakeFile([](const QString &path) {
        writeBytes(path, bytesOf(fixture("QUILLET2-v1-spin.TB")));
    });
    // A symbolic link to /dev/zero gives a path that reads as an endless device.
    QTest::newRow("device") << MakeFile([](const QString &path) {
        QVERIFY(QFile::link("/dev/zero", path));
    });
    QTest::newRow("fifo") << MakeFile([](const QString &path) {
        // mkfifo creates a named pipe at the path with mode 0600 and returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    });
    QTest::newRow("folder") << MakeFile([](const QString &path) {
        QVERIFY(QDir().mkdir(path));
    });
}

void TestMainWindow::damagedLayoutAtStartGivesTheBuiltInOne()
{
    QFETCH(MakeFile, make);
    DesignerRun run;
    // The damage is put in place before run.start(), so the start finds it.
    make(layoutFile());
    run.start();
    // The built-in layout shows as on a first start: toolbar visible and switched on at the top,
    // bold shown, italic hidden and Salva disabled.
    QVERIFY(run.atb().isChecked("mnu_BarraDegliStrumenti"));
    QVERIFY(run.atb().isBandVisible("bnd_Strumenti"));
    QCOMPARE(run.window->toolBarArea(run.atb().toolBar("bnd_Strumenti")), Qt::TopToolBarArea);
    QVERIFY(run.atb().isVisible("mnu_Grassetto"));
    QVERIFY(!run.atb().isVisible("mnu_Corsivo"));
    QVERIFY(!run.atb().isEnabled("mnu_Salva"));
}

void TestMainWindow::firstSizeFitsTheScreen_data()
{
    QTest::addColumn<QRect>("before"); // empty: the opening size
    QTest::newRow("opening size") << QRect();
    QTest::newRow("larger, partly off the screen") << QRect(300, 200, 2000, 1500);
}

// The test screen is narrower than the window's opening size of 1024 x 768.
void TestMainWindow::firstSizeFitsTheScreen()
{
    QFETCH(QRect, before);
    DesignerRun run;
    QMainWindow &window = *run.window;
    // Hiding first makes the new geometry take effect as a fresh show rather than a move of a
    // visible window.
    if (!before.isEmpty()) {
        window.hide();
        window.setGeometry(before);
        window.show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    // A precondition of the screen in use: without a screen narrower than 1024 the fitting would
    // not be exercised.
    QVERIFY2(available.width() < 1024, qPrintable(QDebug::toString(available)));
    // frame is the decoration's size, the frame geometry less the client size, and must be
    // non-zero for it to be counted.
    const QSize frame = window.frameGeometry().size() - window.size();
    QVERIFY(!frame.isNull()); // the frame is counted
    QVERIFY2(available.contains(window.frameGeometry()), qPrintable(QDebug::toString(window.frameGeometry())));
    // Only as much smaller as the screen needs.
    const QSize wanted = (before.isEmpty() ? QSize(1024, 768) : before.size()) + frame;
    QCOMPARE(window.frameGeometry().size(), wanted.boundedTo(available.size()));
    QStatusBar *status = statusLine(window);
    // The status bar, mapped to global coordinates, must lie wholly on the screen.
    QVERIFY(available.contains(QRect(status->mapToGlobal(QPoint()), status->size())));
}

void TestMainWindow::toolbarFitsAtTheOpeningSize()
{
    DesignerRun run;
    // The window must open at exactly the width openingWidth gives before the toolbar is checked.
    QCOMPARE(run.window->width(), openingWidth(*run.window));
    verifyToolbarFits(run);
}

void TestMainWindow::statusLineShowsToolDescriptions_data()
{
    // statusLineColumns adds the key, menu and description columns: an empty menu means the tool
    // on the toolbar, a menu key means the item inside that menu, and "menu bar" means the menu's
    // title; an empty description means the status line stays empty.
    statusLineColumns();
    QTest::newRow("Apri on the toolbar") << "mnu_Apri" << "" << "Apre un file esistente...";
    QTest::newRow("Grassetto on the toolbar") << "mnu_Grassetto" << ""
        << "Applica o elimina lo stile Grassetto dalla selezione...";
    QTest::newRow("Pagina on the toolbar") << "mnu_Pagina" << ""
        << "Visualizza le impostazioni attuali della pagina...";
    QTest::newRow("Guida Orizzontale on the toolbar") << "mnu_InserisciGuidaOrizzontale" << "" << "";
    QTest::newRow("Proprietà on the toolbar") << "mnu_Proprietà" << "" << "";
    QTest::newRow("Esci in its menu") << "mnu_Esci" << "mnu_File"
        << "Chiude l'applicazione e ritorna al sistema operativo...";
    QTest::newRow("Chiudi in its menu") << "mnu_Chiudi" << "mnu_File" << "Chiude il file aperto...";
    QTest::newRow("Testo in its menu") << "mnu_InserisciTesto" << "mnu_Inserisci" << "";
    QTest::newRow("Informazioni su in its menu") << "mnu_InformazioniSu" << "mnu_Aiuto"
        << "Visualizza informazioni sul Copyright e su Quillet 2...";
    QTest::newRow("File menu title") << "mnu_File" << "menu bar" << "Menù File...";
    QTest::newRow("Formato menu title") << "mnu_Formato" << "menu bar" << "";
}

void TestMainWindow::statusLineShowsToolDescriptions()
{
    QFETCH(QString, key);
    QFETCH(QString, menu);
    QFETCH(QString, description);
    DesignerRun run;
    QCOMPARE(statusWhileHovering(run, key, menu), description);
}

// QTEST_MAIN supplies main() with a Qt application, and the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
