#include "print_engine/quilprn.h"

#include "print_engine/librarywindows.h"
#include "print_engine/qpengine.h"
#include "platform/ui/italiandesktop.h"

#include <new>

extern "C" {

Quilprn::QPEngine *QuilprnCreateEngine(QObject *parent)
{
    // The host owns the application; Qt's texts in the engine's windows are Italian unless the
    // host already chose a language for them.
    ItalianDesktop::installUnlessTranslated();
    return new (std::nothrow) Quilprn::QPEngine(parent);
}

int QuilprnLiveInstances()
{
    // An open preview runs the library's code as much as a control does.
    return Quilprn::QPEngine::liveInstanceCount() + Quilprn::LibraryWindows::openCount();
}

}
