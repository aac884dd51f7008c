#pragma once

#include <QString>

// The system message box, addressed the way the programs address it: a style value that sums
// the buttons and the icon, and the code of the button pressed as the answer.
namespace MessageStyle {
enum : int {
    Ok = 0,
    YesNo = 4,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};
}

namespace MessageAnswer {
enum : int { None = 0, Ok = 1, Yes = 6, No = 7 };
}

class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    // Shows a modal box and returns MessageAnswer::Ok, Yes or No. Esc answers No on a Yes/No
    // box and OK on an OK box.
    virtual int show(const QString &text, int style, const QString &title) = 0;
};

// QMessageBox: 16 critical, 48 warning, 64 information, 32 question; +4 Yes and No.
class QtMessageBoxService : public MessageBoxService
{
public:
    int show(const QString &text, int style, const QString &title) override;
};
