#include "platform/text/profilefile.h"

#include "platform/text/codepage1252.h"

#include <QFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front();
    return (quoted ? value.sliced(1, value.size() - 2) : value).toString();
}

QString decode(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? Cp1252::decode(bytes) : text;
}

// Opened without waiting, so that a pipe put in the file's place cannot hold the program.
QByteArray readRegularFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    QFile file;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > ProfileFile::maxSize
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    // The file may have grown since it was measured.
    const QByteArray bytes = file.read(ProfileFile::maxSize + 1);
    return bytes.size() > ProfileFile::maxSize ? QByteArray() : bytes;
}

} // namespace

ProfileFile ProfileFile::read(const QString &path)
{
    return fromText(decode(readRegularFile(path)));
}

ProfileFile ProfileFile::fromText(const QString &text)
{
    ProfileFile profile;
    std::optional<QString> section;  // lines before the first section belong to none
    for (const QStringView rawLine : QStringView(text).split(u'\n')) {
        const QStringView line = trimmed(rawLine);
        if (line.isEmpty())
            continue;
        if (line.front() == u'[') {
            const qsizetype close = line.lastIndexOf(u']');
            if (close > 0) {
                section = line.sliced(1, close - 1).toString();
                continue;
            }
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!section || equals < 0)
            continue;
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
