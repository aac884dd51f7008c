/*
 * Asks for one line of text in a modal QInputDialog over the active window.
 */
#include "platform/ui/inputbox.h"

#include <QApplication>
#include <QInputDialog>

QString QtInputBoxService::ask(const QString &prompt, const QString &title,
                               const QString &defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // A cancelled box returns an empty QString, the same result as an accepted empty text.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}
