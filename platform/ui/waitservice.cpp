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
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtWaitService::yield()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
