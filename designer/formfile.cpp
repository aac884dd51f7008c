/*
 * Reads and writes a form as a plain line file. The file holds a fixed run of labelled header
 * lines, then, for each element, a block of SlotCount labelled lines closed by a blank line. A
 * FileFormat bundles the header table, the order of the element arrays, a document factory, an
 * after-header hook and the dialog texts, so write and read work for any format given. Reading
 * sets the header first, then runs the hook, then passes each block to SetObjProperties with
 * Create, so a file meets the same checks as an interactive edit. OpenForm hands back its fresh
 * document only when every line was accepted.
 */
#include "formfile.h"

#include "elementproperties.h"
#include "formdocument.h"

#include "common/app.h"
#include "platform/text/labelledline.h"
#include "platform/text/runtimenumber.h"
#include "platform/text/textfile.h"

#include <QFileInfo>

#include <array>
#include <cstdint>
#include <iterator>

namespace Quillet2 {

namespace {

using namespace ElementProperties;
using RuntimeNumber::printBool;
using RuntimeNumber::printLong;
using RuntimeNumber::printSingle;

// A line break inside a value would start a line of its own and shift every line after it.
using TextFile::oneLine;

using D = const FormDocument &;

// Each entry gives a label, how its value is written, and optionally the text or 16-bit field that
// reading fills. An entry with no value writes an empty value, one with no label writes an empty
// line, and an unbound entry is skipped on reading. Page Width and Page Height write the sheet's
// current size but read into PageWidth and PageHeight, which takeSavedPageSize then applies.
constexpr HeaderLine header[] = {
    {"Generator Title", [](D) { return App::title(); }},
    {"Generator Author", [](D) { return QStringLiteral("Arvenzi - Software Designer"); }},
    {"Module Title", [](D d) { return oneLine(d.ModuleTitle); }, &FormDocument::ModuleTitle},
    {"Module Author", [](D d) { return oneLine(d.ModuleAuthor); }, &FormDocument::ModuleAuthor},
    {"Notes", [](D d) { return oneLine(d.ModuleNotes); }, &FormDocument::ModuleNotes},
    {"Module Password", [](D) { return QStringLiteral("NOPASSWORD"); }, &FormDocument::ModulePassword},
    {"Security Info", [](D) { return printLong(0); }, &FormDocument::SecurityInfo},
    {},
    {"Page Width", [](D d) { return printSingle(d.sheetWidthTwips()); }, nullptr, &FormDocument::PageWidth},
    {"Page Height", [](D d) { return printSingle(d.sheetHeightTwips()); }, nullptr, &FormDocument::PageHeight},
    {"Margin Top", [](D d) { return printLong(d.MarginTop); }, nullptr, &FormDocument::MarginTop},
    {"Margin Left", [](D d) { return printLong(d.MarginLeft); }, nullptr, &FormDocument::MarginLeft},
    {"Free Property 1"},
    {"Free Property 2"},
    {"Free Property 3"},
    {"Free Property 4"},
    {"Free Property 5"},
    {"Free Property 6"},
    {"Free Property 7"},
    {"Free Property 8"},
    {},
};
// The table's length and the positions of its bound fields are checked at compile time, so
// inserting a line in the middle fails to build rather than shifting the lines that follow.
static_assert(std::size(header) == FormFile::HeaderLineCount);
// The lines the print engine reads hold the values it expects.
constexpr const HeaderLine &lineOf(Header line) { return header[int(line)]; }
static_assert(lineOf(Header::ModuleTitle).text == &FormDocument::ModuleTitle);
static_assert(lineOf(Header::ModuleAuthor).text == &FormDocument::ModuleAuthor);
static_assert(lineOf(Header::Notes).text == &FormDocument::ModuleNotes);
static_assert(lineOf(Header::ModulePassword).text == &FormDocument::ModulePassword);
static_assert(lineOf(Header::SecurityInfo).text == &FormDocument::SecurityInfo);
static_assert(lineOf(Header::PageWidth).integer == &FormDocument::PageWidth);
static_assert(lineOf(Header::PageHeight).integer == &FormDocument::PageHeight);
static_assert(lineOf(Header::MarginTop).integer == &FormDocument::MarginTop);
static_assert(lineOf(Header::MarginLeft).integer == &FormDocument::MarginLeft);

using E = const Element &;

// The values of an element block in slot order; the labels are the property names.
const std::array<QString (*)(E, int), SlotCount> blockValues = {
    [](E e, int) { return printLong(e.alignment); },
    [](E e, int) { return printLong(e.backColor); },
    [](E e, int) { return printLong(e.backStyle); },
    [](E e, int) { return oneLine(e.caption); },
    [](E e, int) { return oneLine(e.dataField); },
    [](E e, int) { return oneLine(e.fontName); },
    [](E e, int) { return printBool(e.fontBold); },
    [](E e, int) { return printBool(e.fontItalic); },
    [](E e, int) { return printSingle(float(e.fontSize)); },
    [](E e, int) { return printBool(e.fontStrikethru); },
    [](E e, int) { return printBool(e.fontUnderline); },
    [](E e, int) { return printLong(e.foreColor); },
    [](E e, int) { return printSingle(float(e.height)); },
    [](E, int index) { return printLong(index); },
    [](E e, int) { return printSingle(float(e.left)); },
    [](E, int) { return QStringLiteral("NoPicture"); },
    [](E e, int) { return oneLine(e.tag); },
    [](E e, int) { return oneLine(e.toolTipText); },
    [](E e, int) { return printSingle(float(e.top)); },
    [](E e, int) { return printBool(e.visible); },
    [](E e, int) { return printSingle(float(e.width)); },
};

// Fills the error only when the caller asked for one and always returns false, so a failing step
// can return fail(...) directly.
bool fail(FormFileError *error, int number, const QString &text)
{
    if (error)
        *error = {number, text};
    return false;
}

// The page takes the size it was saved with, so that opening and saving again keeps it; a file
// without a size of its own keeps the window's A4 page.
EditResult takeSavedPageSize(FormDocument &document)
{
    if (document.PageWidth > 0 && document.PageHeight > 0)
        document.setSheetSize(document.PageWidth, document.PageHeight);
    return EditResult::done();
}

} // namespace

namespace FormFile {

const FileFormat &forms()
{
    // Built once on first use and then shared; the forms format writes the texts, then the
    // horizontal guides, then the vertical guides.
    static const FileFormat format{
        header,
        {ElementArray::Campo, ElementArray::HGuide, ElementArray::VGuide},
        [] { return std::make_unique<FormDocument>(); },
        takeSavedPageSize,
        QStringLiteral("Moduli (*.mxt)|*.mxt"),
        QStringLiteral("mxt"),
        QStringLiteral("Il file %1 non è un modulo valido."),
    };
    return format;
}

QStringList write(const FormDocument &document, const FileFormat &format)
{
    QStringList lines;
    // Counting the elements first lets the list reserve all its lines at once, the header plus one
    // block per element.
    qsizetype elements = 0;
    for (ElementArray array : format.order)
        elements += document.list(array).indexes().size();
    lines.reserve(HeaderLineCount + BlockLineCount * elements);

    // Every header entry yields exactly one line, so the header always takes HeaderLineCount
    // lines, whichever fields are bound.
    for (const HeaderLine &line : format.header)
        lines << (line.label ? LabelledLine::make(QLatin1String(line.label),
                                                  line.value ? line.value(document) : QString())
                             : QString());
    for (ElementArray array : format.order) {
        const ElementList &list = document.list(array);
        // indexes() leaves out the template and is ascending, so templates are never saved and
        // elements come out in index order within each array.
        for (int index : list.indexes()) {
            const Element &element = list.at(index);
            for (int slot = 0; slot < SlotCount; ++slot)
                lines << LabelledLine::make(QLatin1String(SlotNames[slot]), blockValues[slot](element, index));
            // The blank line closes the block; read steps through the blocks by BlockLineCount, so
            // the length of a written block must agree with it.
            lines << QString();
        }
    }
    return lines;
}

bool read(const QStringList &lines, FormDocument &document, FormFileError *error,
          const FileFormat &format)
{
    // A line past the end reads as an empty value, so a truncated file reaches the checks below
    // instead of indexing out of range.
    const auto value = [&lines](qsizetype n) {
        return n < lines.size() ? LabelledLine::value(lines[n]) : QString();
    };

    for (qsizetype n = 0; n < HeaderLineCount; ++n) {
        const HeaderLine &line = format.header[n];
        if (line.text) {
            // A text field accepts any value; a missing line reads as empty text.
            document.*line.text = value(n);
        } else if (line.integer) {
            const auto integer = RuntimeNumber::toInteger(value(n));
            // A missing line and a bad number get different messages; the line number shown counts
            // from 1.
            if (!integer && n >= lines.size())
                return fail(error, FormFileError::TypeMismatch,
                            QStringLiteral("Manca la riga %1.").arg(n + 1));
            if (!integer)
                return fail(error, FormFileError::TypeMismatch,
                            QStringLiteral("La riga %1 contiene \"%2\" e non un numero intero valido.")
                                .arg(n + 1)
                                .arg(value(n)));
            document.*line.integer = *integer;
        }
    }

    // The hook runs after every header field is set and before any element, so the guides created
    // from the blocks take the length of the saved sheet.
    if (format.afterHeader) {
        const EditResult result = format.afterHeader(document);
        if (!result.ok)
            return fail(error, FormFileError::TypeMismatch, result.message);
    }

    // A block needs at least two of its lines; a last single line is no element.
    for (qsizetype k = HeaderLineCount; k <= lines.size() - 2; k += BlockLineCount) {
        QVariantList list;
        list.reserve(SlotCount);
        // A block counts as empty only when every one of its slot lines is missing or blank; one
        // stray line makes it an element, which must then pass SetObjProperties.
        bool empty = true;
        for (int slot = 0; slot < SlotCount; ++slot) {
            list << value(k + slot);
            empty = empty && (k + slot >= lines.size() || lines[k + slot].isEmpty());
        }
        if (empty)
            continue; // blank lines left at the end of a file edited by hand
        // Every element takes the next free index of its kind, whatever index it had.
        list[Index] = KeepMarker;
        // Each Create takes the lowest free index of its array, so a file with gaps closes them
        // up: text blocks with Index 1, 5 and 9 load as 1, 2 and 3.
        const EditResult result = document.SetObjProperties(FormDocument::Create, list);
        // The message names the block's first line, counted from 1, followed by the reason
        // SetObjProperties gave.
        if (!result.ok)
            return fail(error, FormFileError::TypeMismatch,
                        QStringLiteral("Elemento alla riga %1: %2").arg(k + 1).arg(result.message));
    }
    return true;
}

} // namespace FormFile

bool SaveForm(const FormDocument &document, const QString &sFileName, FormFileError *error,
              const FileFormat &format)
{
    QString reason;
    // All lines are built before the file is touched; any failure writeLines reports comes back as
    // FileAccess with its reason.
    if (TextFile::writeLines(sFileName, FormFile::write(document, format), &reason))
        return true;
    return fail(error, FormFileError::FileAccess, reason);
}

std::unique_ptr<FormDocument> OpenForm(const QString &sFileName, FormFileError *error,
                                       const FileFormat &format)
{
    // A missing file is reported apart from one that exists but cannot be read.
    if (!QFileInfo::exists(sFileName)) {
        fail(error, FormFileError::FileNotFound, QStringLiteral("File non trovato: %1").arg(sFileName));
        return nullptr;
    }
    QStringList lines;
    QString reason;
    // The read is capped at LabelledLine::FileSizeLimit, and its failures come back as FileAccess.
    if (!TextFile::readLines(sFileName, &lines, &reason, LabelledLine::FileSizeLimit)) {
        fail(error, FormFileError::FileAccess, reason);
        return nullptr;
    }
    // Read into a document of its own, so that a damaged file replaces nothing.
    std::unique_ptr<FormDocument> document = format.newDocument();
    // The inner error keeps its number, and its text follows the format's own message naming the
    // file, so the user sees which file failed and then the line at fault.
    FormFileError damage;
    if (!FormFile::read(lines, *document, &damage, format)) {
        fail(error, damage.number, format.notValid.arg(sFileName) + QLatin1Char('\n') + damage.text);
        return nullptr;
    }
    return document;
}

} // namespace Quillet2
