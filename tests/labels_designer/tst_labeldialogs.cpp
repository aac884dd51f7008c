/*
 * Checks the labels designer's property dialogs and its document window on a new label. For each
 * test, init starts a fresh LabelsRun and opens a new label through mnu_Nuovo. run->answer then
 * opens a dialog through a menu entry and passes it to a callback that reads and retypes its
 * boxes; afterwards the test reads the LabelDocument, or the lines that FormFile::write produces.
 * Dialogs that need only an element are built directly on a RecordingTarget instead, which serves
 * one element for any reference and records each property list sent back. cleanup drops the run,
 * and LabelsRun's destructor restores the forms designer module.
 */
#include "labelstestsupport.h"

#include "labels_designer/labeldialogs.h"
#include "labels_designer/labelfile.h"

#include "designer/elementproperties.h"
#include "designer/formfile.h"
#include "designer/propertytarget.h"
#include "platform/ui/runtimecolor.h"
#include "designer/sheetview.h"
#include "designer/valuebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollBar>

using namespace Quillet2;
using namespace Stikkad;
using namespace ElementProperties;
using namespace Qt::Literals::StringLiterals;

namespace {

// Collects each box's room, in box order, to compare with the field widths the dialog sets.
QList<int> rooms(const std::vector<ValueBox *> &boxes)
{
    QList<int> lengths;
    for (ValueBox *box : boxes)
        lengths << box->room();
    return lengths;
}

// Label texts in order, with their & accelerator markers kept so the expected captions carry them
// too.
QStringList captions(const std::vector<QLabel *> &labels)
{
    QStringList texts;
    for (QLabel *label : labels)
        texts << label->text();
    return texts;
}

// Holds the barcode the dialog edits and records what it sends back.
class RecordingTarget : public PropertyTarget
{
public:
    // Returned for every ElementRef, so the dialog sees this element whatever reference it is
    // given.
    Element edited;
    QList<QVariantList> sent;

    const Element &element(ElementRef) const override { return edited; }
    // Every call succeeds and is appended to sent, so a test can compare exactly what OK sent.
    EditResult SetObjProperties(FormDocument::Operation, const QVariantList &vValue) override
    {
        sent << vValue;
        return EditResult::done();
    }
    // Whole-document changes are accepted and dropped; only element edits are recorded.
    EditResult SetModProperties(PropertyGroup, const QVariantList &) override
    {
        return EditResult::done();
    }
};

} // namespace

// The dialogs as the labels designer opens them, on a new label.
class TestLabelDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { run.reset(); }

    void labelDialogShowsWhatItSets();
    void labelDialogShowsOnlySizesItTakes_data();
    void labelDialogShowsOnlySizesItTakes();
    void barCodeSizesShowAsSingles_data();
    void barCodeSizesShowAsSingles();
    void pageDialogSetsCountsAndMargins();
    void wrongValuesKeepTheDialogOpen_data();
    void wrongValuesKeepTheDialogOpen();
    void barCodeDialogSendsItsGeometry();
    void barCodeDialogResizesTheBarCode();
    void barCodeOffTheLabelIsRefused();
    void textDialogKeepsTheKeyAndAppliesTheFont();
    void fontSizeOffTheListSurvivesOk();
    void windowFollowsTheLabel();
    void focusStartsAtTheFirstBoxAndTabsInOrder_data();
    void focusStartsAtTheFirstBoxAndTabsInOrder();
    void boxesShowTheirWholeValues_data();
    void boxesShowTheirWholeValues();

private:
    std::unique_ptr<LabelsRun> run;
};

void TestLabelDialogs::init()
{
    run = std::make_unique<LabelsRun>();
    // Each test starts from an untouched new label; the QVERIFY stops the test early if no
    // document window appeared.
    run->click(u"mnu_Nuovo"_s);
    QVERIFY(run->document());
}

