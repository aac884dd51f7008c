#pragma once

#include "platform/print/lockedworkfile.h"
#include "platform/print/printoutput.h"

#include <QFile>

// A PDF file at a target path. The work file lies beside the target, with the permissions of the
// file it replaces from its first byte, and takes the target's place in one step once complete.
// It stays locked while it is in use: the next run for the same target removes the work files
// that a killed run left, and only those. A target that exists and is no regular file (a pipe,
// a device, a folder) is refused and left as it is.
class PdfFileOutput : public PrintOutput
{
public:
    explicit PdfFileOutput(const QString &target);
    ~PdfFileOutput() override;

    bool check() override;
    QFileDevice *createWorkFile() override;
    bool deliver() override;
    // The target goes, so that its name never keeps an earlier document.
    bool deliverNothing() override;
    void discard() override;

private:
    bool openWorkFile();
    bool checkTargetKind();

    QString m_target;
    LockedWorkFile m_workFile;
    QFile m_work;
};
