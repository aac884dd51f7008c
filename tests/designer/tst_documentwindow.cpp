/*
 * Drives one designer document window through DesignerRun menu clicks and synthetic mouse events
 * on its sheet view, then checks the document model, the selection reported by SourceID, the
 * toolbar states, the scroll and layout geometry, and grabbed pixels. init builds a fresh run for
 * every test: New, a data field, a free text and a horizontal guide, then moves the text and the
 * guide with SetObjProperties Change lists built from keepAll. cleanup uninstalls any
 * PropertyPages recorder and destroys the run, so no test sees another's elements, selection or
 * window size. press and drag wrap the QTest mouse calls every test uses, and all pixel positions
 * assume the unscrolled sheet of init.
 */
#include "designertestsupport.h"

#include "designer/documentlayout.h"
#include "designer/elementproperties.h"
#include "designer/formdocument.h"
#include "designer/frm_documento.h"
#include "designer/frm_pagina.h"
#include "designer/propertypages.h"
#include "designer/sheetview.h"
#include "designer/units.h"

#include <QMdiSubWindow>
#include <QScrollBar>
#include <QtTest>

using namespace Quillet2;
using namespace ElementProperties;

namespace {

// Records which property page each double click asks for, instead of opening a dialog; only the
// line and text pages are overridden here.
class RecordingPages : public PropertyPages
{
public:
    // Grows by one entry per call, so a test sees both the order of the pages and that no extra
    // page opened.
    QStringList opened;
    // Holds only the element of the last call.
    ElementRef element;

    void showLine(QWidget *, FormDocument &, ElementRef c) override { opened << "Line"; element = c; }
    void showText(QWidget *, FormDocument &, ElementRef c) override { opened << "Text"; element = c; }
};

// The pixel of the sheet at a place given in millimetres.
QPoint atMm(double x, double y)
{
    // int() truncates toward zero: 61 mm is 230.58 px and lands on 230, 41 mm is 154.98 px and
    // lands on 154, one millimetre inside the text's corner at 60,40.
    return QPoint(int(Units::mmToPixels(x)), int(Units::mmToPixels(y)));
}

} // namespace

// A designer with one document window holding a data field at 0,0, a free text at 60,40 and a
// horizontal guide at Top 20.
class TestDocumentWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragLandsOnWholeMillimetres();
    void horizontalGuideMovesOnlyUpAndDown();
    void dropsOffTheFreeSheetMoveNothing_data();
    void dropsOffTheFreeSheetMoveNothing();
    void rightButtonSelectsNothing();
    void doubleClickOpensThePropertyPages();
    void deleteRemovesTheSelection();
    void toolStatesFollowTheDocument();
    void scrollBarsMoveTheSheet();
    void resizingBelowTheMinimum();
    void guidesAreClippedToTheSheet();
    void onlyTheSelectionHasABorder();
    void pageSizeHoldsThroughResizes();
    void captionLinesAreAllDrawn();
    void systemColoursAreDrawnInTheirRoles();

private:
    // A plain click: press and release at one point with no move between them, so it selects but
    // never drags.
    void press(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void drag(QPoint from, QPoint to);
    SheetView *sheet() { return window->pic_Foglio(); }
    // A reference into the document model, read fresh on each call so it shows the result of the
    // last edit.
    const Element &element(ElementRef ref) { return window->document().element(ref); }

    // Owns the whole designer; resetting it in cleanup closes the window, so window is stale after
    // that.
    std::unique_ptr<DesignerRun> run;
    // Not owned; taken from the run after New and reset by nothing else.
    frm_Documento *window = nullptr;
    // The order of the insert clicks in init fixes these: the data field takes Campo 1, the free
    // text Campo 2, the guide the first horizontal guide.
    const ElementRef field{ElementArray::Campo, 1};
    const ElementRef text{ElementArray::Campo, 2};
    const ElementRef guide{ElementArray::HGuide, 1};
};

