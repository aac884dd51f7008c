#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace Quilprn {

// One document as the host program reads it from its text file, before it goes into the
// print-data database. Values stay text; the writer converts them to the columns' types.
struct DocumentFile
{
    struct Record
    {
        QString table;
        QList<std::pair<QString, QString>> fields; // field name, value
    };

    QList<Record> records;      // the one-record tables, in the file's order
    QStringList detailColumns;  // the field names of "Dettagli"
    QList<QStringList> detailRows;

    // Reads the whole file (code page 1252); a failure names the line and the reason.
    static bool read(const QString &path, DocumentFile *document, QString *error);
    static bool parse(const QStringList &lines, DocumentFile *document, QString *error);
};

} // namespace Quilprn
