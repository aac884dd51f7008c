#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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
    bool start(QString *error);
    void stop();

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
};
