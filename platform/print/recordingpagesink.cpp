/*
 * Records every call into a PrintedDocument; printText and newPage never fail, and endDocument
 * only counts its calls.
 */
#include "platform/print/recordingpagesink.h"

#include <algorithm>

// Starts from a fresh sink, dropping the pages, the end count and the aborted mark of any earlier
// document.
void RecordingPageSink::beginDocument()
{
    *this = RecordingPageSink();
}

bool RecordingPageSink::printText(qreal xMm, qreal yMm, const QString &text)
{
    m_document.addText(xMm, yMm, text);
    return true;
}

bool RecordingPageSink::newPage()
{
    m_document.newPage();
    return true;
}

// True only when some page holds something, so a document of blank pages counts as none sent.
bool RecordingPageSink::sentPages() const
{
    return std::any_of(pages().cbegin(), pages().cend(),
                       [](const PrintedPage &page) { return !page.isEmpty(); });
}

bool RecordingPageSink::endDocument()
{
    ++m_endDocumentCount;
    return true;
}
