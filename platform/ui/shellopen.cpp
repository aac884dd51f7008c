#include "platform/ui/shellopen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>

QUrl shellOpenUrl(const QString &target)
{
    // A scheme of two letters or more; "C:" alone is a drive, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch())
        return QUrl(target);
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

bool QtShellService::open(const QString &target)
{
    return QDesktopServices::openUrl(shellOpenUrl(target));
}
