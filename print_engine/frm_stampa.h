#pragma once

#include "print_engine/engineresult.h"
#include "print_engine/printjob.h"

#include <QDialog>

#include <array>

class PageSink;
class QGroupBox;
class QLabel;
class QPushButton;

namespace Quilprn {

// The print window: runs one whole print job (see PrintJob) inside InitForm and, once it is
// over, tells the user how it went.
class frm_Stampa : public QDialog
{
    Q_OBJECT

public:
    // The pages go to `printer`, which must outlive the window.
    explicit frm_Stampa(PageSink &printer, QWidget *parent = nullptr);
    ~frm_Stampa() override;

    // Prints iCopies copies of the document in the print-data database through the form
    // sModuleFile. Any failure ends the job with nothing printed and gives the error; when the
    // form or the data could not be read, the window also says why (see hasReport()).
    EngineResult InitForm(const QString &sDatabasePath, const QString &sModuleFile,
                          const QString &sWindowTitle, qint16 iCopies);

    // Whether the window has something to tell after InitForm: the run ended, or stopped on
    // the form, the data or the printer. A database that cannot be opened or too many pages
    // are left to the caller alone.
    bool hasReport() const { return m_hasReport; }

    QString description(int line) const;

private:
    EngineResult stopWithReport(const EngineResult &error, const QString &what,
                                const QString &detail);
    void setDescriptions(const QString &first, const QString &second, const QString &third);
    void cmd_Comando_Click();

    PageSink &m_printer;
    PrintJob m_job;
    bool m_hasReport = false;

    QGroupBox *fra_Contenitore = nullptr;
    std::array<QLabel *, 3> lbl_Descrizione{};
    QPushButton *cmd_Comando = nullptr;
};

} // namespace Quilprn
