/*
 * Tests the designer's property dialogs and the ValueBox editor with Qt Test: what each dialog
 * shows after InitForm, and what it sends when OK is clicked. Each test puts the element to edit
 * into the shared RecordingTarget, builds a dialog, calls InitForm, then clicks buttons or types
 * keys and reads the target's recorded calls. Text and guide dialogs answer through
 * SetObjProperties, while page and file-information dialogs answer through SetModProperties.
 * Rejected input and refused edits are checked in the FakeUiServices message-box record, which
 * init clears before every test along with the target.
 */
#include "designertestsupport.h"

#include "designer/elementproperties.h"
#include "designer/frm_infosulfile.h"
#include "designer/frm_linea.h"
#include "designer/frm_pagina.h"
#include "designer/frm_testo.h"
#include "designer/propertytarget.h"
#include "designer/valuebox.h"

#include "tests/support/fakeuiservices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Quillet2;
using namespace ElementProperties;

namespace {

// Holds the one element a dialog edits and records what the dialog sends back.
class RecordingTarget : public PropertyTarget
{
public:
    // The one element every lookup returns, because element() ignores the ElementRef it is given.
    Element edited;
    // Every SetObjProperties call in the order it arrived, with the operation and the full
    // property list.
    QList<QPair<FormDocument::Operation, QVariantList>> objCalls;
    // Every SetModProperties call in the order it arrived, with the group and the values.
    QList<QPair<PropertyGroup, QVariantList>> modCalls;
    // Returned by both setters; a test sets it to refused to make the document turn an edit down.
    EditResult answer = EditResult::done();

    const Element &element(ElementRef) const override { return edited; }
    EditResult SetObjProperties(FormDocument::Operation iOperation, const QVariantList &vValue) override
    {
        objCalls.append({iOperation, vValue});
        return answer;
    }
    EditResult SetModProperties(PropertyGroup sType, const QVariantList &vValue) override
    {
        modCalls.append({sType, vValue});
        return answer;
    }
    // The sum of both kinds of calls, so a test can show that a cancelled or rejected dialog sent
    // nothing.
    int calls() const { return int(objCalls.size() + modCalls.size()); }
};

// Caption and tooltip both take the key. The font is fixed so that expected lists can name
// "Courier New" and size "8".
Element textElement(const QString &tag, const QString &key, const QString &dataField = {})
{
    Element e;
    e.tag = tag;
    e.caption = key;
    e.toolTipText = key;
    e.dataField = dataField;
    e.fontName = QStringLiteral("Courier New");
    e.fontSize = reportedFontSize(8);
    return e;
}

// A guide carries only its tag and position; its tag decides which coordinate the dialog lets the
// user edit.
Element guide(const QString &tag, double left, double top)
{
    Element e;
    e.tag = tag;
    e.left = left;
    e.top = top;
    return e;
}

// The list a dialog sends when only the given slots change.
QVariantList expectedList(const QMap<int, QVariant> &changes)
{
    // Starts from keepAll() and overwrites only the named slots. The keys are ElementProperties
    // slot indexes such as Caption or Left.
    QVariantList list = keepAll();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        list[it.key()] = it.value();
    return list;
}

void typeInto(ValueBox *box, const QString &text)
{
    // A line editor gets its text selected first so the typed text replaces it, for example "12"
    // becomes "15". Other editors, such as the multi-line caption, take the keys at their cursor.
    if (auto *line = qobject_cast<QLineEdit *>(box->editor())) {
        line->selectAll();
        QTest::keyClicks(line, text);
    } else {
        QTest::keyClicks(box->editor(), text);
    }
}

// The ref passed to every text dialog; its index 4 comes back in the Index slot of the sent list.
const ElementRef editedText{ElementArray::Campo, 4};

} // namespace

