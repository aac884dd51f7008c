#pragma once

#include <QString>

#include <array>

namespace Dossaro {

// The archives of the shop archive, one check box each in the main window, in box order.
// A document archive keeps its lines and deposits in the shared lines and deposits tables,
// told apart there by its document type.
struct ArchiveBox
{
    const char *caption;       // the box's caption, UTF-8
    const char *table;         // the archive's table, the box's Tag, UTF-8
    const char *documentType;  // [Tipo Documento] of a document archive, nullptr otherwise

    QString captionText() const { return QString::fromUtf8(caption); }
    QString tableName() const { return QString::fromUtf8(table); }
    bool isDocumentArchive() const { return documentType != nullptr; }
    QString documentTypeText() const { return QString::fromUtf8(documentType); }
};

namespace ArchiveCatalog {

inline constexpr int archiveCount = 30;

// Index i is box chkArchivio(i).
const std::array<ArchiveBox, archiveCount> &archives();

// The tables that hold the lines and the deposits of the document archives.
QString linesTable();     // "Archivio Righe di Dettaglio"
QString depositsTable();  // "Archivio Acconti", also the table of the last box

} // namespace ArchiveCatalog

} // namespace Dossaro
