/*
 * Builds the engine's error results: each function pairs one fixed runtime error number with its
 * Italian text, and only invalidCall, internalError and unknownMember add the caller's detail or
 * identifier to it.
 */
#include "print_engine/engineresult.h"

namespace Quilprn {

namespace EngineError {

EngineResult invalidCall(const QString &detail)
{
    // The caller's detail is the whole text, with no fixed wording before it.
    return EngineResult::error(5, detail);
}

EngineResult overflow()
{
    return EngineResult::error(6, QStringLiteral("Overflow"));
}

EngineResult typeMismatch()
{
    return EngineResult::error(13, QStringLiteral("Tipo non corrispondente"));
}

EngineResult internalError(const QString &detail)
{
    return EngineResult::error(51, QStringLiteral("Errore interno: %1").arg(detail));
}

EngineResult unknownMember(int dispId)
{
    return EngineResult::error(
        438, QStringLiteral("Proprietà o metodo non supportati dall'oggetto (identificatore %1)")
                 .arg(dispId));
}

EngineResult wrongArguments()
{
    return EngineResult::error(
        450, QStringLiteral("Numero di argomenti errato o assegnazione di proprietà non valida"));
}

} // namespace EngineError

} // namespace Quilprn
