/*
 * Keeps a window's whole frame inside its screen's available area. fitted computes the target
 * rectangle. install attaches a WindowFitter, owned by the window, which filters the window's own
 * events. It fits on every show, and on a move or resize only while the frame margins differ from
 * those it last fitted with. A frame that arrives late is therefore fitted once more, and later
 * moves by the user are left alone.
 */
#include "screenfit.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// Watches one window; it fits the window when it is shown and whenever its frame margins
// change, but not when only its place or size does, so that the user may move it freely.
class WindowFitter : public QObject
{
public:
    explicit WindowFitter(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // Forgetting the recorded margins makes each show fit again, even when the margins are
            // unchanged.
            m_fittedFrame.reset();
            fit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // An empty optional never equals the margins, so while fit keeps returning early
            // before recording them (a maximized window, or no screen), each move or resize tries
            // again.
            if (m_window->isVisible() && frameMargins() != m_fittedFrame)
                fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QMargins frameMargins() const
    {
        const QRect frame = m_window->frameGeometry();
        const QRect inner = m_window->geometry();
        return {inner.left() - frame.left(), inner.top() - frame.top(),
                frame.right() - inner.right(), frame.bottom() - inner.bottom()};
    }

    void fit()
    {
        if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return;
        const QScreen *screen = m_window->screen();
        if (!screen)
            return;
        const QMargins margins = frameMargins();
        // Recorded before the early return below, so a window already inside the area is not
        // checked again until its margins change.
        m_fittedFrame = margins;
        const QRect frame = m_window->frameGeometry();
        const QRect target = ScreenFit::fitted(frame, screen->availableGeometry());
        if (target == frame)
            return;
        // resize takes the client size, so the margins are taken off the target; move then places
        // the frame's top-left.
        m_window->resize(target.size().shrunkBy(margins));
        // A window's position is its frame's.
        m_window->move(target.topLeft());
    }

    QWidget *m_window;
    std::optional<QMargins> m_fittedFrame;
};

} // namespace

namespace ScreenFit {

QRect fitted(const QRect &frame, const QRect &available)
{
    const QSize size = frame.size().boundedTo(available.size());
    // E.g. a 400-wide frame at x=1800 with an available area from 0 to 1920 keeps its size, and x
    // clamps to 1520. The size is first bounded to the area, so the clamp's upper bound never
    // falls below its lower one.
    const int x = std::clamp(frame.x(), available.left(), available.left() + available.width() - size.width());
    const int y = std::clamp(frame.y(), available.top(), available.top() + available.height() - size.height());
    return {QPoint(x, y), size};
}

// The fitter is parented to the window and deleted with it; calling install twice adds a second
// fitter.
void install(QWidget *window) { new WindowFitter(window); }

} // namespace ScreenFit
