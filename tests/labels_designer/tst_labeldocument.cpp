/*
 * Exercises LabelDocument through its two edit entry points: SetModProperties for the sheet-wide
 * property groups, and SetObjProperties for creating and changing elements. The tests check the
 * resulting sheet values, element fields and z-order. Each test builds a fresh document, which
 * starts as a 3315 x 4455 twip label. A refused edit must return ok false with a message and leave
 * the document as it was. Property lists start from keepAll(), so only the slots a test writes are
 * sent, and sheet() snapshots the eight values that LabelSize and PageSize may change.
 */
#include "labels_designer/labeldocument.h"

#include "designer/elementproperties.h"
#include "platform/ui/runtimecolor.h"

#include <QtTest>

using namespace Quillet2;
using namespace Stikkad;
using namespace ElementProperties;

// Needed so PropertyGroup can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Quillet2::PropertyGroup)

namespace {

// Builds a Create or Change list for SetObjProperties: every slot starts as "keep" from keepAll(),
// and only Tag, Visible and the given values are sent.
QVariantList element(const QString &tag, const QMap<int, QVariant> &values = {})
{
    QVariantList list = keepAll();
    list[Tag] = tag;
    // Set before the loop, so a caller's values, Visible included, override these defaults.
    list[Visible] = true;
    for (auto it = values.begin(); it != values.end(); ++it)
        list[it.key()] = it.value();
    return list;
}

// What LabelSize and PageSize may change.
QVariantList sheet(const LabelDocument &d)
{
    // Label-size values sit at 0 to 3 and page values at 4 to 7, which lets sheetGroups compare
    // each group's own four-value slice.
    return {d.sheetWidthTwips(), d.sheetHeightTwips(), d.LeftSpacing, d.TopSpacing,
            d.LabelsPerRow, d.LabelsPerCol, d.MarginTop, d.MarginLeft};
}

} // namespace

class TestLabelDocument : public QObject
{
    Q_OBJECT

private slots:
    void newLabel();
    void sheetGroups_data();
    void sheetGroups();
    void otherGroupsChangeNothing();
    void kindsAndArrays();
    void textsKeepTheirFonts();
    void barCodesTakeEverySlotAndStayBehind();
    void guidesSpanTheLabel();
    void changesKeepBarCodesOnTheLabel_data();
    void changesKeepBarCodesOnTheLabel();
    void smallerLabelKeepsElementsOnIt();
};

void TestLabelDocument::newLabel()
{
    LabelDocument d;
    // A new label is 3315 x 4455 twips, with no spacing, zero label counts and zero margins.
    QCOMPARE(sheet(d), QVariantList({3315, 4455, 0, 0, 0, 0, 0, 0}));
    // A new document already holds a barcode at index 0, so created barcodes start at index 1.
    const Element &barCode = d.lbl_BarCode().at(0);
    QCOMPARE(barCode.caption, QString(" BarCode"));
    QCOMPARE(barCode.backColor, RuntimeColor::InfoBackground);
    QCOMPARE(barCode.foreColor, RuntimeColor::WindowText);
}

