#pragma once

#include <QStringList>

// The lines a text is printed and drawn in, the same on paper, in the preview and on the
// designers' sheet.
namespace TextLines {

// Split at CR LF and at a bare LF; a lone CR stays in its line.
QStringList split(const QString &text);

} // namespace TextLines
