/*
 * Runs a private cupsd for the tests from a temporary folder. start prepares that folder once,
 * with the configuration, the keepjob backend and a copy of cupsd, then starts the daemon in the
 * foreground and polls its socket. Once the socket answers, useServer points this process's
 * CUPS_SERVER at it. stopAnswering suspends the daemon with SIGSTOP, and a helper thread sends
 * SIGCONT when answerAgain wakes it or when the time limit passes. stop and the destructor call
 * answerAgain first, so the helper thread is joined and the daemon resumed before it is
 * terminated.
 */
#include "printscheduler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cups/cups.h>
#include <csignal>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// installBackend copies this file into the folder's bin/backend as keepjob.
const QString BackendSource = QStringLiteral(QUIL_SOURCE_DIR "/tests/print_engine/cups/keepjob");

// Looks on PATH first, then in /usr/sbin and /sbin, where cupsd and lpadmin often live outside a
// user's PATH. Gives an empty string when neither search finds the tool.
QString findTool(const QString &name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : onPath;
}

// The folder of the scheduler's own helper programs (daemon/cups-exec starts every backend).
QString systemServerBin()
{
    // The first folder that holds daemon/cups-exec wins; with neither, isInstalled gives false.
    for (const char *folder : {"/usr/lib/cups", "/usr/libexec/cups"}) {
        if (QFile::exists(QLatin1String(folder) + QLatin1String("/daemon/cups-exec")))
            return QLatin1String(folder);
    }
    return {};
}

// True only when a stream connection to the socket succeeds.
bool answers(const QString &socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that would not fit sun_path together with its terminating zero gives false instead of
    // connecting to a shortened path. The zeroed address supplies that terminator after the copy.
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected =
        probe >= 0 && ::connect(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (probe >= 0)
        ::close(probe);
    return connected;
}

// False when the file cannot be opened or the byte count written differs from the UTF-8 size.
bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

// QTemporaryDir replaces XXXXXX with unique characters, and by default it removes the folder, with
// spool and logs, when this object is destroyed.
PrintScheduler::PrintScheduler()
    : m_base(QDir::temp().filePath(QStringLiteral("cupsd-XXXXXX")))
{
}

PrintScheduler::~PrintScheduler()
{
    stop();
}

bool PrintScheduler::isInstalled()
{
    return !findTool(QStringLiteral("cupsd")).isEmpty() && !findTool(QStringLiteral("lpadmin")).isEmpty()
           && !systemServerBin().isEmpty();
}

// An existing cupsd.conf means an earlier start already prepared the folder, so a restart keeps
// the queues stored under conf. Otherwise the configuration and the backend are written, in that
// order.
bool PrintScheduler::start(QString *error)
{
    const bool prepared = QFile::exists(m_base.filePath(QStringLiteral("conf/cupsd.conf")))
                          || (writeConfiguration() && installBackend());
    if (!m_base.isValid() || !prepared) {
        *error = QStringLiteral("cannot prepare the scheduler's folder %1").arg(m_base.path());
        return false;
    }
    // A copy runs: the machine's confinement of its own scheduler (AppArmor's profile for
    // /usr/sbin/cupsd) would not let it run a backend from the test's folder.
    const QString cupsd = m_base.filePath(QStringLiteral("bin/cupsd"));
    if (!QFile::exists(cupsd)
        && (!QFile::copy(findTool(QStringLiteral("cupsd")), cupsd)
            || !QFile::setPermissions(cupsd, QFile::ReadOwner | QFile::ExeOwner))) {
        *error = QStringLiteral("cannot copy cupsd into %1").arg(m_base.path());
        return false;
    }
    m_cupsd.setProgram(cupsd);
    // -f keeps cupsd in the foreground so QProcess follows the daemon itself. -c and -s name the
    // two configuration files written into the folder.
    m_cupsd.setArguments({"-f", "-c", m_base.filePath("conf/cupsd.conf"), "-s",
                          m_base.filePath("conf/cups-files.conf")});
    // Both streams go to one file, which logTail reads when a start fails.
    m_cupsd.setStandardOutputFile(m_base.filePath(QStringLiteral("log/output")));
    m_cupsd.setStandardErrorFile(m_base.filePath(QStringLiteral("log/output")));
    // Goes with the test, even one that crashes, or was killed before this was set.
    const pid_t test = ::getpid();
    // Runs in the child before exec. The child gets SIGTERM when the test dies, and the getppid
    // check covers a test that died before the request took effect.
    m_cupsd.setChildProcessModifier([test] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != test)
            ::_exit(1);
    });
    m_cupsd.start();

    // Polls every 100 ms for at most 20 s, and stops early when cupsd has already exited, for
    // example on a configuration it refuses.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (m_cupsd.state() == QProcess::NotRunning)
            break;
        if (answers(socketPath())) {
            useServer(socketPath());
            return true;
        }
        QThread::msleep(100);
    }
    *error = QStringLiteral("cupsd did not start:\n%1").arg(logTail());
    // Also unsets CUPS_SERVER, so later jobs do not go to a socket that does not answer.
    stop();
    return false;
}

