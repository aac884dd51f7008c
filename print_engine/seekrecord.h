#pragma once

#include "platform/db/dberror.h"

#include <QString>
#include <QVariantList>

class TableRecordset;

namespace Quilprn {

// Sets indexName as the recordset's index and looks for the first record whose index key
// equals keys (one to five values). Returns true when there is one, and the recordset then
// stands on it; false when there is none or on failure, which *error tells apart (number 0
// when the key simply is not there). A key list of another length is refused (3001)
// rather than answered with an earlier seek's result.
bool SeekRecord(TableRecordset &recordset, const QString &indexName, const QVariantList &keys,
                DbError *error = nullptr);

} // namespace Quilprn
