/*
 * Carries out the shared routines by reading the installed program module and the App settings at
 * each call, then handing the work to the message box, shell and help services.
 */
#include "common/routines.h"

#include "common/app.h"
#include "common/messagecatalogue.h"
#include "common/programmodule.h"
#include "platform/ui/helpservice.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/shellopen.h"
#include "platform/ui/uiservices.h"

#include <QDir>

namespace Common {

int ShowMessage(int code, const QVariantList &arguments)
{
    // The catalogue pointer is used unchecked, so the installed module must carry one.
    const std::optional<ComposedMessage> message =
        module().catalogue->compose(code, arguments, App::title());
    if (!message)
        return MessageAnswer::None;
    const int answer = UiServices::messageBox().show(message->text, message->style, message->title);
    // A message that does not ask is still shown, but its answer is reported as None.
    return message->returnsAnswer ? answer : MessageAnswer::None;
}

bool ShellOpen(QWidget *window, const QString &target)
{
    Q_UNUSED(window);  // the desktop chooses the owner of what it opens
    UiServices::shell().open(target);
    return true;
}

QString GetCopyrightNotice()
{
    return module().copyrightNotice;
}

void ShowHelpTopic(int context)
{
    // The help file is resolved against App::path(), so a test's setPath redirects it.
    UiServices::help().show(QDir(App::path()).filePath(module().helpFile), HelpCommand::Context,
                            context);
}

void ShowHelpOnHelp()
{
    UiServices::help().show(QDir(App::path()).filePath(QStringLiteral("WINHELP.HLP")),
                            HelpCommand::Contents, 0);
}

} // namespace Common
