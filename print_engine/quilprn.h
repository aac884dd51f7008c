#pragma once

#include <QtGlobal>

class QObject;

namespace Quilprn {
class QPEngine;
}

#if defined(QUILPRN_LIBRARY)
#define QUILPRN_EXPORT Q_DECL_EXPORT
#else
#define QUILPRN_EXPORT Q_DECL_IMPORT
#endif

// What the Quilprn library exports to a host that loads it.
extern "C" {

// A new control with its default properties; the host owns it (or its parent does).
QUILPRN_EXPORT Quilprn::QPEngine *QuilprnCreateEngine(QObject *parent);

// Controls alive in this process and windows of the library still open (previews outlive
// their control): the library may be unloaded when there are none.
QUILPRN_EXPORT int QuilprnLiveInstances();

}
