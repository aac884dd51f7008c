/*
 * Drives the labels designer's main window through LabelsRun. The tests cover its title and
 * toolbar layout file, the visible menus and toolbar, status-line tips, the article and barcode
 * insert commands, and the forms-designer commands that must do nothing here. They also check that
 * enabling follows whether a document is open, and which property dialog each selection or sheet
 * command opens. RecordingPages stands in for the property pages so a test can see which dialog a
 * command opens and with what values. Every test that installs it reinstalls the profile's pages
 * at the end.
 */
#include "labelstestsupport.h"

#include "designer/elementproperties.h"
#include "designer/frm_informazionisu.h"
#include "platform/ui/runtimecolor.h"
#include "designer/sheetview.h"
#include "labels_designer/labelpropertypages.h"

#include <QLabel>
#include <QMenu>
#include <QToolBar>

using namespace Quillet2;
using namespace Stikkad;
using namespace ElementProperties;

namespace {

// Object names of the visible, non-separator actions, in menu order.
QStringList shownKeys(const QList<QAction *> &actions)
{
    QStringList keys;
    for (const QAction *action : actions)
        if (!action->isSeparator() && action->isVisible())
            keys << action->objectName();
    return keys;
}

// Records which dialog the labels designer's switch opens, and with what.
class RecordingPages : public LabelPropertyPages
{
public:
    // Every dialog name in call order; values holds only the last call's list, empty for the
    // element dialogs.
    QStringList opened;
    QVariantList values;

    void showInfo(QWidget *, FormDocument &, const QVariantList &v) override { record("Info", v); }
    void showPage(QWidget *, FormDocument &, const QVariantList &v) override { record("Page", v); }
    void showLabel(QWidget *, FormDocument &, const QVariantList &v) override { record("Label", v); }
    void showLine(QWidget *, FormDocument &, ElementRef) override { record("Line", {}); }
    void showText(QWidget *, FormDocument &, ElementRef) override { record("Text", {}); }
    void showBarCode(QWidget *, FormDocument &, ElementRef) override { record("BarCode", {}); }

private:
    void record(const QString &name, const QVariantList &v)
    {
        opened << name;
        values = v;
    }
};

// The text-formatting tools, which must be disabled while a barcode is selected.
const char *const FormatTools[] = {"mnu_VisualizzaEStampa", "mnu_Grassetto", "mnu_Corsivo",
                                   "mnu_Sottolineato", "mnu_Sinistra", "mnu_Centrato", "mnu_Destra"};

} // namespace

class TestLabelsMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startsAsStikka();
    void menusAndToolbar();
    void toolbarFitsAtTheOpeningSize();
    void statusLineShowsToolDescriptions_data();
    void statusLineShowsToolDescriptions();
    void articleInserts_data();
    void articleInserts();
    void barCodeInsert();
    void formsOnlyKeysDoNothing_data();
    void formsOnlyKeysDoNothing();
    void addedToolsFollowTheDocument();
    void newLabelOpensShowingTheLabel();
    void barCodeSelection();
    void counterSelectionOpensNothing();
    void labelAndPageOpenTheSheetDialogs();
    void aboutBoxNamesStikka();
};

void TestLabelsMainWindow::startsAsStikka()
{
    // Any warning matching ToolbarRegistry fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("ToolbarRegistry")));
    LabelsRun run;
    QCOMPARE(run.window->windowTitle(), QString("Stikka"));
    QVERIFY(!run.document());
    // The layout file is the labels designer's own.
    run.window->SaveToolbarLayout();
    // Saving the layout writes STIKKAD.TB and must not write the forms designer's QUILLET2.TB.
    QVERIFY(QFile::exists(run.folder.filePath("STIKKAD.TB")));
    QVERIFY(!QFile::exists(run.folder.filePath("QUILLET2.TB")));
}

