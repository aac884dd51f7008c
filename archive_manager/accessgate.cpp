/*
 * Lets a caller go on only when the remembered entered password equals the stored one, otherwise
 * asking through the injected Prompt in a loop and calling Quit when a wrong password must end the
 * program.
 */
#include "archive_manager/accessgate.h"

namespace Dossaro {

AccessGate::AccessGate(QString storedPassword, int accessLevel, bool closeOnWrongPassword,
                       Prompt prompt, Quit quit)
    : m_storedPassword(std::move(storedPassword))
    , m_accessLevel(accessLevel)
    , m_closeOnWrongPassword(closeOnWrongPassword)
    , m_prompt(std::move(prompt))
    , m_quit(std::move(quit))
{
}

bool AccessGate::CheckAccessPassword()
{
    // Level 2 copies the stored password in, so the comparison below matches without any prompt.
    if (m_accessLevel == 2)
        m_enteredPassword = m_storedPassword;
    if (m_enteredPassword == m_storedPassword)
        return true;

    for (;;) {
        if (const std::optional<QString> typed = m_prompt())
            m_enteredPassword = *typed;
        if (m_enteredPassword == m_storedPassword)
            break;
        if (m_closeOnWrongPassword) {
            m_quit();
            return false;
        }
    }

    if (m_accessLevel != 1)
        m_enteredPassword = QString::fromLatin1(sentinelPhrase);
    return true;
}

} // namespace Dossaro
