#include "bindingkeys.h"

#include <array>

namespace BindingKeys {

namespace {

using enum Source;
using enum Format;

constexpr std::array<Binding, 33> Bindings{{
    {u"Dati personali - Denominazione", Issuer, 0, AsStored, false},
    {u"Dati personali - Indirizzo", Issuer, 1, AsStored, false},
    {u"Dati personali - Contatti", Issuer, 0, Contacts, false},
    {u"Dati personali - Dati Fiscali", Issuer, 0, TaxData, false},
    {u"Intestatario - Denominazione", Addressee, 0, AsStored, false},
    {u"Intestatario - Indirizzo", Addressee, 1, AsStored, false},
    {u"Intestatario - Contatti", Addressee, 0, Contacts, false},
    {u"Intestatario - Dati Fiscali", Addressee, 0, TaxData, false},
    {u"Documento - Tipo", Document, 0, AsStored, false},
    {u"Documento - Numero", Document, 1, AsStored, false},
    {u"Documento - Data di emissione", Document, 2, AsStored, false},
    {u"Documento - Riferimento", Document, 3, AsStored, false},
    {u"Documento - Note", Document, 4, AsStored, false},
    {u"Documento - Pagina", PageNumber, 0, Page, false},
    {u"Dettagli - Codice", DetailColumn, 1, AsStored, false},
    {u"Dettagli - Descrizione", DetailColumn, 2, AsStored, false},
    {u"Dettagli - Prezzo unitario", DetailColumn, 3, Amount, false},
    {u"Dettagli - Quantit\u00e0", DetailColumn, 4, AsStored, false},
    {u"Dettagli - Imponibile", DetailColumn, 5, Amount, false},
    {u"Dettagli - Aliquota IVA", DetailColumn, 6, AsStored, false},
    {u"Dettagli - Imposta", DetailColumn, 7, Amount, false},
    {u"Dettagli - Totale", DetailColumn, 8, Amount, false},
    {u"Riepiloghi - Aliquota IVA", SummaryColumn, 1, AsStored, true},
    {u"Riepiloghi - Imponibile", SummaryColumn, 2, Amount, true},
    {u"Riepiloghi - Imposta", SummaryColumn, 3, Amount, true},
    {u"Riepiloghi - Totale", SummaryColumn, 4, Amount, true},
    {u"Totali - Imponibile", Totals, 0, Amount, true},
    {u"Totali - Imposta", Totals, 1, Amount, true},
    {u"Totali - Totale Documento", Totals, 2, Amount, true},
    {u"Totali - Percentuale di sconto", Totals, 3, Amount, true},
    {u"Totali - Sconto", Totals, 4, Amount, true},
    {u"Totali - Acconti", Totals, 5, Amount, true},
    {u"Totali - Importo dovuto", Totals, 6, Amount, true},
}};

constexpr std::array<CompositePart, 4> ContactParts{{
    {u'T', 2, u"Telefono: "},
    {u'F', 4, u"Telefax: "},
    {u'E', 9, u"E-Mail: "},
    {u'S', 10, u"Sito Web: "},
}};

constexpr std::array<CompositePart, 3> TaxDataParts{{
    {u'F', 6, u"Codice Fiscale: "},
    {u'P', 7, u"Partita IVA: "},
    {u'C', 8, u"Partita IVA IntraCee: "},
}};

} // namespace

std::span<const Binding> all() { return Bindings; }

const Binding *find(QStringView key)
{
    for (const Binding &binding : Bindings) {
        if (binding.key == key)
            return &binding;
    }
    return nullptr;
}

std::span<const CompositePart> partsOf(Format format)
{
    switch (format) {
    case Contacts:
        return ContactParts;
    case TaxData:
        return TaxDataParts;
    default:
        return {};
    }
}

} // namespace BindingKeys
