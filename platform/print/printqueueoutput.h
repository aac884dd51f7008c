#pragma once

#include "platform/print/lockedworkfile.h"
#include "platform/print/printoutput.h"

#include <QFile>

// A job on the system's default print queue. The PDF is painted into a private temporary file
// and submitted whole as one job; the file is removed whether the job was taken or not, and one
// that a killed run left is removed by the next run.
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
    LockedWorkFile m_workFile;
    QFile m_work;
};
