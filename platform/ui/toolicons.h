#pragma once

#include <QIcon>
#include <QString>

// The toolbar pictures and program icons compiled into the programs, so that the look does not depend on the
// desktop's icon theme: icons of the Tango set under their freedesktop names.
namespace ToolIcons {

// The picture of that name at every size it comes in; a null icon for an empty or unknown name.
QIcon icon(const QString &name);

} // namespace ToolIcons
