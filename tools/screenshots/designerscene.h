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
inline void place(Quillet2::frm_Documento &window, Quillet2::ElementRef element, int left, int top,
                  const QString &caption = {})
{
    using namespace Quillet2::ElementProperties;
    QVariantList list = keepAll();
    list[Index] = element.index;
    list[Tag] = window.document().element(element).tag;
    list[Left] = left;
    list[Top] = top;
    if (!caption.isEmpty()) {
        list[Caption] = caption;
        list[FontBold] = true;
    }
    window.SetObjProperties(Quillet2::FormDocument::Change, list);
}

// Saves a picture of the window with the status line as while the mouse rests on `tool`;
// the program's exit code.
inline int save(Quillet2::mdi_Principale &main, const QString &tool, const char *path)
{
    main.atb_Principale().action(tool)->showStatusText(&main);
    return saveWindowPicture(main, path);
}

} // namespace ScreenshotScene
