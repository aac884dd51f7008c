/*
 * Drives the designer's property dialogs from end to end. Each test opens a fresh main window with
 * a new document, clicks a tool, answers the modal dialog through DesignerRun::answer and checks
 * what reached the FormDocument. Properties act on the element set as the source ID, so tests
 * insert an element and select it before clicking mnu_Proprietà. Invalid values must leave the
 * dialog open with one message and the document unchanged. Saved files are written and reopened to
 * check that the values come back.
 */
#include "designertestsupport.h"

#include "designer/formdocument.h"
#include "designer/formfile.h"
#include "designer/frm_documento.h"
#include "designer/frm_infosulfile.h"
#include "designer/frm_linea.h"
#include "designer/frm_pagina.h"
#include "designer/frm_testo.h"
#include "designer/valuebox.h"

#include "tests/support/modalanswerer.h"

#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace Quillet2;

// The dialogs as the designer opens them, on a new document.
class TestDesignerDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Destroying the run closes the window and resets the program path, so no document outlives
    // its test.
    void cleanup() { run.reset(); }

    void pageDialogSetsTheSheetAndMargins();
    void textDialogChangesTheField();
    void okWithoutChangesKeepsTheElement_data();
    void okWithoutChangesKeepsTheElement();
    void guideDialogMovesTheGuide();
    void infoDialogReachesTheDocument();
    void savedFormHoldsTheDialogValues();
    void textBoxesTakeNoLineBreaks_data();
    void textBoxesTakeNoLineBreaks();
    void badPageValuesChangeNothing_data();
    void badPageValuesChangeNothing();
    void elementsOffTheSheetAreRefused_data();
    void elementsOffTheSheetAreRefused();

private:
    // Properties act on the document's source ID, so setting it selects the element without a
    // mouse click.
    void select(ElementRef ref) { document().setSourceID(ref); }
    // Reaches the model behind the active document window, which exists only after init has opened
    // a document.
    FormDocument &document() { return run->document()->document(); }

    std::unique_ptr<DesignerRun> run;
};

void TestDesignerDialogs::init()
{
    // Every test starts on an untitled document opened with mnu_Nuovo.
    run = std::make_unique<DesignerRun>();
    run->click("mnu_Nuovo");
    QVERIFY(run->document());
}

void TestDesignerDialogs::pageDialogSetsTheSheetAndMargins()
{
    QStringList shown;
    // Boxes 0 to 3 hold the width, height, top margin and left margin in millimetres.
    QVERIFY(run->answer<frm_Pagina>("mnu_Pagina", [&](frm_Pagina &dialog) {
        shown = boxTexts(dialog.txt_Campo);
        retype(dialog.txt_Campo[2], "10");
        retype(dialog.txt_Campo[3], "15");
        dialog.cmd_Comando[0]->click();
    }));
    QCOMPARE(shown, QStringList({"210", "297", "0", "0"}));
    // A new sheet is 11910 by 16845 twips, as badPageValuesChangeNothing shows, and the dialog
    // displays it as 210 by 297 mm. OK writes those rounded millimetres back, which gives 11907
    // and 16840, so the size changes even though it was not retyped.
    QCOMPARE(document().sheetWidthTwips(), 11907);
    QCOMPARE(document().sheetHeightTwips(), 16840);
    QCOMPARE(document().MarginTop, 10);
    QCOMPARE(document().MarginLeft, 15);

    // Opening the dialog again shows the margins just stored, so the dialog reads the document and
    // not fixed defaults.
    QVERIFY(run->answer<frm_Pagina>("mnu_Pagina",
                                    [&](frm_Pagina &dialog) { shown = boxTexts(dialog.txt_Campo); }));
    QCOMPARE(shown, QStringList({"210", "297", "10", "15"}));
}