void TestLabelDocument::sheetGroups_data()
{
    QTest::addColumn<PropertyGroup>("group");
    QTest::addColumn<QVariantList>("values");
    // LabelSize: width, height, LeftSpacing, TopSpacing; PageSize: per row, per column,
    // MarginTop, MarginLeft. Empty: refused.
    QTest::addColumn<QVariantList>("expected");
    // The label dialog sends millimetres times 56.7: 58 x 78 mm, and 70 mm.
    QTest::newRow("58 x 78") << PropertyGroup::LabelSize << QVariantList{58 * 56.7, 78 * 56.7, "0", "0"} << QVariantList{3289, 4423, 0, 0};
    // 70 x 56.7 = 3969 and 40 x 56.7 = 2268, both exact; text spacings "3" and "2" are parsed to
    // numbers.
    QTest::newRow("70 mm") << PropertyGroup::LabelSize << QVariantList{70 * 56.7, 40 * 56.7, "3", "2"} << QVariantList{3969, 2268, 3, 2};
    // A comma is read as a decimal point and spaces are trimmed; halves round to even: 3288.5
    // gives 3288, 4423.5 gives 4424 and 2.5 gives 2.
    QTest::newRow("halves to even") << PropertyGroup::LabelSize << QVariantList{"3288,5", "4423.5", " 1 ", "2,5"} << QVariantList{3288, 4424, 1, 2};
    QTest::newRow("empty spacing") << PropertyGroup::LabelSize << QVariantList{3969, 2268, "", "2"} << QVariantList{};
    QTest::newRow("not a number") << PropertyGroup::LabelSize << QVariantList{"tre", 2268, "3", "2"} << QVariantList{};
    QTest::newRow("no width") << PropertyGroup::LabelSize << QVariantList{0, 2268, "3", "2"} << QVariantList{};
    // 578 x 56.7 = 32772.6, which rounds past 32767, the largest signed 16-bit value.
    QTest::newRow("past 16 bits") << PropertyGroup::LabelSize << QVariantList{578 * 56.7, 2268, "3", "2"} << QVariantList{};
    QTest::newRow("three values") << PropertyGroup::LabelSize << QVariantList{3969, 2268, "3"} << QVariantList{};
    QTest::newRow("3 by 8") << PropertyGroup::PageSize << QVariantList{3, 8, 12, 5} << QVariantList{3, 8, 12, 5};
    QTest::newRow("texts") << PropertyGroup::PageSize << QVariantList{"3", " 8 ", "12", "5"} << QVariantList{3, 8, 12, 5};
    // Unlike a zero label width, zero and negative counts and margins are accepted as given.
    QTest::newRow("zero and negative kept") << PropertyGroup::PageSize << QVariantList{0, -1, -5, 0} << QVariantList{0, -1, -5, 0};
    QTest::newRow("empty margin") << PropertyGroup::PageSize << QVariantList{3, 8, "", 5} << QVariantList{};
    // 40000 labels per column does not fit in 16 bits and is refused.
    QTest::newRow("overflow") << PropertyGroup::PageSize << QVariantList{3, 40000, 12, 5} << QVariantList{};
}

// Each group changes its own four values and nothing else, or, refused, nothing at all.
void TestLabelDocument::sheetGroups()
{
    QFETCH(PropertyGroup, group);
    QFETCH(QVariantList, values);
    QFETCH(QVariantList, expected);
    LabelDocument d;
    // A baseline that differs from the defaults, so an untouched value cannot be mistaken for a
    // reset one.
    d.SetModProperties(PropertyGroup::LabelSize, {3402, 2835, 1, 1});
    d.SetModProperties(PropertyGroup::PageSize, {2, 4, 6, 7});
    const QVariantList before = sheet(d);
    const EditResult result = d.SetModProperties(group, values);
    // An empty expected list marks a refusal, which must also carry a message.
    QCOMPARE(result.ok, !expected.isEmpty());
    if (!result.ok)
        QVERIFY(!result.message.isEmpty());
    // Offset of the group's own slice in sheet(): 0 for LabelSize and 4 for PageSize; 4 - own is
    // the other group's slice.
    const int own = group == PropertyGroup::LabelSize ? 0 : 4;
    QCOMPARE(sheet(d).mid(own, 4), expected.isEmpty() ? before.mid(own, 4) : expected);
    QCOMPARE(sheet(d).mid(4 - own, 4), before.mid(4 - own, 4));
}

void TestLabelDocument::otherGroupsChangeNothing()
{
    LabelDocument d;
    // The forms designer's Size group is accepted but changes none of the eight sheet values.
    QVERIFY(d.SetModProperties(PropertyGroup::Size, {11910, 16845, 10, 15}).ok);
    QCOMPARE(sheet(d), QVariantList({3315, 4455, 0, 0, 0, 0, 0, 0}));
    QVERIFY(d.SetModProperties(PropertyGroup::Info, {"Prezzi", "Io", "Note"}).ok);
    QCOMPARE(d.ModuleTitle, QString("Prezzi"));
}

