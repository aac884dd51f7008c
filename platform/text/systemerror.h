#pragma once

#include <QFileDevice>
#include <QString>

// The system's reasons for a failed file operation, in Italian: neither strerror() nor Qt's
// errorString() may reach a message of ours.
namespace SystemError {

// "file non trovato", "accesso negato", ... for an errno value.
QString reason(int errorNumber);

// For a failed QFile or QSaveFile: the errno left by the failing call when it names a cause,
// otherwise Qt's coarser kind of failure.
QString reason(QFileDevice::FileError error, int errorNumber);

} // namespace SystemError