void TestDesignerDialogs::textDialogChangesTheField()
{
    // This tool inserts a composite field as Campo element 1. Its dialog lists three options, all
    // selected, and has check box 3 ticked.
    run->click("mnu_DatiPersonaliDatiFiscali");
    const ElementRef field{ElementArray::Campo, 1};
    select(field);
    QString selected;
    bool ticked = false;
    QVERIFY(run->answer<frm_Testo>("mnu_Proprietà", [&](frm_Testo &dialog) {
        for (int i = 0; i < dialog.lst_Campo->count(); ++i)
            selected += dialog.lst_Campo->item(i)->isSelected() ? '1' : '0';
        ticked = dialog.chk_Campo[3]->isChecked();
        // Dropping the second option and the tick leaves the letters FC in DataField; box 0 holds
        // the left position.
        dialog.lst_Campo->item(1)->setSelected(false);
        dialog.chk_Campo[3]->setChecked(false);
        retype(dialog.txt_Campo[0], "15");
        dialog.cmd_Comando[0]->click();
    }));
    QCOMPARE(selected, QStringLiteral("111"));
    QVERIFY(ticked);
    const Element &element = document().element(field);
    QCOMPARE(element.dataField, QStringLiteral("FC"));
    QCOMPARE(element.left, 15.0);
    QCOMPARE(element.caption, QStringLiteral("Dati personali - Dati Fiscali"));

    // The free text becomes Campo element 2, and its caption is in box 2.
    run->click("mnu_InserisciTesto");
    const ElementRef text{ElementArray::Campo, 2};
    select(text);
    QVERIFY(run->answer<frm_Testo>("mnu_Proprietà", [&](frm_Testo &dialog) {
        retype(dialog.txt_Campo[2], "Totale");
        dialog.cmd_Comando[0]->click();
    }));
    QCOMPARE(document().element(text).caption, QStringLiteral("Totale"));
}

void TestDesignerDialogs::okWithoutChangesKeepsTheElement_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("array");
    QTest::addColumn<QString>("dataField"); // what the element holds after OK
    // A composite field keeps its option letters after OK, while plain fields and guides end with
    // an empty DataField.
    QTest::newRow("data field") << "mnu_DettagliCodice" << int(ElementArray::Campo) << "";
    QTest::newRow("contacts") << "mnu_DatiPersonaliContatti" << int(ElementArray::Campo) << "TFESX";
    QTest::newRow("free text") << "mnu_InserisciTesto" << int(ElementArray::Campo) << "";
    QTest::newRow("vertical guide") << "mnu_InserisciGuidaVerticale" << int(ElementArray::VGuide)
                                    << "";
}

void TestDesignerDialogs::okWithoutChangesKeepsTheElement()
{
    QFETCH(QString, tool);
    QFETCH(int, array);
    QFETCH(QString, dataField);
    run->click(tool);
    const ElementRef ref{ElementArray(array), 1};
    QVERIFY(document().contains(ref));
    select(ref);
    // Only a composite field keeps option letters in its DataField.
    Element expected = document().element(ref);
    expected.dataField = dataField;

    bool opened = false;
    // Any properties dialog may open here, so the handler casts to the shared base and presses OK
    // without touching a box. Nothing may change and no message may appear.
    ModalAnswerer::answerNextModal([&](QWidget *modal) {
        opened = true;
        static_cast<PropertyDialog *>(modal)->cmd_Comando[0]->click();
    });
    run->click("mnu_Proprietà");
    QVERIFY(opened);
    QCOMPARE(snapshot(document().element(ref)), snapshot(expected));
    QVERIFY(run->ui.messageBox.calls.isEmpty());
}

void TestDesignerDialogs::guideDialogMovesTheGuide()
{
    run->click("mnu_InserisciGuidaOrizzontale");
    const ElementRef guide{ElementArray::HGuide, 1};
    select(guide);
    QVERIFY(run->answer<frm_Linea>("mnu_Proprietà", [&](frm_Linea &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Guida Orizzontale"));
        // Box 1 holds the guide's top.
        retype(dialog.txt_Campo[1], "95");
        dialog.cmd_Comando[0]->click();
    }));
    const Element &element = document().element(guide);
    // After OK the guide spans the sheet: left 0, the sheet's width, and the fixed guide thickness
    // as its height.
    QCOMPARE(element.top, 95.0);
    QCOMPARE(element.left, 0.0);
    QCOMPARE(element.width, double(document().sheetWidthTwips()));
    QCOMPARE(element.height, FormDocument::GuideThickness);
}

void TestDesignerDialogs::infoDialogReachesTheDocument()
{
    QVERIFY(run->answer<frm_InfoSulFile>("mnu_InfoSulFile", [&](frm_InfoSulFile &dialog) {
        retype(dialog.txt_Campo[0], "Fattura");
        retype(dialog.txt_Campo[1], "Rossi");
        // The notes box starts empty and is typed into, not retyped; its editor needs the focus
        // first.
        dialog.txt_Campo[2]->editor()->setFocus();
        QTest::keyClicks(dialog.txt_Campo[2]->editor(), "Prima riga, seconda");
        dialog.cmd_Comando[0]->click();
    }));
    QCOMPARE(document().ModuleTitle, QStringLiteral("Fattura"));
    QCOMPARE(document().ModuleAuthor, QStringLiteral("Rossi"));
    QCOMPARE(document().ModuleNotes, QStringLiteral("Prima riga, seconda"));

    QStringList shown;
    // Opening the dialog again must show the stored title, author and notes.
    QVERIFY(run->answer<frm_InfoSulFile>("mnu_InfoSulFile", [&](frm_InfoSulFile &dialog) {
        shown = boxTexts(dialog.txt_Campo);
    }));
    QCOMPARE(shown, QStringList({"Fattura", "Rossi", "Prima riga, seconda"}));
}

