#pragma once

#include <QRect>

class QWidget;

// Keeps a top-level window whole on its screen's available area, frame included: a window
// larger than the area is made smaller, one lying partly off it is moved in.
namespace ScreenFit {

// Where a window's frame rectangle `frame` goes to lie inside `available`.
QRect fitted(const QRect &frame, const QRect &available);

// Fits `window` each time it is shown, and again once the window system makes its frame
// known, which on some desktops happens only after the window is on the screen.
void install(QWidget *window);

} // namespace ScreenFit