void TestLabelDialogs::labelDialogShowsWhatItSets()
{
    QStringList shown;
    QVERIFY(run->answer<frm_Etichetta>(u"mnu_Etichetta"_s, [&](frm_Etichetta &dialog) {
        shown = boxTexts(dialog.txt_Campo);
        QCOMPARE(captions(dialog.lbl_Campo),
                 QStringList({"&Larghezza", "&Altezza", "O&rizzontale", "&Verticale"}));
        QCOMPARE(dialog.fra_Contenitore[1]->title(), u"Spaziatura"_s);
        QCOMPARE(rooms(dialog.txt_Campo), QList<int>({3, 3, 2, 2}));
        dialog.cmd_Comando[0]->click();
    }));
    // A new label is 3315 x 4455 twips and shows as 58 x 78 mm; OK without changes writes back 58
    // x 56.7 = 3288.6, rounded to 3289, and 78 x 56.7 = 4422.6, rounded to 4423.
    QCOMPARE(shown, QStringList({"58", "78", "0", "0"}));
    QCOMPARE(run->label().sheetWidthTwips(), 3289);
    QCOMPARE(run->label().sheetHeightTwips(), 4423);

    QVERIFY(run->answer<frm_Etichetta>(u"mnu_Etichetta"_s, [&](frm_Etichetta &dialog) {
        shown = boxTexts(dialog.txt_Campo);
        retype(dialog.txt_Campo[0], u"70"_s);
        // Box 2 is the horizontal spacing and box 3 the vertical one, which is why the file reads
        // Left Spacing 3 and Top Spacing 2.
        retype(dialog.txt_Campo[2], u"3"_s);
        retype(dialog.txt_Campo[3], u"2"_s);
        dialog.cmd_Comando[0]->click();
    }));
    QCOMPARE(shown, QStringList({"58", "78", "0", "0"}));
    // 70 x 56.7 = 3969 exactly, and the untouched height keeps the 4423 set by the first OK.
    QCOMPARE(run->label().sheetWidthTwips(), 3969);
    const QStringList lines = FormFile::write(run->label(), LabelFile::format());
    // The four entries from index 12 of the written file hold the label's size and spacing, padded
    // as the file format writes them.
    QCOMPARE(lines.mid(12, 4), QStringList({u"Label Width      :  3969 "_s, u"Label Height     :  4423 "_s,
                                            u"Top Spacing      :  2 "_s, u"Left Spacing     :  3 "_s}));

    QVERIFY(run->answer<frm_Etichetta>(u"mnu_Etichetta"_s, [&](frm_Etichetta &dialog) {
        shown = boxTexts(dialog.txt_Campo);
    }));
    // The third opening shows the values as they were typed, so they were kept in the document.
    QCOMPARE(shown, QStringList({"70", "78", "3", "2"}));
}

void TestLabelDialogs::labelDialogShowsOnlySizesItTakes_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("twipsAfterOk"); // OK without changes
    QTest::newRow("new label's width") << 3315 << "58" << 3289;
    QTest::newRow("new label's height") << 4455 << "78" << 4423;
    QTest::newRow("70 mm") << 3969 << "70" << 3969;
    // Each value after OK is the shown millimetres times 56.7, rounded: 2 gives 113.4 and so 113,
    // and 577 gives 32715.9 and so 32716. 578 mm would be 32772.6, above the 32767 a file holds,
    // so 577 is the largest size shown.
    QTest::newRow("2 mm, 1 through 56.6") << 113 << "2" << 113;
    QTest::newRow("570 mm, 571 through 56.6") << 32319 << "570" << 32319;
    QTest::newRow("577 mm, 578 through 56.6") << 32716 << "577" << 32716;
    QTest::newRow("largest a file holds") << 32767 << "577" << 32716;
    // A size under a millimetre still shows as 1, and OK turns it into 1 x 56.7, rounded to 57
    // twips.
    QTest::newRow("under a millimetre") << 56 << "1" << 57;
    QTest::newRow("one twip") << 1 << "1" << 57;
}

