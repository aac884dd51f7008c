/*
 * Looks up numbered entries and turns their text and title templates into messages ready to show.
 * compose finds the entry and fills both templates through fill, which hands each numbered
 * placeholder to argumentText to format it as plain text, as a runtime number, or through the
 * optional error-description callback. designerCatalogue builds one static table on its first call
 * and returns that same table after.
 */
#include "common/messagecatalogue.h"

#include "platform/ui/messagebox.h"

#include <algorithm>

namespace {

// The way the runtime turns a number into text for a message: a blank stands where a minus
// sign would, so two blanks follow "n." for a positive error number.
QString numberText(const QVariant &value)
{
    bool isNumber = false;
    const qlonglong number = value.toLongLong(&isNumber);
    if (!isNumber)
        return value.toString();
    // For 91 this gives " 91" and for -5 it gives "-5"; a value that does not convert to a whole
    // number keeps its own text.
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

} // namespace

MessageCatalogue::MessageCatalogue(QList<MessageEntry> entries, ErrorDescription describeError)
    : m_entries(std::move(entries))
    , m_describeError(std::move(describeError))
{
}

const MessageEntry *MessageCatalogue::find(int code) const
{
    // The search is linear, and when two entries share a code the first one wins.
    const auto it = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                 [code](const MessageEntry &entry) { return entry.code == code; });
    return it == m_entries.cend() ? nullptr : &*it;
}

std::optional<ComposedMessage> MessageCatalogue::compose(int code, const QVariantList &arguments,
                                                         const QString &programTitle) const
{
    const MessageEntry *entry = find(code);
    if (!entry)
        return std::nullopt;
    // A null title pointer means the program title; otherwise the title is filled with the same
    // arguments as the text, so a "{0}" title shows argument 0.
    QString title = entry->title ? fill(entry->title, arguments) : programTitle;
    // Only entries that set the flag fall back here, for example a "{0}" title with no argument 0;
    // other entries keep the empty title.
    if (entry->emptyTitleIsProgramTitle && title.isEmpty())
        title = programTitle;
    return ComposedMessage{fill(entry->text, arguments), entry->style, title, entry->returnsAnswer};
}

QString MessageCatalogue::argumentText(const QVariant &argument, QChar kind) const
{
    if (kind == QLatin1Char('#'))
        return numberText(argument);
    // Without a callback, the description is empty text.
    if (kind == QLatin1Char('!'))
        return m_describeError ? m_describeError(argument.toInt()) : QString();
    return argument.toString();
}

QString MessageCatalogue::fill(const char *pattern, const QVariantList &arguments) const
{
    const QString source = QString::fromUtf8(pattern);
    QString result;
    qsizetype i = 0;
    while (i < source.size()) {
        const qsizetype open = source.indexOf(QLatin1Char('{'), i);
        const qsizetype close = open < 0 ? -1 : source.indexOf(QLatin1Char('}'), open);
        // There is no '{' left, or a '{' has no '}' after it, so the rest is copied unchanged and
        // the loop ends.
        if (close < 0) {
            result += source.mid(i);
            break;
        }
        result += source.mid(i, open - i);
        // close is the first '}' after open, so a nested '{' becomes part of the placeholder, and
        // the index check then rejects it.
        QString placeholder = source.mid(open + 1, close - open - 1);
        QChar kind;
        // Only one trailing '#' or '!' is taken as the kind; any other placeholder leaves kind
        // null, and argumentText then uses plain toString.
        if (placeholder.endsWith(QLatin1Char('#')) || placeholder.endsWith(QLatin1Char('!'))) {
            kind = placeholder.back();
            placeholder.chop(1);
        }
        bool isIndex = false;
        const int index = placeholder.toInt(&isIndex);
        // "{x}" or "{-1}" fails here and stays as written, while "{1#}" gives index 1 with kind
        // '#'.
        if (!isIndex || index < 0) {
            result += source.mid(open, close - open + 1);  // not ours: keep it as written
        } else {
            // value() gives an invalid QVariant for an index past the end instead of failing.
            const QVariant argument = arguments.value(index);
            if (argument.isValid())  // a missing argument adds nothing
                result += argumentText(argument, kind);
        }
        // Scanning resumes in the source after the '}', so an argument whose text holds "{1}" is
        // copied literally and never filled.
        i = close + 1;
    }
    return result;
}

const MessageCatalogue &designerCatalogue()
{
    using namespace MessageStyle;
    // The table is static, so the catalogue pointer that the program modules keep stays valid for
    // the whole run.
    static const MessageCatalogue catalogue({
        {0, Critical, "Il campo {1} non può essere omesso!", "{0}", false},
        {1, Critical, "File non trovato nella posizione specificata in {1}!", "{0}", false},
        {2, Critical, "Errore non previsto n. {0#}\r\n{1}", nullptr, false},
        {3, Critical, "Le password inserite non corrispondono!", "{0}", false},
        {4, Critical, "La password inserita non è corretta!", nullptr, false},
        {10, YesNo + Question, "Confermi l'abbandono dell'operazione?", "{0}", true},
        {11, YesNo + Exclamation, "Confermi la chiusura?", "{0}", true},
        {12, YesNo + Exclamation, "Confermi la cancellazione?", "{0}", true},
        {13, YesNo + Exclamation, "Confermi l'uscita dall'applicazione?", nullptr, true},
        {14, YesNo + Question, "Confermi l'operazione?", "{0}", true},
        {15, YesNo + Question, "Confermi il salvataggio dei dati?", "{0}", true},
    });
    return catalogue;
}
