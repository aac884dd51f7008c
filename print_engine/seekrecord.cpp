/*
 * Places a table recordset on the first record that matches a key, looked up through a named
 * index.
 */
#include "print_engine/seekrecord.h"

#include "platform/db/tablerecordset.h"

namespace Quilprn {

namespace {

// The key count is checked against this limit before any index is set.
constexpr int MaxSeekKeys = 5;

} // namespace

bool SeekRecord(TableRecordset &recordset, const QString &indexName, const QVariantList &keys,
                DbError *error)
{
    // Cleared first, so a key that is simply absent leaves number 0.
    if (error)
        *error = {};
    if (keys.isEmpty() || keys.size() > MaxSeekKeys)
        return dbFail(error, DbErrorNumber::InvalidArgument);
    if (!recordset.setIndex(indexName, error) || !recordset.seek(keys, error))
        return false;
    // Both calls succeeded, so noMatch alone tells whether the key was found.
    return !recordset.noMatch();
}

} // namespace Quilprn
