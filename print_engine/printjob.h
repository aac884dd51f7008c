#pragma once

#include "print_engine/documentarrays.h"
#include "print_engine/engineform.h"
#include "print_engine/engineresult.h"

#include <QString>

class PageSink;

namespace Quilprn {

// One print job, with no window: reads the document once, then for every copy and every page
// reads the form afresh, fills it and prints it. Each copy repeats every page of the document,
// so the printer receives copies times pages sheets as one document.
class PrintJob
{
public:
    // Where a failed job stopped, for a window to tell.
    enum class Stop { Nowhere, Data, Form, Printer };

    // The pages go to `printer`, which must outlive the job.
    explicit PrintJob(PageSink &printer);

    // Prints iCopies copies of the document in the print-data database through the form
    // sModuleFile. Any failure ends the job with nothing printed and gives the error; a
    // database that cannot be opened and too many pages stop nowhere in particular.
    EngineResult run(const QString &sDatabasePath, const QString &sModuleFile, qint16 iCopies);

    Stop stop() const { return m_stop; }
    // The Italian reason of a stop on the data or on the printer.
    QString reason() const { return m_reason; }

private:
    bool ClearFields();
    bool PrintPage();
    EngineResult runPages();
    EngineResult stopOn(Stop where, const EngineResult &error, const QString &reason = QString());
    EngineResult printerFailure();

    PageSink &m_printer;
    QString m_sModuleFile;
    qint16 m_iCopies = 0;
    int m_copy = 0;
    int m_page = 0;
    EngineForm m_form;
    DocumentArrays m_data;
    Stop m_stop = Stop::Nowhere;
    QString m_reason;
};

} // namespace Quilprn
