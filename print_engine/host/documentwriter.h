#pragma once

#include <QString>

namespace Quilprn {

struct DocumentFile;

// Writes a document into a print-data database that InitDataBase has just prepared: the
// one-record tables get the file's values in their single record, "Dettagli" one record per
// document line. Values are converted by the column's declared type. All of it, or nothing.
namespace DocumentWriter {

bool write(const QString &databasePath, const DocumentFile &document, QString *error);

} // namespace DocumentWriter

} // namespace Quilprn