// Whatever the label's size, the dialog shows what its own OK takes, and a size it set shows as
// it was typed.
void TestLabelDialogs::labelDialogShowsOnlySizesItTakes()
{
    QFETCH(int, twips);
    QFETCH(QString, shown);
    QFETCH(int, twipsAfterOk);
    // Width and height are set to the same twips with no spacing, so both size boxes must show the
    // same text.
    QVERIFY(run->label().SetModProperties(PropertyGroup::LabelSize, {twips, twips, 0, 0}).ok);
    QStringList texts;
    QVERIFY(run->answer<frm_Etichetta>(u"mnu_Etichetta"_s, [&](frm_Etichetta &dialog) {
        texts = boxTexts(dialog.txt_Campo);
        dialog.cmd_Comando[0]->click();
    }));
    QCOMPARE(texts.mid(0, 2), QStringList({shown, shown}));
    // No message box means OK accepted the shown values as valid.
    QVERIFY(run->ui.messageBox.calls.isEmpty());
    QCOMPARE(run->label().sheetWidthTwips(), twipsAfterOk);
    QCOMPARE(run->label().sheetHeightTwips(), twipsAfterOk);
}

void TestLabelDialogs::barCodeSizesShowAsSingles_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // Sizes show as single-precision values with a comma decimal mark: 1095 / 56.7 = 19.3121693…
    // keeps seven significant digits, 19,31217.
    QTest::newRow("new barcode's width, 1095 twips") << 1095 / 56.7 << "19,31217";
    QTest::newRow("new barcode's height, 675 twips") << 675 / 56.7 << "11,90476";
    QTest::newRow("whole millimetres") << 40.0 << "40";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative") << -9.0 << "-9";
    QTest::newRow("under a millimetre") << 0.3 << "0,3";
    // 123.456789 is cut to seven significant digits, which rounds it to 123,4568.
    QTest::newRow("eight digits") << 123.456789 << "123,4568";
}

void TestLabelDialogs::barCodeSizesShowAsSingles()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    RecordingTarget target;
    target.edited.tag = u"dbBarCode"_s;
    target.edited.width = value;
    target.edited.height = value;
    target.edited.left = value;
    target.edited.top = value;
    frm_BarCode dialog;
    // All four of the element's sizes hold the same value, so all four boxes must show the same
    // text.
    dialog.InitForm(target, ElementRef{LabelDocument::BarCodeArray, 1});
    QCOMPARE(boxTexts(dialog.txt_Campo), QStringList({shown, shown, shown, shown}));
}

void TestLabelDialogs::pageDialogSetsCountsAndMargins()
{
    QStringList shown;
    QVERIFY(run->answer<frm_Pagina>(u"mnu_Pagina"_s, [&](frm_Pagina &dialog) {
        shown = boxTexts(dialog.txt_Campo);
        QCOMPARE(dialog.windowTitle(), u"Pagina"_s);
        QCOMPARE(captions(dialog.lbl_Campo),
                 QStringList({"O&rizzontale", "&Verticale", "&Superiore", "S&inistro"}));
        QCOMPARE(dialog.fra_Contenitore[0]->title(), u"Etichette per pagina"_s);
        QCOMPARE(rooms(dialog.txt_Campo), QList<int>({1, 2, 2, 2}));
        retype(dialog.txt_Campo[0], u"3"_s);
        retype(dialog.txt_Campo[1], u"8"_s);
        retype(dialog.txt_Campo[2], u"12"_s);
        retype(dialog.txt_Campo[3], u"5"_s);
        dialog.cmd_Comando[0]->click();
    }));
    // Counts and margins all start at 0 on a new label.
    QCOMPARE(shown, QStringList({"0", "0", "0", "0"}));
    const LabelDocument &label = run->label();
    QCOMPARE(QList<int>({label.LabelsPerRow, label.LabelsPerCol, label.MarginTop, label.MarginLeft}),
             QList<int>({3, 8, 12, 5}));
    // Setting counts and margins leaves the sheet width at its design default.
    QCOMPARE(label.sheetWidthTwips(), LabelDocument::DesignWidthTwips);
    const QStringList lines = FormFile::write(label, LabelFile::format());
    QCOMPARE(lines.mid(10, 2), QStringList({u"Margin Top       :  12 "_s, u"Margin Left      :  5 "_s}));

    QVERIFY(run->answer<frm_Pagina>(u"mnu_Pagina"_s, [&](frm_Pagina &dialog) {
        shown = boxTexts(dialog.txt_Campo);
    }));
    QCOMPARE(shown, QStringList({"3", "8", "12", "5"}));
}

