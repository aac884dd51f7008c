/*
 * Holds the fixed binding table and the two composite-part tables, which the lookup functions hand
 * out as spans over constant storage. find scans the bindings in order and returns a pointer into
 * that table, valid for the program's life; partsOf picks a part table by format.
 */
#include "bindingkeys.h"

#include "common/fieldkeys.h"

#include <array>

namespace Quilprn {

namespace BindingKeys {

namespace {

using enum Source;
using enum Format;

// Slots count from 0 into the data arrays, but from 1 for detail and summary columns: DetailTotal
// reads column 8, the last of DocumentArrays::DetailColumns. Only the summary and totals entries
// are last-page-only; the composite entries' slot 0 is not where their parts come from, since each
// part names its own slot.
constexpr std::array<Binding, 33> Bindings{{
    {FieldKeys::IssuerName, Issuer, 0, AsStored, false},
    {FieldKeys::IssuerAddress, Issuer, 1, AsStored, false},
    {FieldKeys::IssuerContacts, Issuer, 0, Contacts, false},
    {FieldKeys::IssuerTaxData, Issuer, 0, TaxData, false},
    {FieldKeys::AddresseeName, Addressee, 0, AsStored, false},
    {FieldKeys::AddresseeAddress, Addressee, 1, AsStored, false},
    {FieldKeys::AddresseeContacts, Addressee, 0, Contacts, false},
    {FieldKeys::AddresseeTaxData, Addressee, 0, TaxData, false},
    {FieldKeys::DocumentType, Document, 0, AsStored, false},
    {FieldKeys::DocumentNumber, Document, 1, AsStored, false},
    {FieldKeys::DocumentDate, Document, 2, AsStored, false},
    {FieldKeys::DocumentReference, Document, 3, AsStored, false},
    {FieldKeys::DocumentNotes, Document, 4, AsStored, false},
    {FieldKeys::DocumentPage, PageNumber, 0, Page, false},
    {FieldKeys::DetailCode, DetailColumn, 1, AsStored, false},
    {FieldKeys::DetailDescription, DetailColumn, 2, AsStored, false},
    {FieldKeys::DetailUnitPrice, DetailColumn, 3, Amount, false},
    {FieldKeys::DetailQuantity, DetailColumn, 4, AsStored, false},
    {FieldKeys::DetailTaxable, DetailColumn, 5, Amount, false},
    {FieldKeys::DetailVatRate, DetailColumn, 6, AsStored, false},
    {FieldKeys::DetailTax, DetailColumn, 7, Amount, false},
    {FieldKeys::DetailTotal, DetailColumn, 8, Amount, false},
    {FieldKeys::SummaryVatRate, SummaryColumn, 1, AsStored, true},
    {FieldKeys::SummaryTaxable, SummaryColumn, 2, Amount, true},
    {FieldKeys::SummaryTax, SummaryColumn, 3, Amount, true},
    {FieldKeys::SummaryTotal, SummaryColumn, 4, Amount, true},
    {FieldKeys::TotalTaxable, Totals, 0, Amount, true},
    {FieldKeys::TotalTax, Totals, 1, Amount, true},
    {FieldKeys::TotalDocument, Totals, 2, Amount, true},
    {FieldKeys::TotalDiscountPercent, Totals, 3, Amount, true},
    {FieldKeys::TotalDiscount, Totals, 4, Amount, true},
    {FieldKeys::TotalAdvances, Totals, 5, Amount, true},
    {FieldKeys::TotalDue, Totals, 6, Amount, true},
}};

// Each part's slot indexes IssuerData or AddresseeData directly: 'T' takes slot 2 and, when the
// label's DataField also holds X, is shown after "Telefono: ".
constexpr std::array<CompositePart, 4> ContactParts{{
    {u'T', 2, u"Telefono: "},
    {u'F', 4, u"Telefax: "},
    {u'E', 9, u"E-Mail: "},
    {u'S', 10, u"Sito Web: "},
}};

// Same scheme for the tax-data composite; the array order is the join order that partsOf returns.
constexpr std::array<CompositePart, 3> TaxDataParts{{
    {u'F', 6, u"Codice Fiscale: "},
    {u'P', 7, u"Partita IVA: "},
    {u'C', 8, u"Partita IVA IntraCee: "},
}};

} // namespace

std::span<const Binding> all() { return Bindings; }

const Binding *find(QStringView key)
{
    // A linear scan over the 33 entries, comparing with exact, case-sensitive QStringView
    // equality; the first match wins.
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
    // Every format other than Contacts and TaxData has no parts: an empty span.
    default:
        return {};
    }
}

} // namespace BindingKeys

} // namespace Quilprn
