#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class FormDocument;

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

// The form-definition file: 21 header lines, then one block of 22 lines per element; every
// value is found by its line number alone, from column 20.
namespace FormFile {

constexpr int HeaderLineCount = 21;
constexpr int BlockLineCount = 22;

// The lines of the file, without line ends: texts, horizontal guides, vertical guides, each
// array by ascending index; templates are never written. A line break inside a text becomes
// one blank, so that no value can shift the lines after it.
QStringList write(const FormDocument &document);

// Reads the lines into `document`, which should be new. False, with the reason in `error`,
// when a header number or an element does not convert; `document` is then only half read.
bool read(const QStringList &lines, FormDocument &document, FormFileError *error = nullptr);

} // namespace FormFile

// Writes the document into sFileName, which is replaced only once the whole file is written.
bool SaveForm(const FormDocument &document, const QString &sFileName, FormFileError *error = nullptr);

// Reads sFileName into a new document; nothing, with the reason in `error`, when the file cannot
// be read or is not a whole form definition.
std::unique_ptr<FormDocument> OpenForm(const QString &sFileName, FormFileError *error = nullptr);