void TestDocumentWindow::init()
{
    run = std::make_unique<DesignerRun>();
    run->click("mnu_Nuovo");
    window = run->document();
    // A fixed window size gives every test the same layout; the sheet then sits unscrolled at
    // 10,10 in the viewport.
    window->parentWidget()->resize(900, 700);
    run->click("mnu_DettagliCodice");
    run->click("mnu_InserisciTesto");
    run->click("mnu_InserisciGuidaOrizzontale");
    // Every slot starts as keep, so only the slots set below change the element.
    QVariantList move = keepAll();
    move[Index] = 2;
    move[Tag] = "txtLabel";
    move[Left] = 60;
    move[Top] = 40;
    // Index 2 with tag txtLabel picks the free text; Left and Top are millimetres.
    QVERIFY(window->SetObjProperties(FormDocument::Change, move).ok);
    // The list still carries Left 60 from the text; a horizontal guide's Left is held at 0, so
    // only Top 20 takes effect.
    move[Index] = 1;
    move[Tag] = "hGuide";
    move[Top] = 20;
    QVERIFY(window->SetObjProperties(FormDocument::Change, move).ok);
}

void TestDocumentWindow::cleanup()
{
    // Clears any recorder a test installed, so later tests reach the real property pages.
    PropertyPages::install(nullptr);
    run.reset();
}

void TestDocumentWindow::press(QPoint point, Qt::MouseButton button)
{
    QTest::mousePress(sheet(), button, {}, point);
    QTest::mouseRelease(sheet(), button, {}, point);
}

void TestDocumentWindow::drag(QPoint from, QPoint to)
{
    QTest::mousePress(sheet(), Qt::LeftButton, {}, from);
    // The move to the midpoint lets the sheet see motion past the drag distance before the final
    // position; the no drag row relies on a short move being taken as a click.
    QTest::mouseMove(sheet(), (from + to) / 2);
    QTest::mouseMove(sheet(), to);
    QTest::mouseRelease(sheet(), Qt::LeftButton, {}, to);
}

void TestDocumentWindow::dragLandsOnWholeMillimetres()
{
    // Grabbed 8 mm from its left edge and 2 mm from its top, dropped with the pointer at
    // (50.4, 30.6) mm: 30 px is 7.94 mm, 8 px 2.12 mm; 190 px is 50.26 mm, 116 px 30.69 mm.
    drag(QPoint(30, 8), QPoint(190, 116));
    QCOMPARE(window->DragOffsetX(), std::int16_t(8));
    QCOMPARE(window->DragOffsetY(), std::int16_t(2));
    // The offsets are kept in whole millimetres (7.94 becomes 8, 2.12 becomes 2), so the drop
    // gives 50.26 - 8, about 42, and 30.69 - 2, about 29, each rounded to a whole millimetre.
    QCOMPARE(element(field).left, 42.0);
    QCOMPARE(element(field).top, 29.0);
    // The dragged element stays selected after the drop.
    QCOMPARE(window->SourceID(), field);
}

void TestDocumentWindow::horizontalGuideMovesOnlyUpAndDown()
{
    const int guideRow = int(Units::mmToPixels(20)) + 1; // 75.6 px: the guide covers row 76
    // A click on row 76 selects the guide rather than the free sheet beneath it.
    press(QPoint(100, guideRow));
    QCOMPARE(window->SourceID(), guide);
    // 76 + 60 is row 136, 35.98 mm, stored as 36; the 400 px sideways move is dropped.
    drag(QPoint(100, guideRow), QPoint(500, guideRow + 60)); // 136 px is 35.98 mm
    QCOMPARE(element(guide).left, 0.0);
    QCOMPARE(element(guide).top, 36.0);
    // The length stays the full sheet width, 11910, whatever the sideways move.
    QCOMPARE(element(guide).width, 11910.0);
}

void TestDocumentWindow::dropsOffTheFreeSheetMoveNothing_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("selected");
    // The grab point 30,8 is on the field; each row drops it where no move is taken, and every row
    // still ends with the field selected.
    QTest::newRow("own spot") << QPoint(40, 10) << true;
    QTest::newRow("on another element") << atMm(61, 41) << true;
    QTest::newRow("on the guide") << QPoint(300, 76) << true;
    QTest::newRow("grey beside the sheet") << QPoint(-5, 100) << true;
    QTest::newRow("outside the window") << QPoint(2000, 100) << true;
    // Less than the drag distance: a click, which selects.
    QTest::newRow("no drag") << QPoint(32, 9) << true;
}

