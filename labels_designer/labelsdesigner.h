#pragma once

namespace Quillet2 {
struct DesignerProfile;
}

// The labels designer "Stikka": the forms designer's windows with its own tools, commands,
// label document, label file, dialogs and help file.
namespace Stikkad {

const Quillet2::DesignerProfile &profile();

// The program's title, help file and messages, for the shared routines.
void installModule();

} // namespace Stikkad
