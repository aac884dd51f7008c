#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace Dossaro {

// The access gate in front of the program and of every command of its main window.
// Level 2 never asks; level 1 asks until the right password has been typed once; any other
// level asks every time.
class AccessGate
{
public:
    // Asks for the password: the typed text, or nothing when the prompt was closed unconfirmed.
    using Prompt = std::function<std::optional<QString>()>;
    // Ends the program.
    using Quit = std::function<void()>;

    // After a successful prompt at any level but 1: the next gate no longer matches and asks.
    static constexpr char sentinelPhrase[] = "tinfoil the big red lamp";

    AccessGate(QString storedPassword, int accessLevel, bool closeOnWrongPassword,
               Prompt prompt, Quit quit);

    // Returns once access is granted. A wrong password (or a closed prompt) asks again, or,
    // with CloseOnWrongPassword, ends the program and returns false: the caller stops there.
    bool CheckAccessPassword();

    QString EnteredPassword() const { return m_enteredPassword; }

private:
    QString m_storedPassword;
    int m_accessLevel;
    bool m_closeOnWrongPassword;
    Prompt m_prompt;
    Quit m_quit;
    QString m_enteredPassword;  // empty at start
};

} // namespace Dossaro
