/*
 * Checks FormDocument as a model with no window: SetObjProperties with Create and Change lists
 * from InsertLists or keepAll, SetModProperties per property group, element indexes, z-order,
 * deletion, ShowPropertyPages routing, FormFile::write output and RuntimeColor's mapping of system
 * colour codes to palette roles. Each test builds its own FormDocument; lists are QVariantLists
 * indexed by the ElementProperties slots, where KeepMarker leaves a slot unchanged. A refused edit
 * returns ok false with a message and must leave the elements, the free indexes, the z-order and
 * the changed signal untouched. Edits taken through one list are all-or-nothing, even when the bad
 * slot comes after good ones.
 */
#include "designer/elementproperties.h"
#include "designer/formdocument.h"
#include "designer/formfile.h"
#include "designer/insertlists.h"
#include "designer/propertypages.h"

#include "platform/ui/runtimecolor.h"

#include <QSignalSpy>
#include <QtTest>

#include <map>

using namespace Quillet2;
using namespace ElementProperties;

namespace {

// The list is taken by value, so the caller's list stays as it was.
QVariantList withSlot(QVariantList list, int slot, const QVariant &value)
{
    list[slot] = value;
    return list;
}

// What the insert command of a guide or of a free text sends.
QVariantList insertOf(const QString &tag)
{
    // Only the two guide tags give guides; any other tag, txtLabel included, gives a free text.
    if (tag == "hGuide")
        return InsertLists::horizontalGuide();
    if (tag == "vGuide")
        return InsertLists::verticalGuide();
    return InsertLists::freeText("Inserisci Testo");
}

// A Change that touches one slot: every other slot is keep.
QVariantList changeOf(ElementRef ref, const QString &tag, int slot, const QVariant &value)
{
    QVariantList list = keepAll();
    list[Index] = ref.index;
    list[Tag] = tag;
    list[slot] = value;
    return list;
}

// Records which dialog the routing opened and with what.
class RecordingPages : public PropertyPages
{
public:
    QString opened;
    QVariantList values;
    ElementRef element;

    void showInfo(QWidget *, FormDocument &, const QVariantList &v) override { opened = "Info"; values = v; }
    void showPage(QWidget *, FormDocument &, const QVariantList &v) override { opened = "Page"; values = v; }
    void showLine(QWidget *, FormDocument &, ElementRef c) override { opened = "Line"; element = c; }
    void showText(QWidget *, FormDocument &, ElementRef c) override { opened = "Text"; element = c; }
};

} // namespace

class TestFormDocument : public QObject
{
    Q_OBJECT

private slots:
    void insertsCreateWithTheirValues();
    void textElementsKeepTheEngineFont_data();
    void textElementsKeepTheEngineFont();
    void guidesSpanTheSheet();
    void refusedListsCreateNothing_data();
    void refusedListsCreateNothing();
    void refusedChangesChangeNothing_data();
    void refusedChangesChangeNothing();
    void changesKeepElementsOnTheSheet_data();
    void changesKeepElementsOnTheSheet();
    void elementsOffTheSheetFromAFileStay();
    void pageKeepsElementsOnTheSheet_data();
    void pageKeepsElementsOnTheSheet();
    void positionsRoundHalvesToEven_data();
    void positionsRoundHalvesToEven();
    void newElementStaysHiddenWithoutVisible();
    void lowestFreeIndexIsReused();
    void textSizesToCaptionBeforeHeightAndWidth();
    void captionLinesAreMeasuredApart_data();
    void captionLinesAreMeasuredApart();
    void zOrderTextFrontGuidesBack();
    void templatesCannotBeDeleted();
    void moduleProperties();
    void sizeRefusesBadValues_data();
    void sizeRefusesBadValues();
    void propertyPagesRouting_data();
    void propertyPagesRouting();
    void systemColoursTakeTheirPaletteRoles_data();
    void systemColoursTakeTheirPaletteRoles();
    void buttonTextShowsOnButtonFace();
};

