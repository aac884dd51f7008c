#pragma once

#include <QString>

// The system's print queues, through the print system's own client library: unlike Qt's print
// engine, it tells whether a job was taken. Reasons come back in Italian.
namespace PrintQueue {

// The name of the default queue; empty, with the reason in `error`, when there is none, it does
// not exist or the print system cannot be reached.
QString defaultQueue(QString *error);

// Sends the PDF file at `pdfPath` to `queue` as one job of one copy called `jobName`; false,
// with the reason in `error`, when the print system does not take the whole job.
bool submit(const QString &queue, const QString &pdfPath, const QString &jobName, QString *error);

} // namespace PrintQueue