void TestDocumentWindow::dropsOffTheFreeSheetMoveNothing()
{
    QFETCH(QPoint, to);
    QFETCH(bool, selected);
    // Whole-element snapshots, so a change to any property of either element fails the row.
    const QVariantList before = snapshot(element(field));
    const QVariantList textBefore = snapshot(element(text));
    drag(QPoint(30, 8), to);
    QCOMPARE(snapshot(element(field)), before);
    QCOMPARE(snapshot(element(text)), textBefore);
    QCOMPARE(window->SourceID() == field, selected);
    // The drag state ends with every release, taken or refused.
    QVERIFY(!sheet()->isDragging());
}

void TestDocumentWindow::rightButtonSelectsNothing()
{
    // A right press selects nothing, even on an element.
    press(QPoint(30, 8), Qt::RightButton);
    QCOMPARE(window->SourceID(), ElementRef::none());
    drag(QPoint(30, 8), QPoint(30, 8)); // left press selects
    QCOMPARE(window->SourceID(), field);
    // A right-button drag from the selected field: the field's Left stays 0, so only the left
    // button moves elements.
    QTest::mousePress(sheet(), Qt::RightButton, {}, QPoint(30, 8));
    QTest::mouseMove(sheet(), QPoint(190, 116));
    QTest::mouseRelease(sheet(), Qt::RightButton, {}, QPoint(190, 116));
    QCOMPARE(element(field).left, 0.0);
}

void TestDocumentWindow::doubleClickOpensThePropertyPages()
{
    RecordingPages pages;
    // Routes the sheet's double clicks to the recorder.
    PropertyPages::install(&pages);
    // A double click inside the text opens the text page; its Left stays 60, so the double click
    // moves nothing.
    doubleClick(sheet(), atMm(61, 41));
    QCOMPARE(pages.opened, QStringList{"Text"});
    QCOMPARE(pages.element, text);
    QCOMPARE(element(text).left, 60.0);

    // Row 76 is the guide's, and a guide opens the line page.
    doubleClick(sheet(), QPoint(400, 76));
    QCOMPARE(pages.opened, (QStringList{"Text", "Line"}));
    QCOMPARE(pages.element, guide);

    // A double-click on the free sheet opens nothing.
    doubleClick(sheet(), QPoint(400, 600));
    // Still two entries: nothing was added by the last double click.
    QCOMPARE(pages.opened.size(), 2);
}

void TestDocumentWindow::deleteRemovesTheSelection()
{
    // One millimetre inside the text's corner, so the click selects the text.
    press(atMm(61, 41));
    QCOMPARE(window->SourceID(), text);
    // The menu delete removes the selected element and leaves nothing selected.
    run->click("mnu_Elimina");
    QVERIFY(!window->document().contains(text));
    QCOMPARE(window->SourceID(), ElementRef::none());
    // Nothing selected: a second delete changes nothing.
    QVERIFY(!window->ExecuteMacro(frm_Documento::Macro::Delete));
    QVERIFY(window->document().contains(field));
    // No help call was recorded while deleting.
    QVERIFY(run->ui.help.calls.isEmpty());
}

