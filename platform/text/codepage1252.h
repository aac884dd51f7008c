#pragma once

#include <QByteArray>
#include <QString>

// The Western European 8-bit code page the text files are written in. Only bytes 0x80-0x9F
// differ from Latin-1; the five bytes that code page leaves undefined map to the control
// characters of the same value, so every byte survives a round trip.
namespace Cp1252 {

QString decode(const QByteArray &bytes);
// Characters the code page cannot hold become '?'.
QByteArray encode(const QString &text);

} // namespace Cp1252
