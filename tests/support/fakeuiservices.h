#pragma once

#include "platform/ui/filechooser.h"
#include "platform/ui/helpservice.h"
#include "platform/ui/inputbox.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/shellopen.h"
#include "platform/ui/waitservice.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <optional>

// Scripted stand-ins for tests: each records every call and answers from a queue. An empty
// queue answers the way Esc or Cancel would.

class FakeMessageBox : public MessageBoxService
{
public:
    struct Call { QString text; int style; QString title; };
    QList<Call> calls;
    QQueue<int> answers;  // empty: OK on an OK box, No on a Yes/No box

    int show(const QString &text, int style, const QString &title) override;
};

class FakeInputBox : public InputBoxService
{
public:
    struct Call { QString prompt; QString title; QString defaultText; };
    QList<Call> calls;
    QQueue<QString> answers;  // empty: the empty text (cancel)

    QString ask(const QString &prompt, const QString &title,
                const QString &defaultText = QString()) override;
};

class FakeFileChooser : public FileChooserService
{
public:
    QList<FileChooserRequest> calls;
    QQueue<std::optional<QString>> answers;  // empty: cancel

    std::optional<QString> choose(const FileChooserRequest &request) override;
};

class FakeShell : public ShellService
{
public:
    QStringList calls;  // the targets, in order

    bool open(const QString &target) override;
};

class FakeHelp : public HelpService
{
public:
    struct Call { QString helpFile; int command; int context; };
    QList<Call> calls;

    void show(const QString &helpFile, int command, int context) override;
    // The context numbers shown with the Context command, in order.
    QList<int> contexts() const;
};

class FakeWait : public WaitService
{
public:
    QList<int> sleeps;  // requested milliseconds; nothing waits
    int yields = 0;

    void sleep(int milliseconds) override;
    void yield() override;
};

// Installs a fake of every service for as long as it lives, then puts back what was there.
class FakeUiServices
{
public:
    FakeUiServices();
    ~FakeUiServices();
    FakeUiServices(const FakeUiServices &) = delete;
    FakeUiServices &operator=(const FakeUiServices &) = delete;

    FakeMessageBox messageBox;
    FakeInputBox inputBox;
    FakeFileChooser fileChooser;
    FakeShell shell;
    FakeHelp help;
    FakeWait wait;

private:
    MessageBoxService *m_oldMessageBox;
    InputBoxService *m_oldInputBox;
    FileChooserService *m_oldFileChooser;
    ShellService *m_oldShell;
    HelpService *m_oldHelp;
    WaitService *m_oldWait;
};
