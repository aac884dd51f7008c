#include "platform/print/printqueueoutput.h"

#include "platform/print/printqueue.h"

#include <QDir>

PrintQueueOutput::PrintQueueOutput(const QString &jobName)
    : m_jobName(jobName)
{
}

PrintQueueOutput::~PrintQueueOutput() = default;

bool PrintQueueOutput::check()
{
    QString error;
    m_queue = PrintQueue::defaultQueue(&error);
    return m_queue.isEmpty() ? fail(error) : true;
}

QFileDevice *PrintQueueOutput::createWorkFile()
{
    m_work = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("quilprn-XXXXXX.pdf")));
    if (!m_work->open()) {
        discard();
        fail(QStringLiteral("Impossibile creare un file temporaneo nella cartella \"%1\".")
                 .arg(QDir::toNativeSeparators(QDir::tempPath())));
        return nullptr;
    }
    return m_work.get();
}

bool PrintQueueOutput::deliver()
{
    QString error;
    const bool written = m_work->flush() && m_work->error() == QFileDevice::NoError;
    if (!written) {
        error = QStringLiteral("Impossibile scrivere il file temporaneo \"%1\".")
                    .arg(QDir::toNativeSeparators(m_work->fileName()));
    }
    const bool submitted = written && PrintQueue::submit(m_queue, m_work->fileName(), m_jobName, &error);
    discard();
    return submitted ? true : fail(error);
}

void PrintQueueOutput::discard()
{
    m_work.reset();
}
