#pragma once

#include "element.h"

#include "common/formlayout.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Quillet2 {

class FormDocument;
struct EditResult;

// Why a form file could not be written or read: the runtime's error number and an Italian
// description, shown together by message 2.
struct FormFileError
{
    // The runtime's numbers for the three ways a form file fails.
    static constexpr int TypeMismatch = 13;   // a value that does not convert
    static constexpr int FileNotFound = 53;
    static constexpr int FileAccess = 75;     // cannot be read or written

    int number = 0;
    QString text;
};

// One header line: its label (none: an empty line), the value written (none: an empty value),
// and the field the reader puts it back into, as text or as a 16-bit integer.
struct HeaderLine
{
    const char *label = nullptr;
    QString (*value)(const FormDocument &) = nullptr;
    QString FormDocument::*text = nullptr;
    std::int16_t FormDocument::*integer = nullptr;
};

// What a designer's file holds beyond the shared line layout: the header, the order of the
// element arrays, the document it reads into and its file dialog. The labels designer's label
// file is the other one.
struct FileFormat
{
    std::span<const HeaderLine> header; // HeaderLineCount lines
    std::vector<ElementArray> order;
    std::unique_ptr<FormDocument> (*newDocument)();
    // Runs once the header is read, before the elements; a refusal stops the reading.
    EditResult (*afterHeader)(FormDocument &) = nullptr;
    QString filter;           // "Moduli (*.mxt)|*.mxt"
    QString defaultExtension;
    QString notValid;         // the reader's message; %1 is the file name
};

// The form-definition file: 21 header lines, then one block of 22 lines per element; every
// value is found by its line number alone, from column 20.
namespace FormFile {

using FormLayout::BlockLineCount;
using FormLayout::HeaderLineCount;

// The forms designer's file.
const FileFormat &forms();

// The lines of the file, without line ends: texts, horizontal guides, vertical guides, each
// array by ascending index; templates are never written. A line break inside a text becomes
// one blank, so that no value can shift the lines after it.
QStringList write(const FormDocument &document, const FileFormat &format = forms());

// Reads the lines into `document`, which should be new. False, with the reason in `error`,
// when a header number or an element does not convert; `document` is then only half read.
// Such an element refuses the whole file rather than being passed over: a form opened without
// it and saved again would lose it for good.
bool read(const QStringList &lines, FormDocument &document, FormFileError *error = nullptr,
          const FileFormat &format = forms());

} // namespace FormFile

// Writes the document into sFileName, which is replaced only once the whole file is written.
bool SaveForm(const FormDocument &document, const QString &sFileName, FormFileError *error = nullptr,
              const FileFormat &format = FormFile::forms());

// Reads sFileName into a new document; nothing, with the reason in `error`, when the file cannot
// be read or is not a whole form definition.
std::unique_ptr<FormDocument> OpenForm(const QString &sFileName, FormFileError *error = nullptr,
                                       const FileFormat &format = FormFile::forms());

} // namespace Quillet2
