#pragma once

#include <QList>
#include <QString>

namespace Dossaro {

// SelectedOperation: the main window's mode, the operation that "A&vvio" starts.
enum class Operation { None, Backup, Restore, Empty, Repair };

// What the archive operations need from the main window. frmPrincipale implements it; tests
// use a recording stand-in. The operations read the chosen paths back from the origin and
// destination labels, as the later steps of each operation do.
class OperationWindow
{
public:
    // One archive check box, in index order: its table (the box's Tag) and its tick.
    struct ArchiveBox
    {
        QString table;
        bool ticked = false;
    };

    virtual ~OperationWindow() = default;

    // lblStato: the status line.
    virtual void setStatusText(const QString &text) = 0;
    // lblOrigine and lblDestinazione: the paths of the running operation.
    virtual QString originText() const = 0;
    virtual void setOriginText(const QString &path) = 0;
    virtual QString destinationText() const = 0;
    virtual void setDestinationText(const QString &path) = 0;

    // The archive boxes chkArchivio, in index order.
    virtual QList<ArchiveBox> archiveBoxes() const = 0;
    virtual void DisableArchiveBoxes() = 0;
    // The look of a mode.
    virtual void SetFormState(Operation mode) = 0;

    virtual Operation SelectedOperation() const = 0;
    virtual void setSelectedOperation(Operation operation) = 0;

    // The access gate. False when access was refused and the program is closing: the
    // operation then stops at once.
    virtual bool CheckAccessPassword() = 0;

    // The window's mouse pointer: the hourglass while on.
    virtual void setBusyPointer(bool busy) = 0;
    // Lets the window repaint the status line during a long step; takes no user input.
    virtual void yieldToWindowSystem() = 0;

    // The configured archive's path, from the settings.
    virtual QString ArchivePath() const = 0;
};

} // namespace Dossaro