void TestFormDocument::insertsCreateWithTheirValues()
{
    FormDocument document;
    const EditResult field = document.SetObjProperties(
        FormDocument::Create, InsertLists::dataField("Dati personali - Contatti", "TFESX"));
    QVERIFY(field.ok);
    // The first element of an empty document takes index 1 of the Campo array.
    QCOMPARE(field.element, (ElementRef{ElementArray::Campo, 1}));
    const Element &e = document.element(field.element);
    QCOMPARE(e.tag, QString("dbLabel"));
    QCOMPARE(e.caption, QString("Dati personali - Contatti"));
    QCOMPARE(e.dataField, QString("TFESX"));
    QCOMPARE(e.toolTipText, QString("Dati personali - Contatti"));
    QCOMPARE(e.left, 0.0);
    QCOMPARE(e.top, 0.0);
    // By the palette table below, 0x80000005 is the window colour and 0x80000008 the window text.
    QCOMPARE(e.backColor, std::int32_t(0x80000005));
    QCOMPARE(e.foreColor, std::int32_t(0x80000008));
    QCOMPARE(e.backStyle, std::int16_t(0));
    QCOMPARE(e.fontName, QString("Courier New"));
    QCOMPARE(e.fontSize, 8.25);
    QVERIFY(e.visible);

    const EditResult text = document.SetObjProperties(FormDocument::Create, InsertLists::freeText("Inserisci Testo"));
    QCOMPARE(text.element, (ElementRef{ElementArray::Campo, 2}));
    // The freeText argument goes to the data field, while the caption is fixed.
    QCOMPARE(document.element(text.element).caption, QString("Campo Libero"));
    QCOMPARE(document.element(text.element).dataField, QString("Inserisci Testo"));
    QCOMPARE(document.element(text.element).tag, QString("txtLabel"));

    const EditResult guide = document.SetObjProperties(FormDocument::Create, InsertLists::horizontalGuide());
    QCOMPARE(guide.element, (ElementRef{ElementArray::HGuide, 1}));
    const Element &g = document.element(guide.element);
    QCOMPARE(g.backColor, std::int32_t(0xFFFF00));
    QCOMPARE(g.backStyle, std::int16_t(1)); // kept from the template
    QCOMPARE(g.toolTipText, QString("Guida Orizzontale"));
    QCOMPARE(g.fontName, QString("MS Sans Serif"));
    QCOMPARE(document.SourceID(), ElementRef::none()); // inserting selects nothing
}

void TestFormDocument::textElementsKeepTheEngineFont_data()
{
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QVariant>("italic");
    QTest::addColumn<QVariant>("size");
    QTest::newRow("values") << QVariant("Arial") << QVariant(1) << QVariant(24);
    QTest::newRow("keep") << QVariant(KeepMarker) << QVariant(KeepMarker) << QVariant(KeepMarker);
    // Forced slots are not even read.
    QTest::newRow("garbage") << QVariant("x") << QVariant("sì") << QVariant("grande");
}

void TestFormDocument::textElementsKeepTheEngineFont()
{
    QFETCH(QVariant, name);
    QFETCH(QVariant, italic);
    QFETCH(QVariant, size);
    FormDocument document;
    QVariantList list = InsertLists::freeText("Inserisci Testo");
    list[FontName] = name;
    list[FontItalic] = italic;
    list[FontSize] = size;
    const EditResult result = document.SetObjProperties(FormDocument::Create, list);
    QVERIFY(result.ok);
    const Element &e = document.element(result.element);
    // Every row gets the same font: Courier New, 8.25, not italic.
    QCOMPARE(e.fontName, QString("Courier New"));
    QCOMPARE(e.fontItalic, false);
    QCOMPARE(e.fontSize, 8.25);

    // Italic stays off on a change too.
    QVERIFY(document.SetObjProperties(FormDocument::Change, changeOf(result.element, "txtLabel", FontItalic, true)).ok);
    QCOMPARE(document.element(result.element).fontItalic, false);
}

void TestFormDocument::guidesSpanTheSheet()
{
    FormDocument document;
    QVariantList h = InsertLists::horizontalGuide();
    // Left and Height of a horizontal guide are overwritten: left 0, height 0.3 and the sheet
    // width, 11910; only Top is kept.
    h[Left] = 50;
    h[Height] = 10;
    h[Top] = 80;
    const EditResult hr = document.SetObjProperties(FormDocument::Create, h);
    QVERIFY(hr.ok);
    const Element &hg = document.element(hr.element);
    QCOMPARE(hg.left, 0.0);
    QCOMPARE(hg.top, 80.0);
    QCOMPARE(hg.height, 0.3);
    QCOMPARE(hg.width, 11910.0);

    QVariantList v = InsertLists::verticalGuide();
    // The vertical guide mirrors it: Left is kept, Top becomes 0, Width 0.3, Height the sheet
    // height, 16845.
    v[Left] = 30;
    v[Top] = 40;
    v[Width] = 7;
    const EditResult vr = document.SetObjProperties(FormDocument::Create, v);
    QCOMPARE(vr.element, (ElementRef{ElementArray::VGuide, 1}));
    const Element &vg = document.element(vr.element);
    QCOMPARE(vg.left, 30.0);
    QCOMPARE(vg.top, 0.0);
    QCOMPARE(vg.width, 0.3);
    QCOMPARE(vg.height, 16845.0);

    // The fixed geometry holds on every change; FontSize of a guide is applied.
    QVERIFY(document.SetObjProperties(FormDocument::Change, changeOf(hr.element, "hGuide", Left, 12)).ok);
    QCOMPARE(document.element(hr.element).left, 0.0);
    // The string 10 is taken as a font size and stored as 9.75.
    QVERIFY(document.SetObjProperties(FormDocument::Change, changeOf(vr.element, "vGuide", FontSize, "10")).ok);
    QCOMPARE(document.element(vr.element).fontSize, 9.75);
}

