/*
 * Drives a PrintOutput and a PdfPageWriter from the PageSink calls. Texts and pages gather in
 * m_document, and the first printText() asks the output's check(). From then on, each newPage()
 * paints the finished pages into the work file and keeps only the open one. endDocument() either
 * paints the rest and delivers, or calls deliverNothing() when no text was printed. A failure sets
 * m_failed, after which printText() and newPage() return false until beginDocument().
 */
#include "platform/print/printerpagesink.h"

#include "platform/print/pdffileoutput.h"
#include "platform/print/pdfpagewriter.h"

PrinterPageSink::PrinterPageSink(std::unique_ptr<PrintOutput> output)
    : m_output(std::move(output))
{
}

PrinterPageSink::PrinterPageSink(const QString &pdfPath)
    : PrinterPageSink(std::make_unique<PdfFileOutput>(pdfPath))
{
}

PrinterPageSink::~PrinterPageSink()
{
    dropWork();
}

void PrinterPageSink::beginDocument()
{
    dropWork();
    m_document = PrintedDocument();
    m_hasText = false;
    m_error.clear();
    m_waiting.clear();
    m_failed = false;
    m_sentPages = false;
    m_ended = false;
}

bool PrinterPageSink::printText(qreal xMm, qreal yMm, const QString &text)
{
    if (m_failed)
        return false;
    if (!m_hasText) {
        if (!m_output->check())
            return fail(m_output->errorString());
        m_hasText = true;
    }
    m_document.addText(xMm, yMm, text);
    return true;
}

bool PrinterPageSink::newPage()
{
    if (m_failed)
        return false;
    m_document.newPage();
    // Before the first text nothing is painted, so a document without text sends nothing, however
    // many pages it has.
    return m_hasText ? paintFinishedPages() : true;
}

bool PrinterPageSink::endDocument()
{
    // A further end after an end or abort sends nothing and only reports whether a failure was
    // recorded.
    if (m_ended)
        return !m_failed;
    bool ended = !m_failed;
    if (ended && m_hasText)
        ended = finish();
    else if (ended)
        ended = m_output->deliverNothing() || fail(m_output->errorString());
    m_sentPages = ended && m_hasText;
    // abort() drops any work file a failure left and marks the document ended.
    abort();
    return ended;
}

void PrinterPageSink::abort()
{
    m_ended = true;
    dropWork();
    m_document = PrintedDocument();
    m_hasText = false;
}

bool PrinterPageSink::startWork()
{
    QFileDevice *file = m_output->createWorkFile();
    if (!file)
        return fail(m_output->errorString());
    m_writer = std::make_unique<PdfPageWriter>(file);
    return true;
}

// Paints the first `count` pages kept and lets them go.
bool PrinterPageSink::paintPages(qsizetype count)
{
    if (!m_writer && !startWork())
        return false;
    const QList<PrintedPage> &pages = m_document.pages();
    for (qsizetype i = 0; i < count; ++i) {
        // An index past the kept pages paints a blank page, as happens when finish() asks for one
        // page of an empty document.
        if (!m_writer->paintPage(i < pages.size() ? pages.at(i) : PrintedPage())) {
            return fail(m_writer->pagesPainted() == 0
                            ? QStringLiteral("Impossibile avviare la stampa.")
                            : QStringLiteral("Impossibile passare alla pagina successiva."));
        }
    }
    const PrintFont font = m_document.font();
    // The open page goes too: newPage() has just left it empty. The font is kept so that later
    // texts still use it.
    m_document = PrintedDocument();
    m_document.setFont(font);
    return true;
}

// Every page but the open one.
bool PrinterPageSink::paintFinishedPages()
{
    // After newPage() the last kept page is the empty open one, so three kept pages paint two.
    return paintPages(m_document.pages().size() - 1);
}

// Paints what is left, the open page included (blank if nothing was printed on it since the
// last new page), and sends the finished file out.
bool PrinterPageSink::finish()
{
    if (!paintPages(qMax<qsizetype>(m_document.pages().size(), 1)))
        return false;
    if (!m_writer->finish())
        return fail(QStringLiteral("Impossibile completare la stampa."));
    m_writer.reset();
    if (!m_output->deliver())
        return fail(m_output->errorString());
    m_waiting = m_output->waitingReason();
    return true;
}

void PrinterPageSink::dropWork()
{
    // The writer still writes to the work file as it goes.
    m_writer.reset();
    m_output->discard();
}

bool PrinterPageSink::fail(const QString &reason)
{
    m_failed = true;
    m_error = reason;
    return false;
}
