/*
 * Builds the forms designer's profile once, on the first call of forms(), from the command
 * registry, the insert lists, the property pages and the form file; later calls return the same
 * object. extraDocumentTools stays empty and sheetKeepsPlace keeps its default of false.
 */
#include "designerprofile.h"

#include "designercommands.h"
#include "designerpropertypages.h"
#include "documentlayout.h"
#include "formfile.h"
#include "insertlists.h"

namespace Quillet2 {

const DesignerProfile &DesignerProfile::forms()
{
    static const DesignerProfile profile{
        .title = QStringLiteral("Quillet 2"),
        .layoutFileName = QStringLiteral("QUILLET2.TB"),
        .versionPrefix = QStringLiteral("Quillet - Versione "),
        .icon = QStringLiteral("x-office-document-template"),
        .tools = DesignerCommands::tools(),
        .bands = DesignerCommands::bands(),
        .findCommand = DesignerCommands::find,
        .insertList = InsertLists::forCommand,
        .extraDocumentTools = {},
        .propertyPages = &DesignerPropertyPages::instance(),
        .file = &FormFile::forms(),
        .minimumWindow = QSize(DocumentLayout::MinimumSize, DocumentLayout::MinimumSize),
    };
    return profile;
}

} // namespace Quillet2