void TestLabelDialogs::wrongValuesKeepTheDialogOpen_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("label width not a number") << "mnu_Etichetta" << 0 << "abc";
    QTest::newRow("label of 578 mm") << "mnu_Etichetta" << 1 << "578";
    QTest::newRow("empty spacing") << "mnu_Etichetta" << 3 << "";
    QTest::newRow("count not a number") << "mnu_Pagina" << 0 << "x";
    QTest::newRow("empty margin") << "mnu_Pagina" << 2 << "";
}

void TestLabelDialogs::wrongValuesKeepTheDialogOpen()
{
    QFETCH(QString, tool);
    QFETCH(int, box);
    QFETCH(QString, text);
    // Reads every size, spacing, count and margin, so a refused OK that changed any field would
    // show up in the comparison.
    const auto before = [this] {
        const LabelDocument &l = run->label();
        return QList<int>({l.sheetWidthTwips(), l.sheetHeightTwips(), l.LeftSpacing, l.TopSpacing,
                           l.LabelsPerRow, l.LabelsPerCol, l.MarginTop, l.MarginLeft});
    };
    const QList<int> unchanged = before();
    bool stayedOpen = false;
    // BoxDialog is the shared base, so one handler serves both dialog types.
    const auto handle = [&](BoxDialog &dialog) {
        retype(dialog.txt_Campo[box], text);
        // For the empty rows, the box's text is also set to a null QString, so OK is checked
        // against a box with no text at all.
        if (text.isEmpty())
            dialog.txt_Campo[box]->setText(QString());
        dialog.cmd_Comando[0]->click();
        // Read before the callback returns, so it tells whether the dialog is still up after the
        // refused OK.
        stayedOpen = dialog.isVisible();
    };
    if (tool == u"mnu_Etichetta"_s)
        QVERIFY(run->answer<frm_Etichetta>(tool, handle));
    else
        QVERIFY(run->answer<frm_Pagina>(tool, handle));
    QVERIFY(stayedOpen);
    // Exactly one message is shown for the wrong value.
    QCOMPARE(run->ui.messageBox.calls.size(), 1);
    QCOMPARE(before(), unchanged);
}

void TestLabelDialogs::barCodeDialogSendsItsGeometry()
{
    RecordingTarget target;
    target.edited.tag = u"dbBarCode"_s;
    target.edited.width = 19;
    target.edited.height = 12;
    target.edited.left = 7;
    target.edited.top = 3;
    frm_BarCode dialog;
    dialog.InitForm(target, ElementRef{LabelDocument::BarCodeArray, 4});
    QCOMPARE(dialog.windowTitle(), u"BarCode"_s);
    QCOMPARE(boxTexts(dialog.txt_Campo), QStringList({"19", "12", "7", "3"}));
    QCOMPARE(rooms(dialog.txt_Campo), QList<int>({3, 3, 2, 2}));
    retype(dialog.txt_Campo[0], u"40"_s);
    retype(dialog.txt_Campo[1], u"15"_s);
    dialog.cmd_Comando[0]->click();

    // Each entry starts from keepAll(), and only the entries listed here are expected to change.
    // The sizes go back as the text in their boxes, and so do the left and top values, even though
    // they are unchanged.
    QVariantList expected = keepAll();
    expected[DataField] = u"dbBarCode"_s;
    expected[Height] = u"15"_s;
    // The index comes from the ElementRef given to InitForm.
    expected[Index] = 4;
    expected[Left] = u"7"_s;
    expected[Tag] = u"dbBarCode"_s;
    expected[Top] = u"3"_s;
    expected[Width] = u"40"_s;
    QCOMPARE(target.sent, QList<QVariantList>({expected}));
}

