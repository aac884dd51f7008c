#include "platform/ui/shellopen.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

bool QtShellService::open(const QString &target)
{
    // A scheme of two letters or more ("http:", "mailto:"); "C:" alone is a drive, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QUrl url = scheme.match(target).hasMatch() ? QUrl(target) : QUrl::fromLocalFile(target);
    return QDesktopServices::openUrl(url);
}
