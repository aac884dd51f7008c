#include "archive_manager/operations/archiveoperations.h"

#include "archive_manager/archivecatalog.h"
#include "archive_manager/operations/operationsteps.h"
#include "archive_manager/operations/operationwindow.h"
#include "archive_manager/operations/shoparchive.h"
#include "common/routines.h"
#include "platform/ui/inputbox.h"
#include "platform/ui/uiservices.h"

using namespace OperationSteps;

namespace {

const QString confirmationWord = QStringLiteral("XHAKHEIHKYRUV");

// Every ticked archive, with the lines and deposits of a document archive, in one
// transaction: a failure half-way leaves every archive as it was.
bool emptyTickedArchives(OperationWindow &window, const QString &path, DbError *error)
{
    Database archive;
    if (!ShopArchive::open(archive, path, Database::ReadWrite, error))
        return false;
    DbTransaction transaction(archive);
    if (!transaction.begin(error))
        return false;
    for (const OperationWindow::ArchiveBox &box : window.archiveBoxes()) {
        if (!box.ticked)
            continue;
        showStatus(window, QLatin1String("Svuotamento della tabella ") + box.table + QLatin1String(" in corso..."));
        if (!archive.execute(QLatin1String("DELETE FROM ") + Database::quoteName(box.table), error))
            return false;
        const QString documentType = ShopArchive::documentType(box.table);
        if (!documentType.isEmpty()
            && (!deleteDocumentRows(archive, ArchiveCatalog::linesTable(), documentType, error)
                || !deleteDocumentRows(archive, ArchiveCatalog::depositsTable(), documentType, error)))
            return false;
    }
    return transaction.commit(error);
}

} // namespace

void EmptyArchives(OperationWindow &window)
{
    QString path;
    for (;;) {
        const std::optional<QString> chosen =
            chooseArchiveFile(QStringLiteral("Selezione del file di origine"), window.ArchivePath());
        if (!chosen)
            return endCancelled(window);
        path = *chosen;
        window.setOriginText(path);
        window.setDestinationText(path);
        showStatus(window, QStringLiteral("Controllo esistenza archivio in corso..."));
        if (archiveFileExists(path))
            break;
        Common::ShowMessage(41, {QStringLiteral("Errore DataBase")});
    }
    if (!accessAndConfirm(window, QStringLiteral("Svuotamento Tabelle")))
        return;
    const QString typed = UiServices::inputBox().ask(
        QLatin1String("Digitare ") + confirmationWord + QLatin1String(" per proseguire..."),
        QStringLiteral("Conferma Svuotamento"));
    if (typed != confirmationWord) {
        Common::ShowMessage(32, {QStringLiteral("Svuotamento")});
        return;
    }

    DbError error;
    if (!emptyTickedArchives(window, path, &error)) {
        if (error.number == DbErrorNumber::HeldByAnotherProgram)
            reportArchiveHeld(window);
        else
            reportFailure(window, error);
        return;
    }
    showStatus(window, QStringLiteral("Operazione terminata con successo!"));
    Common::ShowMessage(54, {QStringLiteral("Procedura Svuotamento")});
    endNormally(window);
}
