#pragma once

#include <QList>
#include <QString>

#include <optional>

// A settings file read the way the Windows profile reader reads one: "[Section]" lines and
// "key = value" lines, section and key names matched ignoring case. A value is the whole text
// after the first "=" to the end of its line, so a ";" inside it is part of it; the blanks
// around it are removed, and then one pair of like quotes ('...' or "...") around the whole of
// it. A ";" at the start of a line only makes a key that nobody asks for.
class ProfileFile
{
public:
    // No settings file of ours comes near this; anything larger is not one.
    static constexpr qint64 maxSize = 64 * 1024;

    // A regular file of at most maxSize bytes: UTF-16 when it begins with its byte-order mark
    // (as a Windows editor saves "Unicode"), as the Windows reader takes it; otherwise UTF-8
    // or else code page 1252. A missing file reads as an empty one, so that every value takes
    // its default; anything else there that cannot be read (no permission, larger, a folder, a
    // pipe) gives no profile and an Italian text naming the file and the reason in *error.
    static std::optional<ProfileFile> read(const QString &path, QString *error = nullptr);
    static ProfileFile fromText(const QString &text);

    // The value of key in section; none when either is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

private:
    struct Entry
    {
        QString section;
        QString key;
        QString value;
    };
    QList<Entry> m_entries;
};
