#pragma once

#include "platform/print/printedpage.h"

#include <QDataStream>
#include <QFile>
#include <QList>
#include <QString>

// The texts of a printed document, kept in a file so that the baseline can paint exactly
// what the print run printed. Read back page by page, so that reading holds one page only.
namespace PrintedTexts {

bool save(const QString &path, const QList<PrintedPage> &pages);

class Reader
{
public:
    bool open(const QString &path);
    // The next page; false after the last one or on a damaged file.
    bool readPage(PrintedPage *page);

private:
    QFile m_file;
    QDataStream m_in;
};

} // namespace PrintedTexts
