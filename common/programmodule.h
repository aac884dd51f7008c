#pragma once

#include <QString>

class MessageCatalogue;

// What the shared routines need to know about the program they run in: the help file in the
// program folder, the numbered messages and the copyright text of the about box. Each program
// installs its own at start; until then the forms designer's holds.
struct ProgramModule
{
    QString helpFile;
    const MessageCatalogue *catalogue;
    QString copyrightNotice;
};

namespace Common {

const ProgramModule &module();
void setModule(const ProgramModule &module);

ProgramModule formsDesignerModule();   // "Quillet_2.HLP"
ProgramModule labelsDesignerModule();  // "Stikka.HLP", the same messages and notice

} // namespace Common
