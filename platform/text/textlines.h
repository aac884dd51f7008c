#pragma once

#include <QStringList>

// The lines the designers draw a text in on their sheet, where a line break the user typed
// shows. Printed texts break only at CR LF (see PagePainter).
namespace TextLines {

// Split at CR LF and at a bare LF; a lone CR stays in its line.
QStringList split(const QString &text);

} // namespace TextLines
