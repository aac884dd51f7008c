#pragma once

#include <QByteArray>
#include <QString>

// The one way the programs write a file: the whole content goes into a work file beside the
// target, which is flushed and synced to disk and only then takes the target's name. On any
// failure the work file is removed and an existing target keeps its content byte for byte.
namespace SafeFile {

// False, with "Impossibile scrivere il file ...: <reason in Italian>." in *error, when the file
// could not be written; the target is then as it was.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The folder of path flushed to disk, so that new, renamed and removed names in it survive a
// power cut.
void syncFolderOf(const QString &path);

} // namespace SafeFile
