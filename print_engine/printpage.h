#pragma once

class PageSink;

namespace Quilprn {

class EngineForm;

// Prints one page of a form on the printer: each visible field label with a caption, in index
// order, in Courier New 8 pt (bold and underline as the label has them, never italic). The
// form's margins are the printed page's origin: a label at Left, Top prints MarginLeft and
// MarginTop millimetres further left and higher. Every line of a caption (lines end at CR LF)
// starts at the label's left edge, one under the other. The preview draws its sheet through
// the same routine. False when the printer failed; what it took before stays printed.
bool PrintPage(const EngineForm &form, PageSink &printer);

} // namespace Quilprn
