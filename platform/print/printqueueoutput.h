#pragma once

#include "platform/print/printoutput.h"

#include <QTemporaryFile>

#include <memory>

// A job on the system's default print queue. The PDF is painted into a private temporary file
// and submitted whole as one job; the file is removed whether the job was taken or not.
class PrintQueueOutput : public PrintOutput
{
public:
    // The job carries `jobName` in the queue.
    explicit PrintQueueOutput(const QString &jobName);
    ~PrintQueueOutput() override;

    bool check() override;
    QFileDevice *createWorkFile() override;
    bool deliver() override;
    void discard() override;

private:
    QString m_jobName;
    QString m_queue;
    std::unique_ptr<QTemporaryFile> m_work;
};
