#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>


// Help files are folders of HTML pages named like the old help files ("Quillet_2.HLP/"),
// one page per context number ("72.html") and "index.html" for the contents.
namespace HelpCommand {
enum : int { Context = 1, Contents = 3 };
}

class HelpService
{
public:
    virtual ~HelpService() = default;
    // helpFile is the full path of the help folder. A missing folder or page is reported to
    // the user with a message; it is never an error for the caller.
    virtual void show(const QString &helpFile, int command, int context) = 0;
};

// Shows the page in one small help window, reused from call to call.
class QtHelpService : public HelpService
{
public:
    ~QtHelpService() override;
    void show(const QString &helpFile, int command, int context) override;

private:
    QPointer<QTextBrowser> m_browser;
};

// The page that a help command names inside a help folder.
QString helpPagePath(const QString &helpFile, int command, int context);
