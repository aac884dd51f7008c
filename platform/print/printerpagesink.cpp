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
#include <QScopeGuard>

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

PrinterPageSink::PrinterPageSink(const QString &pdfPath)
    : m_pdfPath(pdfPath)
    , m_toPdf(true)
{
}

void PrinterPageSink::beginDocument()
{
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
    return true;
}

bool PrinterPageSink::endDocument()
{
    if (m_failed) {
        m_document = PrintedDocument();
        return false;
    }
    if (m_document.isEmpty())
        return true;
    const bool printed = m_toPdf ? writePdf() : printOnPrinter();
    m_document = PrintedDocument();
    return printed;
}

void PrinterPageSink::abort()
{
    m_document = PrintedDocument();
}

bool PrinterPageSink::checkDestination()
{
    if (m_failed)
        return false;
    if (!m_document.isEmpty())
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

bool PrinterPageSink::writePdf()
{
    const QString target = QFileInfo(m_pdfPath).absoluteFilePath();
    QString partial;
    if (!createPartialFile(target, &partial))
        return fail(QStringLiteral("Impossibile creare un file nella cartella \"%1\".")
                        .arg(nativePath(QFileInfo(target).absolutePath())));
    auto removePartial = qScopeGuard([&partial] { QFile::remove(partial); });

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(partial);
    setUpPage(printer);
    if (!paintDocument(printer))
        return false;

    // QFile::rename never replaces an existing file; the system call does, in one step.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                            QFile::encodeName(target).toStdString(), error);
    if (error)
        return fail(QStringLiteral("Impossibile salvare il file \"%1\".").arg(nativePath(target)));
    removePartial.dismiss();
    return true;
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

bool PrinterPageSink::fail(const QString &reason)
{
    m_failed = true;
    m_error = reason;
    return false;
}
