/*
 * Tests Common's field helpers. FindListIndex gives the position of the item matching a value in a
 * combo box, a list widget or a string list. HighlightField gives a field the tooltip background
 * when it gains focus, restores the normal base colour when it loses focus, and selects the whole
 * text of fields that hold text. installFieldHighlight is checked separately, with the same
 * highlight driven by real focus changes in a shown dialog. Each test builds its own widgets, so
 * no state passes between tests.
 */
#include "common/routines.h"

#include <QtTest>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

using Common::FindListIndex;
using Common::FieldFocus;
using Common::HighlightField;

namespace {

// The colour a highlighted field must get, as the Base role of its palette.
QColor tooltipBackground() { return QGuiApplication::palette().color(QPalette::ToolTipBase); }
// The colour a field must get back when it loses focus.
QColor windowBackground() { return QGuiApplication::palette().color(QPalette::Base); }

} // namespace

class TestFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The highlight must be told apart from the normal background.
        QVERIFY(tooltipBackground() != windowBackground());
    }

    void findListIndex_data();
    void findListIndex();
    void findListIndexOnListWidget();

    void textBoxGetsBackgroundAndWholeSelection();
    void dropDownListGetsBackgroundOnly();
    void editableComboSelectsItsText();
    void noControlDoesNothing();
    void focusDrivesTheHighlight();
};

// The rows show a match on exact text: case counts, surrounding blanks are not trimmed, and a
// duplicate gives its first position. A value with no match, and any value in an empty list, gives
// 0, the same as a match on the first item.
void TestFields::findListIndex_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("index");

    const QStringList sizes{QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10")};
    QTest::newRow("number 8") << sizes << QVariant(8) << 1;
    QTest::newRow("text 10") << sizes << QVariant(QStringLiteral("10")) << 2;
    // "12" is in no item, so 0 comes back, as for a real match on "6" in the next row.
    QTest::newRow("text 12: none") << sizes << QVariant(QStringLiteral("12")) << 0;
    QTest::newRow("text 6: first") << sizes << QVariant(QStringLiteral("6")) << 0;
    QTest::newRow("blank around: none") << sizes << QVariant(QStringLiteral(" 8")) << 0;
    QTest::newRow("empty list") << QStringList() << QVariant(8) << 0;

    const QStringList fonts{QStringLiteral("Arial"), QStringLiteral("Courier New"),
                            QStringLiteral("arial"), QStringLiteral("Arial")};
    // "arial" matches only index 2, not "Arial" at 0.
    QTest::newRow("case counts") << fonts << QVariant(QStringLiteral("arial")) << 2;
    QTest::newRow("first of two") << fonts << QVariant(QStringLiteral("Arial")) << 0;
    QTest::newRow("with blank") << fonts << QVariant(QStringLiteral("Courier New")) << 1;

    // The expected indexes need a double to be written with a comma as the decimal mark, and a
    // whole double to be written with no decimals: 8.25 must meet "8,25", and 8.0 must meet "8".
    const QStringList fractions{QStringLiteral("8"), QStringLiteral("8,25"), QStringLiteral("9,75")};
    QTest::newRow("fraction with comma") << fractions << QVariant(8.25) << 1;
    QTest::newRow("whole double") << fractions << QVariant(8.0) << 0;
}

void TestFields::findListIndex()
{
    QFETCH(QStringList, items);
    QFETCH(QVariant, value);
    QComboBox combo;
    combo.addItems(items);
    // The combo box overload and the string list overload must agree on every row.
    QTEST(FindListIndex(&combo, value), "index");
    QTEST(FindListIndex(items, value), "index");
}

