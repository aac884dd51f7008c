#pragma once

#include <QMetaType>
#include <QString>

namespace Quilprn {

// What every member of the control hands back to its host: success, or the error number and
// its Italian text. Nothing the engine does reaches the host as an exception.
struct EngineResult
{
    int number = 0;
    QString text;

    bool isOk() const { return number == 0; }
    static EngineResult ok() { return {}; }
    static EngineResult error(int number, const QString &text) { return {number, text}; }
};

// The runtime's error numbers the control itself raises.
namespace EngineError {

EngineResult invalidCall(const QString &detail); // 5
EngineResult overflow();                  // 6
EngineResult typeMismatch();              // 13
EngineResult internalError(const QString &detail); // 51
EngineResult unknownMember(int dispId);   // 438
EngineResult wrongArguments();            // 450

} // namespace EngineError

} // namespace Quilprn

Q_DECLARE_METATYPE(Quilprn::EngineResult)
