#pragma once

#include "boundedfile.h"

#include <QString>

// The labelled lines of the form and label files: the label padded with blanks to column 17,
// ":" in column 18, a blank in column 19 and the value from column 20. Readers never look at
// the label; a value is found by the line's position alone.
namespace LabelledLine {

// A form of the largest kind is a few hundred kilobytes; anything past this is no form or label.
constexpr qint64 FileSizeLimit = 64 * BoundedFile::MiB;

constexpr int LabelWidth = 17;
constexpr int ValueStart = 19; // 0-based offset of column 20

inline QString make(const QString &label, const QString &value)
{
    return label.leftJustified(LabelWidth, u' ') + QStringLiteral(": ") + value;
}

// The line's text from column 20 on, untrimmed; empty for a shorter line.
inline QString value(const QString &line)
{
    return line.size() > ValueStart ? line.mid(ValueStart) : QString();
}

} // namespace LabelledLine
