#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Reading a file whose size nobody vouches for: only a regular file is read, and never more than
// a given number of bytes, so that a device (/dev/zero), a pipe or a huge file is refused at once
// instead of filling the memory or blocking the program.
namespace BoundedFile {

constexpr qint64 MiB = 1024 * 1024;

// The whole file, or nothing with an Italian reason in *error ("Impossibile leggere il file
// ...: è troppo grande ...").
bool read(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *error = nullptr);

} // namespace BoundedFile
