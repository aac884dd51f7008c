#pragma once

#include "platform/print/pagesink.h"
#include "platform/print/printeddocument.h"

class QPrinter;

// Prints on A4 portrait paper, full page, through QPrinter at high resolution: to the system's
// default printer, or to a PDF file. Pages are kept until endDocument() and only then sent as
// one job, so an aborted or failed document never reaches the printer or the file half done.
// A PDF is written beside its target and renamed over it once complete.
class PrinterPageSink : public PageSink
{
public:
    // The system's default printer.
    PrinterPageSink() = default;
    // A PDF file at `pdfPath`.
    explicit PrinterPageSink(const QString &pdfPath);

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
    bool writePdf();
    bool paintDocument(QPrinter &printer);
    bool fail(const QString &reason);

    QString m_pdfPath;
    bool m_toPdf = false;
    PrintedDocument m_document;
    QString m_error;
    bool m_failed = false;
};
