#pragma once

struct DesignerProfile;

// The labels designer "Stikka": the forms designer's windows with its own tools, commands,
// label document, label file, dialogs and help file.
namespace LabelsDesigner {

const DesignerProfile &profile();

// The program's title, help file and messages, for the shared routines.
void installModule();

} // namespace LabelsDesigner
