/*
 * Shows a small window that runs a whole print job inside InitForm and then reports the outcome in
 * three text lines. The job is built on the same PageSink the window holds, so afterwards the
 * window can ask that sink whether pages were sent and whether a queue holds the job. The close
 * button stays disabled until a report is written, and only stopWithReport or the successful end
 * of InitForm set hasReport.
 */
#include "print_engine/frm_stampa.h"

#include "platform/print/pagesink.h"
#include "platform/ui/uiservices.h"
#include "platform/ui/waitservice.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Quilprn {

frm_Stampa::frm_Stampa(PageSink &printer, QWidget *parent)
    : QDialog(parent)
    , m_printer(printer)
    , m_job(printer)
{
    setWindowTitle(QStringLiteral("Quillet 2 - Stampa in corso"));
    setFixedSize(285, 165);

    fra_Contenitore = new QGroupBox(this);
    fra_Contenitore->setGeometry(8, 4, 269, 116);
    auto *lines = new QVBoxLayout(fra_Contenitore);
    const QString designCaptions[] = {
        QStringLiteral("Attendere prego..."),
        QStringLiteral("Preparazione della stampa sul modulo:"),
        QStringLiteral("nome del file modulo"),
    };
    for (int i = 0; i < 3; ++i) {
        lbl_Descrizione[i] = new QLabel(designCaptions[i], fra_Contenitore);
        lbl_Descrizione[i]->setWordWrap(true);
        lines->addWidget(lbl_Descrizione[i]);
    }
    QFont strong = lbl_Descrizione[0]->font();
    strong.setBold(true);
    lbl_Descrizione[0]->setFont(strong);

    cmd_Comando = new QPushButton(QStringLiteral("Chi&udi"), this);
    cmd_Comando->setGeometry(100, 128, 85, 27);
    cmd_Comando->setDefault(true);
    // Enabled only once InitForm has written a report, so the button cannot close the window
    // before the outcome is shown.
    cmd_Comando->setEnabled(false);
    connect(cmd_Comando, &QPushButton::clicked, this, &frm_Stampa::cmd_Comando_Click);
}

frm_Stampa::~frm_Stampa() = default;

QString frm_Stampa::description(int line) const
{
    return lbl_Descrizione.at(line)->text();
}

EngineResult frm_Stampa::InitForm(const QString &sDatabasePath, const QString &sModuleFile,
                                  const QString &sWindowTitle, qint16 iCopies)
{
    // Reset first so a window run again reports only on this run.
    m_hasReport = false;
    setWindowTitle(sWindowTitle);
    // The texts are set and the wait service is yielded to before run(), which does the whole job
    // before it returns.
    setDescriptions(QStringLiteral("Attendere prego..."),
                    QStringLiteral("Preparazione della stampa sul modulo:"), sModuleFile);
    UiServices::wait().yield();

    // Where the job stopped is told in the window as well: a host may not look at the result.
    const EngineResult printed = m_job.run(sDatabasePath, sModuleFile, iCopies);
    switch (m_job.stop()) {
    case PrintJob::Stop::Data:
        return stopWithReport(printed, QStringLiteral("Impossibile leggere i dati da stampare:"),
                              m_job.reason());
    case PrintJob::Stop::Form:
        return stopWithReport(printed, QStringLiteral("Impossibile leggere il file modulo:"),
                              sModuleFile);
    case PrintJob::Stop::Printer:
        return stopWithReport(printed, QStringLiteral("Errore della stampante:"), m_job.reason());
    // Nowhere means the job stopped at none of the three points; a failed result then goes back to
    // the caller with no report and the button still disabled.
    case PrintJob::Stop::Nowhere:
        break;
    }
    if (!printed.isOk())
        return printed;
    // The print system has the job; a stopped queue keeps it until someone starts the queue.
    const QString waiting = m_printer.waitingReason();
    // An empty reason means no queue is holding the job; the second line then tells whether any
    // page was sent, since a run can succeed with none.
    if (waiting.isEmpty()) {
        setDescriptions(QStringLiteral("Operazione conclusa!"),
                        m_printer.sentPages() ? QStringLiteral("Stampa eseguita sul modulo:")
                                              : QStringLiteral("Nessuna pagina stampata con il modulo:"),
                        sModuleFile);
    } else {
        setDescriptions(QStringLiteral("Stampa in attesa!"),
                        QStringLiteral("Il lavoro attende nella coda di stampa:"), waiting);
    }
    cmd_Comando->setEnabled(true);
    m_hasReport = true;
    return EngineResult::ok();
}

EngineResult frm_Stampa::stopWithReport(const EngineResult &error, const QString &what,
                                        const QString &detail)
{
    setDescriptions(QStringLiteral("Stampa non eseguita!"), what, detail);
    cmd_Comando->setEnabled(true);
    m_hasReport = true;
    // The job's own error goes back unchanged; the window only adds its text.
    return error;
}

void frm_Stampa::setDescriptions(const QString &first, const QString &second, const QString &third)
{
    lbl_Descrizione[0]->setText(first);
    lbl_Descrizione[1]->setText(second);
    lbl_Descrizione[2]->setText(third);
}

void frm_Stampa::cmd_Comando_Click()
{
    accept();
}

} // namespace Quilprn
