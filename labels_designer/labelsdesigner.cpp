/*
 * Assembles the labels designer's profile from its commands, file format and property pages, and
 * installs its title and module for the shared routines.
 */
#include "labelsdesigner.h"

#include "labelcommands.h"
#include "labelfile.h"
#include "labelpropertypages.h"

#include "common/app.h"
#include "common/programmodule.h"
#include "designer/designerprofile.h"
#include "designer/formfile.h"

namespace Stikkad {

using Quillet2::DesignerProfile;

const DesignerProfile &profile()
{
    // Built on the first call only, so the command lists are made once and every caller shares one
    // profile.
    static const DesignerProfile profile{
        .title = QStringLiteral("Stikka"),
        .layoutFileName = QStringLiteral("STIKKAD.TB"),
        .versionPrefix = QStringLiteral("Stikka - Versione "),
        .icon = QStringLiteral("x-office-address-book"),
        .tools = LabelCommands::tools(),
        .bands = LabelCommands::bands(),
        .findCommand = LabelCommands::find,
        .insertList = LabelCommands::insertList,
        .extraDocumentTools = LabelCommands::documentTools(),
        .propertyPages = &LabelPropertyPages::instance(),
        .file = &LabelFile::format(),
        .minimumWindow = QSize(40, 20),
        .sheetKeepsPlace = true,
    };
    return profile;
}

void installModule()
{
    // This calls profile(), so the profile exists before any window uses it.
    App::setTitle(profile().title);
    Common::setModule(Common::labelsDesignerModule());
}

} // namespace Stikkad
