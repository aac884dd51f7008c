/*
 * Keeps the program module in a function-local static, which setModule replaces by copy. It also
 * builds the two designers' modules, which differ only in the help file name and share one
 * catalogue and one notice text.
 */
#include "common/programmodule.h"

#include "common/messagecatalogue.h"

namespace {

QString designerCopyrightNotice()
{
    return QStringLiteral(
        "Attenzione: questo programma è tutelato dalle leggi sul diritto d'autore e dai trattati "
        "internazionali. La riproduzione o la distribuzione non autorizzata di questo programma, "
        "o di parte di esso, sarà perseguita a norma di legge.");
}

ProgramModule &installed()
{
    // This is initialised on first use, so a call to module() before any setModule returns the
    // forms designer's module.
    static ProgramModule module = Common::formsDesignerModule();
    return module;
}

} // namespace

namespace Common {

const ProgramModule &module()
{
    return installed();
}

void setModule(const ProgramModule &module)
{
    installed() = module;
}

ProgramModule formsDesignerModule()
{
    return {QStringLiteral("Quillet_2.HLP"), &designerCatalogue(), designerCopyrightNotice()};
}

ProgramModule labelsDesignerModule()
{
    return {QStringLiteral("Stikka.HLP"), &designerCatalogue(), designerCopyrightNotice()};
}

} // namespace Common
