#include "labelfile.h"

#include "labeldocument.h"

#include "designer/formfile.h"
#include "platform/text/runtimenumber.h"

#include <algorithm>
#include <array>

namespace Stikkad {

using Quillet2::EditResult;
using Quillet2::ElementArray;
using Quillet2::FileFormat;
using Quillet2::FormDocument;
using Quillet2::HeaderLine;

namespace {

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

// The form-definition file's header with the label sheet in place of the page size (lines 8 and
// 9) and of the first four free properties (lines 12 to 15); the margins stay on lines 10 and 11.
const std::array<HeaderLine, Quillet2::FormFile::HeaderLineCount> &header()
{
    static const auto lines = [] {
        std::array<HeaderLine, Quillet2::FormFile::HeaderLineCount> lines;
        std::ranges::copy(Quillet2::FormFile::forms().header, lines.begin());
        lines[8] = {"LabelsPerRow", [](D d) { return count(label(d).LabelsPerRow); }, nullptr, field<&LabelDocument::LabelsPerRow>};
        lines[9] = {"LabelsPerCol", [](D d) { return count(label(d).LabelsPerCol); }, nullptr, field<&LabelDocument::LabelsPerCol>};
        lines[12] = {"Label Width", [](D d) { return printSingle(d.sheetWidthTwips()); }, nullptr, field<&LabelDocument::LabelWidth>};
        lines[13] = {"Label Height", [](D d) { return printSingle(d.sheetHeightTwips()); }, nullptr, field<&LabelDocument::LabelHeight>};
        lines[14] = {"Top Spacing", [](D d) { return printLong(label(d).TopSpacing); }, nullptr, field<&LabelDocument::TopSpacing>};
        lines[15] = {"Left Spacing", [](D d) { return printLong(label(d).LeftSpacing); }, nullptr, field<&LabelDocument::LeftSpacing>};
        return lines;
    }();
    return lines;
}

// The sheet takes the label size the file holds.
EditResult applyLabelSize(FormDocument &document)
{
    const LabelDocument &read = label(document);
    return document.SetModProperties(
        Quillet2::PropertyGroup::LabelSize,
        {read.LabelWidth, read.LabelHeight, read.LeftSpacing, read.TopSpacing});
}

} // namespace

namespace LabelFile {

const FileFormat &format()
{
    static const FileFormat format{
        header(),
        {ElementArray::Campo, LabelDocument::BarCodeArray, ElementArray::HGuide, ElementArray::VGuide},
        [] { return std::unique_ptr<FormDocument>(new LabelDocument); },
        applyLabelSize,
        QStringLiteral("Etichette (*.ext)|*.ext"),
        QStringLiteral("ext"),
        QStringLiteral("Il file %1 non è un'etichetta valida."),
    };
    return format;
}

} // namespace LabelFile

} // namespace Stikkad
