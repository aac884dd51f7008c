#pragma once

#include <QList>
#include <QString>

// The printer font as the print run sets it. The family stays the requested one ("Courier New");
// fontconfig picks the face that renders it.
struct PrintFont
{
    QString family;
    qreal pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const PrintFont &, const PrintFont &) = default;
};

// One text as asked of the printer: its top-left corner in millimetres from the paper's
// top-left edge, the font current at the time and the text itself, line breaks included.
struct PrintedText
{
    qreal xMm = 0;
    qreal yMm = 0;
    PrintFont font;
    QString text;

    friend bool operator==(const PrintedText &, const PrintedText &) = default;
};

using PrintedPage = QList<PrintedText>;
