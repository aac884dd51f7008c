#pragma once

#include <QString>

class QFileDevice;

// Where a finished PDF goes: a file in its target's place, or a job on a print queue. The pages
// are painted into a work file that the output makes and, whatever happens, disposes of.
class PrintOutput
{
public:
    virtual ~PrintOutput() = default;

    // Whether a document can go there: asked before the first page is painted, so that a bad
    // destination fails before the work.
    virtual bool check() = 0;
    // A new, empty work file open for writing; null on failure.
    virtual QFileDevice *createWorkFile() = 0;
    // Sends the finished work file where it goes; the work file is gone afterwards either way.
    virtual bool deliver() = 0;
    // A document with no page: nothing is sent. An output whose destination would still hold
    // an earlier document makes it go.
    virtual bool deliverNothing() { return true; }
    // Drops the work file, if there is one.
    virtual void discard() = 0;
    // The Italian reason of the last failure.
    QString errorString() const { return m_error; }
    // Why the document delivered last waits where it went instead of printing; empty when
    // nothing holds it.
    QString waitingReason() const { return m_waiting; }

protected:
    bool fail(const QString &reason)
    {
        m_error = reason;
        return false;
    }

    void setWaitingReason(const QString &reason) { m_waiting = reason; }

private:
    QString m_error;
    QString m_waiting;
};
