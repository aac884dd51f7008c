#include "platform/print/printqueue.h"

#include "platform/print/offthreadcall.h"

#include <QDeadlineTimer>

#include <cups/cups.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A question to the print system is answered at once when it runs; a job's file goes to it at
// this pace at least, beside the time of a question.
constexpr qint64 QuestionMs = 5000;
constexpr qint64 SubmittedBytesPerSecond = 100 * 1024;

const QString NoDefaultPrinter = QStringLiteral("Nessuna stampante predefinita è configurata.");
const QString NotRunning =
    QStringLiteral("Il servizio di stampa non è in esecuzione o non è raggiungibile.");
const QString NotAnswering = QStringLiteral("Il servizio di stampa non risponde.");

struct StatusReason
{
    ipp_status_t status;
    const char *reason; // %1 is the queue's name
};

const StatusReason statusReasons[] = {
    {IPP_STATUS_ERROR_NOT_FOUND, "La stampante \"%1\" non esiste."},
    {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "La stampante \"%1\" non accetta lavori di stampa."},
    {IPP_STATUS_ERROR_FORBIDDEN, "Non si è autorizzati a stampare su \"%1\"."},
    {IPP_STATUS_ERROR_NOT_AUTHENTICATED, "Non si è autorizzati a stampare su \"%1\"."},
    {IPP_STATUS_ERROR_NOT_AUTHORIZED, "Non si è autorizzati a stampare su \"%1\"."},
    {IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED, "Non si è autorizzati a stampare su \"%1\"."},
    {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED,
     "La stampante \"%1\" non accetta documenti PDF."},
};

// One connection to the scheduler for one call: every wait on it ends at the call's deadline.
// Lives on the thread that makes the call (the client library keeps its state per thread).
class Connection
{
public:
    explicit Connection(qint64 boundMs)
        : m_deadline(boundMs)
    {
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              int(qMin<qint64>(boundMs, QuestionMs)), nullptr);
        // Polled every tenth of a second: a silent scheduler is given up at the deadline.
        if (m_http)
            httpSetTimeout(m_http, 0.1, keepWaiting, this);
    }
    ~Connection()
    {
        if (m_http)
            httpClose(m_http);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    http_t *http() const { return m_http; }

    // Why the last request failed. The print system's own texts are English: the reason is
    // told from what happened to the connection and from the status alone.
    QString failure(const QString &queue) const
    {
        if (!m_http)
            return NotRunning;
        if (m_timedOut)
            return NotAnswering;
        const ipp_status_t status = cupsLastError();
        for (const StatusReason &known : statusReasons) {
            if (known.status == status)
                return QString::fromUtf8(known.reason).replace(QLatin1String("%1"), queue);
        }
        // The scheduler went away in the middle of the request.
        if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || httpError(m_http) != 0)
            return NotRunning;
        return QStringLiteral("Errore del servizio di stampa per la stampante \"%1\" (codice 0x%2).")
            .arg(queue)
            .arg(int(status), 4, 16, QLatin1Char('0'));
    }

private:
    static int keepWaiting(http_t *, void *self)
    {
        auto *connection = static_cast<Connection *>(self);
        connection->m_timedOut = connection->m_deadline.hasExpired();
        return connection->m_timedOut ? 0 : 1;
    }

    QDeadlineTimer m_deadline;
    bool m_timedOut = false;
    http_t *m_http = nullptr;
};

bool succeeded()
{
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// A request addressed to `queue`, on behalf of this process's user.
ipp_t *queueRequest(ipp_op_t operation, const QByteArray &queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.constData());
    ipp_t *request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

// The queue's state; null, with the reason, when the queue cannot be asked.
ipp_t *askQueueState(const Connection &connection, const QString &queue, QString *error)
{
    ipp_t *request = queueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue.toUtf8());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state");
    ipp_t *response = cupsDoRequest(connection.http(), request, "/");
    if (!response || !succeeded()) {
        ippDelete(response);
        *error = connection.failure(queue);
        return nullptr;
    }
    return response;
}

// Why a queue that took a job keeps it; empty when it prints it, or cannot be asked.
QString waitingReason(const QString &queue)
{
    const Connection connection(QuestionMs);
    QString error;
    ipp_t *state = connection.http() ? askQueueState(connection, queue, &error) : nullptr;
    if (!state)
        return {};
    ipp_attribute_t *printerState = ippFindAttribute(state, "printer-state", IPP_TAG_ENUM);
    const bool stopped = printerState && ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
    ippDelete(state);
    return stopped ? QStringLiteral("La stampante \"%1\" è ferma.").arg(queue) : QString();
}

} // namespace

namespace PrintQueue {

QString defaultQueue(QString *error)
{
    QString queue;
    callOffThread([&] {
        const Connection connection(QuestionMs);
        if (!connection.http()) {
            *error = connection.failure({});
            return;
        }
        const char *name = cupsGetDefault2(connection.http());
        if (!name) {
            const QString failure = connection.failure({});
            *error = failure == NotRunning || failure == NotAnswering ? failure : NoDefaultPrinter;
            return;
        }
        // A default "queue/instance" names the instance's options of the queue.
        const QString found = QString::fromUtf8(name).section(u'/', 0, 0);
        ipp_t *state = askQueueState(connection, found, error);
        if (state)
            queue = found;
        ippDelete(state);
    });
    return queue;
}

bool submit(const QString &queue, int pdfHandle, const QString &jobName, QString *error,
            QString *waiting)
{
    struct stat file;
    if (::fstat(pdfHandle, &file) != 0 || ::lseek(pdfHandle, 0, SEEK_SET) != 0) {
        *error = QStringLiteral("Impossibile leggere il documento da stampare.");
        return false;
    }
    bool taken = false;
    callOffThread([&] {
        const Connection connection(QuestionMs + qint64(file.st_size) * 1000 / SubmittedBytesPerSecond);
        if (!connection.http()) {
            *error = connection.failure(queue);
            return;
        }
        const QByteArray name = queue.toUtf8();
        ipp_t *request = queueRequest(IPP_OP_PRINT_JOB, name);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                     jobName.toUtf8().constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                     CUPS_FORMAT_PDF);
        // The pages already hold every copy.
        ippAddInteger(request, IPP_TAG_JOB, IPP_TAG_INTEGER, "copies", 1);
        ipp_t *response = cupsDoIORequest(connection.http(), request,
                                          ("/printers/" + name).constData(), pdfHandle, -1);
        taken = response && succeeded();
        ippDelete(response);
        if (!taken) {
            *error = connection.failure(queue);
            return;
        }
        *waiting = waitingReason(queue);
    });
    return taken;
}

} // namespace PrintQueue
