/*
 * Fills the recording window's boxes from the archive catalog and sets their ticks as a test
 * needs.
 */
#include "fakeoperationwindow.h"

#include "archive_manager/archivecatalog.h"

using namespace Dossaro;

FakeOperationWindow::FakeOperationWindow(Operation mode, const QString &archivePath)
    : selectedOperation(mode), archivePath(archivePath)
{
    // One box per catalog archive, in catalog order, all ticked at first.
    for (const Dossaro::ArchiveBox &archive : ArchiveCatalog::archives())
        boxes.append({archive.tableName(), true});
}

void FakeOperationWindow::tickOnly(const QStringList &tables)
{
    // Boxes not named are unticked, and names matching no box are ignored.
    for (ArchiveBox &box : boxes)
        box.ticked = tables.contains(box.table);
}

void FakeOperationWindow::tickAll(bool ticked)
{
    for (ArchiveBox &box : boxes)
        box.ticked = ticked;
}
