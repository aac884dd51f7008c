#include "print_engine/frm_stampa.h"

#include "platform/db/database.h"
#include "platform/print/pagesink.h"
#include "platform/ui/uiservices.h"
#include "platform/ui/waitservice.h"
#include "print_engine/pagefiller.h"
#include "print_engine/printdata.h"
#include "print_engine/printpage.h"
#include "print_engine/readdata.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int PrinterError = 482;

} // namespace

frm_Stampa::frm_Stampa(PageSink &printer, QWidget *parent)
    : QDialog(parent)
    , m_printer(printer)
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
    m_sDatabasePath = sDatabasePath;
    m_sModuleFile = sModuleFile;
    m_sWindowTitle = sWindowTitle;
    m_iCopies = iCopies;
    m_hasReport = false;
    setWindowTitle(sWindowTitle);
    setDescriptions(QStringLiteral("Attendere prego..."),
                    QStringLiteral("Preparazione della stampa sul modulo:"), sModuleFile);
    UiServices::wait().yield();

    Database database;
    const EngineResult opened = PrintData::open(sDatabasePath, &database);
    if (!opened.isOk())
        return opened;
    DbError error;
    if (!ReadData(database, &m_data, &error)) {
        return stopWithReport(PrintData::fromDb(error),
                              QStringLiteral("Impossibile leggere i dati da stampare:"),
                              error.text);
    }
    database.close();

    const EngineResult printed = runPages();
    if (!printed.isOk())
        return printed;
    // The print system has the job; a stopped queue keeps it until someone starts the queue.
    const QString waiting = m_printer.waitingReason();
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

// Copy by copy, page by page: the form is read afresh for every page, filled and printed.
EngineResult frm_Stampa::runPages()
{
    const int total = int(m_iCopies) * m_data.PageCount;
    if (total > std::numeric_limits<qint16>::max() || total < std::numeric_limits<qint16>::min())
        return EngineError::overflow();

    m_printer.beginDocument();
    for (m_copy = 1; m_copy <= m_iCopies; ++m_copy) {
        const int pageCount = m_data.PageCount;
        for (m_page = 1; m_page <= pageCount; ++m_page) {
            if (m_copy != 1 || m_page != 1)
                ClearFields();
            if (!m_form.OpenForm(m_sModuleFile)) {
                // Nothing of a job that stopped half way comes out.
                m_printer.abort();
                return stopWithReport(PrintData::formNotRead(m_sModuleFile),
                                      QStringLiteral("Impossibile leggere il file modulo:"),
                                      m_sModuleFile);
            }
            FillPage(m_form, m_data, m_page);
            if (!PrintPage())
                return printerFailure();
            UiServices::wait().yield();
            if (m_page * m_copy != total && !m_printer.newPage())
                return printerFailure();
        }
    }
    if (!m_printer.endDocument())
        return printerFailure();
    return EngineResult::ok();
}

bool frm_Stampa::ClearFields()
{
    return m_form.ClearFields();
}

bool frm_Stampa::PrintPage()
{
    return ::PrintPage(m_form, m_printer);
}

EngineResult frm_Stampa::stopWithReport(const EngineResult &error, const QString &what,
                                        const QString &detail)
{
    setDescriptions(QStringLiteral("Stampa non eseguita!"), what, detail);
    cmd_Comando->setEnabled(true);
    m_hasReport = true;
    return error;
}

// The print system's refusal is told in the window as well: a host may not look at the result.
EngineResult frm_Stampa::printerFailure()
{
    const QString reason = m_printer.errorString();
    m_printer.abort();
    return stopWithReport(
        EngineResult::error(PrinterError,
                            QStringLiteral("Errore della stampante: %1").arg(reason).trimmed()),
        QStringLiteral("Errore della stampante:"), reason);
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