void TestFormDocument::refusedListsCreateNothing_data()
{
    QTest::addColumn<QVariantList>("list");
    const QVariantList field = InsertLists::dataField("Dettagli - Codice", "Dettagli - Codice");
    // Kinds are matched exactly, case included, and Source, the template's kind, is no kind of a
    // new element.
    QTest::newRow("unknown kind") << withSlot(field, Tag, "Etichetta");
    QTest::newRow("kind differs in case") << withSlot(field, Tag, "DBLabel");
    QTest::newRow("kind is the template's") << withSlot(field, Tag, "Source");
    QTest::newRow("kind kept") << withSlot(field, Tag, KeepMarker);
    // The labels designer's own kinds are no kinds of a form.
    QTest::newRow("barcode") << withSlot(field, Tag, "dbBarCode");
    QTest::newRow("counter") << withSlot(field, Tag, "dbCounter");
    // A list cut to its first 20 slots is refused.
    QTest::newRow("short list") << field.mid(0, 20);
    // A value that does not convert, late in the list, leaves no half-built element behind.
    QTest::newRow("top not a number") << withSlot(field, Top, "dieci");
    // 40000 is refused as an overflow, not clamped.
    QTest::newRow("left overflows") << withSlot(field, Left, 40000);
    QTest::newRow("visible empty") << withSlot(field, Visible, "");
    QTest::newRow("width negative") << withSlot(field, Width, -3);
    QTest::newRow("alignment 3") << withSlot(field, Alignment, 3);
    QTest::newRow("colour not a number") << withSlot(field, ForeColor, "rosso");
}

void TestFormDocument::refusedListsCreateNothing()
{
    QFETCH(QVariantList, list);
    FormDocument document;
    QSignalSpy changes(&document, &FormDocument::changed);
    const EditResult result = document.SetObjProperties(FormDocument::Create, list);
    QVERIFY(!result.ok);
    QVERIFY(!result.message.isEmpty());
    // No index was taken: the field array holds nothing.
    QVERIFY(document.lbl_Campo().indexes().empty());
    QVERIFY(document.zOrder().empty());
    // A refused create sends no changed signal.
    QCOMPARE(changes.count(), 0);
    // The next good create still takes index 1.
    QCOMPARE(document.SetObjProperties(FormDocument::Create, InsertLists::freeText("Inserisci Testo")).element.index, 1);
}

void TestFormDocument::refusedChangesChangeNothing_data()
{
    QTest::addColumn<QVariant>("index");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QVariant>("value");
    // The index kept, an index with no element, and index 0, the template, are all refused.
    QTest::newRow("index kept") << QVariant(KeepMarker) << int(Caption) << QVariant("Nuovo");
    QTest::newRow("no such index") << QVariant(7) << int(Caption) << QVariant("Nuovo");
    QTest::newRow("template") << QVariant(0) << int(Caption) << QVariant("Nuovo");
    QTest::newRow("bad top") << QVariant(1) << int(Top) << QVariant("alto");
}

void TestFormDocument::refusedChangesChangeNothing()
{
    QFETCH(QVariant, index);
    QFETCH(int, slot);
    QFETCH(QVariant, value);
    FormDocument document;
    const ElementRef ref = document.SetObjProperties(FormDocument::Create, InsertLists::freeText("Inserisci Testo")).element;
    QVariantList list = changeOf(ref, "txtLabel", slot, value);
    list[Caption] = "Nuovo";   // applied before the failing slot, were it applied at all
    list[Index] = index;
    QVERIFY(!document.SetObjProperties(FormDocument::Change, list).ok);
    // Caption comes before the bad slot, yet stays as it was: a refused change applies none of its
    // slots.
    QCOMPARE(document.element(ref).caption, QString("Campo Libero"));
    QCOMPARE(document.element(ref).top, 0.0);
    // The template at index 0 keeps its own caption.
    QCOMPARE(document.lbl_Campo().at(0).caption, QString("Campo di testo"));
}

