/*
 * A PageSink that fails no call and prints nothing: tests read back the recorded pages, how many
 * times endDocument ran and whether abort was called.
 */
#pragma once

#include "platform/print/pagesink.h"
#include "platform/print/printeddocument.h"

// Keeps every page as asked, for tests and for drawing a document again.
class RecordingPageSink : public PageSink
{
public:
    void beginDocument() override;
    void setFont(const PrintFont &font) override { m_document.setFont(font); }
    bool printText(qreal xMm, qreal yMm, const QString &text) override;
    bool newPage() override;
    bool endDocument() override;
    bool sentPages() const override;
    // Only marks the sink; the pages recorded so far stay.
    void abort() override { m_aborted = true; }
    // Empty, since no call of this sink can fail.
    QString errorString() const override { return {}; }

    const QList<PrintedPage> &pages() const { return m_document.pages(); }
    int endDocumentCount() const { return m_endDocumentCount; }
    bool isAborted() const { return m_aborted; }

private:
    PrintedDocument m_document;
    // Counts every endDocument call, so a document ended twice shows as 2.
    int m_endDocumentCount = 0;
    bool m_aborted = false;
};