class TestPropertyDialogs : public QObject
{
    Q_OBJECT

private slots:
    void compositeParts_data();
    void compositeParts();
    void textDialogSendsTheEditedValues();
    void dataFieldCaptionCannotBeEdited();
    void fontsNotInTheListAreKept();
    void cancelSendsNothing_data();
    void cancelSendsNothing();
    void guideDialog_data();
    void guideDialog();
    void pageDialogSendsTwips();
    void infoDialogSendsTextsWhole();
    void boxesLimitTypingOnly_data();
    void boxesLimitTypingOnly();
    void badNumbersKeepTheDialogOpen_data();
    void badNumbersKeepTheDialogOpen();
    void documentRefusalKeepsTheDialogOpen();
    void inputFieldsAreHighlightedWhileFocused();
    void focusStartsAtTheFirstBoxAndTabsInOrder_data();
    void focusStartsAtTheFirstBoxAndTabsInOrder();
    void boxesShowTheirWholeValues_data();
    void boxesShowTheirWholeValues();

private:
    FakeUiServices ui;
    RecordingTarget target;

private slots:
    // Qt Test calls init before each test function. Each test therefore starts with no recorded
    // calls, with answer back to done, and with no recorded message boxes.
    void init() { target = RecordingTarget(); ui.messageBox.calls.clear(); }
};

void TestPropertyDialogs::compositeParts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("dataField");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("selected"); // one character per list item
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QList<int>>("deselect");
    QTest::addColumn<bool>("untick");
    QTest::addColumn<QString>("sent");

    // Unchanged composite fields come back exactly as stored: "FPCX" shows three selected items
    // and a ticked box, and is sent as "FPCX".
    QTest::newRow("tax data unchanged") << "Dati personali - Dati Fiscali" << "FPCX" << true
                                        << "111" << true << QList<int>{} << false << "FPCX";
    QTest::newRow("contacts unchanged") << "Dati personali - Contatti" << "TFESX" << true
                                        << "1111" << true << QList<int>{} << false << "TFESX";
    QTest::newRow("no fax, no captions") << "Dati personali - Contatti" << "TFESX" << true
                                         << "1111" << true << QList<int>{1} << true << "TES";
    // "XCF" shows items 0 and 2 selected ("101") with the box ticked, and is sent as "FCX": the
    // letters are rebuilt in list order, with X last from the box.
    QTest::newRow("old order comes back in list order")
        << "Intestatario - Dati Fiscali" << "XCF" << true << "101" << true << QList<int>{}
        << false << "FCX";
    // Clearing every item and unticking the box sends an empty field.
    QTest::newRow("no part, no captions") << "Intestatario - Dati Fiscali" << "FPCX" << true
                                          << "111" << true << QList<int>{0, 1, 2} << true << "";
    QTest::newRow("one tax part, untouched box") << "Intestatario - Dati Fiscali" << "P" << true
                                                 << "010" << false << QList<int>{} << false << "P";
    // A key the data treats as not composite disables the list and the box and shows nothing
    // selected. DataField is then sent empty even though the element held "X".
    QTest::newRow("plain data field") << "Dettagli - Codice" << "X" << false << "" << false
                                      << QList<int>{} << false << "";
    QTest::newRow("addressee contacts are not composite")
        << "Intestatario - Contatti" << "TFESX" << false << "" << false << QList<int>{} << false
        << "";
}

