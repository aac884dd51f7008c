#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace Quilprn {

// What the page shows for each field-binding key (common/fieldkeys.h) that a form's data fields
// carry in their ToolTipText. Keys compare exactly, case included.
namespace BindingKeys {

enum class Source {
    Issuer,        // IssuerData slot
    Addressee,     // AddresseeData slot
    Document,      // DocumentData slot
    PageNumber,    // the page and the page count
    DetailColumn,  // DetailCells column of the page's rows
    SummaryColumn, // SummaryCells column
    Totals,        // TotalsData slot
};

enum class Format {
    AsStored, // the text the value holds
    Amount,   // FormatAmount
    Contacts, // composite: telephone, fax, e-mail, web site
    TaxData,  // composite: tax code, VAT number, intra-EU VAT number
    Page,     // " p/ n"
};

struct Binding
{
    QStringView key;
    Source source;
    int slot; // array slot, or the column (from 1) for detail and summary columns
    Format format;
    bool lastPageOnly; // other pages show the empty text
};

std::span<const Binding> all();
// The binding of a key; nullptr for any other text.
const Binding *find(QStringView key);

// One part of a composite field: chosen by a capital letter of the label's DataField, shown
// with its descriptor when the DataField also holds "X".
struct CompositePart
{
    QChar letter;
    int slot; // of IssuerData or AddresseeData
    QStringView descriptor;
};

constexpr QChar DescriptorLetter = u'X';

// The parts of Format::Contacts or Format::TaxData, in the order they are joined.
std::span<const CompositePart> partsOf(Format format);

} // namespace BindingKeys

} // namespace Quilprn
