#pragma once

#include "platform/print/pagesink.h"
#include "platform/print/printeddocument.h"

#include <memory>

class QPrinter;

// Prints on A4 portrait paper, full page, through QPrinter at high resolution: to the system's
// default printer, or to a PDF file. An aborted or failed document never reaches the printer or
// the file half done: the printer's pages are kept until endDocument() and only then sent as one
// job; a PDF is painted page by page, as each page is finished, into a file beside its target
// (so that a long document never sits whole in memory), which replaces the target once
// complete and is removed otherwise.
class PrinterPageSink : public PageSink
{
public:
    // The system's default printer.
    PrinterPageSink();
    // A PDF file at `pdfPath`.
    explicit PrinterPageSink(const QString &pdfPath);
    ~PrinterPageSink() override;

    void beginDocument() override;
    void setFont(const PrintFont &font) override { m_document.setFont(font); }
    bool printText(qreal xMm, qreal yMm, const QString &text) override;
    bool newPage() override;
    bool endDocument() override;
    void abort() override;
    QString errorString() const override { return m_error; }

private:
    // Checked when the first page starts, so that a bad destination fails early.
    bool checkDestination();
    bool printOnPrinter();
    bool paintDocument(QPrinter &printer);
    bool startPdf();
    bool paintFinishedPdfPages();
    bool paintPdfPage(const PrintedPage &page);
    bool finishPdf();
    bool fail(const QString &reason);

    struct PdfJob;

    QString m_pdfPath;
    bool m_toPdf = false;
    // The printer's whole document; for a PDF, the page still open.
    PrintedDocument m_document;
    std::unique_ptr<PdfJob> m_pdfJob;
    QString m_error;
    bool m_failed = false;
};
