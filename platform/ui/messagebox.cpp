#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case MessageStyle::Critical:
        return QMessageBox::Critical;
    case MessageStyle::Question:
        return QMessageBox::Question;
    case MessageStyle::Exclamation:
        return QMessageBox::Warning;
    case MessageStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int QtMessageBoxService::show(const QString &text, int style, const QString &title)
{
    // On the heap: the window it belongs to may be deleted while the box waits (its owner
    // goes away), and the box then goes with it, answering as Esc would.
    QPointer<QMessageBox> box =
        new QMessageBox(iconOf(style), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    const bool yesNo = (style & 0x0F) == MessageStyle::YesNo;
    if (yesNo) {
        box->addButton(QMessageBox::Yes);
        box->addButton(QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->addButton(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    box->exec();
    if (!box)
        return yesNo ? MessageAnswer::No : MessageAnswer::Ok;
    const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
    delete box.data();
    if (!yesNo)
        return MessageAnswer::Ok;
    return yes ? MessageAnswer::Yes : MessageAnswer::No;
}
