/*
 * Empties the ticked archives in place. The user picks an existing archive, passes the access gate
 * and the confirmation, then types the confirmation word. The rows are then deleted in one write
 * transaction on the locked archive. A failure goes to reportFailureInPlace, which has its own
 * message for an archive held by another program. Only success returns the window to
 * Operation::None.
 */
#include "archive_manager/operations/archiveoperations.h"

#include "archive_manager/archivecatalog.h"
#include "archive_manager/operations/operationsteps.h"
#include "archive_manager/operations/operationwindow.h"
#include "archive_manager/operations/shoparchive.h"
#include "common/routines.h"
#include "platform/db/archivelock.h"
#include "platform/db/dbfile.h"
#include "platform/ui/inputbox.h"
#include "platform/ui/uiservices.h"

namespace Dossaro {

using namespace OperationSteps;

namespace {

// The exact text the user must type; the comparison with it is case-sensitive.
const QString confirmationWord = QStringLiteral("XHAKHEIHKYRUV");

// Every ticked archive, with the lines and deposits of a document archive, in one
// transaction on the archive's own file: a failure half-way leaves every archive as it was,
// and a shop program that keeps it open sees the emptied tables and loses no commit.
bool emptyTickedArchives(OperationWindow &window, const QString &path, DbError *error)
{
    // Declared before the transaction, the lock is released only after the transaction object is
    // destroyed.
    ArchiveLock lock;
    if (!lock.acquire(path, ShopArchive::password(), error))
        return false;
    Database &archive = lock.archive();
    DbTransaction transaction(archive);
    // A failing step check returns before any row is deleted, with nothing committed.
    if (!transaction.beginWriting(error) || !DbFile::passStep(DbFile::Step::ArchiveRead, lock.path(), error))
        return false;
    for (const OperationWindow::ArchiveBox &box : window.archiveBoxes()) {
        if (!box.ticked)
            continue;
        showStatus(window, QLatin1String("Svuotamento della tabella ") + box.table + QLatin1String(" in corso..."));
        // A DELETE without WHERE removes every row but keeps the table.
        if (!archive.execute(QLatin1String("DELETE FROM ") + Database::quoteName(box.table), error))
            return false;
        const QString documentType = ShopArchive::documentType(box.table);
        // Only an archive with a document type also loses its lines and deposits rows; a table
        // with an empty type is just emptied.
        if (!documentType.isEmpty()
            && (!deleteDocumentRows(archive, ArchiveCatalog::linesTable(), documentType, error)
                || !deleteDocumentRows(archive, ArchiveCatalog::depositsTable(), documentType, error)))
            return false;
    }
    // The step check runs only once the commit has succeeded.
    return transaction.commit(error) && DbFile::passStep(DbFile::Step::ContentWritten, lock.path(), error);
}

} // namespace

void EmptyArchives(OperationWindow &window)
{
    const std::optional<QString> chosen = chooseArchiveInPlace(window);
    if (!chosen)
        return endCancelled(window);
    const QString path = *chosen;
    if (!accessAndConfirm(window, QStringLiteral("Svuotamento Tabelle")))
        return;
    // Asked only after the gate and the Yes answer.
    const QString typed = UiServices::inputBox().ask(
        QLatin1String("Digitare ") + confirmationWord + QLatin1String(" per proseguire..."),
        QStringLiteral("Conferma Svuotamento"));
    // Any text other than the word stops here with message 32; the mode stays selected because
    // endNormally is not reached.
    if (typed != confirmationWord) {
        Common::ShowMessage(32, {QStringLiteral("Svuotamento")});
        return;
    }

    DbError error;
    if (!emptyTickedArchives(window, path, &error)) {
        reportFailureInPlace(window, error);
        return;
    }
    showStatus(window, QStringLiteral("Operazione terminata con successo!"));
    Common::ShowMessage(54, {QStringLiteral("Procedura Svuotamento")});
    // Reached only when every ticked archive was emptied and committed.
    endNormally(window);
}

} // namespace Dossaro