void PrintScheduler::stop()
{
    // A daemon suspended by stopAnswering does not act on SIGTERM until it is continued, so it is
    // resumed, and its helper thread joined, first.
    answerAgain();
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        // Gives cupsd 10 s to exit on SIGTERM before it is killed.
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(10000);
        }
    }
    useServer({});
}

// answerAgain ends any earlier suspension first, because assigning to a joinable std::thread calls
// std::terminate.
void PrintScheduler::stopAnswering(int atMostMs)
{
    answerAgain();
    if (!isRunning())
        return;
    const pid_t cupsd = pid_t(m_cupsd.processId());
    ::kill(cupsd, SIGSTOP);
    // The thread waits until m_suspended turns false or atMostMs passes, whichever comes first,
    // and sends SIGCONT in either case.
    m_suspended = true;
    m_resumer = std::thread([this, cupsd, atMostMs] {
        std::unique_lock<std::mutex> lock(m_resumeLock);
        m_resumeNow.wait_for(lock, std::chrono::milliseconds(atMostMs), [this] { return !m_suspended; });
        ::kill(cupsd, SIGCONT);
    });
}

// Does nothing when no helper thread exists. The flag is cleared under the lock so the wait's
// predicate sees it, and join returns only after SIGCONT has been sent.
void PrintScheduler::answerAgain()
{
    if (!m_resumer.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_resumeLock);
        m_suspended = false;
    }
    m_resumeNow.notify_one();
    m_resumer.join();
}

// CUPS_SERVER is set only in the tool's environment, and merged channels put its error text into
// the output. Success needs an exit within 30 s, a normal exit and code 0; on failure error, when
// given, gets the command and that output. A tool still running after the timeout is killed.
bool PrintScheduler::run(const QString &tool, const QStringList &arguments, QString *error)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(findTool(tool), arguments);
    const bool done = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
                      && process.exitCode() == 0;
    if (!done && error) {
        *error = QStringLiteral("%1 %2: %3").arg(tool, arguments.join(u' '),
                                                 QString::fromLocal8Bit(process.readAll()));
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
    return done;
}

bool PrintScheduler::addQueue(const QString &name, const QString &folder, QString *error)
{
    // -E enables the queue and lets it accept jobs. The device URI keepjob:folder selects the
    // backend named keepjob and tells it where to put each job.
    return run(QStringLiteral("lpadmin"),
               {"-p", name, "-E", "-v", QStringLiteral("keepjob:") + folder}, error);
}

void PrintScheduler::useServer(const QString &socket)
{
    // An empty socket unsets the variable, so the library falls back to its default server.
    if (socket.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", QFile::encodeName(socket));
    // The print system's library keeps its server and connection until told to forget them.
    cupsSetServer(nullptr);
}

// Joins the last 4000 bytes of the daemon's output and of its error log; a log that cannot be
// opened is skipped.
QString PrintScheduler::logTail() const
{
    QString tail;
    for (const char *name : {"log/output", "log/error_log"}) {
        QFile log(m_base.filePath(QLatin1String(name)));
        if (log.open(QIODevice::ReadOnly))
            tail += QString::fromLocal8Bit(log.readAll().right(4000));
    }
    return tail;
}

// Creates the folders, then links bin/daemon to the system's helper folder, because ServerBin
// points into this folder and every backend is started through daemon/cups-exec. cupsd listens
// only on the socket path, with the web interface and browsing off. Every root, spool, cache,
// state and log path lies under the temporary folder.
bool PrintScheduler::writeConfiguration()
{
    const QDir base(m_base.path());
    for (const char *folder : {"conf", "bin/backend", "spool", "cache", "state", "tmp", "log"}) {
        if (!base.mkpath(QLatin1String(folder)))
            return false;
    }
    if (!QFile::link(systemServerBin() + QStringLiteral("/daemon"), base.filePath("bin/daemon")))
        return false;
    const QString cupsd = QStringLiteral("Listen %1\n"
                                         "LogLevel info\n"
                                         "WebInterface No\n"
                                         "Browsing No\n"
                                         "DefaultAuthType None\n"
                                         "<Policy default>\n"
                                         "<Limit All>\n"
                                         "Order deny,allow\n"
                                         "</Limit>\n"
                                         "</Policy>\n")
                              .arg(socketPath());
    const QString files = QStringLiteral("ServerRoot %1/conf\n"
                                         "ServerBin %1/bin\n"
                                         "RequestRoot %1/spool\n"
                                         "CacheDir %1/cache\n"
                                         "StateDir %1/state\n"
                                         "TempDir %1/tmp\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "AccessLog %1/log/access_log\n"
                                         "PageLog %1/log/page_log\n"
                                         "SystemGroup root\n")
                              .arg(m_base.path());
    return writeFile(base.filePath("conf/cupsd.conf"), cupsd)
           && writeFile(base.filePath("conf/cups-files.conf"), files);
}

// A scheduler run by root starts a backend that only root may run as root, and any other as an
// unprivileged user that could not write into the test's folders.
bool PrintScheduler::installBackend()
{
    const QString backend = m_base.filePath(QStringLiteral("bin/backend/keepjob"));
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (::geteuid() != 0)
        permissions |= QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // QFile::copy does not overwrite, which holds because this runs only while the folder is being
    // prepared the first time.
    return QFile::copy(BackendSource, backend) && QFile::setPermissions(backend, permissions);
}
