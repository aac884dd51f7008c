#pragma once

#include "platform/db/databasesalvage.h"

#include <QList>
#include <QString>

class ArchiveLock;

namespace Dossaro {

// The repair of an archive that fails its integrity check: its damaged original kept beside it,
// and the archive rebuilt from every row that can still be read.
namespace ArchiveSalvage {

struct Outcome
{
    QString keptOriginal;  // the damaged original's own name beside the archive
    QList<SalvagedTable> tables;

    bool isWhole() const;
};

// The name the damaged original is kept under beside the archive: "Vestalia_2.danneggiato.mdb"
// for "Vestalia_2.mdb", with "-2", "-3", ... after "danneggiato" for the later ones.
QString keptOriginalName(const QString &archive, int number = 1);

// On the held archive: keeps its bytes, every committed change moved into its file first,
// under the first free kept name (never replacing an older one; nothing removes it
// afterwards); rebuilds it in a work file of the run, which must open with the archive's
// password; then writes the rebuilt archive into the archive's own file in one transaction.
// A change that another program commits to the archive meanwhile stops it there (3356), so
// that the change is not written over; the kept original stays.
bool salvage(ArchiveLock &lock, Outcome *outcome, DbError *error = nullptr);

// The final message: success where every row came back; otherwise each table that lost rows,
// with the rows it kept; and where the damaged original is.
QString report(const Outcome &outcome);

} // namespace ArchiveSalvage

} // namespace Dossaro
