/*
 * Reads and writes line lists as code page 1252 text. readLines goes through the size-bounded
 * reader, rejects NUL bytes, then decodes and splits. writeLines encodes each line, ends it with
 * CR LF and hands the bytes to SafeFile.
 */
#include "textfile.h"

#include "codepage1252.h"
#include "safefile.h"

namespace TextFile {

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    // Each CR or LF ends a line, and a CR directly followed by LF counts as one break. E.g.
    // "a\r\nb\n" gives "a","b", while "a\n\nb" gives "a","","b".
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        if (ch != u'\r' && ch != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (ch == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break is the final line; empty text gives an empty list.
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QString oneLine(QString text)
{
    // CR LF becomes one blank here first; otherwise the loop would turn it into two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &ch : text) {
        if (ch == u'\r' || ch == u'\n' || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            ch = u' ';
    }
    return text;
}

bool readLines(const QString &path, QStringList *lines, QString *error, qint64 maxBytes)
{
    QByteArray bytes;
    if (!BoundedFile::read(path, maxBytes, &bytes, error))
        return false;
    if (bytes.contains('\0')) {
        if (error)
            *error = QStringLiteral("Il file %1 non è un file di testo.").arg(path);
        return false;
    }
    *lines = splitLines(Cp1252::decode(bytes));
    return true;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += Cp1252::encode(line);
        bytes += "\r\n";
    }
    return SafeFile::write(path, bytes, error);
}

} // namespace TextFile
