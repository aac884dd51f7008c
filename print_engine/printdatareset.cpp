#include "print_engine/printdatareset.h"

namespace PrintDataReset {

EngineResult run(const QString &)
{
    return EngineError::jobNotAvailable();
}

} // namespace PrintDataReset
