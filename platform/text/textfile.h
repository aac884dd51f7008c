#pragma once

#include "boundedfile.h"

#include <QString>
#include <QStringList>

// Line-oriented text files in code page 1252, the way every program of the suite stores them.
namespace TextFile {

// Splits at CR LF, CR or LF; a final line end does not start another line.
QStringList splitLines(const QString &text);

// No text file of ours comes near this size.
constexpr qint64 DefaultSizeLimit = 64 * BoundedFile::MiB;

// A text made to fit on one line: each line break (CR LF, CR, LF, or a Unicode line or paragraph
// separator) becomes one blank.
QString oneLine(QString text);

// Reads the whole file. Fails (with an Italian reason in *error) when the file is missing,
// unreadable, not a regular file, larger than maxBytes or holds NUL bytes, which no text file
// of ours does.
bool readLines(const QString &path, QStringList *lines, QString *error = nullptr,
               qint64 maxBytes = DefaultSizeLimit);

// Writes every line followed by CR LF through SafeFile: a failed write leaves the old file whole.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

} // namespace TextFile
