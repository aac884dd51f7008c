#include "platform/ui/toolicons.h"

#include <QFile>

// The resource lives in a static library: its registration must be pulled in by hand, and
// from outside any namespace.
static void registerToolIcons()
{
    Q_INIT_RESOURCE(tool_icons);
}

namespace ToolIcons {

QIcon icon(const QString &name)
{
    static const bool registered = (registerToolIcons(), true);
    Q_UNUSED(registered);
    QIcon icon;
    if (name.isEmpty())
        return icon;
    for (const char *size : {"16x16", "24x24", "32x32"}) {
        const QString file = QStringLiteral(":/toolicons/%1/%2.png").arg(QLatin1String(size), name);
        if (QFile::exists(file))
            icon.addFile(file);
    }
    return icon;
}

} // namespace ToolIcons
