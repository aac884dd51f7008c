#include "platform/ui/waitservice.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <utility>

void QtWaitService::sleep(int milliseconds)
{
    if (milliseconds <= 0) {
        yield();
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer *outer = std::exchange(m_timer, &timer);
    timer.start(milliseconds);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_timer = outer;
}

void QtWaitService::yield()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
