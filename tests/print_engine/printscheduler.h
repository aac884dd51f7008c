#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>
#include <thread>

// A print system scheduler (cupsd) of the test's own: its configuration, spool, log and socket lie
// in a temporary folder, so the machine's print system is neither needed nor touched, and tests
// running beside it see nothing of its queues. This process's print jobs go to it while it
// runs. Its queues print through the "keepjob" backend, which keeps each job in a folder.
class PrintScheduler
{
public:
    PrintScheduler();
    ~PrintScheduler();

    static bool isInstalled();

    // Starts the scheduler and waits, a bounded time, until it answers; false with the reason.
    // A stopped scheduler starts again with the queues it had.
    bool start(QString *error);
    void stop();
    bool isRunning() const { return m_cupsd.state() != QProcess::NotRunning; }

    // The scheduler stops answering (it is suspended) until answerAgain(), or for at most
    // `atMostMs`, so that a test waiting on it ends even when the client waits forever.
    void stopAnswering(int atMostMs);
    void answerAgain();

    // Runs a tool of the print system (lpadmin, cupsreject, ...) against this scheduler.
    bool run(const QString &tool, const QStringList &arguments, QString *error = nullptr);
    // A queue whose jobs land in `folder`, taking jobs.
    bool addQueue(const QString &name, const QString &folder, QString *error);

    // Points this process's print jobs at `socket` (a scheduler's, or nowhere).
    static void useServer(const QString &socket);
    QString socketPath() const { return m_base.filePath(QStringLiteral("cups.sock")); }
    QString logTail() const;

private:
    bool writeConfiguration();
    bool installBackend();

    QTemporaryDir m_base;
    QProcess m_cupsd;
    std::thread m_resumer;
    std::mutex m_resumeLock;
    std::condition_variable m_resumeNow;
    bool m_suspended = false;
};