void TestFormDocument::changesKeepElementsOnTheSheet_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("taken");
    // The A4 sheet is 794 x 1123 pixels: 210,05 x 297,09 mm.
    QTest::newRow("text at Left 500") << "txtLabel" << int(Left) << 500 << false;
    QTest::newRow("text at Left 210, its edge on the sheet") << "txtLabel" << int(Left) << 210 << true;
    QTest::newRow("text at Top 297") << "txtLabel" << int(Top) << 297 << true;
    // Top 297 starts on the sheet at 297.09, Top 298 does not.
    QTest::newRow("text at Top 298") << "txtLabel" << int(Top) << 298 << false;
    // At -5 part of the text still reaches the sheet; at -200 and at Top -30 none does.
    QTest::newRow("text partly left of the sheet") << "txtLabel" << int(Left) << -5 << true;
    QTest::newRow("text wholly left of the sheet") << "txtLabel" << int(Left) << -200 << false;
    QTest::newRow("text wholly above the sheet") << "txtLabel" << int(Top) << -30 << false;
    QTest::newRow("horizontal guide at 999 mm") << "hGuide" << int(Top) << 999 << false;
    QTest::newRow("horizontal guide at 297 mm") << "hGuide" << int(Top) << 297 << true;
    QTest::newRow("vertical guide at 500 mm") << "vGuide" << int(Left) << 500 << false;
    // A vertical guide at -1 mm with its 0.3 width ends at -0.7, left of the sheet, so it is
    // refused; at 0 it starts on the sheet.
    QTest::newRow("vertical guide at -1 mm") << "vGuide" << int(Left) << -1 << false;
    QTest::newRow("vertical guide at 0 mm") << "vGuide" << int(Left) << 0 << true;
}

// A change that would leave no part of the element on the sheet, where no click could reach it
// again, is refused with its reason and changes nothing.
void TestFormDocument::changesKeepElementsOnTheSheet()
{
    QFETCH(QString, tag);
    QFETCH(int, slot);
    QFETCH(int, value);
    QFETCH(bool, taken);
    FormDocument document;
    const QVariantList insert = insertOf(tag);
    const ElementRef ref = document.SetObjProperties(FormDocument::Create, insert).element;
    const Element before = document.element(ref);

    QVariantList list = changeOf(ref, tag, slot, value);
    // A caption rides along, so the refusal can be seen to drop it too.
    if (tag == "txtLabel")
        list[Caption] = "Nuovo";
    const EditResult result = document.SetObjProperties(FormDocument::Change, list);
    QCOMPARE(result.ok, taken);
    if (taken)
        return;
    QCOMPARE(result.message,
             QString("L'elemento si troverebbe tutto fuori dal foglio (210 x 297 mm): inserire una "
                     "posizione e una dimensione che ne lascino almeno una parte sul foglio."));
    // On refusal the place and the caption are those from before the change.
    QCOMPARE(document.element(ref).left, before.left);
    QCOMPARE(document.element(ref).top, before.top);
    QCOMPARE(document.element(ref).caption, before.caption);
}

void TestFormDocument::elementsOffTheSheetFromAFileStay()
{
    FormDocument document;
    QVariantList read = InsertLists::freeText("Inserisci Testo");
    read[Left] = 500;
    // Create takes Left 500 without the on-sheet check that a change gets.
    const EditResult created = document.SetObjProperties(FormDocument::Create, read);
    QVERIFY(created.ok);
    QCOMPARE(document.element(created.element).left, 500.0);
    // Changed where it lies, it stays there.
    QVERIFY(document.SetObjProperties(FormDocument::Change, changeOf(created.element, "txtLabel", FontBold, true)).ok);
    QVERIFY(document.element(created.element).fontBold);
    QCOMPARE(document.element(created.element).left, 500.0);
}

void TestFormDocument::pageKeepsElementsOnTheSheet_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("fromFile"); // placed as a file would, past the A4 sheet
    QTest::addColumn<bool>("taken");
    // The page asked for is 100 x 50 mm.
    QTest::newRow("guide at 90 mm") << "hGuide" << int(Top) << 90 << false << false;
    QTest::newRow("guide at 40 mm") << "hGuide" << int(Top) << 40 << false << true;
    // Text at 150 mm starts past the 100 mm width; at 90 mm part of it is on the page.
    QTest::newRow("text at Left 150") << "txtLabel" << int(Left) << 150 << false << false;
    QTest::newRow("text at Left 90, partly on the page") << "txtLabel" << int(Left) << 90 << false << true;
    // The element already off the A4 sheet from its create does not block the smaller page.
    QTest::newRow("text a file put at Left 500") << "txtLabel" << int(Left) << 500 << true << true;
}

