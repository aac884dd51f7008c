#include "print_engine/quilprn.h"

#include "print_engine/qpengine.h"

#include <new>

extern "C" {

QPEngine *QuilprnCreateEngine(QObject *parent)
{
    return new (std::nothrow) QPEngine(parent);
}

int QuilprnLiveInstances()
{
    return QPEngine::liveInstanceCount();
}

}