void TestDesignerDialogs::savedFormHoldsTheDialogValues()
{
    QVERIFY(run->answer<frm_Pagina>("mnu_Pagina", [&](frm_Pagina &dialog) {
        retype(dialog.txt_Campo[2], "10");
        retype(dialog.txt_Campo[3], "15");
        dialog.cmd_Comando[0]->click();
    }));
    QVERIFY(run->answer<frm_InfoSulFile>("mnu_InfoSulFile", [&](frm_InfoSulFile &dialog) {
        retype(dialog.txt_Campo[0], "Fattura");
        dialog.txt_Campo[2]->editor()->setFocus();
        QTest::keyClicks(dialog.txt_Campo[2]->editor(), "Prima seconda");
        dialog.cmd_Comando[0]->click();
    }));

    // Values from column 20: title, notes, page width and height in twips, margins in mm.
    const QStringList lines = FormFile::write(document());
    QStringList values;
    for (int line : {2, 4, 8, 9, 10, 11})
        values << lines.value(line).mid(19);
    // The numbers are written with a blank on each side, as in " 10 ".
    QCOMPARE(values, QStringList({"Fattura", "Prima seconda", " 11907 ", " 16840 ", " 10 ", " 15 "}));
}

void TestDesignerDialogs::textBoxesTakeNoLineBreaks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("caption, Enter") << "caption" << false << "Prima riga";
    QTest::newRow("caption, pasted") << "caption" << true << "Prima riga Seconda riga";
    QTest::newRow("notes, Enter") << "notes" << false << "Prima riga";
    QTest::newRow("notes, pasted") << "notes" << true << "Prima riga Seconda riga";
}

