#pragma once

namespace Dossaro {

class OperationWindow;

// The four operations on the shop archive, each started by "A&vvio" in its mode. Each asks
// for its files, checks them, passes the access gate and asks for confirmation; it leaves
// its mode (back to Operation::None) only when it ran to its end. A failure leaves the archive
// as it was and is shown to the user.

// Operation::Backup: a compacted copy of the archive holding only the ticked archives.
void BackupArchives(OperationWindow &window);
// Operation::Restore: the ticked archives copied back from a backup into an archive.
void RestoreArchives(OperationWindow &window);
// Operation::Empty: every row of the ticked archives deleted.
void EmptyArchives(OperationWindow &window);
// Operation::Repair: the archive checked and compacted in place.
void RepairArchive(OperationWindow &window);

// The operation of the window's mode, SelectedOperation; nothing in Operation::None.
void RunSelectedOperation(OperationWindow &window);

} // namespace Dossaro
