#pragma once

#include <QString>

// The system's print queues, through the print system's own client library: unlike Qt's print
// engine, it tells whether a job was taken. Every call waits a bounded time, on a thread of its
// own while the windows keep repainting; a print system that does not answer within it is
// reported as such. Reasons come back in Italian.
namespace PrintQueue {

// The name of the default queue; empty, with the reason in `error`, when there is none, it does
// not exist or the print system cannot be reached.
QString defaultQueue(QString *error);

// Sends the PDF file open at `pdfHandle` to `queue` as one job of one copy called `jobName`;
// false, with the reason in `error`, when the print system does not take the whole job. A job
// taken by a queue that keeps it instead of printing it has the reason in `waiting`.
bool submit(const QString &queue, int pdfHandle, const QString &jobName, QString *error,
            QString *waiting);

} // namespace PrintQueue
