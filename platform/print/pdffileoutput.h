#pragma once

#include "platform/print/printoutput.h"

#include <QFile>

// A PDF file at a target path. The work file lies beside the target, with the permissions of the
// file it replaces from its first byte, and takes the target's place in one step once complete.
// It stays locked while it is in use: the next run for the same target removes the work files
// that a killed run left, and only those.
class PdfFileOutput : public PrintOutput
{
public:
    explicit PdfFileOutput(const QString &target);
    ~PdfFileOutput() override;

    bool check() override;
    QFileDevice *createWorkFile() override;
    bool deliver() override;
    void discard() override;

private:
    bool openWorkFile();
    void removeAbandonedWorkFiles() const;

    QString m_target;
    QString m_workPath;
    int m_workHandle = -1; // holds the lock
    QFile m_work;
};