void TestLabelDialogs::barCodeDialogResizesTheBarCode()
{
    run->click(u"mnu_ArticoloBarCode"_s);
    // Dragging the new barcode to 0, 0 leaves its left and top at 0, as checked after OK.
    run->document()->DragOn({LabelDocument::BarCodeArray, 1}, 0, 0);
    QVERIFY(run->answer<frm_BarCode>(u"mnu_Proprietà"_s, [&](frm_BarCode &dialog) {
        // 1095 x 675 twips are no whole millimetres: the three-character boxes show the
        // values from their first digits, not their last.
        // Focused, a box's whole value is selected, still from its first digits.
        for (const auto &[box, start] : {std::pair(0, u"19,31"_s), std::pair(1, u"11,90"_s)}) {
            // With the cursor at 0, each long value stays in view from its first digits, both
            // before and after focus selects it.
            auto *line = qobject_cast<QLineEdit *>(dialog.txt_Campo[box]->editor());
            QVERIFY2(dialog.txt_Campo[box]->text().startsWith(start), qPrintable(dialog.txt_Campo[box]->text()));
            QCOMPARE(line->cursorPosition(), 0);
            line->setFocus(Qt::TabFocusReason);
            QCOMPARE(line->selectedText(), line->text());
            QCOMPARE(line->cursorPosition(), 0);
        }
        retype(dialog.txt_Campo[0], u"40"_s);
        retype(dialog.txt_Campo[1], u"15"_s);
        dialog.cmd_Comando[0]->click();
    }));
    const Element &e = run->label().lbl_BarCode().at(1);
    // The typed texts come back as numbers: 40 x 15 mm, with the position still at 0, 0.
    QCOMPARE(QVariantList({e.width, e.height, e.left, e.top}), QVariantList({40.0, 15.0, 0.0, 0.0}));
    QCOMPARE(e.caption, u"Articolo - BarCode"_s);
    QCOMPARE(e.backColor, RuntimeColor::InfoBackground);
    QCOMPARE(e.backStyle, 1);
    QCOMPARE(e.dataField, u"dbBarCode"_s);
}

void TestLabelDialogs::barCodeOffTheLabelIsRefused()
{
    run->click(u"mnu_ArticoloBarCode"_s);
    const ElementRef ref{LabelDocument::BarCodeArray, 1};
    run->document()->DragOn(ref, 0, 0);
    const QVariantList before = snapshot(run->label().element(ref));
    bool stayedOpen = false;
    QVERIFY(run->answer<frm_BarCode>(u"mnu_Proprietà"_s, [&](frm_BarCode &dialog) {
        // Zero sizes and negative positions put the barcode outside the 58 x 78 mm sheet.
        for (int box = 0; box < 4; ++box)
            retype(dialog.txt_Campo[box], box < 2 ? u"0"_s : u"-9"_s);
        dialog.cmd_Comando[0]->click();
        stayedOpen = dialog.isVisible();
    }));
    QVERIFY(stayedOpen);
    QCOMPARE(run->ui.messageBox.calls.size(), 1);
    QVERIFY(run->ui.messageBox.calls[0].text.contains(u"fuori dal foglio (58 x 78 mm)"_s));
    // snapshot covers the whole element, so the refused OK must leave every property as it was.
    QCOMPARE(snapshot(run->label().element(ref)), before);
}

void TestLabelDialogs::textDialogKeepsTheKeyAndAppliesTheFont()
{
    run->click(u"mnu_ArticoloDescrizione"_s);
    run->document()->DragOn({ElementArray::Campo, 1}, 0, 0);
    QVERIFY(run->answer<frm_Testo>(u"mnu_Proprietà"_s, [&](frm_Testo &dialog) {
        // For a text element, the font frame and the italic box are shown, while the list, the
        // fourth check box and the third text box are disabled.
        QVERIFY(dialog.fra_Contenitore[1]->isVisible()); // "C&arattere"
        QVERIFY(dialog.chk_Campo[1]->isVisible());       // "&Corsivo"
        QVERIFY(!dialog.lst_Campo->isEnabled());
        QVERIFY(!dialog.chk_Campo[3]->isEnabled());
        QVERIFY(!dialog.txt_Campo[2]->isEnabled());
        dialog.cmb_Campo[1]->setCurrentText(u"12"_s);
        dialog.chk_Campo[1]->setChecked(true);
        dialog.cmd_Comando[0]->click();
    }));
    const Element &e = run->label().lbl_Campo().at(1);
    QCOMPARE(e.dataField, u"dbLabel"_s);
    QCOMPARE(e.caption, u"Articolo - Descrizione"_s);
    QCOMPARE(e.toolTipText, u"Articolo - Descrizione"_s);
    QCOMPARE(e.fontSize, 12.0);
    QVERIFY(e.fontItalic);
    // The font name was never touched, so it stays the document's font.
    QCOMPARE(e.fontName, FormDocument::DocumentFontName);
}

