#pragma once

// Every program speaks Italian, Qt's own texts included: the standard buttons, the file
// dialog, the document window's system menu, the text boxes' context menus.
namespace ItalianDesktop {

// Loads Qt's Italian translations into the application and makes Italian the default locale,
// in which the programs and their file chooser write numbers, sizes and dates. Call it once the
// application object exists. False when the translations are not installed on this machine.
bool install();

// For a library inside someone else's program: loads the translations only when the program
// shows Qt's texts untranslated, so that a host that chose its own language keeps it. The
// host's locale is left alone.
bool installUnlessTranslated();

} // namespace ItalianDesktop