void TestLabelDocument::kindsAndArrays()
{
    LabelDocument d;
    // Each kind goes to its own array at the next free index: the barcode to 1, because index 0 is
    // taken.
    QCOMPARE(d.SetObjProperties(FormDocument::Create, element("dbBarCode")).element,
             (ElementRef{LabelDocument::BarCodeArray, 1}));
    QCOMPARE(d.SetObjProperties(FormDocument::Create, element("dbLabel")).element,
             (ElementRef{ElementArray::Campo, 1}));
    // A counter is a text: the next free index of lbl_Campo, in front of the barcode.
    QCOMPARE(d.SetObjProperties(FormDocument::Create, element("dbCounter", {{Caption, "Contatore"}})).element,
             (ElementRef{ElementArray::Campo, 2}));
    // Barcodes go to the front of zOrder, behind the texts, even though the texts were created
    // after them.
    QCOMPARE(d.zOrder().front(), (ElementRef{LabelDocument::BarCodeArray, 1}));
    QCOMPARE(d.zOrder().back(), (ElementRef{ElementArray::Campo, 2}));
    // Tags match case-sensitively: "dbbarcode" is refused and zOrder keeps its three elements.
    QVERIFY(!d.SetObjProperties(FormDocument::Create, element("dbbarcode")).ok);
    QCOMPARE(d.zOrder().size(), std::size_t(3));

    // The forms designer holds neither kind.
    FormDocument form;
    // A plain FormDocument refuses both kinds and stays empty.
    QVERIFY(!form.SetObjProperties(FormDocument::Create, element("dbBarCode")).ok);
    QVERIFY(!form.SetObjProperties(FormDocument::Create, element("dbCounter")).ok);
    QVERIFY(form.zOrder().empty());
}

void TestLabelDocument::textsKeepTheirFonts()
{
    LabelDocument d;
    for (const char *kind : {"dbLabel", "txtLabel", "dbCounter"}) {
        const EditResult result = d.SetObjProperties(
            FormDocument::Create,
            element(kind, {{Caption, "Prezzo"}, {FontName, "Arial"}, {FontItalic, 1}, {FontSize, "10"}}));
        QVERIFY2(result.ok, kind);
        const Element &e = d.element(result.element);
        QCOMPARE(e.fontName, QString("Arial"));
        QVERIFY(e.fontItalic);
        // 10 points become 13 pixels, and 13 x 0.75 = 9.75 points is what is stored.
        QCOMPARE(e.fontSize, 9.75); // 10 points are 13 pixels
    }
    // A size that is no number changes nothing.
    QVariantList change = element("dbLabel", {{Index, 1}, {FontSize, "grande"}, {Caption, "Altro"}});
    // The whole change is refused, so the valid new caption is not applied either.
    QVERIFY(!d.SetObjProperties(FormDocument::Change, change).ok);
    QCOMPARE(d.lbl_Campo().at(1).caption, QString("Prezzo"));
}

void TestLabelDocument::barCodesTakeEverySlotAndStayBehind()
{
    LabelDocument d;
    d.SetObjProperties(FormDocument::Create, element("dbLabel", {{Caption, "Articolo - Codice"}}));
    // A full positional list; the 7 sits in the Index slot, which Create does not apply.
    const QVariantList list = {1, 255, 1, "Articolo - BarCode", "BarCode", "Arial", true, true, 12,
                               false, true, 65280, 15, 7, 5, KeepMarker, "dbBarCode", "Codice a barre",
                               20, true, 40};
    const EditResult result = d.SetObjProperties(FormDocument::Create, list);
    QVERIFY(result.ok);
    QCOMPARE(result.element, (ElementRef{LabelDocument::BarCodeArray, 1})); // Index 7 is not applied
    const Element &e = d.lbl_BarCode().at(1);
    QCOMPARE(QVariantList({e.alignment, e.backColor, e.backStyle, e.caption, e.dataField, e.fontName,
                           e.fontBold, e.fontItalic, e.fontSize, e.fontUnderline, e.foreColor, e.height,
                           e.left, e.toolTipText, e.top, e.width}),
             QVariantList({1, 255, 1, "Articolo - BarCode", "BarCode", "Arial", true, true, 12.0, true,
                           65280, 15.0, 5.0, "Codice a barre", 20.0, 40.0}));
    // Created after a text, the barcode still goes to the front of zOrder.
    QCOMPARE(d.zOrder().front(), result.element);

    // A change keeps what it is not sent and sends the barcode back behind the texts.
    d.bringToFront(result.element);
    // Only Index, Tag and Width are sent; every other slot keeps its value.
    QVariantList resize = keepAll();
    resize[Index] = 1;
    resize[Tag] = "dbBarCode";
    resize[Width] = "30";
    QVERIFY(d.SetObjProperties(FormDocument::Change, resize).ok);
    QCOMPARE(d.lbl_BarCode().at(1).width, 30.0);
    QCOMPARE(d.lbl_BarCode().at(1).caption, QString("Articolo - BarCode"));
    // After the change, the barcode brought forward by bringToFront is back at the front of
    // zOrder.
    QCOMPARE(d.zOrder().front(), result.element);
}

