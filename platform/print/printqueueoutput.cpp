/*
 * Sends one print job to the system's default queue through a temporary PDF. check() picks the
 * queue and must run before deliver(), which submits to m_queue. createWorkFile() gives the
 * painter a file to write into, and deliver() flushes it, submits it and removes it. discard()
 * closes and removes the work file; it runs before each new file, after each delivery and in the
 * destructor.
 */
#include "platform/print/printqueueoutput.h"

#include "platform/print/printqueue.h"

#include <QDir>

PrintQueueOutput::PrintQueueOutput(const QString &jobName)
    : m_jobName(jobName)
    , m_workFile(QDir::tempPath(), QStringLiteral("quilprn-"), QStringLiteral(".pdf"))
{
}

PrintQueueOutput::~PrintQueueOutput()
{
    discard();
}

bool PrintQueueOutput::check()
{
    QString error;
    m_queue = PrintQueue::defaultQueue(&error);
    return m_queue.isEmpty() ? fail(error) : true;
}

QFileDevice *PrintQueueOutput::createWorkFile()
{
    // Any earlier work file is closed and removed first, so a repeated call starts from an empty
    // file.
    discard();
    // m_work writes through the work file's own descriptor and leaves it open on close, so
    // deliver() can hand that descriptor to submit after the writes.
    if (!m_workFile.create()
        || !m_work.open(m_workFile.handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        // A half-made file is removed before the failure is reported.
        discard();
        fail(QStringLiteral("Impossibile creare un file temporaneo nella cartella \"%1\".")
                 .arg(QDir::toNativeSeparators(QDir::tempPath())));
        return nullptr;
    }
    return &m_work;
}

bool PrintQueueOutput::deliver()
{
    QString error;
    QString waiting;
    // The flush pushes Qt's buffer to the descriptor, and an error left by any earlier write also
    // counts, so a short file is not submitted.
    const bool written = m_work.flush() && m_work.error() == QFileDevice::NoError;
    if (!written) {
        error = QStringLiteral("Impossibile scrivere il file temporaneo \"%1\".")
                    .arg(QDir::toNativeSeparators(m_workFile.path()));
    }
    const bool submitted = written
                           && PrintQueue::submit(m_queue, m_workFile.handle(), m_jobName, &error,
                                                 &waiting);
    // The file goes before the result is reported, whether the job was taken or not.
    discard();
    // waiting stays empty unless the queue took the job.
    setWaitingReason(waiting);
    return submitted ? true : fail(error);
}

void PrintQueueOutput::discard()
{
    m_work.close();
    m_workFile.remove();
}
