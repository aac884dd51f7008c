#pragma once

#include "platform/ui/toolbarspec.h"

#include <QList>
#include <QString>

#include <vector>

namespace Quillet2 {

// What a command of the forms designer does; the dispatcher runs it.
enum class Command {
    None,            // a menu title, a submenu or a tool with no command behind it
    New,
    Open,
    Save,            // Save and Save As: both always ask for a name
    FileInfo,
    Exit,
    Delete,
    ToggleToolbar,
    InsertField,
    InsertText,
    InsertHorizontalGuide,
    InsertVerticalGuide,
    ToggleFormat,    // a style flag of the selected element follows the tool's check mark
    Align,           // the selected element's alignment
    Properties,
    Page,
    Label,           // the labels designer's label dialog
    InsertOwn,       // an element of a kind of the program's own, made by its profile's insertList
    Cascade,
    HelpOnHelp,
    ContextHelp,
    HelpContents,
    WebPage,
    About,
};

struct DesignerCommand
{
    QString key;
    Command command = Command::None;
    QString text;        // the tool's text: the binding key of a field command
    QString dataField;   // InsertField: what the element's DataField holds
    int slot = -1;       // ToggleFormat: the property slot it sets
    bool inverted = false; // ToggleFormat: the slot takes the opposite of the check mark
    int alignment = 0;   // Align
    QString webPage;     // WebPage: path and query on the maker's site
};

namespace DesignerCommands {

// Every tool of the main window and every band, as the registry builds them.
QList<ToolSpec> tools();
QList<BandSpec> bands();

// The command of a tool key, compared exactly; nothing for keys without one.
const DesignerCommand *find(const QString &key);
// Every command of the forms designer, which the labels designer builds its own from.
const std::vector<DesignerCommand> &all();

// The three alignment tools, which act as one group.
const QStringList &alignmentTools();

} // namespace DesignerCommands

} // namespace Quillet2
