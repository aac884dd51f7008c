#include "platform/print/printqueue.h"

#include <QFile>

#include <cups/cups.h>

namespace {

const QString NoDefaultPrinter = QStringLiteral("Nessuna stampante predefinita è configurata.");

struct StatusReason
{
    ipp_status_t status;
    const char *reason; // %1 is the queue's name
};

const StatusReason statusReasons[] = {
    {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
     "Il servizio di stampa non è in esecuzione o non è raggiungibile."},
    {IPP_STATUS_ERROR_NOT_FOUND, "La stampante \"%1\" non esiste."},
    {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "La stampante \"%1\" non accetta lavori di stampa."},
    {IPP_STATUS_ERROR_FORBIDDEN, "Non si è autorizzati a stampare su \"%1\"."},
    {IPP_STATUS_ERROR_NOT_AUTHENTICATED, "Non si è autorizzati a stampare su \"%1\"."},
    {IPP_STATUS_ERROR_NOT_AUTHORIZED, "Non si è autorizzati a stampare su \"%1\"."},
    {IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED, "Non si è autorizzati a stampare su \"%1\"."},
    {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED,
     "La stampante \"%1\" non accetta documenti PDF."},
};

// The print system's own texts are English: the reason is told from the status alone.
QString lastErrorReason(const QString &queue)
{
    const ipp_status_t status = cupsLastError();
    for (const StatusReason &known : statusReasons) {
        if (known.status == status)
            return QString::fromUtf8(known.reason).replace(QLatin1String("%1"), queue);
    }
    return QStringLiteral("Errore del servizio di stampa per la stampante \"%1\" (codice 0x%2).")
        .arg(queue)
        .arg(int(status), 4, 16, QLatin1Char('0'));
}

} // namespace

namespace PrintQueue {

QString defaultQueue(QString *error)
{
    const char *name = cupsGetDefault2(CUPS_HTTP_DEFAULT);
    if (!name) {
        *error = cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? lastErrorReason({})
                                                                         : NoDefaultPrinter;
        return {};
    }
    const QString queue = QString::fromUtf8(name);
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name, nullptr);
    if (!dest) {
        *error = lastErrorReason(queue);
        return {};
    }
    cupsFreeDests(1, dest);
    return queue;
}

bool submit(const QString &queue, const QString &pdfPath, const QString &jobName, QString *error)
{
    // The pages already hold every copy.
    cups_option_t *options = nullptr;
    int optionCount = cupsAddOption("copies", "1", 0, &options);
    optionCount = cupsAddOption("document-format", CUPS_FORMAT_PDF, optionCount, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(),
                                   QFile::encodeName(pdfPath).constData(),
                                   jobName.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job == 0) {
        *error = lastErrorReason(queue);
        return false;
    }
    return true;
}

} // namespace PrintQueue
