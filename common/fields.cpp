// The list lookup and the focus highlight of the dialogs' input fields.
#include "common/routines.h"

#include "platform/ui/runtimecolor.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// A value as the runtime turns it into text; fractions with the decimal comma.
QString valueText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    default:
        return value.toString();
    }
}

bool isInputField(const QWidget *widget)
{
    if (qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget))
        return true;
    // The edit part of a combo or spin box is highlighted through its owner.
    return qobject_cast<const QLineEdit *>(widget)
           && !qobject_cast<const QComboBox *>(widget->parentWidget())
           && !qobject_cast<const QAbstractSpinBox *>(widget->parentWidget());
}

// Selects the whole line with the cursor at its start, so that a value longer than the box
// stays in view from its first character.
void selectWholeLine(QLineEdit *edit)
{
    const int length = int(edit->text().size());
    edit->setSelection(length, -length);
}

void selectAllText(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        selectWholeLine(edit);
    else if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->isEditable())
        selectWholeLine(combo->lineEdit());
    else if (auto *text = qobject_cast<QTextEdit *>(control))
        text->selectAll();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        plain->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        spin->selectAll();
}

class FieldHighlighter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            Common::HighlightField(static_cast<QWidget *>(watched), Common::FieldFocus::Got);
        else if (event->type() == QEvent::FocusOut)
            Common::HighlightField(static_cast<QWidget *>(watched), Common::FieldFocus::Lost);
        return false;
    }
};

} // namespace

namespace Common {

int FindListIndex(const QStringList &items, const QVariant &value)
{
    const qsizetype index = items.indexOf(valueText(value));
    return index < 0 ? 0 : int(index);
}

int FindListIndex(const QComboBox *list, const QVariant &value)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return FindListIndex(items, value);
}

int FindListIndex(const QListWidget *list, const QVariant &value)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return FindListIndex(items, value);
}

void HighlightField(QWidget *control, FieldFocus mode)
{
    if (!control)
        return;
    // The system's info background while focused, its window background after.
    const QColor background = RuntimeColor::toQColor(mode == FieldFocus::Got ? RuntimeColor::InfoBackground
                                                                             : RuntimeColor::WindowBackground);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, background);
    auto *combo = qobject_cast<QComboBox *>(control);
    // A drop-down list has no edit part: the style paints its face with the button colour.
    if (combo && !combo->isEditable())
        palette.setColor(QPalette::Button, background);
    control->setPalette(palette);
    if (mode == FieldFocus::Got)
        selectAllText(control);
}

void installFieldHighlight(QWidget *root)
{
    auto *highlighter = new FieldHighlighter(root);
    QList<QWidget *> fields = root->findChildren<QWidget *>();
    fields.prepend(root);
    for (QWidget *field : std::as_const(fields)) {
        if (isInputField(field))
            field->installEventFilter(highlighter);
    }
}

} // namespace Common