void TestLabelDocument::guidesSpanTheLabel()
{
    LabelDocument d;
    d.SetModProperties(PropertyGroup::LabelSize, {3969, 2268, 0, 0});
    // A horizontal guide's Left of 50 is replaced by 0 and its width is set to the label width of
    // 3969.
    d.SetObjProperties(FormDocument::Create, element("hGuide", {{Top, 35}, {Left, 50}}));
    d.SetObjProperties(FormDocument::Create, element("vGuide", {{Left, 60}}));
    QCOMPARE(d.lbl_hGuide().at(1).width, 3969.0);
    QCOMPARE(d.lbl_hGuide().at(1).left, 0.0);
    QCOMPARE(d.lbl_vGuide().at(1).height, 2268.0);
    // A guide keeps its length when the label changes size.
    d.SetModProperties(PropertyGroup::LabelSize, {3315, 4455, 0, 0});
    // Guide lengths are set when the guide is made and are not updated when the label is resized.
    QCOMPARE(d.lbl_hGuide().at(1).width, 3969.0);
}

void TestLabelDocument::changesKeepBarCodesOnTheLabel_data()
{
    // Geometry in millimetres, against a new label of 58.47 x 78.57 mm.
    QTest::addColumn<QVariantList>("geometry"); // Left, Top, Width, Height
    QTest::addColumn<bool>("taken");
    // A new label is 3315 x 4455 twips: 58,47 x 78,57 mm.
    QTest::newRow("at -9, -9 with size 0") << QVariantList{-9, -9, 0, 0} << false;
    QTest::newRow("at -9, -9 reaching onto the label") << QVariantList{-9, -9, 10, 10} << true;
    QTest::newRow("size 0 on the label") << QVariantList{5, 5, 0, 0} << true;
    // Left 59 is past the 58.47 mm width, and Top 79 is below the 78.57 mm height.
    QTest::newRow("right of the label") << QVariantList{59, 0, 10, 10} << false;
    QTest::newRow("below the label") << QVariantList{0, 79, 10, 10} << false;
}

void TestLabelDocument::changesKeepBarCodesOnTheLabel()
{
    QFETCH(QVariantList, geometry);
    QFETCH(bool, taken);
    LabelDocument d;
    const ElementRef ref = d.SetObjProperties(FormDocument::Create, element("dbBarCode")).element;
    QVariantList change = keepAll();
    change[Index] = ref.index;
    change[Tag] = "dbBarCode";
    change[Left] = geometry[0];
    change[Top] = geometry[1];
    change[Width] = geometry[2];
    change[Height] = geometry[3];
    const EditResult result = d.SetObjProperties(FormDocument::Change, change);
    QCOMPARE(result.ok, taken);
    if (!taken) {
        // The size in the message is cut to whole millimetres: 78.57 shows as 78, not 79.
        QVERIFY(result.message.contains("(58 x 78 mm)"));
        // A refused change leaves the barcode at its created Left of 0.
        QCOMPARE(d.element(ref).left, 0.0);
    }
}

// A label made so small that an element on it would lie wholly outside is refused; one that
// leaves a part of every element on it is taken.
void TestLabelDocument::smallerLabelKeepsElementsOnIt()
{
    LabelDocument d;
    // A barcode 45 mm from the left edge.
    QVERIFY(d.SetObjProperties(FormDocument::Create, element("dbBarCode", {{Left, 45}, {Top, 5}})).ok);
    const QVariantList before = sheet(d);
    // A 40 mm wide label would end before 45 mm, leaving the barcode wholly off it.
    const EditResult refused = d.SetModProperties(PropertyGroup::LabelSize, {40 * 56.7, 40 * 56.7, "3", "2"});
    QVERIFY(!refused.ok);
    QCOMPARE(refused.message,
             QString("Con un foglio di 40 x 40 mm un elemento resterebbe tutto fuori dal foglio: "
                     "spostarlo prima sul foglio o inserire misure maggiori."));
    QCOMPARE(sheet(d), before);
    // At 50 mm the barcode's left edge, at 45, is on the label; 50 x 56.7 = 2835 twips.
    QVERIFY(d.SetModProperties(PropertyGroup::LabelSize, {50 * 56.7, 40 * 56.7, "3", "2"}).ok);
    QCOMPARE(d.sheetWidthTwips(), 2835);
}

QTEST_MAIN(TestLabelDocument)
#include "tst_labeldocument.moc"
