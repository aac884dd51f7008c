#include "print_engine/librarywindows.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace Quilprn {

namespace {

QList<QPointer<QWidget>> &openWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// Runs while the QApplication is still whole, at the start of its destructor.
void freeOpenWindows()
{
    const QList<QPointer<QWidget>> windows = std::exchange(openWindows(), {});
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

void forget()
{
    openWindows().removeAll(nullptr);
    // No routine of ours stays behind for a library that may be unloaded.
    if (openWindows().isEmpty())
        qRemovePostRoutine(freeOpenWindows);
}

} // namespace

namespace LibraryWindows {

void keep(QWidget *window)
{
    if (openWindows().isEmpty())
        qAddPostRoutine(freeOpenWindows);
    openWindows().append(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, [] { forget(); });
}

int openCount()
{
    openWindows().removeAll(nullptr);
    return int(openWindows().size());
}

} // namespace LibraryWindows

} // namespace Quilprn