void TestPropertyDialogs::compositeParts()
{
    QFETCH(QString, key);
    QFETCH(QString, dataField);
    QFETCH(bool, enabled);
    QFETCH(QString, selected);
    QFETCH(bool, ticked);
    QFETCH(QList<int>, deselect);
    QFETCH(bool, untick);
    QFETCH(QString, sent);

    target.edited = textElement(QStringLiteral("dbLabel"), key, dataField);
    frm_Testo dialog;
    dialog.InitForm(target, editedText);

    // The part list and the fourth check box are enabled or disabled together.
    QCOMPARE(dialog.lst_Campo->isEnabled(), enabled);
    QCOMPARE(dialog.chk_Campo[3]->isEnabled(), enabled);
    QString shown;
    for (int i = 0; i < dialog.lst_Campo->count(); ++i)
        shown += dialog.lst_Campo->item(i)->isSelected() ? '1' : '0';
    QCOMPARE(shown, selected);
    QCOMPARE(dialog.chk_Campo[3]->isChecked(), ticked);

    // The user's edits: clearing items by index and optionally unticking the box, before OK
    // rebuilds the field.
    for (int item : deselect)
        dialog.lst_Campo->item(item)->setSelected(false);
    if (untick)
        dialog.chk_Campo[3]->setChecked(false);
    // cmd_Comando[0] is OK; it must send exactly one Change and close the dialog as Accepted.
    dialog.cmd_Comando[0]->click();

    QCOMPARE(target.objCalls.size(), 1);
    QCOMPARE(target.objCalls[0].first, FormDocument::Change);
    QCOMPARE(target.objCalls[0].second[DataField].toString(), sent);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestPropertyDialogs::textDialogSendsTheEditedValues()
{
    target.edited = textElement(QStringLiteral("txtLabel"), QStringLiteral("Campo Libero"));
    target.edited.caption = QStringLiteral("Totale");
    target.edited.left = 12;
    target.edited.top = 40;
    target.edited.fontBold = true;
    frm_Testo dialog;
    dialog.InitForm(target, editedText);

    // Left and top show as plain whole numbers, and the bold flag ticks chk_Campo[0].
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Testo"));
    QCOMPARE(dialog.txt_Campo[0]->text(), QStringLiteral("12"));
    QCOMPARE(dialog.txt_Campo[1]->text(), QStringLiteral("40"));
    QVERIFY(dialog.txt_Campo[2]->isEnabled());
    QVERIFY(dialog.chk_Campo[0]->isChecked());
    // The font frame and the italic box stay hidden for this element; isVisibleTo checks this
    // without showing the dialog.
    QVERIFY(!dialog.fra_Contenitore[1]->isVisibleTo(&dialog)); // the font frame
    QVERIFY(!dialog.chk_Campo[1]->isVisibleTo(&dialog));       // italic

    typeInto(dialog.txt_Campo[0], QStringLiteral("15"));
    QWidget *caption = dialog.txt_Campo[2]->editor();
    // Ctrl+End moves the cursor past "Totale" so that " bis" is appended, giving "Totale bis".
    QTest::keyClick(caption, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(caption, QStringLiteral(" bis"));
    dialog.cmd_Comando[0]->click();

    QCOMPARE(target.objCalls.size(), 1);
    // Positions and size arrive as text ("15", "40", "8"), and font flags arrive as 1 or 0.
    // DataField is empty for a free-text label, and every slot not listed keeps its keepAll()
    // value.
    const QVariantList expected = expectedList({
        {Caption, "Totale bis"}, {DataField, ""}, {FontName, "Courier New"}, {FontBold, 1},
        {FontItalic, 0}, {FontSize, "8"}, {FontUnderline, 0}, {Index, 4}, {Left, "15"},
        {Tag, "txtLabel"}, {Top, "40"},
    });
    QCOMPARE(target.objCalls[0].second, expected);
}

void TestPropertyDialogs::dataFieldCaptionCannotBeEdited()
{
    target.edited = textElement(QStringLiteral("dbLabel"), QStringLiteral("Dettagli - Codice"));
    frm_Testo dialog;
    dialog.InitForm(target, editedText);

    // A data-field label's caption cannot be typed in, but OK still sends the stored caption and
    // tag unchanged.
    QVERIFY(!dialog.txt_Campo[2]->isEnabled());
    dialog.cmd_Comando[0]->click();
    QCOMPARE(target.objCalls.size(), 1);
    QCOMPARE(target.objCalls[0].second[Caption].toString(), QStringLiteral("Dettagli - Codice"));
    QCOMPARE(target.objCalls[0].second[Tag].toString(), QStringLiteral("dbLabel"));
}

void TestPropertyDialogs::fontsNotInTheListAreKept()
{
    const QString missing = QStringLiteral("Nessun Carattere Simile");
    // Precondition: the family name must not be installed, or the test would not exercise the
    // fallback.
    QVERIFY(!QFontDatabase::families().contains(missing));
    target.edited = textElement(QStringLiteral("txtLabel"), QStringLiteral("Campo Libero"));
    target.edited.fontName = missing;
    target.edited.fontSize = 9;
    frm_Testo dialog;
    dialog.InitForm(target, editedText);

    QCOMPARE(dialog.cmb_Campo[0]->currentText(), missing);
    // Size 9 is shown even though the size list runs from "6" at index 0 to "48" at index 8.
    QCOMPARE(dialog.cmb_Campo[1]->currentText(), QStringLiteral("9"));
    QCOMPARE(dialog.cmb_Campo[1]->itemText(0), QStringLiteral("6"));
    QCOMPARE(dialog.cmb_Campo[1]->itemText(8), QStringLiteral("48"));
    dialog.cmd_Comando[0]->click();
    // The unlisted family and size are sent back unchanged rather than replaced by a list entry.
    QCOMPARE(target.objCalls[0].second[FontName].toString(), missing);
    QCOMPARE(target.objCalls[0].second[FontSize].toString(), QStringLiteral("9"));

    // An installed font is found in the list, not added again.
    const QStringList families = QFontDatabase::families();
    // With no installed fonts there is nothing to look up, so the second half is skipped.
    if (families.isEmpty())
        return;
    target.edited.fontName = families.last();
    frm_Testo again;
    again.InitForm(target, editedText);
    QCOMPARE(again.cmb_Campo[0]->currentText(), families.last());
    // The count equals the installed families, which shows that a listed font was selected and not
    // added a second time.
    QCOMPARE(again.cmb_Campo[0]->count(), families.size());
}

void TestPropertyDialogs::cancelSendsNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Annulla") << false;
    QTest::newRow("Esc") << true;
}

void TestPropertyDialogs::cancelSendsNothing()
{
    QFETCH(bool, escape);
    target.edited = textElement(QStringLiteral("txtLabel"), QStringLiteral("Campo Libero"));
    // All three dialog kinds are held as PropertyDialog, so each goes through the same cancel
    // steps.
    std::vector<std::unique_ptr<PropertyDialog>> dialogs;
    auto text = std::make_unique<frm_Testo>();
    text->InitForm(target, editedText);
    auto page = std::make_unique<frm_Pagina>();
    page->InitForm(target, {210, 297, 0, 0});
    auto info = std::make_unique<frm_InfoSulFile>();
    info->InitForm(target, {"a", "b", "c"});
    dialogs.push_back(std::move(text));
    dialogs.push_back(std::move(page));
    dialogs.push_back(std::move(info));

    for (auto &dialog : dialogs) {
        dialog->show();
        // The "&" marks the mnemonic letter of the Annulla button.
        QCOMPARE(dialog->cmd_Comando[1]->text(), QStringLiteral("A&nnulla"));
        if (escape)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->cmd_Comando[1]->click();
        // Either way of cancelling must hide the dialog with a Rejected result.
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
    // Checked after all three dialogs, so no dialog may have sent anything.
    QCOMPARE(target.calls(), 0);
}

void TestPropertyDialogs::guideDialog_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("editable");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentLeft");
    QTest::addColumn<QString>("sentTop");

    // Horizontal guide: only box 1 (top) is editable; typing "95" sends top "95" and keeps left at
    // "0".
    QTest::newRow("horizontal") << "hGuide" << 0.0 << 80.0 << "Guida Orizzontale" << 1 << "95"
                                << "0" << "95";
    // Vertical guide: only box 0 (left) is editable; typing "45" sends left "45" and keeps top at
    // "0".
    QTest::newRow("vertical") << "vGuide" << 30.0 << 0.0 << "Guida Verticale" << 0 << "45"
                              << "45" << "0";
}

void TestPropertyDialogs::guideDialog()
{
    QFETCH(QString, tag);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(QString, caption);
    QFETCH(int, editable);
    QFETCH(QString, typed);
    QFETCH(QString, sentLeft);
    QFETCH(QString, sentTop);

    target.edited = guide(tag, left, top);
    frm_Linea dialog;
    // Both rows pass an HGuide ref, so the title and the editable box must follow the element's
    // tag.
    dialog.InitForm(target, {ElementArray::HGuide, 3});

    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(dialog.txt_Campo[0]->text(), QString::number(left));
    QCOMPARE(dialog.txt_Campo[1]->text(), QString::number(top));
    // Exactly one of the four boxes is enabled; boxes 2 and 3 stay disabled and empty.
    for (int box = 0; box < 4; ++box)
        QCOMPARE(dialog.txt_Campo[box]->isEnabled(), box == editable);
    QCOMPARE(dialog.txt_Campo[2]->text(), QString());
    QCOMPARE(dialog.txt_Campo[3]->text(), QString());

    typeInto(dialog.txt_Campo[editable], typed);
    dialog.cmd_Comando[0]->click();

    QCOMPARE(target.objCalls.size(), 1);
    QCOMPARE(target.objCalls[0].first, FormDocument::Change);
    // Only index, position and tag change; everything else is the keepAll() value.
    QCOMPARE(target.objCalls[0].second,
             expectedList({{Index, 3}, {Left, sentLeft}, {Tag, tag}, {Top, sentTop}}));
}

void TestPropertyDialogs::pageDialogSendsTwips()
{
    frm_Pagina dialog;
    // The four values are shown as given: width, height and the two margins.
    dialog.InitForm(target, {210, 297, 10, 15});
    QStringList shown;
    for (ValueBox *box : dialog.txt_Campo)
        shown << box->text();
    QCOMPARE(shown, QStringList({"210", "297", "10", "15"}));

    dialog.cmd_Comando[0]->click();
    QCOMPARE(target.modCalls.size(), 1);
    QCOMPARE(target.modCalls[0].first, PropertyGroup::Size);
    const QVariantList sent = target.modCalls[0].second;
    QCOMPARE(sent.size(), 4);
    // The width and height are expected as 210 × 56.7 = 11907.0 and 297 × 56.7 = 16839.9, while
    // the margins are sent as their shown text.
    QCOMPARE(sent[0].toDouble(), 11907.0);
    QCOMPARE(sent[1].toDouble(), 16839.9);
    QCOMPARE(sent[2], QVariant("10"));
    QCOMPARE(sent[3], QVariant("15"));
}

void TestPropertyDialogs::infoDialogSendsTextsWhole()
{
    QString notes; // 25 lines of "Nota n.07" and a line break, the last one ended by "!"
    for (int line = 0; line < 25; ++line)
        notes += QStringLiteral("Nota n.%1\n").arg(line, 2, 10, QLatin1Char('0'));
    // Replaces the last line break with "!". Each line "Nota n.NN\n" is 10 characters, so 25 lines
    // make 250.
    notes.back() = QLatin1Char('!');
    QCOMPARE(notes.size(), 250);
    const QString title(50, QLatin1Char('T'));

    frm_InfoSulFile dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Informazioni sul File"));
    dialog.InitForm(target, {title, QStringLiteral("Rossi"), notes});
    dialog.cmd_Comando[0]->click();

    QCOMPARE(target.modCalls.size(), 1);
    QCOMPARE(target.modCalls[0].first, PropertyGroup::Info);
    // Title, author and notes must reach the target whole, with no trimming or truncation.
    QCOMPARE(target.modCalls[0].second, QVariantList({title, "Rossi", notes}));
}

void TestPropertyDialogs::boxesLimitTypingOnly_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");

    // A limit stops keystrokes only: "12345" typed into a 3-character box leaves "123".
    QTest::newRow("typing stops at the length") << false << 3 << "" << "12345" << "123";
    // setText may store more than the limit, and the whole value stays visible.
    QTest::newRow("a longer value shows whole") << false << 2 << "150" << "" << "150";
    QTest::newRow("a longer value cannot grow") << false << 2 << "150" << "7" << "150";
    QTest::newRow("text typing stops at the length") << true << 5 << "" << "abcdefg" << "abcde";
    QTest::newRow("a longer text shows whole") << true << 5 << "abcdefgh" << "z" << "abcdefgh";
    // A limit of 0 accepts all 60 typed characters.
    QTest::newRow("no limit") << false << 0 << "" << QString(60, 'x') << QString(60, 'x');
}

