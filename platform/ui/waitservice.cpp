/*
 * Waits without taking user input: sleep runs a local event loop until a one-shot precise timer
 * fires, and a zero or negative duration only yields once.
 */
#include "platform/ui/waitservice.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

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
    timer.start(milliseconds);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtWaitService::yield()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