void TestLabelsMainWindow::menusAndToolbar()
{
    LabelsRun run;
    ToolbarRegistry &atb = run.atb();
    // The alignment tools do not appear in the visible Formato menu.
    QCOMPARE(shownKeys(atb.menu("PopUp_Formato")->actions()),
             QStringList({"mnu_VisualizzaEStampa", "mnu_Grassetto", "mnu_Corsivo", "mnu_Sottolineato",
                          "mnu_Etichetta", "mnu_Pagina", "mnu_Proprietà"}));
    QCOMPARE(shownKeys(atb.menu("PopUp_Inserisci")->actions()),
             QStringList({"mnu_InserisciCampo", "mnu_InserisciGuidaOrizzontale",
                          "mnu_InserisciGuidaVerticale"}));
    QCOMPARE(shownKeys(atb.menu("PopUp_Campo")->actions()), QStringList({"mnu_CampoArticolo"}));
    QCOMPARE(shownKeys(atb.menu("PopUp_Articolo")->actions()),
             QStringList({"mnu_ArticoloCodice", "mnu_ArticoloDescrizione", "mnu_ArticoloGenere",
                          "mnu_ArticoloCategoria", "mnu_ArticoloPromozione", "mnu_ArticoloReparto",
                          "mnu_ArticoloAliquotaIVA", "mnu_ArticoloPrezzo1", "mnu_ArticoloPrezzo2",
                          "mnu_ArticoloPrezzo3", "mnu_ArticoloBarCode"}));
    // The first seven toolbar entries are skipped; the rest must match in order.
    QCOMPARE(shownKeys(atb.toolBar("bnd_Strumenti")->actions()).mid(7),
             QStringList({"mnu_InserisciGuidaOrizzontale", "mnu_InserisciGuidaVerticale",
                          "mnu_VisualizzaEStampa", "mnu_Grassetto", "mnu_Corsivo", "mnu_Sottolineato",
                          "mnu_Etichetta", "mnu_Pagina", "mnu_Proprietà"}));
    // The hidden tools exist, the invoice field submenus do not.
    for (const char *key : {"mnu_InserisciContatore", "mnu_InserisciTesto"})
        QVERIFY2(atb.contains(key) && !atb.isVisible(key), key);
    // Invoice field submenus are not registered at all, unlike the hidden tools, which exist but
    // are not shown.
    for (const char *key : {"mnu_CampoDettagli", "mnu_DettagliCodice"})
        QVERIFY2(!atb.contains(key), key);
    QVERIFY(!atb.hasBand("PopUp_Dettagli"));
    QCOMPARE(atb.action("mnu_Etichetta")->statusTip(),
             QString("Visualizza le impostazioni attuali dell'etichetta..."));
    // The & marks the mnemonic letter V in the menu text.
    QCOMPARE(atb.action("mnu_ArticoloAliquotaIVA")->text(), QString("Aliquota I&VA"));
    QCOMPARE(atb.text("mnu_InserisciContatore"), QString("Contatore"));
    // Shared tools keep the forms designer's words, its title included.
    QCOMPARE(atb.action("mnu_SommarioEIndice")->statusTip(),
             QString("Visualizza il sommario del file della guida di Quillet 2..."));
}

void TestLabelsMainWindow::toolbarFitsAtTheOpeningSize()
{
    LabelsRun run;
    QCOMPARE(run.window->width(), openingWidth(*run.window));
    verifyToolbarFits(run);
}

void TestLabelsMainWindow::statusLineShowsToolDescriptions_data()
{
    // Columns: the tool key, the menu it is hovered in (empty for the toolbar) and the expected
    // status text.
    statusLineColumns();
    QTest::newRow("Etichetta on the toolbar") << "mnu_Etichetta" << ""
        << "Visualizza le impostazioni attuali dell'etichetta...";
    QTest::newRow("Corsivo on the toolbar") << "mnu_Corsivo" << ""
        << "Applica o elimina lo stile Corsivo dalla selezione...";
    // Some tools have no description and must leave the status line empty.
    QTest::newRow("Campo on the toolbar") << "mnu_InserisciCampo" << "" << "";
    QTest::newRow("Etichetta in its menu") << "mnu_Etichetta" << "mnu_Formato"
        << "Visualizza le impostazioni attuali dell'etichetta...";
    QTest::newRow("Proprietà in its menu") << "mnu_Proprietà" << "mnu_Formato" << "";
    QTest::newRow("Sommario in its menu") << "mnu_SommarioEIndice" << "mnu_Aiuto"
        << "Visualizza il sommario del file della guida di Quillet 2...";
}