void TestPropertyDialogs::boxesLimitTypingOnly()
{
    QFETCH(bool, multiLine);
    QFETCH(int, maxLength);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, result);

    ValueBox box(maxLength, multiLine);
    box.setText(stored);
    if (auto *line = qobject_cast<QLineEdit *>(box.editor()))
        line->end(false);
    QTest::keyClicks(box.editor(), typed);
    QCOMPARE(box.text(), result);
}

void TestPropertyDialogs::badNumbersKeepTheDialogOpen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("value");

    // Each bad value is tried in four boxes; addRow writes the value into the row name.
    for (const char *value : {"", "abc", "99999"}) {
        QTest::addRow("page width \"%s\"", value) << "Pagina" << 0 << value;
        QTest::addRow("top margin \"%s\"", value) << "Pagina" << 2 << value;
        QTest::addRow("guide \"%s\"", value) << "Linea" << 1 << value;
        QTest::addRow("text left \"%s\"", value) << "Testo" << 0 << value;
    }
    // Well-formed numbers outside the accepted range must be refused like text that does not
    // parse.
    QTest::newRow("page of 578 mm") << "Pagina" << 1 << "578";
    QTest::newRow("page of 0 mm") << "Pagina" << 0 << "0";
    QTest::newRow("negative margin") << "Pagina" << 3 << "-1";
}