void TestDocumentWindow::toolStatesFollowTheDocument()
{
    ToolbarRegistry &atb = run->atb();
    // Hidden tools always read as disabled; their check marks still follow the selection.
    const QStringList format{"mnu_VisualizzaEStampa", "mnu_Grassetto", "mnu_Sottolineato"};
    // Keeps the given order, so comparing with a list checks the order too.
    auto enabled = [&](const QStringList &keys) {
        QStringList on;
        for (const QString &key : keys)
            if (atb.isEnabled(key))
                on << key;
        return on;
    };
    const QStringList always{"mnu_Salva", "mnu_SalvaConNome", "mnu_InfoSulFile", "mnu_Inserisci",
                             "mnu_InserisciTesto", "mnu_Formato", "mnu_Pagina"};

    // After New: document tools on, nothing selected.
    QCOMPARE(enabled(always), always);
    // With nothing selected, the format tools, delete and properties are all off.
    QCOMPARE(enabled(format + QStringList{"mnu_Elimina", "mnu_Proprietà"}), QStringList());

    // A bold text element, right-aligned.
    QVariantList bold = keepAll();
    bold[Index] = 2;
    bold[Tag] = "txtLabel";
    bold[FontBold] = true;
    // Alignment 1 is what leaves mnu_Destra checked and mnu_Sinistra unchecked below.
    bold[Alignment] = 1;
    QVERIFY(window->SetObjProperties(FormDocument::Change, bold).ok);
    press(atMm(61, 41));
    QCOMPARE(enabled(format + QStringList{"mnu_Elimina", "mnu_Proprietà"}),
             (format + QStringList{"mnu_Elimina", "mnu_Proprietà"}));
    QVERIFY(atb.isChecked("mnu_Grassetto"));
    QVERIFY(atb.isChecked("mnu_VisualizzaEStampa"));
    QVERIFY(!atb.isChecked("mnu_Sottolineato"));
    QVERIFY(atb.isChecked("mnu_Destra"));
    QVERIFY(!atb.isChecked("mnu_Sinistra"));

    // A guide: delete and properties only; the check marks stay as they were.
    press(QPoint(400, 76));
    QCOMPARE(window->SourceID(), guide);
    QCOMPARE(enabled(format + QStringList{"mnu_Elimina", "mnu_Proprietà"}),
             (QStringList{"mnu_Elimina", "mnu_Proprietà"}));
    QVERIFY(atb.isChecked("mnu_Grassetto"));

    // Deleting the guide leaves no selection, so delete and properties go off while the document
    // tools stay on.
    run->click("mnu_Elimina");
    QCOMPARE(enabled(format + QStringList{"mnu_Elimina", "mnu_Proprietà"}), QStringList());
    QCOMPARE(enabled(always), always);

    // A second New: the old window's close runs first, so Save stays enabled.
    run->click("mnu_Nuovo");
    QVERIFY(run->document() != window);
    QCOMPARE(enabled(always), always);
    QVERIFY(!atb.isEnabled("mnu_Elimina"));

    // Closing the document window leaves the no-document state.
    run->document()->parentWidget()->close();
    QVERIFY(!run->document());
    // With no document every document tool, delete included, is off, while New and Open stay on.
    QCOMPARE(enabled(always + QStringList{"mnu_Elimina"}), QStringList());
    QVERIFY(atb.isEnabled("mnu_Nuovo"));
    QVERIFY(atb.isEnabled("mnu_Apri"));
}

void TestDocumentWindow::scrollBarsMoveTheSheet()
{
    QScrollBar *h = window->h_ScrollBar();
    QScrollBar *v = window->v_ScrollBar();
    QCOMPARE(h->minimum(), 0);
    // The ranges are the A4 sheet in twips, with a step of a tenth: 11910 / 10 is 1191, 16845 / 10
    // is 1684.
    QCOMPARE(h->maximum(), 11910);
    QCOMPARE(h->singleStep(), 1191);
    QCOMPARE(h->pageStep(), 1191);
    QCOMPARE(v->maximum(), 16845);
    QCOMPARE(v->singleStep(), 1684);
    QCOMPARE(v->pageStep(), 1684);
    // 15 twips a pixel: 11910 twips is 794 px, 16845 twips is 1123 px; the shadow sits 7 px lower
    // and to the right.
    QCOMPARE(window->pic_Foglio()->geometry(), QRect(10, 10, 794, 1123));
    QCOMPARE(window->pic_Ombra()->geometry(), QRect(17, 17, 794, 1123));

    h->setValue(1191); // 79.4 px
    v->setValue(1684); // 112.27 px
    // 1191 twips is 79.4 px and 1684 is 112.27 px; 10 - 79 is -69, 10 - 112 is -102, and the
    // shadow keeps its 7 px offset.
    QCOMPARE(window->pic_Foglio()->pos(), QPoint(-69, -102));
    QCOMPARE(window->pic_Ombra()->pos(), QPoint(-62, -95));
    h->setValue(h->maximum());
    // At the maximum the sheet has moved one whole sheet width to the left.
    QCOMPARE(window->pic_Foglio()->x(), 10 - 794);

    // A resize puts the sheet back in its place; the bars keep their values.
    window->parentWidget()->resize(800, 600);
    QCOMPARE(window->pic_Foglio()->pos(), QPoint(10, 10));
    QCOMPARE(h->value(), 11910);
    // The model's sheet is the window's A4 page.
    QCOMPARE(window->document().sheetWidthTwips(), 11910);
    QCOMPARE(window->document().sheetHeightTwips(), 16845);
}

