#include "archive_updater/kelvo07module.h"

#include "archive_manager/productnotice.h"
#include "common/messagecatalogue.h"

namespace Kelvo07 {

namespace {

const QString product = QStringLiteral("Mercalia 2");

} // namespace

ProgramModule kelvo07Module()
{
    // The updater shows no numbered messages; the catalogue is only there to be valid.
    return {QString(), &designerCatalogue(), Dossaro::productNotice(product)};
}

Dossaro::InfoScreenProfile kelvo07InfoScreen()
{
    return {QStringLiteral("Informazioni su ") + product, QStringLiteral("Kelvo07"), std::nullopt};
}

} // namespace Kelvo07