void TestPropertyDialogs::badNumbersKeepTheDialogOpen()
{
    QFETCH(QString, dialog);
    QFETCH(int, box);
    QFETCH(QString, value);

    std::unique_ptr<PropertyDialog> shown;
    ValueBox *bad = nullptr;
    if (dialog == QLatin1String("Pagina")) {
        auto page = std::make_unique<frm_Pagina>();
        page->InitForm(target, {210, 297, 10, 15});
        bad = page->txt_Campo[box];
        shown = std::move(page);
    } else if (dialog == QLatin1String("Linea")) {
        target.edited = guide(QStringLiteral("hGuide"), 0, 80);
        auto line = std::make_unique<frm_Linea>();
        line->InitForm(target, {ElementArray::HGuide, 1});
        bad = line->txt_Campo[box];
        shown = std::move(line);
    } else {
        target.edited = textElement(QStringLiteral("txtLabel"), QStringLiteral("Campo Libero"));
        auto text = std::make_unique<frm_Testo>();
        text->InitForm(target, editedText);
        bad = text->txt_Campo[box];
        shown = std::move(text);
    }
    shown->show();
    // Focus checks need an active window, so the test waits for activation first.
    QVERIFY(QTest::qWaitForWindowActive(shown.get()));
    // Focus is moved to Annulla first, so the last check proves that OK moves focus back to the
    // bad box.
    shown->cmd_Comando[1]->setFocus();
    // setText bypasses typing and its length limit, so values like "99999" reach validation.
    bad->setText(value);

    shown->cmd_Comando[0]->click();

    // Nothing may be sent; exactly one message box must appear with the dialog's title and a text
    // starting with "Il ". QVERIFY2 prints that text if the check fails.
    QCOMPARE(target.calls(), 0);
    QCOMPARE(ui.messageBox.calls.size(), 1);
    QCOMPARE(ui.messageBox.calls[0].style, 48);
    QCOMPARE(ui.messageBox.calls[0].title, shown->windowTitle());
    QVERIFY2(ui.messageBox.calls[0].text.startsWith(QStringLiteral("Il ")),
             qPrintable(ui.messageBox.calls[0].text));
    QVERIFY(shown->isVisible());
    QVERIFY(bad->editor()->hasFocus());
}

