#include "platform/print/printerpagesink.h"

#include "platform/print/pagepainter.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace {

const QString NoDefaultPrinter = QStringLiteral("Nessuna stampante predefinita è configurata.");

void setUpPage(QPrinter &printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A new empty file beside the target, made with the usual permissions (a QTemporaryFile
// would leave the finished PDF readable by its owner only).
bool createPartialFile(const QString &target, QString *partial)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        QFile file(QStringLiteral("%1.%2.part")
                       .arg(target)
                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            *partial = file.fileName();
            return true;
        }
        if (!file.exists())
            return false;
    }
    return false;
}

} // namespace

// A PDF being painted into its partial file. Dropping it removes the file, unless it has
// replaced the target.
struct PrinterPageSink::PdfJob
{
    QString partial;
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    int pagesPainted = 0;

    ~PdfJob()
    {
        if (painter.isActive())
            painter.end();
        if (!partial.isEmpty())
            QFile::remove(partial);
    }
};

PrinterPageSink::PrinterPageSink() = default;

PrinterPageSink::PrinterPageSink(const QString &pdfPath)
    : m_pdfPath(pdfPath)
    , m_toPdf(true)
{
}

PrinterPageSink::~PrinterPageSink() = default;

void PrinterPageSink::beginDocument()
{
    m_pdfJob.reset();
    m_document = PrintedDocument();
    m_error.clear();
    m_failed = false;
}

bool PrinterPageSink::printText(qreal xMm, qreal yMm, const QString &text)
{
    if (!checkDestination())
        return false;
    m_document.addText(xMm, yMm, text);
    return true;
}

bool PrinterPageSink::newPage()
{
    if (!checkDestination())
        return false;
    m_document.newPage();
    return m_toPdf ? paintFinishedPdfPages() : true;
}

bool PrinterPageSink::endDocument()
{
    bool printed = !m_failed;
    if (printed && m_toPdf)
        printed = (!m_pdfJob && m_document.isEmpty()) || finishPdf();
    else if (printed && !m_document.isEmpty())
        printed = printOnPrinter();
    m_pdfJob.reset();
    m_document = PrintedDocument();
    return printed;
}

void PrinterPageSink::abort()
{
    m_pdfJob.reset();
    m_document = PrintedDocument();
}

bool PrinterPageSink::checkDestination()
{
    if (m_failed)
        return false;
    if (!m_document.isEmpty() || m_pdfJob)
        return true;
    if (!m_toPdf) {
        if (QPrinterInfo::defaultPrinter().isNull())
            return fail(NoDefaultPrinter);
        return true;
    }
    if (m_pdfPath.isEmpty())
        return fail(QStringLiteral("Non è indicato il file in cui stampare."));
    const QFileInfo target(m_pdfPath);
    if (!target.absoluteDir().exists())
        return fail(QStringLiteral("La cartella \"%1\" non esiste.")
                        .arg(nativePath(target.absolutePath())));
    return true;
}

bool PrinterPageSink::printOnPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return fail(NoDefaultPrinter);
    QPrinter printer(info, QPrinter::HighResolution);
    setUpPage(printer);
    return paintDocument(printer);
}

bool PrinterPageSink::paintDocument(QPrinter &printer)
{
    QPainter painter;
    // Fails on a printer with no queue or a file that cannot be written.
    if (!painter.begin(&printer))
        return fail(QStringLiteral("Impossibile avviare la stampa."));
    const qreal dotsPerInch = printer.resolution();
    const QList<PrintedPage> &pages = m_document.pages();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return fail(QStringLiteral("Impossibile passare alla pagina successiva."));
        }
        PagePainter::paintPage(painter, pages.at(i), dotsPerInch);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return fail(QStringLiteral("Impossibile completare la stampa."));
    return true;
}

bool PrinterPageSink::startPdf()
{
    const QString target = QFileInfo(m_pdfPath).absoluteFilePath();
    auto job = std::make_unique<PdfJob>();
    if (!createPartialFile(target, &job->partial))
        return fail(QStringLiteral("Impossibile creare un file nella cartella \"%1\".")
                        .arg(nativePath(QFileInfo(target).absolutePath())));
    job->printer.setOutputFormat(QPrinter::PdfFormat);
    job->printer.setOutputFileName(job->partial);
    setUpPage(job->printer);
    if (!job->painter.begin(&job->printer))
        return fail(QStringLiteral("Impossibile avviare la stampa."));
    m_pdfJob = std::move(job);
    return true;
}

// Paints every page but the open one and lets them go.
bool PrinterPageSink::paintFinishedPdfPages()
{
    if (!m_pdfJob && !startPdf())
        return false;
    const QList<PrintedPage> &pages = m_document.pages();
    for (qsizetype i = 0; i + 1 < pages.size(); ++i) {
        if (!paintPdfPage(pages.at(i)))
            return false;
    }
    const PrintFont font = m_document.font();
    m_document = PrintedDocument();
    m_document.setFont(font);
    return true;
}

bool PrinterPageSink::paintPdfPage(const PrintedPage &page)
{
    if (m_pdfJob->pagesPainted > 0 && !m_pdfJob->printer.newPage())
        return fail(QStringLiteral("Impossibile passare alla pagina successiva."));
    PagePainter::paintPage(m_pdfJob->painter, page, m_pdfJob->printer.resolution());
    ++m_pdfJob->pagesPainted;
    return true;
}

// Paints the open page (blank if nothing was printed on it since the last new page) and puts
// the finished file in the target's place.
bool PrinterPageSink::finishPdf()
{
    if (!m_pdfJob && !startPdf())
        return false;
    if (!paintPdfPage(m_document.isEmpty() ? PrintedPage() : m_document.pages().last()))
        return false;
    if (!m_pdfJob->painter.end() || m_pdfJob->printer.printerState() == QPrinter::Error)
        return fail(QStringLiteral("Impossibile completare la stampa."));

    // QFile::rename never replaces an existing file; the system call does, in one step.
    const QString target = QFileInfo(m_pdfPath).absoluteFilePath();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(m_pdfJob->partial).toStdString(),
                            QFile::encodeName(target).toStdString(), error);
    if (error)
        return fail(QStringLiteral("Impossibile salvare il file \"%1\".").arg(nativePath(target)));
    m_pdfJob->partial.clear();
    return true;
}

bool PrinterPageSink::fail(const QString &reason)
{
    m_failed = true;
    m_error = reason;
    return false;
}