// A smaller page that would leave an element wholly off the sheet, where no click could reach
// it again, is refused and changes nothing; an element a file put off the sheet is no reason.
void TestFormDocument::pageKeepsElementsOnTheSheet()
{
    QFETCH(QString, tag);
    QFETCH(int, slot);
    QFETCH(int, value);
    QFETCH(bool, fromFile);
    QFETCH(bool, taken);
    FormDocument document;
    QVariantList insert = insertOf(tag);
    if (fromFile)
        insert[slot] = value;
    const ElementRef ref = document.SetObjProperties(FormDocument::Create, insert).element;
    // Moved by a change, so the element starts on the sheet before the page shrinks.
    if (!fromFile)
        QVERIFY(document.SetObjProperties(FormDocument::Change, changeOf(ref, tag, slot, value)).ok);

    // 5670 and 2835 twips are 100 and 50 mm at 56.7 twips a millimetre; the strings are the top
    // and left margins.
    const EditResult result = document.SetModProperties(PropertyGroup::Size, {5670, 2835, "10", "15"});
    QCOMPARE(result.ok, taken);
    if (taken)
        return;
    QCOMPARE(result.message,
             QString("Con un foglio di 100 x 50 mm un elemento resterebbe tutto fuori dal foglio: "
                     "spostarlo prima sul foglio o inserire misure maggiori."));
    // A refused page keeps the A4 size and leaves the margin unset too.
    QCOMPARE(document.sheetWidthTwips(), 11910);
    QCOMPARE(document.sheetHeightTwips(), 16845);
    QCOMPARE(document.MarginTop, std::int16_t(0));
}

void TestFormDocument::positionsRoundHalvesToEven_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<double>("expected");
    // A comma is the decimal mark; halves go to the even neighbour: 12,5 gives 12 and 13,5 gives
    // 14.
    QTest::newRow("12,6") << QVariant("12,6") << 13.0;
    QTest::newRow("12,5") << QVariant("12,5") << 12.0;
    QTest::newRow("13,5") << QVariant("13,5") << 14.0;
    // Blanks around the number are ignored; a double 2.5 rounds to 2 as well.
    QTest::newRow("blanks") << QVariant(" 42 ") << 42.0;
    QTest::newRow("double 2.5") << QVariant(2.5) << 2.0;
}

void TestFormDocument::positionsRoundHalvesToEven()
{
    QFETCH(QVariant, value);
    QFETCH(double, expected);
    FormDocument document;
    QVariantList list = InsertLists::freeText("Inserisci Testo");
    list[Left] = value;
    list[Top] = value;
    list[Height] = value;
    const Element &e = document.element(document.SetObjProperties(FormDocument::Create, list).element);
    QCOMPARE(e.left, expected);
    QCOMPARE(e.top, expected);
    QCOMPARE(e.height, expected);
}

void TestFormDocument::newElementStaysHiddenWithoutVisible()
{
    FormDocument document;
    const EditResult result =
        document.SetObjProperties(FormDocument::Create, withSlot(InsertLists::freeText("Inserisci Testo"), Visible, KeepMarker));
    QVERIFY(result.ok);
    QVERIFY(!document.element(result.element).visible);
}

void TestFormDocument::lowestFreeIndexIsReused()
{
    FormDocument document;
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(document.SetObjProperties(FormDocument::Create, InsertLists::freeText("Inserisci Testo")).element.index, i);
    // After deleting index 2 the next create fills that gap, and the one after continues past 3 to
    // 4.
    QVERIFY(document.deleteElement({ElementArray::Campo, 2}));
    QCOMPARE(document.SetObjProperties(FormDocument::Create, InsertLists::freeText("Inserisci Testo")).element.index, 2);
    QCOMPARE(document.SetObjProperties(FormDocument::Create, InsertLists::freeText("Inserisci Testo")).element.index, 4);
    // Each array counts on its own.
    QCOMPARE(document.SetObjProperties(FormDocument::Create, InsertLists::verticalGuide()).element.index, 1);
}

