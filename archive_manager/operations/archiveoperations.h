#pragma once

class OperationWindow;

// The four operations on the shop archive, each started by "A&vvio" in its mode. Each asks
// for its files, checks them, passes the access gate and asks for confirmation; it leaves
// its mode (SelectedOperation 0) only when it ran to its end. A failure leaves the archive
// as it was and is shown to the user.

// Mode 1: a compacted copy of the archive holding only the ticked archives.
void BackupArchives(OperationWindow &window);
// Mode 2: the ticked archives copied back from a backup into an archive.
void RestoreArchives(OperationWindow &window);
// Mode 3: every row of the ticked archives deleted.
void EmptyArchives(OperationWindow &window);
// Mode 4: the archive checked and compacted in place.
void RepairArchive(OperationWindow &window);
