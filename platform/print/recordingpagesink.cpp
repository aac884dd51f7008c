#include "platform/print/recordingpagesink.h"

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

bool RecordingPageSink::endDocument()
{
    ++m_endDocumentCount;
    return true;
}