void TestFormDocument::textSizesToCaptionBeforeHeightAndWidth()
{
    FormDocument document;
    // A measurer of 2 per character and 4 high: ABCDE measures 10 x 4.
    document.setCaptionMeasurer([](const Element &e) { return QSizeF(2.0 * e.caption.size(), 4.0); });
    QVariantList list = InsertLists::freeText("Inserisci Testo");
    list[Caption] = "ABCDE";
    const ElementRef ref = document.SetObjProperties(FormDocument::Create, list).element;
    QCOMPARE(document.element(ref).width, 10.0);
    QCOMPARE(document.element(ref).height, 4.0);

    list = changeOf(ref, "txtLabel", Caption, "AB");
    // The caption AB alone would measure 4 wide; the Width in the same list is applied after the
    // caption, so 30 wins.
    list[Width] = 30;
    QVERIFY(document.SetObjProperties(FormDocument::Change, list).ok);
    QCOMPARE(document.element(ref).width, 30.0);
    QCOMPARE(document.element(ref).height, 4.0);

    // Moving does not resize.
    QVERIFY(document.SetObjProperties(FormDocument::Change, changeOf(ref, "txtLabel", Left, 5)).ok);
    QCOMPARE(document.element(ref).width, 30.0);
}

void TestFormDocument::captionLinesAreMeasuredApart_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("widest");
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << "Totale documento" << "Totale documento" << 1;
    QTest::newRow("line feed") << "Via Roma 1\nMilano" << "Via Roma 1" << 2;
    // CR LF splits lines like a line feed, and the widest line may come after the first.
    QTest::newRow("CR LF, widest last") << "Ditta\r\nVia Garibaldi 12\r\nTorino" << "Via Garibaldi 12" << 3;
    // A trailing line feed still counts as a second, empty line.
    QTest::newRow("empty last line") << "Note\n" << "Note" << 2;
}

void TestFormDocument::captionLinesAreMeasuredApart()
{
    QFETCH(QString, caption);
    QFETCH(QString, widest);
    QFETCH(int, lines);
    // The real measure, in the font the sheet draws.
    FormDocument document;
    const auto create = [&](const QString &text) {
        return document.SetObjProperties(FormDocument::Create, withSlot(InsertLists::freeText("Inserisci Testo"), Caption, text)).element;
    };
    // Three elements in one document: the caption, its widest line alone, and one short line for
    // the height of a row.
    const Element &lined = document.element(create(caption));
    const Element &single = document.element(create(widest));
    const Element &oneRow = document.element(create("X"));
    QCOMPARE(lined.width, single.width);
    // Height is at least one row per line, less a small tolerance, and under half a row more.
    QVERIFY(lined.height >= lines * oneRow.height - 0.01);
    QVERIFY(lined.height < (lines + 0.5) * oneRow.height);

    // The saved width is the widest line's.
    const QStringList saved = FormFile::write(document);
    // Takes the Width line of the first written element and the same line of the next, 22 lines
    // on, comparing the text after its first 19 characters.
    const int widthLine = 21 + Width;
    QCOMPARE(saved.value(widthLine).mid(19), saved.value(widthLine + 22).mid(19));
}

void TestFormDocument::zOrderTextFrontGuidesBack()
{
    FormDocument document;
    const ElementRef a = document.SetObjProperties(FormDocument::Create, InsertLists::freeText("Inserisci Testo")).element;
    const ElementRef b = document.SetObjProperties(FormDocument::Create, InsertLists::freeText("Inserisci Testo")).element;
    const ElementRef h = document.SetObjProperties(FormDocument::Create, InsertLists::horizontalGuide()).element;
    // Guides are behind the texts, and texts are in creation order.
    QCOMPARE(document.zOrder(), (std::vector<ElementRef>{h, a, b}));
    QVERIFY(document.SetObjProperties(FormDocument::Change, changeOf(a, "txtLabel", FontBold, true)).ok);
    // A change brings the changed text to the front.
    QCOMPARE(document.zOrder(), (std::vector<ElementRef>{h, b, a}));
}

void TestFormDocument::templatesCannotBeDeleted()
{
    FormDocument document;
    // No selection, the guide template at index 0 and an index with no element are all refused.
    QVERIFY(!document.deleteElement(ElementRef::none()));
    QVERIFY(!document.deleteElement({ElementArray::HGuide, 0}));
    QVERIFY(!document.deleteElement({ElementArray::Campo, 1}));
    const ElementRef ref = document.SetObjProperties(FormDocument::Create, InsertLists::horizontalGuide()).element;
    document.setSourceID(ref);
    QVERIFY(document.deleteElement(ref));
    // Deleting the selected element clears the selection.
    QCOMPARE(document.SourceID(), ElementRef::none());
    // The none reference reads the template, whose kind is Source.
    QCOMPARE(document.element(ElementRef::none()).tag, QString("Source"));
}

