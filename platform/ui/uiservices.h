#pragma once

class MessageBoxService;
class InputBoxService;
class FileChooserService;
class ShellService;
class HelpService;
class WaitService;

// The one place that says which implementation of each user-interface service the program
// uses: the Qt ones unless a test has installed others (see FakeUiServices).
namespace UiServices {

MessageBoxService &messageBox();
InputBoxService &inputBox();
FileChooserService &fileChooser();
ShellService &shell();
HelpService &help();
WaitService &wait();

// Each setter returns the service it replaces; nullptr puts the Qt implementation back.
// The caller keeps ownership of what it installs.
MessageBoxService *setMessageBox(MessageBoxService *service);
InputBoxService *setInputBox(InputBoxService *service);
FileChooserService *setFileChooser(FileChooserService *service);
ShellService *setShell(ShellService *service);
HelpService *setHelp(HelpService *service);
WaitService *setWait(WaitService *service);

} // namespace UiServices
