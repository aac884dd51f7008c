#pragma once

namespace Quillet2 {

class mdi_Principale;

enum class FileDialogMode { Open, Save };

// Open and Save reach the owner's document file through here: Open reads the chosen file whole
// before it replaces the document window, Save writes the active document.
// A file that cannot be read or written is reported by message 2 and changes nothing; a
// cancelled dialog ends it silently; with no document open, Save does nothing.
void ShowFileDialog(mdi_Principale &owner, FileDialogMode iMode);

} // namespace Quillet2
