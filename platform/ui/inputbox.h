#pragma once

#include <QString>

// The runtime's input box: one line of text under a prompt.
class InputBoxService
{
public:
    virtual ~InputBoxService() = default;
    // The typed text; a cancelled box gives the empty text, as the runtime's does.
    virtual QString ask(const QString &prompt, const QString &title,
                        const QString &defaultText = QString()) = 0;
};

class QtInputBoxService : public InputBoxService
{
public:
    QString ask(const QString &prompt, const QString &title,
                const QString &defaultText = QString()) override;
};
