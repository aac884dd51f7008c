#pragma once

#include "platform/ui/sheetlayout.h"

namespace Quillet2 {

// The document window lays out its sheet and scroll bars as every page view does, over its
// whole client area: the MDI frame is drawn around it.
using DocumentLayout = SheetLayout;

} // namespace Quillet2
