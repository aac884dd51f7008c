/*
 * Text with no LF comes back as its only line; otherwise it is split on \r?\n.
 */
#include "platform/text/textlines.h"

#include <QRegularExpression>

namespace TextLines {

QStringList split(const QString &text)
{
    if (!text.contains(u'\n'))
        return {text};
    static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
    return text.split(lineEnd);
}

} // namespace TextLines
