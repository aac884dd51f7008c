#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class QComboBox;
class QListWidget;
class QWidget;

// The routines every program shares. They keep no state: what differs between programs comes
// from App (title, folder) and Common::module() (help file, messages, copyright text).
namespace Common {

// Shows message `code` of the program's catalogue with its arguments (argument 0 is usually
// the title). Returns the button pressed (1 OK, 6 Yes, 7 No) for the messages that ask, and 0
// for the others and for codes without a message, which show nothing.
int ShowMessage(int code, const QVariantList &arguments = {});

// Opens a file or a web address with the program the desktop associates with it. Always true:
// whether anything opened is the desktop's business.
bool ShellOpen(QWidget *window, const QString &target);

QString GetCopyrightNotice();

// Shows the topic `context` of the program's help file.
void ShowHelpTopic(int context);

// Shows how to use the help window: the contents of the help file WINHELP.HLP beside the program.
void ShowHelpOnHelp();

// Index of the first item whose text equals the value's text exactly, or 0 when none does.
int FindListIndex(const QStringList &items, const QVariant &value);
int FindListIndex(const QComboBox *list, const QVariant &value);
int FindListIndex(const QListWidget *list, const QVariant &value);

// What happened to the field's focus.
enum class FieldFocus { Got, Lost };

// Got: the tooltip background, and the whole text selected unless the field is a drop-down
// list. Lost: the window background.
void HighlightField(QWidget *control, FieldFocus mode);

// Calls HighlightField as `root` and each input field inside it get and lose the focus: line
// and text edits, combo and spin boxes.
void installFieldHighlight(QWidget *root);

} // namespace Common