void TestDocumentWindow::resizingBelowTheMinimum()
{
    // Each size is under 100 in at least one side; 17 px is the scroll bars' thickness, which the
    // viewport leaves for them.
    for (const QSize size : {QSize(50, 300), QSize(300, 50), QSize(100, 100), QSize(0, 0), QSize(17, 17)}) {
        window->resize(size);
        QVERIFY(window->width() >= 100);
        QVERIFY(window->height() >= 100);
        const QRect viewport = window->pic_Contenitore()->geometry();
        QVERIFY(viewport.width() >= 0 && viewport.height() >= 0);
        // The viewport fills the window less the vertical bar, and the bars start at its right and
        // bottom edges.
        QCOMPARE(viewport.width(), window->width() - 17);
        QCOMPARE(window->h_ScrollBar()->geometry().top(), viewport.height());
        QCOMPARE(window->v_ScrollBar()->geometry().left(), viewport.width());
    }
    window->resize(50, 300);
    QCOMPARE(window->width(), 100);
    // Shrinking the parent window still keeps the document window at least 100 px each way.
    window->parentWidget()->resize(20, 20);
    QVERIFY(window->width() >= 100);
    // The pure layout of a client area smaller than the scroll bars.
    const DocumentLayout tiny = DocumentLayout::forClient(QSize(5, 5));
    QCOMPARE(tiny.viewport.size(), QSize(0, 0));
}

void TestDocumentWindow::guidesAreClippedToTheSheet()
{
    // The viewport's grab, so sheet coordinates are shifted by the sheet's 10,10 position.
    const QImage image = window->pic_Contenitore()->grab().toImage();
    const QColor cyan(0, 255, 255);
    auto rowHas = [&](int x, const QColor &colour) {
        // Rows 84 to 88 of the viewport are sheet rows 74 to 78, around the guide's row 76.
        for (int y = 10 + 74; y <= 10 + 78; ++y)
            if (image.pixelColor(x, y) == colour)
                return true;
        return false;
    };
    QVERIFY(rowHas(10 + 400, cyan));           // on the sheet
    // x 807 is 3 px past the sheet's right edge at 804, inside the 7 px shadow, where the guide is
    // not drawn.
    QVERIFY(!rowHas(10 + 794 + 3, cyan));       // on the shadow beside it
    QVERIFY(rowHas(10 + 794 + 3, Qt::black));
    QCOMPARE(element(guide).width, 11910.0);    // the model keeps the full length
}

void TestDocumentWindow::onlyTheSelectionHasABorder()
{
    // A fresh grab on each call, so it shows the state after the last press.
    auto pixel = [&](QPoint point) { return sheet()->grab().toImage().pixelColor(point); };
    const QPoint onGuide(400, 76);
    const QRectF textArea = sheet()->elementRect(element(text));
    const QPoint textCorner = textArea.topLeft().toPoint();
    // Unselected, the guide is drawn cyan.
    QCOMPARE(pixel(onGuide), QColor(0, 255, 255));

    press(onGuide);
    // Selected, the guide is drawn black.
    QCOMPARE(pixel(onGuide), QColor(Qt::black));
    press(textArea.center().toPoint());
    QCOMPARE(window->SourceID(), text);
    QCOMPARE(pixel(onGuide), QColor(0, 255, 255));
    // Selecting the text puts the guide back to cyan and draws a black border at the text's
    // corner.
    QCOMPARE(pixel(textCorner), QColor(Qt::black));
    QCOMPARE(element(text).left, 60.0); // a press alone moves nothing
}

