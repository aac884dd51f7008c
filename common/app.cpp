/*
 * Keeps the title and the program folder overrides in function-local statics, and falls back to
 * the application's own name and folder while they are unset; the version numbers and the web host
 * come from build macros.
 */
#include "common/app.h"

#include <QCoreApplication>

namespace {

QString &titleSetting()
{
    static QString title;
    return title;
}

QString &pathOverride()
{
    static QString folder;
    return folder;
}

} // namespace

namespace App {

QString title()
{
    // Only a null title falls back, so setTitle with an empty but non-null string shows an empty
    // title, whereas path() falls back on any empty folder.
    return titleSetting().isNull() ? QCoreApplication::applicationName() : titleSetting();
}

void setTitle(const QString &title)
{
    titleSetting() = title;
}

int major() { return QUIL_VERSION_MAJOR; }
int minor() { return QUIL_VERSION_MINOR; }
int revision() { return QUIL_VERSION_PATCH; }

QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(major()).arg(minor()).arg(revision());
}

QString path()
{
    return pathOverride().isEmpty() ? QCoreApplication::applicationDirPath() : pathOverride();
}

void setPath(const QString &folder)
{
    pathOverride() = folder;
}

QString webAddress(const QString &page)
{
    return QStringLiteral(QUIL_WEB_HOST) + page;
}

} // namespace App
