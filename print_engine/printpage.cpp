#include "print_engine/printpage.h"

#include "platform/print/pagesink.h"
#include "print_engine/engineform.h"

namespace Quilprn {

bool PrintPage(const EngineForm &form, PageSink &printer)
{
    for (const int index : form.lbl_Campo.indexes()) {
        const FieldLabel &label = form.lbl_Campo.at(index);
        if (!label.visible || label.caption.isEmpty())
            continue;
        printer.setFont(PrintFont{FieldLabel::PrintFontName, FieldLabel::PrintFontSize,
                                  label.fontBold, false, label.fontUnderline, false});
        // The sink splits the caption into its lines and starts each at the same left edge.
        if (!printer.printText(label.left - form.MarginLeft, label.top - form.MarginTop,
                               label.caption))
            return false;
    }
    return true;
}

} // namespace Quilprn