void TestFormDocument::moduleProperties()
{
    FormDocument document;
    // Title, author and notes in that order; the CR LF in the notes is kept.
    QVERIFY(document.SetModProperties(PropertyGroup::Info, {"Fattura", "Rossi", "Riga 1\r\nRiga 2"}).ok);
    QCOMPARE(document.ModuleTitle, QString("Fattura"));
    QCOMPARE(document.ModuleAuthor, QString("Rossi"));
    QCOMPARE(document.ModuleNotes, QString("Riga 1\r\nRiga 2"));

    QCOMPARE(document.sheetWidthTwips(), 11910);
    QCOMPARE(document.sheetHeightTwips(), 16845);
    // What the page dialog sends for 210 x 297 mm: 210 * 56.7 and 297 * 56.7.
    QVERIFY(document.SetModProperties(PropertyGroup::Size, {11907.0, 16839.9, "10", "15"}).ok);
    QCOMPARE(document.sheetWidthTwips(), 11907);
    // Sizes are rounded to whole twips: 16839.9 is stored as 16840.
    QCOMPARE(document.sheetHeightTwips(), 16840);
    QCOMPARE(document.MarginTop, std::int16_t(10));
    QCOMPARE(document.MarginLeft, std::int16_t(15));

    // The labels designer's groups: nothing here.
    for (const PropertyGroup group : {PropertyGroup::PageSize, PropertyGroup::LabelSize})
        QVERIFY(document.SetModProperties(group, {1, 1, 1, 1}).ok);
    QCOMPARE(document.MarginTop, std::int16_t(10));
}

void TestFormDocument::sizeRefusesBadValues_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("empty margin") << QVariantList{11907, 16840, "", "15"};
    QTest::newRow("margin not a number") << QVariantList{11907, 16840, "10", "a"};
    QTest::newRow("negative margin") << QVariantList{11907, 16840, "-1", "15"};
    // 600 mm is 34020 twips, past a 16-bit value.
    QTest::newRow("width beyond 16 bits") << QVariantList{600 * 56.7, 16840, "10", "15"};
    QTest::newRow("zero height") << QVariantList{11907, 0, "10", "15"};
    // Three values, with no left margin, are refused.
    QTest::newRow("three values") << QVariantList{11907, 16840, "10"};
}

void TestFormDocument::sizeRefusesBadValues()
{
    QFETCH(QVariantList, values);
    FormDocument document;
    const EditResult result = document.SetModProperties(PropertyGroup::Size, values);
    QVERIFY(!result.ok);
    QVERIFY(!result.message.isEmpty());
    QCOMPARE(document.sheetWidthTwips(), 11910);
    QCOMPARE(document.sheetHeightTwips(), 16845);
    QCOMPARE(document.MarginTop, std::int16_t(0));
    QCOMPARE(document.MarginLeft, std::int16_t(0));
}

void TestFormDocument::propertyPagesRouting_data()
{
    // type: a document page's name (Info, Page, Label) or an element kind.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("opened");
    QTest::newRow("Info") << "Info" << "Info";
    QTest::newRow("Page") << "Page" << "Page";
    QTest::newRow("hGuide") << "hGuide" << "Line";
    QTest::newRow("vGuide") << "vGuide" << "Line";
    QTest::newRow("dbLabel") << "dbLabel" << "Text";
    QTest::newRow("txtLabel") << "txtLabel" << "Text";
    QTest::newRow("Source") << "Source" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("case") << "info" << "";
    // What only the labels designer has a dialog for.
    QTest::newRow("Label") << "Label" << "";
    QTest::newRow("dbBarCode") << "dbBarCode" << "";
    QTest::newRow("dbCounter") << "dbCounter" << "";
}

void TestFormDocument::propertyPagesRouting()
{
    QFETCH(QString, type);
    QFETCH(QString, opened);
    FormDocument document;
    const ElementRef ref = document.SetObjProperties(FormDocument::Create, InsertLists::freeText("Inserisci Testo")).element;
    document.setSourceID(ref);
    // The Info and Size values are set first so the recorder can check what each page receives.
    QVERIFY(document.SetModProperties(PropertyGroup::Info, {"T", "A", "N"}).ok);
    QVERIFY(document.SetModProperties(PropertyGroup::Size, {11907, 16840, 10, 15}).ok);

    RecordingPages pages;
    PropertyPages::install(&pages);
    // Three page names go through the page overload; any other type goes through the kind
    // overload.
    const std::map<QString, PropertyPage> pageNames{
        {"Info", PropertyPage::Info}, {"Page", PropertyPage::Page}, {"Label", PropertyPage::Label}};
    if (const auto page = pageNames.find(type); page != pageNames.end())
        ShowPropertyPages(nullptr, document, page->second);
    else
        ShowPropertyPages(nullptr, document, type);
    // Uninstalled before pages leaves scope, so the document is not left routing to it.
    PropertyPages::install(nullptr);

    QCOMPARE(pages.opened, opened);
    if (opened == "Info")
        QCOMPARE(pages.values, (QVariantList{"T", "A", "N"}));
    if (opened == "Page")
        QCOMPARE(pages.values, (QVariantList{210, 297, 10, 15}));
    if (opened == "Line" || opened == "Text")
        QCOMPARE(pages.element, ref);
}