void TestLabelDialogs::fontSizeOffTheListSurvivesOk()
{
    QVariantList text = keepAll();
    text[Caption] = u"Saldi"_s;
    text[FontName] = u"Arial"_s;
    text[FontSize] = 9;
    text[Tag] = u"txtLabel"_s;
    text[Visible] = true;
    // The text element is created with size 9 and font Arial before the dialog opens.
    QVERIFY(run->document()->SetObjProperties(FormDocument::Create, text).ok);
    run->document()->DragOn({ElementArray::Campo, 1}, 0, 0);
    QString shown;
    QVERIFY(run->answer<frm_Testo>(u"mnu_Proprietà"_s, [&](frm_Testo &dialog) {
        shown = dialog.cmb_Campo[1]->currentText();
        dialog.cmd_Comando[0]->click();
    }));
    // OK without changes gives the size back, not the list's first one.
    QCOMPARE(shown, u"9"_s);
    // The font name chosen at creation also survives OK.
    QCOMPARE(run->label().lbl_Campo().at(1).fontSize, 9.0);
    QCOMPARE(run->label().lbl_Campo().at(1).fontName, u"Arial"_s);
}

void TestLabelDialogs::windowFollowsTheLabel()
{
    frm_Documento *window = run->document();
    // showNormal leaves the sub-window neither maximised nor minimised, so its size follows the
    // resize calls.
    window->parentWidget()->showNormal();
    window->resize(30, 10);
    // A 30 x 10 request grows to 40 x 20, the smallest size the window takes.
    QCOMPARE(window->size(), QSize(40, 20));
    window->resize(400, 300);
    // The horizontal scroll bar runs in twips up to the label width, 3315, and the sheet is 3315 /
    // 15 = 221 by 4455 / 15 = 297 pixels.
    QCOMPARE(window->h_ScrollBar()->maximum(), 3315);
    QCOMPARE(window->pic_Foglio()->size(), QSize(221, 297));
    run->label().SetModProperties(PropertyGroup::LabelSize, {3969, 2268, 0, 0});
    QCOMPARE(window->h_ScrollBar()->maximum(), 3969);
    QCOMPARE(window->v_ScrollBar()->maximum(), 2268);
    QCOMPARE(window->pic_Foglio()->size(), window->pic_Ombra()->size());
    // 3969 / 15 = 264.6 and 2268 / 15 = 151.2 give 265 x 151 pixels, and the shadow is the same
    // size.
    QCOMPARE(window->pic_Foglio()->size(), QSize(265, 151));
    // A new label lies 120 twips from the corner, its shadow 240, until a scroll bar moves them.
    QCOMPARE(window->pic_Foglio()->pos(), QPoint(8, 8));
    QCOMPARE(window->pic_Ombra()->pos(), QPoint(16, 16));
    // Scrolled, the sheet keeps its place through a resize.
    window->h_ScrollBar()->setValue(1500);
    const QPoint scrolled = window->pic_Foglio()->pos();
    QCOMPARE(scrolled, QPoint(10 - 100, 8));
    QCOMPARE(window->pic_Ombra()->pos(), QPoint(17 - 100, 16));
    // The resize must not reset the scrolled position of the sheet.
    window->resize(500, 350);
    QCOMPARE(window->pic_Foglio()->pos(), scrolled);
}

void TestLabelDialogs::focusStartsAtTheFirstBoxAndTabsInOrder_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("text") << "Testo";
    QTest::newRow("label") << "Etichetta";
    QTest::newRow("page") << "Pagina";
    QTest::newRow("barcode") << "BarCode";
}

