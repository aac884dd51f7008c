/*
 * Sends the window's selected mode to its operation; the operation itself decides whether the mode
 * is left afterwards.
 */
#include "archive_manager/operations/archiveoperations.h"

#include "archive_manager/operations/operationwindow.h"

namespace Dossaro {

void RunSelectedOperation(OperationWindow &window)
{
    switch (window.SelectedOperation()) {
    // No mode selected: nothing runs.
    case Operation::None: break;
    case Operation::Backup: BackupArchives(window); break;
    case Operation::Restore: RestoreArchives(window); break;
    case Operation::Empty: EmptyArchives(window); break;
    case Operation::Repair: RepairArchive(window); break;
    }
}

} // namespace Dossaro
