#pragma once

#include "platform/print/pagesink.h"
#include "platform/print/printeddocument.h"

#include <memory>

class PdfPageWriter;
class PrintOutput;

// Prints on A4 portrait paper, full page: every page is painted, as soon as it is finished, into
// a PDF work file (so that a long document never sits whole in memory), which the output then
// sends where it goes: a PDF file or a print queue. An aborted or failed document never reaches
// its destination half done. Like the old printer object, the sink starts no job until a text
// is printed: a document without one sends nothing, however many pages it has.
class PrinterPageSink : public PageSink
{
public:
    explicit PrinterPageSink(std::unique_ptr<PrintOutput> output);
    // A PDF file at `pdfPath`.
    explicit PrinterPageSink(const QString &pdfPath);
    ~PrinterPageSink() override;

    void beginDocument() override;
    void setFont(const PrintFont &font) override { m_document.setFont(font); }
    bool printText(qreal xMm, qreal yMm, const QString &text) override;
    bool newPage() override;
    bool endDocument() override;
    bool sentPages() const override { return m_sentPages; }
    void abort() override;
    QString errorString() const override { return m_error; }
    QString waitingReason() const override { return m_waiting; }

private:
    bool startWork();
    bool paintPages(qsizetype count);
    bool paintFinishedPages();
    bool finish();
    void dropWork();
    bool fail(const QString &reason);

    std::unique_ptr<PrintOutput> m_output;
    // The pages not painted yet: the open one, or all of them until the first text.
    PrintedDocument m_document;
    bool m_hasText = false;
    std::unique_ptr<PdfPageWriter> m_writer;
    QString m_error;
    QString m_waiting;
    bool m_failed = false;
    bool m_sentPages = false;
    bool m_ended = false; // aborted or ended: a further end sends nothing
};
