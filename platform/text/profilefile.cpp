/*
 * Reads an INI-style profile: the bytes come through BoundedFile, are decoded as UTF-16 by its
 * byte-order mark, as UTF-8 or else as code page 1252, and fromText turns them into section, key
 * and value entries kept in file order. value() scans those entries in order, so when a key
 * repeats in a section the first one wins.
 */
#include "platform/text/profilefile.h"

#include "platform/text/boundedfile.h"
#include "platform/text/codepage1252.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {

// The blanks the Windows reader trims: white space and the old end-of-file mark.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\x1a';
}

QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

QString withoutQuotes(QStringView value)
{
    // Quotes come off only when there are at least two characters and the first and last are the
    // same quote: "'a" stays as it is, and so does a lone quote.
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front();
    return (quoted ? value.sliced(1, value.size() - 2) : value).toString();
}

// A UTF-16 byte-order mark chooses the decoder and is dropped; a UTF-8 mark is only dropped. A
// single invalid UTF-8 sequence makes the whole text code page 1252, so a byte 0xE8 on its own
// decodes as "è".
QString decode(QByteArray bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? Cp1252::decode(bytes) : text;
}

} // namespace

std::optional<ProfileFile> ProfileFile::read(const QString &path, QString *error)
{
    QByteArray bytes;
    // On failure, bytes stays empty, so a missing file goes on to parse as an empty profile.
    if (!BoundedFile::read(path, maxSize, &bytes, error)) {
        // Only nothing at all under the name, not even a broken link, is a missing file.
        const QFileInfo entry(path);
        if (entry.exists() || entry.isSymLink())
            return std::nullopt;
        // The caller gets no message for a missing file.
        if (error)
            error->clear();
    }
    return fromText(decode(bytes));
}

ProfileFile ProfileFile::fromText(const QString &text)
{
    ProfileFile profile;
    std::optional<QString> section;  // lines before the first section belong to none
    // Splitting on '\n' alone also handles CRLF, since the trailing '\r' is trimmed as a blank.
    for (const QStringView rawLine : QStringView(text).split(u'\n')) {
        const QStringView line = trimmed(rawLine);
        if (line.isEmpty())
            continue;
        if (line.front() == u'[') {
            // The last "]" closes the name, so "[a]b]" names section "a]b"; a "[" line with no "]"
            // after it is read as a key line.
            const qsizetype close = line.lastIndexOf(u']');
            if (close > 0) {
                section = line.sliced(1, close - 1).toString();
                continue;
            }
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line without "=" is dropped, and so is every key line before the first section.
        if (!section || equals < 0)
            continue;
        // The value is trimmed before its quotes come off, so blanks inside the quotes stay: key =
        // " a " gives " a ".
        profile.m_entries.append({*section, trimmed(line.left(equals)).toString(),
                                  withoutQuotes(trimmed(line.sliced(equals + 1)))});
    }
    return profile;
}

std::optional<QString> ProfileFile::value(const QString &section, const QString &key) const
{
    for (const Entry &entry : m_entries) {
        if (entry.section.compare(section, Qt::CaseInsensitive) == 0
            && entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    return std::nullopt;
}
