#pragma once

#include "platform/print/printedpage.h"

#include <QString>

// Where the print run sends its pages: the printer, a PDF file, or a recorder in tests.
// Positions are in millimetres from the paper's top-left edge; a text's top sits at y and
// its lines (split at CR LF only) go one under the other at the font's spacing.
class PageSink
{
public:
    virtual ~PageSink() = default;

    // Starts a new document, dropping whatever an earlier one left unfinished.
    virtual void beginDocument() = 0;
    virtual void setFont(const PrintFont &font) = 0;
    // False once the job has failed; errorString() says why.
    virtual bool printText(qreal xMm, qreal yMm, const QString &text) = 0;
    virtual bool newPage() = 0;
    // Sends the document out. A document with no text sends no page and succeeds, unless its
    // destination cannot be left as it is (see PrintOutput::deliverNothing()).
    virtual bool endDocument() = 0;
    // Whether the last document that ended sent any page out.
    virtual bool sentPages() const = 0;
    // Drops the document: nothing of it comes out.
    virtual void abort() = 0;
    // The Italian reason of the last failure.
    virtual QString errorString() const = 0;
    // Why the document sent out last waits where it went (a stopped print queue) instead of
    // printing; empty when nothing holds it.
    virtual QString waitingReason() const { return {}; }
};
