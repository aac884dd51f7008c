#pragma once

class QWidget;

namespace Quilprn {

// The windows the library leaves open after the call that opened them (the previews). They
// belong to the library, not to the control that opened them: each lives until its user
// closes it, and those still open when the QApplication ends are closed and freed then.
namespace LibraryWindows {

// Takes `window` into the library's keeping; closing it frees it.
void keep(QWidget *window);

// The windows the library keeps open. The library may be unloaded only when there are none.
int openCount();

} // namespace LibraryWindows

} // namespace Quilprn
