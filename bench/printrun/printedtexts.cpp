/*
 * Stores pages in a QDataStream file as a qint32 count of texts, followed, for each text, by its
 * position, font family, size, bold, italic, underline, strike-out and text, always in that same
 * order on save and on read. There is no header and no page count, so the reader stops at the end
 * of the data.
 */
#include "printedtexts.h"

namespace PrintedTexts {

bool save(const QString &path, const QList<PrintedPage> &pages)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    for (const PrintedPage &page : pages) {
        out << qint32(page.size());
        for (const PrintedText &text : page) {
            out << text.xMm << text.yMm << text.font.family << text.font.pointSize
                << text.font.bold << text.font.italic << text.font.underline
                << text.font.strikeOut << text.text;
        }
    }
    return out.status() == QDataStream::Ok && file.flush();
}

bool Reader::open(const QString &path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_in.setDevice(&m_file);
    return true;
}

bool Reader::readPage(PrintedPage *page)
{
    page->clear();
    if (m_in.atEnd())
        return false;
    qint32 count = 0;
    m_in >> count;
    // The loop also stops on a stream error, so a cut-off page makes readPage return false.
    for (qint32 i = 0; i < count && m_in.status() == QDataStream::Ok; ++i) {
        PrintedText text;
        m_in >> text.xMm >> text.yMm >> text.font.family >> text.font.pointSize
            >> text.font.bold >> text.font.italic >> text.font.underline >> text.font.strikeOut
            >> text.text;
        page->append(text);
    }
    return m_in.status() == QDataStream::Ok;
}

} // namespace PrintedTexts
