#include "platform/ui/modalanswerer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

int missedAnswers = 0;

// Polls for the modal window; a single shot would fire before exec() had shown it.
void poll(const std::shared_ptr<std::function<void(QWidget *)>> &answer,
          const std::shared_ptr<QElapsedTimer> &clock, QPointer<QWidget> before, int patienceMs)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != before && modal->isVisible()) {
        (*answer)(modal);
        return;
    }
    if (clock->elapsed() > patienceMs) {
        ++missedAnswers;
        return;
    }
    QTimer::singleShot(10, qApp, [=] { poll(answer, clock, before, patienceMs); });
}

} // namespace

namespace ModalAnswerer {

void answerNextModal(std::function<void(QWidget *modal)> answer, int patienceMs)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // A modal window already open when the answer is set up is not the one it is meant for.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto shared = std::make_shared<std::function<void(QWidget *)>>(std::move(answer));
    QTimer::singleShot(0, qApp, [=] { poll(shared, clock, before, patienceMs); });
}

int missed()
{
    return missedAnswers;
}

} // namespace ModalAnswerer
