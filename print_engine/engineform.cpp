/*
 * Turns a form-definition file into field labels. OpenForm reads the lines, readLines takes the
 * header values from fixed lines and cuts the rest into blocks of slots, and each block goes
 * through SetObjProperties, which converts slot by slot into a new label copied from lbl_Campo's
 * template. Once a label is stored, a tool-tip naming a detail or summary column key records it as
 * that column's template. Reading works on a copy of the form, so a failed reading leaves the held
 * labels untouched; ClearFields resets the labels and the column references together.
 */
#include "engineform.h"

#include "print_engine/bindingkeys.h"

#include "common/formlayout.h"

#include "platform/text/labelledline.h"
#include "platform/text/runtimenumber.h"
#include "platform/text/textfile.h"

#include <optional>
#include <utility>

namespace Quilprn {

namespace {

using namespace FormLayout;

// Applies one slot unless it holds the keep marker; false when its value does not convert.
template <typename T, typename Convert>
bool applySlot(const QVariantList &values, int slot, T &property, Convert convert)
{
    // values must hold the slot; SetObjProperties checks that at least SlotCount are there. A slot
    // holding KeepMarker leaves the template's value and is never converted.
    const QString text = values.at(slot).toString();
    if (text == KeepMarker)
        return true;
    const auto converted = convert(text);
    if (!converted)
        return false;
    // The converted value is cast to the property's own type, e.g. a long colour or an int
    // position.
    property = static_cast<T>(*converted);
    return true;
}

std::optional<int> integerOf(const QString &text)
{
    const auto value = RuntimeNumber::toInteger(text);
    return value ? std::optional<int>(*value) : std::nullopt;
}

std::optional<bool> flagOf(const QString &text)
{
    const auto value = RuntimeNumber::toInteger(text);
    // Any non-zero integer is true, so both the runtime's -1 and 1 set the flag.
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

std::optional<QString> textOf(const QString &text) { return text; }

QString valueOfLine(const QStringList &lines, int line)
{
    // A line past the end of the file reads as empty text.
    return line < lines.size() ? LabelledLine::value(lines.at(line)) : QString();
}

QString valueOfLine(const QStringList &lines, Header line)
{
    return valueOfLine(lines, int(line));
}

} // namespace

bool EngineForm::OpenForm(const QString &sFileName)
{
    QStringList lines;
    if (!TextFile::readLines(sFileName, &lines, nullptr, LabelledLine::FileSizeLimit))
        return false;
    // Labels accumulate over readings; the new ones join only once the whole file has read.
    EngineForm next = *this;
    // readLines runs on the copy: returning false here leaves this form exactly as it was.
    if (!next.readLines(lines))
        return false;
    *this = std::move(next);
    return true;
}

bool EngineForm::readLines(const QStringList &lines)
{
    ModuleTitle = valueOfLine(lines, Header::ModuleTitle);
    ModuleAuthor = valueOfLine(lines, Header::ModuleAuthor);
    ModuleNotes = valueOfLine(lines, Header::Notes);
    ModulePassword = valueOfLine(lines, Header::ModulePassword);
    SecurityInfo = valueOfLine(lines, Header::SecurityInfo);
    const std::pair<Header, std::int16_t *> numbers[] = {
        {Header::PageWidth, &PageWidth},
        {Header::PageHeight, &PageHeight},
        {Header::MarginTop, &MarginTop},
        {Header::MarginLeft, &MarginLeft},
    };
    for (const auto &[line, number] : numbers) {
        // A header number that does not convert fails the whole reading, even though the text
        // header values were already taken, since they were taken only on the copy.
        const auto value = RuntimeNumber::toInteger(valueOfLine(lines, line));
        if (!value)
            return false;
        *number = *value;
    }

    const int n = int(lines.size());
    // Blocks start right after the header and are BlockLineCount lines apart; one is taken only
    // while at least two lines remain from its start, and its first SlotCount lines become its
    // slots, with lines beyond the file reading empty.
    for (int k = HeaderLineCount; k <= n - 2; k += BlockLineCount) {
        QVariantList values;
        for (int line = k; line < k + SlotCount; ++line)
            values.append(valueOfLine(lines, line));
        values[Index] = KeepMarker; // every label takes the next free index
        // The result is ignored: a block of any other kind, or one whose slots do not convert, is
        // dropped and reading goes on with the next block.
        SetObjProperties(Operation::Create, values);
    }
    return true;
}

bool EngineForm::SetObjProperties(Operation iOperation, const QVariantList &vValue)
{
    // Change and lists shorter than SlotCount create nothing.
    if (iOperation != Operation::Create || vValue.size() < SlotCount)
        return false;
    const QString tag = vValue.at(Tag).toString();
    if (tag != DataFieldTag && tag != FreeTextTag)
        return false;

    // Font name, italic and size stay the template's Courier New 8 pt, not italic; strikethru,
    // height, width and picture are not applied.
    FieldLabel label = lbl_Campo.newLabel();
    // The && chain stops at the first slot that fails; since label is a local copy, a failure adds
    // nothing to lbl_Campo.
    const bool converted = applySlot(vValue, Alignment, label.alignment, integerOf)
        && applySlot(vValue, BackColor, label.backColor, RuntimeNumber::toLong)
        && applySlot(vValue, BackStyle, label.backStyle, integerOf)
        && applySlot(vValue, Caption, label.caption, textOf)
        && applySlot(vValue, DataField, label.dataField, textOf)
        && applySlot(vValue, FontBold, label.fontBold, flagOf)
        && applySlot(vValue, FontUnderline, label.fontUnderline, flagOf)
        && applySlot(vValue, ForeColor, label.foreColor, RuntimeNumber::toLong)
        && applySlot(vValue, Left, label.left, integerOf)
        && applySlot(vValue, Tag, label.tag, textOf)
        && applySlot(vValue, ToolTipText, label.toolTipText, textOf)
        && applySlot(vValue, Top, label.top, integerOf)
        && applySlot(vValue, Visible, label.visible, flagOf);
    if (!converted)
        return false;

    const auto index = lbl_Campo.add(std::move(label));
    // add can refuse the label (an empty index), which counts as creating nothing.
    if (!index)
        return false;
    // Reads back the stored label, not the moved-from local, to record its template.
    recordTemplate(lbl_Campo.at(*index));
    return true;
}

void EngineForm::recordTemplate(const FieldLabel &label)
{
    const BindingKeys::Binding *binding = BindingKeys::find(label.toolTipText);
    if (!binding)
        return;
    // Column keys count from 1: DetailTotal's slot 8 fills DetailTemplates[7], and a later label
    // with the same key overwrites it. Any other source records nothing.
    if (binding->source == BindingKeys::Source::DetailColumn)
        DetailTemplates[binding->slot - 1] = label.index;
    else if (binding->source == BindingKeys::Source::SummaryColumn)
        SummaryTemplates[binding->slot - 1] = label.index;
}

bool EngineForm::ClearFields()
{
    lbl_Campo.clear();
    DetailTemplates.fill(0);
    SummaryTemplates.fill(0);
    return true;
}

} // namespace Quilprn
