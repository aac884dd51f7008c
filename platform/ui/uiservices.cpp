/*
 * Keeps, for each of six user-interface services, a pointer a caller may install, and hands out
 * that one or, while none is installed, a Qt implementation built the first time it is asked for.
 * Each getter and setter in UiServices forwards to its own Slot; the slots are file-level objects,
 * so an installed service stays in place until it is replaced or reset with nullptr.
 */
#include "platform/ui/uiservices.h"

#include "platform/ui/filechooser.h"
#include "platform/ui/helpservice.h"
#include "platform/ui/inputbox.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/shellopen.h"
#include "platform/ui/waitservice.h"

namespace {

// One installed service of one kind, falling back to the Qt implementation.
template<typename Service, typename QtService>
class Slot
{
public:
    Service &get()
    {
        // The static local is per template instance, so each service kind has its own Qt object,
        // constructed on the first call that finds nothing installed and kept for the program's
        // life.
        if (m_installed)
            return *m_installed;
        static QtService qtService;
        return qtService;
    }
    Service *set(Service *service)
    {
        // Hands back the replaced pointer so a caller can reinstate it later; the slot deletes
        // neither the old service nor the new one.
        Service *previous = m_installed;
        m_installed = service;
        return previous;
    }

private:
    Service *m_installed = nullptr;
};

Slot<MessageBoxService, QtMessageBoxService> messageBoxSlot;
Slot<InputBoxService, QtInputBoxService> inputBoxSlot;
Slot<FileChooserService, QtFileChooserService> fileChooserSlot;
Slot<ShellService, QtShellService> shellSlot;
Slot<HelpService, QtHelpService> helpSlot;
Slot<WaitService, QtWaitService> waitSlot;

} // namespace

namespace UiServices {

MessageBoxService &messageBox() { return messageBoxSlot.get(); }
InputBoxService &inputBox() { return inputBoxSlot.get(); }
FileChooserService &fileChooser() { return fileChooserSlot.get(); }
ShellService &shell() { return shellSlot.get(); }
HelpService &help() { return helpSlot.get(); }
WaitService &wait() { return waitSlot.get(); }

MessageBoxService *setMessageBox(MessageBoxService *service) { return messageBoxSlot.set(service); }
InputBoxService *setInputBox(InputBoxService *service) { return inputBoxSlot.set(service); }
FileChooserService *setFileChooser(FileChooserService *service) { return fileChooserSlot.set(service); }
ShellService *setShell(ShellService *service) { return shellSlot.set(service); }
HelpService *setHelp(HelpService *service) { return helpSlot.set(service); }
WaitService *setWait(WaitService *service) { return waitSlot.set(service); }

} // namespace UiServices
