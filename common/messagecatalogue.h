#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// One numbered message of a program's catalogue. The text and the title are templates in
// which "{n}" stands for argument n as text, "{n#}" for argument n as the runtime prints a
// number (a blank before a positive one: " 91", "-5") and "{n!}" for the description of the
// error whose number argument n holds. A missing argument counts as the empty text.
struct MessageEntry
{
    int code;
    int style;              // message box style, see MessageStyle
    const char *text;       // UTF-8
    const char *title;      // UTF-8; nullptr shows the program's title
    bool returnsAnswer;     // false: the routine returns 0 whatever was pressed
    bool emptyTitleIsProgramTitle = false;
};

// A message ready to show.
struct ComposedMessage
{
    QString text;
    int style;
    QString title;
    bool returnsAnswer;
};

// A program's table of numbered messages.
class MessageCatalogue
{
public:
    using ErrorDescription = std::function<QString(int errorNumber)>;

    explicit MessageCatalogue(QList<MessageEntry> entries, ErrorDescription describeError = {});

    const MessageEntry *find(int code) const;
    // Nothing for a code without an entry.
    std::optional<ComposedMessage> compose(int code, const QVariantList &arguments,
                                           const QString &programTitle) const;

private:
    QString fill(const char *pattern, const QVariantList &arguments) const;
    QString argumentText(const QVariant &argument, QChar kind) const;

    QList<MessageEntry> m_entries;
    ErrorDescription m_describeError;
};

// The catalogue of both designers.
const MessageCatalogue &designerCatalogue();
