#include "tests/support/modalanswerer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QWidget>

namespace {

struct PendingAnswer
{
    std::function<void(QWidget *)> answer;
    int patienceMs;
};

struct Answerer
{
    QQueue<PendingAnswer> queue;
    QElapsedTimer headWaiting;       // since the first answer in the queue had its turn
    QPointer<QWidget> lastAnswered;  // not hidden since its answer: not a new window yet
    QPointer<QWidget> shownInactive; // visible but not yet the active window, since...
    QElapsedTimer inactiveSince;
    QTimer *timer = nullptr;
    int missed = 0;
};

Answerer &answerer()
{
    static Answerer instance;
    return instance;
}

// Forgets the answered window once it hides, even when it shows again before the next poll.
class HideWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            if (answerer().lastAnswered == watched)
                answerer().lastAnswered = nullptr;
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

// A person types into the window in front: answer once the window system has made the dialog
// active (focus and its highlight depend on it), or after a second if it never does.
bool readyForInput(Answerer &a, QWidget *modal)
{
    if (modal->isActiveWindow())
        return true;
    if (a.shownInactive != modal) {
        a.shownInactive = modal;
        a.inactiveSince.start();
    }
    return a.inactiveSince.elapsed() > 1000;
}

// Polled rather than fired once: the window is not shown yet when the test calls the code.
void poll()
{
    Answerer &a = answerer();
    if (a.queue.isEmpty()) {
        a.timer->stop();
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (a.lastAnswered != modal)
        a.lastAnswered = nullptr;
    if (modal && modal->isVisible() && modal != a.lastAnswered && readyForInput(a, modal)) {
        const PendingAnswer next = a.queue.dequeue();
        a.headWaiting.start();
        a.lastAnswered = modal;
        modal->installEventFilter(new HideWatcher(modal));
        next.answer(modal);
        return;
    }
    if (a.headWaiting.elapsed() > a.queue.head().patienceMs) {
        a.queue.dequeue();
        a.headWaiting.start();
        ++a.missed;
    }
}

} // namespace

namespace ModalAnswerer {

void answerNextModal(std::function<void(QWidget *modal)> answer, int patienceMs)
{
    Answerer &a = answerer();
    if (!a.timer) {
        a.timer = new QTimer(qApp);
        a.timer->setInterval(10);
        QObject::connect(a.timer, &QTimer::timeout, qApp, poll);
    }
    if (a.queue.isEmpty())
        a.headWaiting.start();
    a.queue.enqueue({std::move(answer), patienceMs});
    a.timer->start();
}

int missed()
{
    return answerer().missed;
}

} // namespace ModalAnswerer