void TestPropertyDialogs::documentRefusalKeepsTheDialogOpen()
{
    // The target turns the edit down with its own message.
    target.answer = EditResult::refused(QStringLiteral("Non si può."));
    frm_InfoSulFile dialog;
    dialog.InitForm(target, {"a", "b", "c"});
    dialog.show();
    dialog.cmd_Comando[0]->click();

    // The edit is still sent once; the refusal text is then shown as given, and the dialog stays
    // open.
    QCOMPARE(target.modCalls.size(), 1);
    QCOMPARE(ui.messageBox.calls.size(), 1);
    QCOMPARE(ui.messageBox.calls[0].text, QStringLiteral("Non si può."));
    QVERIFY(dialog.isVisible());
}

void TestPropertyDialogs::inputFieldsAreHighlightedWhileFocused()
{
    target.edited = textElement(QStringLiteral("txtLabel"), QStringLiteral("Campo Libero"));
    target.edited.caption = QStringLiteral("Totale");
    frm_Testo dialog(nullptr, {QSize(4515, 4590), {0, 0, 1, true}, {0, 2, 1, true},
                               {0, 1, 1, true}, {1, 0, 2, true}, {2, 0, 2, true}, true});
    dialog.InitForm(target, editedText);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // The focused colour is the palette's ToolTipBase, and the normal colour is Base.
    const QColor focused = QGuiApplication::palette().color(QPalette::ToolTipBase);
    const QColor unfocused = QGuiApplication::palette().color(QPalette::Base);
    const QList<QWidget *> fields{dialog.txt_Campo[0]->editor(), dialog.txt_Campo[2]->editor(),
                                  dialog.cmb_Campo[0], dialog.cmb_Campo[1]};
    // Each field switches to the focused colour as it takes focus.
    for (QWidget *field : fields) {
        field->setFocus();
        QCOMPARE(field->palette().color(QPalette::Base), focused);
    }
    // After the loop only the field still holding focus, the last one, stays highlighted; the
    // others return to Base.
    for (QWidget *field : fields)
        QCOMPARE(field->palette().color(QPalette::Base), field->hasFocus() ? focused : unfocused);
    auto *caption = qobject_cast<QPlainTextEdit *>(dialog.txt_Campo[2]->editor());
    caption->setFocus();
    // Focusing the caption selects its whole text, so typing replaces it.
    QCOMPARE(caption->textCursor().selectedText(), QStringLiteral("Totale"));
}

