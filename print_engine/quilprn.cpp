#include "print_engine/quilprn.h"

#include "print_engine/qpengine.h"
#include "platform/ui/italiandesktop.h"

#include <new>

extern "C" {

QPEngine *QuilprnCreateEngine(QObject *parent)
{
    // The host owns the application; Qt's texts in the engine's windows are Italian unless the
    // host already chose a language for them.
    ItalianDesktop::installUnlessTranslated();
    return new (std::nothrow) QPEngine(parent);
}

int QuilprnLiveInstances()
{
    return QPEngine::liveInstanceCount();
}

}