void TestLabelsMainWindow::statusLineShowsToolDescriptions()
{
    QFETCH(QString, key);
    QFETCH(QString, menu);
    QFETCH(QString, description);
    LabelsRun run;
    QCOMPARE(statusWhileHovering(run, key, menu), description);
}

void TestLabelsMainWindow::articleInserts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("bindingKey");
    const char *const rows[][2] = {
        {"mnu_ArticoloCodice", "Articolo - Codice"},
        {"mnu_ArticoloDescrizione", "Articolo - Descrizione"},
        {"mnu_ArticoloGenere", "Articolo - Genere"},
        {"mnu_ArticoloCategoria", "Articolo - Categoria"},
        {"mnu_ArticoloPromozione", "Articolo - Promozione"},
        {"mnu_ArticoloReparto", "Articolo - Reparto"},
        {"mnu_ArticoloAliquotaIVA", "Articolo - Aliquota IVA"},
        {"mnu_ArticoloPrezzo1", "Articolo - Prezzo 1"},
        {"mnu_ArticoloPrezzo2", "Articolo - Prezzo 2"},
        {"mnu_ArticoloPrezzo3", "Articolo - Prezzo 3"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

void TestLabelsMainWindow::articleInserts()
{
    QFETCH(QString, key);
    QFETCH(QString, bindingKey);
    LabelsRun run;
    run.click("mnu_Nuovo");
    run.click(key);
    const LabelDocument &label = run.label();
    // One article command adds exactly one data text, at Campo index 1.
    QCOMPARE(label.lbl_Campo().indexes(), std::vector<int>({1}));
    const Element &e = label.lbl_Campo().at(1);
    QCOMPARE(e.caption, bindingKey);
    QCOMPARE(e.dataField, bindingKey);
    QCOMPARE(e.toolTipText, bindingKey);
    QCOMPARE(e.tag, QString("dbLabel"));
    QCOMPARE(e.left, 0.0);
    QCOMPARE(e.top, 0.0);
    // The document window's font at 8 points, transparent: texts keep the font they are sent.
    QCOMPARE(e.fontName, FormDocument::DocumentFontName);
    // 8 points become 11 pixels, and 11 x 0.75 = 8.25 points is what is stored.
    QCOMPARE(e.fontSize, 8.25);
    QCOMPARE(e.backStyle, 0);
    QCOMPARE(e.backColor, RuntimeColor::WindowBackground);
    QCOMPARE(e.foreColor, RuntimeColor::WindowText);
    QVERIFY(e.visible);
}

void TestLabelsMainWindow::barCodeInsert()
{
    LabelsRun run;
    run.click("mnu_Nuovo");
    run.click("mnu_ArticoloCodice");
    run.click("mnu_ArticoloBarCode");
    const LabelDocument &label = run.label();
    QCOMPARE(label.lbl_BarCode().indexes(), std::vector<int>({1}));
    QCOMPARE(label.lbl_Campo().indexes(), std::vector<int>({1}));
    const Element &e = label.lbl_BarCode().at(1);
    QCOMPARE(e.caption, QString("Articolo - BarCode"));
    QCOMPARE(e.toolTipText, QString("Articolo - BarCode"));
    QCOMPARE(e.dataField, QString("BarCode"));
    QCOMPARE(e.tag, QString("dbBarCode"));
    QCOMPARE(e.backStyle, 1);
    QCOMPARE(e.backColor, RuntimeColor::InfoBackground);
    QCOMPARE(e.fontSize, 8.25);
    // The template's design size, 1095 x 675 twips, at the corner; behind the text it overlaps.
    QCOMPARE(e.width, 1095 / 56.7);
    QCOMPARE(e.height, 675 / 56.7);
    QCOMPARE(e.left, 0.0);
    // Inserted after the text, the barcode still sits at the front of zOrder, behind it.
    QCOMPARE(label.zOrder().front(), (ElementRef{LabelDocument::BarCodeArray, 1}));
}

void TestLabelsMainWindow::formsOnlyKeysDoNothing_data()
{
    QTest::addColumn<QString>("key");
    for (const char *key : {"mnu_InserisciTesto", "mnu_InserisciContatore", "mnu_Chiudi",
                            "mnu_CampoArticolo"})
        QTest::newRow(key) << key;
}

void TestLabelsMainWindow::formsOnlyKeysDoNothing()
{
    QFETCH(QString, key);
    LabelsRun run;
    run.click("mnu_Nuovo");
    // A command that is not a key here adds no element and opens no help.
    run.click(key);
    QVERIFY(run.label().zOrder().empty());
    QVERIFY(run.ui.help.calls.isEmpty());
    // The forms designer's field commands are no keys here.
    run.window->atb_Principale_Click("mnu_DettagliCodice");
    // A lowercase article key is not matched either.
    run.window->atb_Principale_Click("mnu_articolocodice");
    QVERIFY(run.label().zOrder().empty());
}

void TestLabelsMainWindow::addedToolsFollowTheDocument()
{
    LabelsRun run;
    // Shown, as a layout file may show it: a hidden tool reads as disabled.
    run.atb().setVisible("mnu_InserisciContatore", true);
    for (const char *key : {"mnu_InserisciContatore", "mnu_Etichetta", "mnu_Pagina", "mnu_Salva"})
        QVERIFY2(!run.atb().isEnabled(key), key);
    run.click("mnu_Nuovo");
    for (const char *key : {"mnu_InserisciContatore", "mnu_Etichetta", "mnu_Pagina", "mnu_Salva"})
        QVERIFY2(run.atb().isEnabled(key), key);
    // After the document closes, the document commands are disabled again.
    run.document()->close();
    for (const char *key : {"mnu_InserisciContatore", "mnu_Etichetta"})
        QVERIFY2(!run.atb().isEnabled(key), key);
    // A document command without a document shows help topic 1 of the labels designer's file.
    run.click("mnu_Etichetta");
    QCOMPARE(run.ui.help.contexts(), QList<int>({1}));
    QVERIFY(run.ui.help.calls.first().helpFile.endsWith("Stikka.HLP"));
}

void TestLabelsMainWindow::newLabelOpensShowingTheLabel()
{
    LabelsRun run;
    run.click("mnu_Nuovo");
    frm_Documento *window = run.document();
    // Not shrunk to its smallest size: the unscrolled label and its shadow are in view.
    QVERIFY(window->pic_Contenitore()->rect().contains(window->pic_Ombra()->geometry()));
    QVERIFY(window->pic_Contenitore()->rect().contains(window->pic_Foglio()->geometry()));
}

void TestLabelsMainWindow::barCodeSelection()
{
    LabelsRun run;
    RecordingPages pages;
    run.click("mnu_Nuovo");
    // Installed after mnu_Nuovo; the pages are swapped back at the end so later tests use the real
    // dialogs.
    PropertyPages::install(&pages);
    run.click("mnu_ArticoloBarCode");
    frm_Documento *window = run.document();
    // Selects the barcode at index 1, which the insert placed at the label's corner.
    window->DragOn({LabelDocument::BarCodeArray, 1}, 0, 0);
    // Formatting tools do not apply to a barcode; Elimina and Proprietà do.
    for (const char *key : FormatTools)
        QVERIFY2(!run.atb().isEnabled(key), key);
    QVERIFY(run.atb().isEnabled("mnu_Elimina"));
    QVERIFY(run.atb().isEnabled("mnu_Proprietà"));
    // Selected, it comes to the front like any element but a guide.
    QCOMPARE(run.label().zOrder().back(), (ElementRef{LabelDocument::BarCodeArray, 1}));
    run.click("mnu_Proprietà");
    QCOMPARE(pages.opened, QStringList({"BarCode"}));
    // A double-click at 5, 5 lands on the barcode at the corner and opens its dialog a second
    // time.
    doubleClick(window->pic_Foglio(), QPoint(5, 5));
    QCOMPARE(pages.opened, QStringList({"BarCode", "BarCode"}));
    run.click("mnu_Elimina");
    QVERIFY(run.label().lbl_BarCode().indexes().empty());
    PropertyPages::install(run.window->profile().propertyPages);
}

void TestLabelsMainWindow::counterSelectionOpensNothing()
{
    LabelsRun run;
    RecordingPages pages;
    run.click("mnu_Nuovo");
    PropertyPages::install(&pages);
    // The counter is created through the element protocol, since its menu tool is hidden here.
    QVariantList counter = keepAll();
    counter[Caption] = "Contatore";
    counter[Tag] = "dbCounter";
    counter[Visible] = true;
    counter[Left] = 0;
    counter[Top] = 0;
    QVERIFY(run.document()->SetObjProperties(FormDocument::Create, counter).ok);
    run.document()->DragOn({ElementArray::Campo, 1}, 0, 0);
    QVERIFY(run.atb().isEnabled("mnu_Proprietà"));
    QVERIFY(!run.atb().isEnabled("mnu_Grassetto"));
    // Proprietà is enabled for a counter, yet neither it nor ShowPropertyPages opens any dialog.
    run.click("mnu_Proprietà");
    run.document()->ShowPropertyPages("dbCounter");
    QVERIFY(pages.opened.isEmpty());
    // Clearing the source first shows that the double-click itself selects the counter again.
    run.document()->document().setSourceID(ElementRef::none());
    QCOMPARE(run.document()->SourceID(), ElementRef::none());
    doubleClick(run.document()->pic_Foglio(), QPoint(5, 5));
    QCOMPARE(run.document()->SourceID(), (ElementRef{ElementArray::Campo, 1}));
    QVERIFY(pages.opened.isEmpty());
    PropertyPages::install(run.window->profile().propertyPages);
}

void TestLabelsMainWindow::labelAndPageOpenTheSheetDialogs()
{
    LabelsRun run;
    RecordingPages pages;
    run.click("mnu_Nuovo");
    PropertyPages::install(&pages);
    run.click("mnu_Etichetta");
    // Sizes go to the label dialog in whole millimetres: 3315 and 4455 twips give 58 and 78.
    QCOMPARE(pages.values, QVariantList({58, 78, 0, 0}));
    run.click("mnu_Pagina");
    QCOMPARE(pages.values, QVariantList({0, 0, 0, 0}));
    run.click("mnu_InfoSulFile");
    QCOMPARE(pages.opened, QStringList({"Label", "Page", "Info"}));
    // No "Size" group here: the forms designer's page values change nothing.
    QVERIFY(run.document()->SetModProperties(PropertyGroup::Size, {11910, 16845, 10, 15}).ok);
    QCOMPARE(run.label().sheetWidthTwips(), LabelDocument::DesignWidthTwips);
    QCOMPARE(run.label().MarginTop, 0);
    PropertyPages::install(run.window->profile().propertyPages);
}

void TestLabelsMainWindow::aboutBoxNamesStikka()
{
    LabelsRun run;
    QString version;
    // The callback runs while the about box is open: it reads the version line and then clicks the
    // first button to close the box.
    QVERIFY(run.answer<frm_InformazioniSu>("mnu_InformazioniSu", [&](frm_InformazioniSu &box) {
        version = box.lbl_AppInfo->text();
        box.cmd_Comando[0]->click();
    }));
    QCOMPARE(version, "Stikka - Versione " + App::versionText());
}

QTEST_MAIN(TestLabelsMainWindow)
#include "tst_labelsmainwindow.moc"