void TestPropertyDialogs::focusStartsAtTheFirstBoxAndTabsInOrder_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("kind");
    QTest::newRow("free text") << "Testo" << "txtLabel";
    QTest::newRow("data field, caption disabled") << "Testo" << "dbLabel";
    QTest::newRow("horizontal guide, Orizzontale disabled") << "Linea" << "hGuide";
    QTest::newRow("vertical guide") << "Linea" << "vGuide";
    QTest::newRow("file information") << "Informazioni sul File" << "";
    QTest::newRow("page") << "Pagina" << "";
}

// The boxes in the order the dialog lays them out, then OK and Annulla; the focus opens on the
// first one the user can type in.
void TestPropertyDialogs::focusStartsAtTheFirstBoxAndTabsInOrder()
{
    QFETCH(QString, dialog);
    QFETCH(QString, kind);
    std::unique_ptr<PropertyDialog> shown;
    QList<QWidget *> order;
    QWidget *first = nullptr;
    if (dialog == QLatin1String("Testo")) {
        target.edited = textElement(kind, QStringLiteral("Dati personali - Contatti"));
        auto text = std::make_unique<frm_Testo>();
        text->InitForm(target, editedText);
        // The expected tab order of the text dialog, the same for both tags; focus opens on the
        // left box in either case.
        order = {text->txt_Campo[0]->editor(), text->txt_Campo[1]->editor(), text->chk_Campo[0],
                 text->chk_Campo[2], text->txt_Campo[2]->editor(), text->lst_Campo,
                 text->chk_Campo[3]};
        first = text->txt_Campo[0]->editor();
        shown = std::move(text);
    } else if (dialog == QLatin1String("Linea")) {
        target.edited = guide(kind, 30, 80);
        auto line = std::make_unique<frm_Linea>();
        line->InitForm(target, {ElementArray::HGuide, 1});
        order = editors(line->txt_Campo);
        // A horizontal guide opens on box 1 because box 0 is disabled there; a vertical guide
        // opens on box 0.
        first = line->txt_Campo[kind == QLatin1String("hGuide") ? 1 : 0]->editor();
        shown = std::move(line);
    } else {
        // The page and file-information dialogs are both BoxDialog and receive the same InitForm
        // list here.
        auto boxes = dialog == QLatin1String("Pagina") ? std::unique_ptr<BoxDialog>(new frm_Pagina)
                                                       : std::unique_ptr<BoxDialog>(new frm_InfoSulFile);
        boxes->InitForm(target, {210, 297, 10, 15});
        order = editors(boxes->txt_Campo);
        first = boxes->txt_Campo[0]->editor();
        shown = std::move(boxes);
    }
    // Checks that focus opens on first and that Tab passes through order, then OK and Annulla.
    verifyFocusAndTabOrder(*shown, order, first);
}