void TestDocumentWindow::pageSizeHoldsThroughResizes()
{
    // 150 x 200 mm: 8505 x 11340 twips, 567 x 756 pixels.
    QVERIFY(run->answer<frm_Pagina>("mnu_Pagina", [&](frm_Pagina &dialog) {
        dialog.txt_Campo[0]->setText("150");
        dialog.txt_Campo[1]->setText("200");
        dialog.cmd_Comando[0]->click();
    }));
    // Sheet, shadow and the scroll ranges in twips.
    const auto shown = [&] {
        return QStringLiteral("%1x%2 %3x%4 %5x%6")
            .arg(window->pic_Foglio()->width()).arg(window->pic_Foglio()->height())
            .arg(window->pic_Ombra()->width()).arg(window->pic_Ombra()->height())
            .arg(window->h_ScrollBar()->maximum()).arg(window->v_ScrollBar()->maximum());
    };
    // 150 mm x 56.7 is 8505 twips and 200 mm is 11340; at 15 twips a pixel that is 567 x 756 px,
    // and the shadow has the same size.
    const QString page = "567x756 567x756 8505x11340";
    QCOMPARE(shown(), page);

    window->parentWidget()->resize(800, 600);
    // One larger and one smaller resize; neither may change the page or move the sheet from 10,10.
    window->parentWidget()->resize(500, 400);
    QCOMPARE(shown(), page);
    QCOMPARE(window->pic_Foglio()->pos(), QPoint(10, 10));
    QCOMPARE(window->document().sheetWidthTwips(), 8505);
    QCOMPARE(window->document().sheetHeightTwips(), 11340);
    QStringList values;
    QVERIFY(run->answer<frm_Pagina>("mnu_Pagina",
                                    [&](frm_Pagina &dialog) { values = boxTexts(dialog.txt_Campo); }));
    // Reopening the dialog shows the same millimetres.
    QCOMPARE(values.mid(0, 2), QStringList({"150", "200"}));
}

void TestDocumentWindow::captionLinesAreAllDrawn()
{
    QVariantList change = keepAll();
    change[Index] = text.index;
    change[Tag] = "txtLabel";
    change[Caption] = "Spett.le\nDitta Rossi";
    QVERIFY(window->SetObjProperties(FormDocument::Change, change).ok);
    // The area is two lines high; each half holds ink.
    const QRect area = sheet()->elementRect(element(text)).toAlignedRect();
    const QImage image = sheet()->grab().toImage();
    const auto inked = [&](int fromY, int toY) {
        for (int y = fromY; y < toY; ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 128)
                    return true;
        return false;
    };
    // Two lines of text need more than 20 px.
    QVERIFY(area.height() > 20);
    QVERIFY(inked(area.top(), area.center().y()));
    QVERIFY(inked(area.center().y(), area.bottom() + 1));
    // The ten rows below the area hold no ink, so no line is drawn past the area.
    QVERIFY(!inked(area.bottom() + 2, area.bottom() + 12));
}

void TestDocumentWindow::systemColoursAreDrawnInTheirRoles()
{
    // Button text on a button face, as a property dialog's colours would be.
    QVariantList change = keepAll();
    change[Index] = text.index;
    change[Tag] = "txtLabel";
    // Colour codes of the table in the model tests: 0x8000000F is the button face and 0x80000012
    // the button text.
    change[BackColor] = int(0x8000000F);
    change[ForeColor] = int(0x80000012);
    // With BackStyle 1 the back colour is painted, so face pixels appear.
    change[BackStyle] = 1;
    // Wide letters, so the caption leaves many ink pixels.
    change[Caption] = "MMMMMMMM";
    QVERIFY(window->SetObjProperties(FormDocument::Change, change).ok);
    const QRect area = sheet()->elementRect(element(text)).toAlignedRect();
    const QImage image = sheet()->grab().toImage();
    const QPalette palette = QGuiApplication::palette();
    int face = 0;
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only exact matches with the palette's colours count.
            face += pixel == palette.color(QPalette::Button);
            ink += pixel == palette.color(QPalette::ButtonText);
        }
    QVERIFY(face > 0);
    QVERIFY(ink > 0);
}

QTEST_MAIN(TestDocumentWindow)
#include "tst_documentwindow.moc"