// A form file keeps no line break inside a text, so the boxes of several lines take none: Enter
// presses OK, as in the other boxes, and a pasted break becomes a blank at once. What the sheet
// shows is what the file gives back.
void TestDesignerDialogs::textBoxesTakeNoLineBreaks()
{
    QFETCH(QString, box);
    QFETCH(bool, pasted);
    QFETCH(QString, kept);
    const bool caption = box == QLatin1String("caption");
    // Selects the whole text and then takes one of two paths. It either pastes two lines, whose CR
    // LF must turn into a single blank before OK, or types one line and presses Enter, which must
    // press OK. If the dialog is still open after Enter, the second line is typed as well and OK
    // is clicked.
    const auto write = [&](PropertyDialog &dialog, ValueBox *editor) {
        editor->editor()->setFocus();
        QTest::keyClick(editor->editor(), Qt::Key_A, Qt::ControlModifier);
        if (pasted) {
            QApplication::clipboard()->setText("Prima riga\r\nSeconda riga");
            QTest::keyClick(editor->editor(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(editor->text(), kept);
            dialog.cmd_Comando[0]->click();
            return;
        }
        QTest::keyClicks(editor->editor(), "Prima riga");
        QTest::keyClick(editor->editor(), Qt::Key_Return);
        if (dialog.isVisible()) {
            QTest::keyClicks(editor->editor(), "Seconda riga");
            dialog.cmd_Comando[0]->click();
        }
    };
    const ElementRef text{ElementArray::Campo, 1};
    // The caption rows edit box 2 of a free text; the notes rows edit box 2 of the file
    // information dialog.
    if (caption) {
        run->click("mnu_InserisciTesto");
        select(text);
        QVERIFY(run->answer<frm_Testo>("mnu_Proprietà",
                                       [&](frm_Testo &dialog) { write(dialog, dialog.txt_Campo[2]); }));
        QCOMPARE(document().element(text).caption, kept);
    } else {
        QVERIFY(run->answer<frm_InfoSulFile>(
            "mnu_InfoSulFile", [&](frm_InfoSulFile &dialog) { write(dialog, dialog.txt_Campo[2]); }));
        QCOMPARE(document().ModuleNotes, kept);
    }

    const QString path = run->folder.filePath("a-capo.mxt");
    // Saving and reopening checks that the file gives back exactly what the sheet shows.
    QVERIFY(SaveForm(document(), path));
    const std::unique_ptr<FormDocument> reopened = OpenForm(path);
    QVERIFY(reopened);
    QCOMPARE(reopened->ModuleNotes, document().ModuleNotes);
    if (caption) {
        // The file keeps sizes in whole millimetres.
        const Element &shown = document().element(text);
        const Element &back = reopened->element(text);
        QCOMPARE(back.caption, shown.caption);
        QVERIFY2(std::abs(back.width - shown.width) <= 0.5, qPrintable(QString::number(back.width)));
        QVERIFY2(std::abs(back.height - shown.height) <= 0.5, qPrintable(QString::number(back.height)));
    }
}

void TestDesignerDialogs::badPageValuesChangeNothing_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("value");
    QTest::newRow("empty width") << 0 << "";
    QTest::newRow("letters in the height") << 1 << "abc";
    QTest::newRow("99999 as top margin") << 2 << "99999";
    // 600 mm comes to more than 32767 twips, beyond what a 16-bit value holds.
    QTest::newRow("a width past 16-bit twips") << 0 << "600";
}

void TestDesignerDialogs::badPageValuesChangeNothing()
{
    QFETCH(int, box);
    QFETCH(QString, value);
    bool stayedOpen = false;
    bool focused = false;
    QVERIFY(run->answer<frm_Pagina>("mnu_Pagina", [&](frm_Pagina &dialog) {
        // Box 3 first gets a valid 15, so a partial apply would show up as MarginLeft 15.
        retype(dialog.txt_Campo[3], "15");
        dialog.txt_Campo[box]->setText(value);
        // Moving the focus to Annulla first lets the test see the refusal move it back to the bad
        // box.
        dialog.cmd_Comando[1]->setFocus();
        dialog.cmd_Comando[0]->click();
        stayedOpen = dialog.isVisible();
        // The box the dialog gives the focus to; whether the window itself is active yet
        // depends on the window system, not on the dialog.
        focused = dialog.focusWidget() == dialog.txt_Campo[box]->editor();
    }));
    QVERIFY(stayedOpen);
    QVERIFY(focused);
    QCOMPARE(run->ui.messageBox.calls.size(), 1);
    // The new sheet keeps its own size. Had OK applied anything, the rounded 210 by 297 mm would
    // have made it 11907 by 16840.
    QCOMPARE(document().sheetWidthTwips(), 11910);
    QCOMPARE(document().sheetHeightTwips(), 16845);
    QCOMPARE(document().MarginTop, 0);
    QCOMPARE(document().MarginLeft, 0);
}

void TestDesignerDialogs::elementsOffTheSheetAreRefused_data()
{
    QTest::addColumn<QString>("insert");
    QTest::addColumn<int>("array");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("value");
    // Box 0 of the text dialog is Left and box 1 of the guide dialog is its top; 500 and 999 mm
    // lie beyond the 210 by 297 mm sheet.
    QTest::newRow("text at Left 500") << "mnu_InserisciTesto" << int(ElementArray::Campo) << 0 << "500";
    QTest::newRow("horizontal guide at 999 mm")
        << "mnu_InserisciGuidaOrizzontale" << int(ElementArray::HGuide) << 1 << "999";
}

// The dialog says why, stays open and the element stays where it can be clicked.
void TestDesignerDialogs::elementsOffTheSheetAreRefused()
{
    QFETCH(QString, insert);
    QFETCH(int, array);
    QFETCH(int, box);
    QFETCH(QString, value);
    run->click(insert);
    const ElementRef ref{ElementArray(array), 1};
    select(ref);
    const QVariantList before = snapshot(document().element(ref));
    bool stayedOpen = false;
    QVERIFY(run->answer<PropertyDialog>("mnu_Proprietà", [&](PropertyDialog &dialog) {
        auto *text = qobject_cast<frm_Testo *>(&dialog);
        // frm_Testo and the guide's dialog keep their boxes in different classes, so the box is
        // taken from whichever class the open dialog is.
        retype(text ? text->txt_Campo[box] : static_cast<BoxDialog &>(dialog).txt_Campo[box], value);
        dialog.cmd_Comando[0]->click();
        stayedOpen = dialog.isVisible();
    }));
    QVERIFY(stayedOpen);
    QCOMPARE(run->ui.messageBox.calls.size(), 1);
    QVERIFY2(run->ui.messageBox.calls[0].text.contains("fuori dal foglio"),
             qPrintable(run->ui.messageBox.calls[0].text));
    // Comparing every value shows that the refusal changed nothing, not just the field that was
    // typed.
    QCOMPARE(snapshot(document().element(ref)), before);
}

QTEST_MAIN(TestDesignerDialogs)
#include "tst_designerdialogs.moc"
