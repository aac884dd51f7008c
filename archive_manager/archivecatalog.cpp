/*
 * Holds the fixed list of archive check boxes: a caption, the table the box names and, for the
 * eight document archives only, the document type under which their lines and deposits sit in the
 * shared tables. The main window reads this list by index to build and tag its boxes, so an
 * entry's position decides which box it becomes.
 */
#include "archive_manager/archivecatalog.h"

namespace Dossaro {

namespace ArchiveCatalog {

const std::array<ArchiveBox, archiveCount> &archives()
{
    // Static constexpr storage keeps the returned reference valid for the whole run. The order is
    // the box order: the main window fills columns of ten, so entry 10 starts the second column.
    static constexpr std::array<ArchiveBox, archiveCount> table{{
        {"Articoli", "Archivio Articoli", nullptr},
        {"Banche", "Archivio Banche", nullptr},
        {"Clienti", "Archivio Clienti", nullptr},
        {"Documenti di Trasporto", "Archivio Documenti di Trasporto", "Documento di Trasporto"},
        {"Fatture", "Archivio Fatture", "Fattura"},
        {"Fornitori", "Archivio Fornitori", nullptr},
        {"Impegni da Clienti", "Archivio Impegni da Clienti", "Impegno da Cliente"},
        {"Materiali", "Archivio Materiali", nullptr},
        {"Movimenti di Magazzino", "Archivio Movimentazioni di Magazzino", nullptr},
        {"Note di Credito", "Archivio Note di Credito", "Nota di Credito"},
        {"Ordini a Fornitori", "Archivio Ordini a Fornitori", "Ordine a Fornitore"},
        {"Preventivi", "Archivio Preventivi", "Preventivo"},
        {"Rappresentanti", "Archivio Rappresentanti", nullptr},
        {"Ricevute Fiscali", "Archivio Ricevute Fiscali", "Ricevuta Fiscale"},
        {"Scadenze", "Archivio Scadenze", nullptr},
        {"Statistiche", "Archivio Statistiche", nullptr},
        {"Vendite al Banco", "Archivio Vendite al Banco", "Vendita al Banco"},
        {"Vettori", "Archivio Vettori", nullptr},
        {"Aliquote I.V.A.", "Tabella Aliquote IVA", nullptr},
        {"Categorie", "Tabella Categorie", nullptr},
        {"Colori", "Tabella Colori", nullptr},
        {"Nazioni", "Tabella Nazioni", nullptr},
        {"Promozioni", "Tabella Promozioni", nullptr},
        {"Reparti Cassa", "Tabella Reparti Cassa", nullptr},
        {"Sottocategorie", "Tabella Sottocategorie", nullptr},
        {"Spese", "Tabella Spese", nullptr},
        {"Tipi di Pagamento", "Tabella Tipi di Pagamento", nullptr},
        {"Unità di Misura", "Tabella Unità di Misura", nullptr},
        {"Valute", "Tabella Valute", nullptr},
        {"Acconti", "Archivio Acconti", nullptr},
    }};
    return table;
}

// No box carries this table, so ticking boxes never selects it by Tag; it is reached only by the
// name returned here.
QString linesTable()
{
    return QStringLiteral("Archivio Righe di Dettaglio");
}

QString depositsTable()
{
    return QStringLiteral("Archivio Acconti");
}

} // namespace ArchiveCatalog

} // namespace Dossaro