void TestPropertyDialogs::boxesShowTheirWholeValues_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("text") << "Testo";
    QTest::newRow("guide") << "Linea";
    QTest::newRow("page") << "Pagina";
    QTest::newRow("file information") << "Informazioni sul File";
}

// The widest values each box can be given: whole numbers of 16 bits, and a title and an
// author of their full length in wide letters.
void TestPropertyDialogs::boxesShowTheirWholeValues()
{
    QFETCH(QString, dialog);
    std::unique_ptr<PropertyDialog> shown;
    std::vector<ValueBox *> boxes;
    if (dialog == QLatin1String("Testo")) {
        target.edited = textElement(QStringLiteral("txtLabel"), QStringLiteral("Campo Libero"));
        // -32768 is the smallest 16-bit whole number and the widest one as text, at six
        // characters.
        target.edited.left = -32768;
        target.edited.top = -32768;
        auto text = std::make_unique<frm_Testo>();
        text->InitForm(target, editedText);
        // The text dialog's boxes are copied by iterator, while the other dialogs' txt_Campo is
        // assigned as it stands.
        boxes.assign(text->txt_Campo.begin(), text->txt_Campo.end());
        shown = std::move(text);
    } else if (dialog == QLatin1String("Linea")) {
        target.edited = guide(QStringLiteral("hGuide"), -32768, -32768);
        auto line = std::make_unique<frm_Linea>();
        line->InitForm(target, {ElementArray::HGuide, 1});
        boxes = line->txt_Campo;
        shown = std::move(line);
    } else {
        auto sheet = dialog == QLatin1String("Pagina") ? std::unique_ptr<BoxDialog>(new frm_Pagina)
                                                       : std::unique_ptr<BoxDialog>(new frm_InfoSulFile);
        // Fifty capital W characters fill the title and author at full length in a wide letter.
        const QString wide(50, u'W');
        if (dialog == QLatin1String("Pagina"))
            sheet->InitForm(target, {-32768, -32768, -32768, -32768});
        else
            sheet->InitForm(target, {wide, wide, QStringLiteral("Note")});
        boxes = sheet->txt_Campo;
        shown = std::move(sheet);
    }
    // Each collected box must display its whole value without clipping.
    verifyBoxesShowWholeValues(*shown, boxes);
}

// QTEST_MAIN provides main, which creates the application and runs each private slot. The moc
// include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPropertyDialogs)
#include "tst_propertydialogs.moc"
