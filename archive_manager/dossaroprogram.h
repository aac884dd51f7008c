#pragma once

#include "archive_manager/accessgate.h"
#include "archive_manager/settings.h"

#include <QLockFile>

#include <memory>

namespace Dossaro {

class frmPrincipale;

// The program's start: the settings, the access gate, the one-instance rule, then the main
// window. It owns the gate, the instance lock and the window for the whole run.
class DossaroProgram
{
public:
    struct Environment
    {
        QString lockFilePath;       // default: defaultLockFilePath()
        AccessGate::Quit quit;      // default: quit the application
        AccessGate::Prompt prompt;  // default: the password prompt window
    };

    DossaroProgram(const DossaroSettings &settings, Environment environment);
    ~DossaroProgram();

    // False when the program ends here: access refused, or another instance already running
    // (message 26). Otherwise the main window exists, not yet shown.
    bool start();

    frmPrincipale *window() const { return m_window.get(); }
    AccessGate &gate() { return m_gate; }

    // One lock for all of a user's runs of the program.
    static QString defaultLockFilePath();

private:
    DossaroSettings m_settings;
    AccessGate m_gate;
    QLockFile m_instanceLock;
    std::unique_ptr<frmPrincipale> m_window;
};

} // namespace Dossaro