// The font frame first in the text dialog, the boxes in their order in the others; OK and
// Annulla last.
void TestLabelDialogs::focusStartsAtTheFirstBoxAndTabsInOrder()
{
    QFETCH(QString, dialog);
    RecordingTarget target;
    // The text dialog needs a text tag; every other dialog gets the barcode tag.
    target.edited.tag = dialog == u"Testo"_s ? u"txtLabel"_s : u"dbBarCode"_s;
    target.edited.fontName = u"Arial"_s;
    std::unique_ptr<PropertyDialog> shown;
    QList<QWidget *> order;
    if (dialog == u"Testo"_s) {
        auto text = std::make_unique<frm_Testo>(nullptr, LabelDialogs::text());
        text->InitForm(target, ElementRef{ElementArray::Campo, 1});
        order = {text->cmb_Campo[0], text->cmb_Campo[1], text->txt_Campo[0]->editor(),
                 text->txt_Campo[1]->editor(), text->chk_Campo[0], text->chk_Campo[1],
                 text->chk_Campo[2], text->txt_Campo[2]->editor(), text->lst_Campo,
                 text->chk_Campo[3]};
        shown = std::move(text);
    } else {
        std::unique_ptr<BoxDialog> boxes;
        if (dialog == u"BarCode"_s) {
            auto barCode = std::make_unique<frm_BarCode>();
            barCode->InitForm(target, ElementRef{LabelDocument::BarCodeArray, 1});
            boxes = std::move(barCode);
        } else {
            boxes = dialog == u"Etichetta"_s ? std::make_unique<frm_Etichetta>()
                                             : std::make_unique<frm_Pagina>(nullptr, LabelDialogs::page());
            // The sheet dialogs start from four numbers rather than from an element.
            boxes->InitForm(target, {58, 78, 0, 0});
        }
        order = editors(boxes->txt_Campo);
        shown = std::move(boxes);
    }
    // The first widget in the order must hold the focus when the dialog opens.
    verifyFocusAndTabOrder(*shown, order, order.first());
}

void TestLabelDialogs::boxesShowTheirWholeValues_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("text") << "Testo";
    QTest::newRow("label") << "Etichetta";
    QTest::newRow("page") << "Pagina";
    QTest::newRow("barcode") << "BarCode";
}

// The widest values each box can be given: a new barcode's sizes as Singles, and whole numbers
// of 16 bits wherever a whole number is shown.
void TestLabelDialogs::boxesShowTheirWholeValues()
{
    QFETCH(QString, dialog);
    RecordingTarget target;
    target.edited.tag = dialog == u"Testo"_s ? u"txtLabel"_s : u"dbBarCode"_s;
    target.edited.fontName = u"Arial"_s;
    // The new barcode's sizes, as fractional millimetres, give the longest decimal text, and
    // -32768 is the widest 16-bit whole number.
    target.edited.width = 1095 / 56.7;
    target.edited.height = 675 / 56.7;
    target.edited.left = -32768;
    target.edited.top = -32768;
    std::unique_ptr<PropertyDialog> shown;
    std::vector<ValueBox *> boxes;
    if (dialog == u"Testo"_s) {
        auto text = std::make_unique<frm_Testo>(nullptr, LabelDialogs::text());
        text->InitForm(target, ElementRef{ElementArray::Campo, 1});
        boxes.assign(text->txt_Campo.begin(), text->txt_Campo.end());
        shown = std::move(text);
    } else if (dialog == u"BarCode"_s) {
        auto barCode = std::make_unique<frm_BarCode>();
        barCode->InitForm(target, ElementRef{LabelDocument::BarCodeArray, 1});
        boxes = barCode->txt_Campo;
        shown = std::move(barCode);
    } else {
        auto sheet = dialog == u"Etichetta"_s ? std::make_unique<frm_Etichetta>()
                                              : std::make_unique<frm_Pagina>(nullptr, LabelDialogs::page());
        // -32768 in every box is the longest text a 16-bit whole number can take: six characters.
        sheet->InitForm(target, {-32768, -32768, -32768, -32768});
        boxes = sheet->txt_Campo;
        shown = std::move(sheet);
    }
    verifyBoxesShowWholeValues(*shown, boxes);
}

QTEST_MAIN(TestLabelDialogs)
#include "tst_labeldialogs.moc"
