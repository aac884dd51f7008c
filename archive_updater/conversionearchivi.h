#pragma once

#include "platform/db/dberror.h"

#include <QString>
#include <QStringList>

class Database;

namespace Kelvo07 {

// The conversion of an old shop archive into the new format, without any window: the tables
// it copies, the wizard's status texts and the copy itself.
namespace mdl_ConversioneArchivi {

// The 39 tables, in the order they are copied.
const QStringList &TableNames();

// The rows of one table that the new archive refused to save (a code missing, one the new
// layout cannot hold as it is, or one already taken; a required field left empty): they stay
// in the old archive only.
struct SkippedRows
{
    QString table;  // as TableNames() gives it
    qint64 count = 0;

    friend bool operator==(const SkippedRows &, const SkippedRows &) = default;
};

// FormState: where the wizard stands.
enum class WizardState { Idle, Working, Converted };

// The status text of a wizard state.
QString GetStatusText(WizardState state);

// What the wizard says at the end of a conversion that left rows behind, in place of the
// success text: each table with the number of rows not copied.
QString GetSkippedRowsText(const QList<SkippedRows> &skipped);

// The folder part of a path, up to and including its last separator ('\' or '/');
// empty when there is none.
QString CutPath(const QString &path);

struct ConversionOutcome
{
    enum Result { Converted, AlreadyConverted, Failed };
    Result result = Failed;
    DbError error;               // what stopped a failed conversion
    QList<SkippedRows> skipped;  // the tables that left rows behind, in copying order
};

// The format marker of an open archive: the default value of "Telvar Software"."VersionNumber";
// 0 when the table or the field is missing or has no default.
bool ReadFormatMarker(const Database &archive, int *marker, DbError *error = nullptr);
// The same for an archive file, opened with the shop archive's password and only read.
bool ReadArchiveFormat(const QString &archive, int *marker, DbError *error = nullptr);

// Copies every row of the tables of TableNames() from the old archive into the new one, field
// by field by position, emptying each table of the new archive first. Both open with the shop
// archive's password; the old one is only read. A row the new layout cannot save is left out
// and counted in the outcome's skipped rows. The copy is one transaction: when it fails
// the new archive is left as it was. An old archive already carrying the marker 1 is not
// touched (AlreadyConverted).
ConversionOutcome ConvertArchive(const QString &oldArchive, const QString &newArchive);

} // namespace mdl_ConversioneArchivi

} // namespace Kelvo07
