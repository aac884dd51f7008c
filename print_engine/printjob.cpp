/*
 * Runs one print job against a PageSink. run stores the job's settings, reads the print-data
 * database once into m_data and closes it, then runPages sends copies times pages sheets to the
 * sink as one document. Every failure passes through stopOn, which records where the job stopped
 * and why, for stop() and reason(). A printer or form failure aborts the sink before the error is
 * returned.
 */
#include "print_engine/printjob.h"

#include "platform/db/database.h"
#include "platform/print/pagesink.h"
#include "platform/ui/uiservices.h"
#include "platform/ui/waitservice.h"
#include "print_engine/pagefiller.h"
#include "print_engine/printdata.h"
#include "print_engine/printpage.h"
#include "print_engine/readdata.h"

#include <limits>

namespace Quilprn {

namespace {

constexpr int PrinterError = 482;

} // namespace

PrintJob::PrintJob(PageSink &printer)
    : m_printer(printer)
{
}

EngineResult PrintJob::run(const QString &sDatabasePath, const QString &sModuleFile, qint16 iCopies)
{
    // Clearing the stop and reason first means a job that is run again does not report the
    // previous run's stop.
    m_sModuleFile = sModuleFile;
    m_iCopies = iCopies;
    m_stop = Stop::Nowhere;
    m_reason.clear();

    Database database;
    const EngineResult opened = PrintData::open(sDatabasePath, &database);
    if (!opened.isOk())
        return opened;
    DbError error;
    if (!ReadData(database, &m_data, &error))
        return stopOn(Stop::Data, PrintData::fromDb(error), error.text);
    database.close();
    return runPages();
}

// Copy by copy, page by page: the form is read afresh for every page, filled and printed.
EngineResult PrintJob::runPages()
{
    // The product is taken in int, so it cannot wrap; for example, 2000 copies of 20 pages is
    // 40000, which is above the qint16 limit of 32767, so the job fails before beginDocument and
    // nothing reaches the sink.
    const int total = int(m_iCopies) * m_data.PageCount;
    if (total > std::numeric_limits<qint16>::max() || total < std::numeric_limits<qint16>::min())
        return EngineError::overflow();

    m_printer.beginDocument();
    for (m_copy = 1; m_copy <= m_iCopies; ++m_copy) {
        const int pageCount = m_data.PageCount;
        for (m_page = 1; m_page <= pageCount; ++m_page) {
            // The first page uses the freshly constructed form; every later page clears the fields
            // of the previous one before the form is read again.
            if (m_copy != 1 || m_page != 1)
                ClearFields();
            if (!m_form.OpenForm(m_sModuleFile)) {
                // Nothing of a job that stopped half way comes out.
                m_printer.abort();
                return stopOn(Stop::Form, PrintData::formNotRead(m_sModuleFile));
            }
            FillPage(m_form, m_data, m_page);
            if (!PrintPage())
                return printerFailure();
            UiServices::wait().yield();
            // m_page * m_copy equals total only on the last page of the last copy, so a new sheet
            // is started between pages and never after the last one.
            if (m_page * m_copy != total && !m_printer.newPage())
                return printerFailure();
        }
    }
    if (!m_printer.endDocument())
        return printerFailure();
    return EngineResult::ok();
}

bool PrintJob::ClearFields()
{
    return m_form.ClearFields();
}

bool PrintJob::PrintPage()
{
    return Quilprn::PrintPage(m_form, m_printer);
}

// The error is returned unchanged, so callers can write return stopOn(...).
EngineResult PrintJob::stopOn(Stop where, const EngineResult &error, const QString &reason)
{
    m_stop = where;
    m_reason = reason;
    return error;
}

EngineResult PrintJob::printerFailure()
{
    // The error text is read before abort. trimmed() drops the trailing space of "Errore della
    // stampante: " when the sink gives no reason.
    const QString reason = m_printer.errorString();
    m_printer.abort();
    return stopOn(Stop::Printer,
                  EngineResult::error(PrinterError,
                                      QStringLiteral("Errore della stampante: %1").arg(reason).trimmed()),
                  reason);
}

} // namespace Quilprn
