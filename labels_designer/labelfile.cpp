#include "labelfile.h"

#include "labeldocument.h"

#include "common/app.h"
#include "designer/formfile.h"
#include "platform/text/runtimenumber.h"

#include <iterator>

namespace {

using FormFile::oneLine;
using RuntimeNumber::printLong;
using RuntimeNumber::printSingle;
using D = const FormDocument &;

const LabelDocument &label(D document) { return static_cast<const LabelDocument &>(document); }

// A field of the label document, read back by the shared reader, which only ever reads a label
// file into a LabelDocument.
template <std::int16_t LabelDocument::*Member>
const auto field = static_cast<std::int16_t FormDocument::*>(Member);

// A sheet needs at least one label each way.
QString count(std::int16_t value) { return printLong(value == 0 ? 1 : value); }

const HeaderLine header[] = {
    {"Generator Title", [](D) { return App::title(); }},
    {"Generator Author", [](D) { return QStringLiteral("Arvenzi - Software Designer"); }},
    {"Module Title", [](D d) { return oneLine(d.ModuleTitle); }, &FormDocument::ModuleTitle},
    {"Module Author", [](D d) { return oneLine(d.ModuleAuthor); }, &FormDocument::ModuleAuthor},
    {"Notes", [](D d) { return oneLine(d.ModuleNotes); }, &FormDocument::ModuleNotes},
    {"Module Password", [](D) { return QStringLiteral("NOPASSWORD"); }, &FormDocument::ModulePassword},
    {"Security Info", [](D) { return printLong(0); }, &FormDocument::SecurityInfo},
    {},
    {"LabelsPerRow", [](D d) { return count(label(d).LabelsPerRow); }, nullptr, field<&LabelDocument::LabelsPerRow>},
    {"LabelsPerCol", [](D d) { return count(label(d).LabelsPerCol); }, nullptr, field<&LabelDocument::LabelsPerCol>},
    {"Margin Top", [](D d) { return printLong(d.MarginTop); }, nullptr, &FormDocument::MarginTop},
    {"Margin Left", [](D d) { return printLong(d.MarginLeft); }, nullptr, &FormDocument::MarginLeft},
    {"Label Width", [](D d) { return printSingle(d.sheetWidthTwips()); }, nullptr, field<&LabelDocument::LabelWidth>},
    {"Label Height", [](D d) { return printSingle(d.sheetHeightTwips()); }, nullptr, field<&LabelDocument::LabelHeight>},
    {"Top Spacing", [](D d) { return printLong(label(d).TopSpacing); }, nullptr, field<&LabelDocument::TopSpacing>},
    {"Left Spacing", [](D d) { return printLong(label(d).LeftSpacing); }, nullptr, field<&LabelDocument::LeftSpacing>},
    {"Free Property 5"},
    {"Free Property 6"},
    {"Free Property 7"},
    {"Free Property 8"},
    {},
};
static_assert(std::size(header) == FormFile::HeaderLineCount);

// The sheet takes the label size the file holds.
EditResult applyLabelSize(FormDocument &document)
{
    const LabelDocument &read = label(document);
    return document.SetModProperties(
        QStringLiteral("LabelSize"),
        {read.LabelWidth, read.LabelHeight, read.LeftSpacing, read.TopSpacing});
}

} // namespace

namespace LabelFile {

const FileFormat &format()
{
    static const FileFormat format{
        header,
        {ElementArray::Campo, ElementArray::BarCode, ElementArray::HGuide, ElementArray::VGuide},
        [] { return std::unique_ptr<FormDocument>(new LabelDocument); },
        applyLabelSize,
        QStringLiteral("Etichette (*.ext)|*.ext"),
        QStringLiteral("ext"),
        QStringLiteral("Il file %1 non è un'etichetta valida."),
    };
    return format;
}

} // namespace LabelFile
