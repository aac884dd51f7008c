#pragma once

#include "archive_manager/frminfoscreen.h"
#include "common/programmodule.h"

namespace Kelvo07 {

// What the shared routines need in Kelvo07: no help file, and the archive manager's notice
// naming "Mercalia 2".
ProgramModule kelvo07Module();

// The information screen as Kelvo07 shows it: its own title and version line, and the window's
// own pictures in place of a configured background.
Dossaro::InfoScreenProfile kelvo07InfoScreen();

} // namespace Kelvo07
