#pragma once

// What the README's pictures of the two designers share: an element moved into place, and the
// finished picture of the main window.
#include "designer/elementproperties.h"
#include "designer/frm_documento.h"
#include "designer/mdi_principale.h"

#include "tools/screenshots/windowpicture.h"
#include "platform/ui/toolbarregistry.h"

#include <QAction>

namespace ScreenshotScene {

// Moves an element to `left`, `top` millimetres; a caption given is set in bold.
inline void place(frm_Documento &window, ElementRef element, int left, int top,
                  const QString &caption = {})
{
    using namespace ElementProperties;
    QVariantList list = keepAll();
    list[Index] = element.index;
    list[Tag] = window.document().element(element).tag;
    list[Left] = left;
    list[Top] = top;
    if (!caption.isEmpty()) {
        list[Caption] = caption;
        list[FontBold] = true;
    }
    window.SetObjProperties(FormDocument::Change, list);
}

// Saves a picture of the window with the status line as while the mouse rests on `tool`;
// the program's exit code.
inline int save(mdi_Principale &main, const QString &tool, const char *path)
{
    main.atb_Principale().action(tool)->showStatusText(&main);
    return saveWindowPicture(main, path);
}

} // namespace ScreenshotScene
