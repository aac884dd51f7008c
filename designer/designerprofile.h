#pragma once

#include "platform/ui/toolbarspec.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace Quillet2 {

struct DesignerCommand;
struct FileFormat;
class PropertyPages;

// What the designer's main window and document window take from the program they run in: the
// forms designer's is forms(), the labels designer builds its own.
struct DesignerProfile
{
    QString title;          // the main window's caption
    QString layoutFileName; // the toolbar layout in the program folder
    QString versionPrefix;  // the about box's product words
    QString icon;           // the program's icon, of its main and document windows
    QList<ToolSpec> tools;
    QList<BandSpec> bands;
    // The command of a tool key, compared exactly; nothing for keys without one.
    const DesignerCommand *(*findCommand)(const QString &key) = nullptr;
    // The property list an insert command sends; nothing for any other command.
    std::optional<QVariantList> (*insertList)(const DesignerCommand &command) = nullptr;
    // The program's own tools that are usable only while a document is open.
    QStringList extraDocumentTools;
    PropertyPages *propertyPages = nullptr;
    // The document file, its dialog and the document a new window starts with.
    const FileFormat *file = nullptr;
    // The document window: its smallest size, and whether the sheet stays where the scroll bars
    // put it (a label) or every layout brings it back to its unscrolled place (a page).
    QSize minimumWindow;
    bool sheetKeepsPlace = false;

    static const DesignerProfile &forms();
};

} // namespace Quillet2
