/*
 * Each fake appends its arguments to a public calls list and takes any return value from an
 * answers queue that the test fills beforehand. FakeUiServices installs the six fakes through the
 * UiServices setters, and when destroyed hands back what each setter returned.
 */
#include "tests/support/fakeuiservices.h"

#include "platform/ui/uiservices.h"

int FakeMessageBox::show(const QString &text, int style, const QString &title)
{
    calls.append({text, style, title});
    if (!answers.isEmpty())
        return answers.dequeue();
    // The low four bits of style choose the buttons: only a Yes/No box gets No, and any other
    // style gets Ok.
    return (style & 0x0F) == MessageStyle::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

QString FakeInputBox::ask(const QString &prompt, const QString &title, const QString &defaultText)
{
    calls.append({prompt, title, defaultText});
    return answers.isEmpty() ? QString() : answers.dequeue();
}

std::optional<QString> FakeFileChooser::choose(const FileChooserRequest &request)
{
    calls.append(request);
    return answers.isEmpty() ? std::nullopt : answers.dequeue();
}

bool FakeShell::open(const QString &target)
{
    calls.append(target);
    // Nothing is opened, and every target counts as opened.
    return true;
}

void FakeHelp::show(const QString &helpFile, int command, int context)
{
    calls.append({helpFile, command, context});
}

QList<int> FakeHelp::contexts() const
{
    QList<int> shown;
    for (const Call &call : calls) {
        if (call.command == HelpCommand::Context)
            shown.append(call.context);
    }
    return shown;
}

void FakeWait::sleep(int milliseconds)
{
    sleeps.append(milliseconds);
}

void FakeWait::yield()
{
    ++yields;
}

// The fakes are declared before the saved pointers, so they are already built when their addresses
// go to UiServices.
FakeUiServices::FakeUiServices()
    : m_oldMessageBox(UiServices::setMessageBox(&messageBox))
    , m_oldInputBox(UiServices::setInputBox(&inputBox))
    , m_oldFileChooser(UiServices::setFileChooser(&fileChooser))
    , m_oldShell(UiServices::setShell(&shell))
    , m_oldHelp(UiServices::setHelp(&help))
    , m_oldWait(UiServices::setWait(&wait))
{
}

FakeUiServices::~FakeUiServices()
{
    UiServices::setMessageBox(m_oldMessageBox);
    UiServices::setInputBox(m_oldInputBox);
    UiServices::setFileChooser(m_oldFileChooser);
    UiServices::setShell(m_oldShell);
    UiServices::setHelp(m_oldHelp);
    UiServices::setWait(m_oldWait);
}