void TestFormDocument::systemColoursTakeTheirPaletteRoles_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    const int active = QPalette::Active;
    // Each code maps to a palette group and role; the comments name each code's system colour.
    const struct { quint32 code; int group; QPalette::ColorRole role; } table[] = {
        {0x80000000, active, QPalette::Mid},                        // scroll bar
        {0x80000001, active, QPalette::Shadow},                     // desktop
        {0x80000002, active, QPalette::Highlight},                  // active caption
        {0x80000003, QPalette::Inactive, QPalette::Highlight},      // inactive caption
        {0x80000004, active, QPalette::Window},                     // menu
        {0x80000005, active, QPalette::Base},                       // window
        {0x80000006, active, QPalette::Dark},                       // window frame
        {0x80000007, active, QPalette::WindowText},                 // menu text
        {0x80000008, active, QPalette::Text},                       // window text
        {0x80000009, active, QPalette::HighlightedText},            // caption text
        {0x8000000A, active, QPalette::Mid},                        // active border
        {0x8000000B, QPalette::Inactive, QPalette::Mid},            // inactive border
        {0x8000000C, active, QPalette::Dark},                       // application workspace
        {0x8000000D, active, QPalette::Highlight},                  // highlight
        {0x8000000E, active, QPalette::HighlightedText},            // highlighted text
        {0x8000000F, active, QPalette::Button},                     // button face
        {0x80000010, active, QPalette::Dark},                       // button shadow
        {0x80000011, QPalette::Disabled, QPalette::Text},           // grey text
        {0x80000012, active, QPalette::ButtonText},                 // button text
        {0x80000013, QPalette::Inactive, QPalette::HighlightedText}, // inactive caption text
        {0x80000014, active, QPalette::Light},                      // button highlight
        {0x80000015, active, QPalette::Shadow},                     // 3D dark shadow
        {0x80000016, active, QPalette::Midlight},                   // 3D light
        {0x80000017, active, QPalette::ToolTipText},                // info text
        {0x80000018, active, QPalette::ToolTipBase},                // info background
    };
    // Each row is named by its code in hexadecimal, as &H80000012.
    for (const auto &row : table)
        QTest::addRow("&H%X", row.code) << row.code << row.group << int(row.role);
}

void TestFormDocument::systemColoursTakeTheirPaletteRoles()
{
    QFETCH(quint32, code);
    QFETCH(int, group);
    QFETCH(int, role);
    // Every role of every group its own colour, so that a wrong role shows.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette;
    int n = 0;
    // Red grows by 3 and blue falls by 3 for each group and role, so no two roles share a colour.
    for (int g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int r = 0; r < QPalette::NColorRoles; ++r, ++n)
            palette.setColor(QPalette::ColorGroup(g), QPalette::ColorRole(r), QColor(3 * n, 0, 255 - 3 * n));
    // The palette is set only for the conversion and restored before the compare, so a failed
    // compare cannot leave it behind.
    QGuiApplication::setPalette(palette);
    const QColor drawn = RuntimeColor::toQColor(std::int32_t(code));
    QGuiApplication::setPalette(saved);
    QCOMPARE(drawn, palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
}

void TestFormDocument::buttonTextShowsOnButtonFace()
{
    // Under the palette the programs run with, text on a button face stays readable, and plain
    // colours are &H00BBGGRR.
    const QColor text = RuntimeColor::toQColor(RuntimeColor::system(0x80000012));
    const QColor face = RuntimeColor::toQColor(RuntimeColor::system(0x8000000F));
    // Lightness of text and face differ by more than 100.
    QVERIFY(qAbs(text.lightness() - face.lightness()) > 100);
    // 0x0080FF holds red in its low byte, so it reads as red FF, green 80, blue 00.
    QCOMPARE(RuntimeColor::toQColor(0x0080FF), QColor(0xFF, 0x80, 0x00));
}

QTEST_MAIN(TestFormDocument)
#include "tst_formdocument.moc"