void TestFields::findListIndexOnListWidget()
{
    QListWidget list;
    list.addItems({QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10")});
    // An int value is matched against the item's text, so 10 finds "10".
    QCOMPARE(FindListIndex(&list, 10), 2);
    QCOMPARE(FindListIndex(&list, QStringLiteral("12")), 0);
}

void TestFields::textBoxGetsBackgroundAndWholeSelection()
{
    QLineEdit edit(QStringLiteral("abc"));
    // The cursor is put inside the text so that the checks below prove gaining focus selects from
    // 0 to the end, rather than keeping the cursor.
    edit.setCursorPosition(1);
    HighlightField(&edit, FieldFocus::Got);
    QCOMPARE(edit.palette().color(QPalette::Base), tooltipBackground());
    QCOMPARE(edit.selectionStart(), 0);
    QCOMPARE(edit.selectedText(), QStringLiteral("abc"));

    HighlightField(&edit, FieldFocus::Lost);
    QCOMPARE(edit.palette().color(QPalette::Base), windowBackground());
    QCOMPARE(edit.text(), QStringLiteral("abc"));

    QPlainTextEdit notes(QStringLiteral("due\nrighe"));
    HighlightField(&notes, FieldFocus::Got);
    QCOMPARE(notes.palette().color(QPalette::Base), tooltipBackground());
    // QTextCursor::selectedText gives a line break as U+2029, so the whole two-line text counts as
    // selected.
    QCOMPARE(notes.textCursor().selectedText(), QStringLiteral("due\u2029righe"));

    QSpinBox size;
    size.setValue(12);
    HighlightField(&size, FieldFocus::Got);
    QCOMPARE(size.palette().color(QPalette::Base), tooltipBackground());
    // A spin box shows its text through an inner line edit, and that edit holds the selection.
    QCOMPARE(size.findChild<QLineEdit *>()->selectedText(), QStringLiteral("12"));
}

void TestFields::dropDownListGetsBackgroundOnly()
{
    QComboBox list;
    list.addItems({QStringLiteral("Sinistra"), QStringLiteral("Centro"), QStringLiteral("Destra")});
    list.setCurrentIndex(1);
    HighlightField(&list, FieldFocus::Got);
    QCOMPARE(list.palette().color(QPalette::Base), tooltipBackground());
    // A non-editable combo box draws with the Button role as well, so both roles are switched,
    // while the chosen item stays as it was.
    QCOMPARE(list.palette().color(QPalette::Button), tooltipBackground());
    QCOMPARE(list.currentIndex(), 1);
    QCOMPARE(list.currentText(), QStringLiteral("Centro"));

    HighlightField(&list, FieldFocus::Lost);
    QCOMPARE(list.palette().color(QPalette::Base), windowBackground());
    QCOMPARE(list.palette().color(QPalette::Button), windowBackground());
}

void TestFields::editableComboSelectsItsText()
{
    QComboBox font;
    font.setEditable(true);
    font.addItems({QStringLiteral("Arial"), QStringLiteral("Courier New")});
    font.setCurrentIndex(1);
    // The selection is cleared first, so the whole-text selection checked below can only come from
    // HighlightField.
    font.lineEdit()->deselect();
    HighlightField(&font, FieldFocus::Got);
    QCOMPARE(font.palette().color(QPalette::Base), tooltipBackground());
    QCOMPARE(font.lineEdit()->selectedText(), QStringLiteral("Courier New"));
    QCOMPARE(font.currentText(), QStringLiteral("Courier New"));
}

void TestFields::noControlDoesNothing()
{
    // A null control must be accepted for both focus states; the test passes as long as nothing
    // crashes.
    HighlightField(nullptr, FieldFocus::Got);
    HighlightField(nullptr, FieldFocus::Lost);
}

void TestFields::focusDrivesTheHighlight()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *first = new QLineEdit(QStringLiteral("uno"));
    auto *second = new QLineEdit(QStringLiteral("due"));
    auto *combo = new QComboBox;
    combo->setEditable(true);
    combo->addItem(QStringLiteral("tre"));
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(combo);
    Common::installFieldHighlight(&dialog);
    dialog.show();
    // Focus changes take effect only in the active window, so the dialog must be active before
    // setFocus is called.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    first->setFocus(Qt::OtherFocusReason);
    QCOMPARE(first->palette().color(QPalette::Base), tooltipBackground());
    QCOMPARE(first->selectedText(), QStringLiteral("uno"));

    second->setFocus(Qt::OtherFocusReason);
    // Moving focus on restores the field that lost it, as well as highlighting the new one.
    QCOMPARE(first->palette().color(QPalette::Base), windowBackground());
    QCOMPARE(second->palette().color(QPalette::Base), tooltipBackground());

    combo->setFocus(Qt::OtherFocusReason);
    QCOMPARE(second->palette().color(QPalette::Base), windowBackground());
    QCOMPARE(combo->palette().color(QPalette::Base), tooltipBackground());
    QCOMPARE(combo->lineEdit()->selectedText(), QStringLiteral("tre"));
}

QTEST_MAIN(TestFields)
#include "tst_fields.moc"
