#include "pagefiller.h"

#include "print_engine/amountformat.h"
#include "print_engine/bindingkeys.h"

#include <QStringList>

#include <span>

namespace Quilprn {

namespace {

using BindingKeys::Binding;
using BindingKeys::Format;
using BindingKeys::Source;

constexpr int RowSpacingMm = 5;

// A Null or missing value shows nothing.
QString asStored(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

QString formatted(const QVariant &value, Format format)
{
    return format == Format::Amount ? FormatAmount(value) : asStored(value);
}

// The chosen parts of a party's contacts or tax data, joined by " - ". The document holds a
// missing value as Null or as the empty text: either leaves its part out, descriptor and all,
// so a form never prints a descriptor with nothing after it.
QString compositeText(const QVariantList &party, const QString &dataField, Format format)
{
    const bool withDescriptors = dataField.contains(BindingKeys::DescriptorLetter);
    QStringList parts;
    for (const BindingKeys::CompositePart &part : BindingKeys::partsOf(format)) {
        if (!dataField.contains(part.letter))
            continue;
        const QString text = asStored(DocumentArrays::slot(party, part.slot));
        if (!text.isEmpty())
            parts.append(withDescriptors ? part.descriptor.toString() + text : text);
    }
    return parts.join(QStringLiteral(" - "));
}

QString pageText(int page, int pageCount)
{
    const auto signedNumber = [](int n) {
        return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n);
    };
    return signedNumber(page) + u'/' + signedNumber(pageCount);
}

const QVariantList &partyOf(const DocumentArrays &data, Source source)
{
    return source == Source::Issuer ? data.IssuerData : data.AddresseeData;
}

// The caption of a label bound to a single datum or a composite.
QString singleCaption(const Binding &binding, const FieldLabel &label, const DocumentArrays &data,
                      int page)
{
    if (binding.lastPageOnly && page != data.PageCount)
        return {};
    switch (binding.source) {
    case Source::Issuer:
    case Source::Addressee:
        if (binding.format == Format::AsStored)
            return asStored(DocumentArrays::slot(partyOf(data, binding.source), binding.slot));
        return compositeText(partyOf(data, binding.source), label.dataField, binding.format);
    case Source::Document:
        return asStored(DocumentArrays::slot(data.DocumentData, binding.slot));
    case Source::PageNumber:
        return pageText(page, data.PageCount);
    case Source::Totals:
        return formatted(DocumentArrays::slot(data.TotalsData, binding.slot), binding.format);
    case Source::DetailColumn:
    case Source::SummaryColumn:
        break;
    }
    // Row labels are filled from their column's template; one that is not the template shows
    // nothing rather than its design caption.
    return {};
}

// The column bindings of one kind, in column order.
std::vector<const Binding *> columnsOf(Source source)
{
    std::vector<const Binding *> columns;
    for (const Binding &binding : BindingKeys::all()) {
        if (binding.source == source)
            columns.push_back(&binding);
    }
    return columns;
}

// Fills row 1 into the column templates and adds a label per further row and column, each at
// its template's left edge, the rows 5 mm apart from the anchor: the first column's template,
// or the first template the form has when it lacks that one.
template <typename CellOf>
bool fillRows(EngineForm &form, std::span<const int> templates, Source source, int rows,
              bool lastPage, CellOf cellOf)
{
    const std::vector<const Binding *> columns = columnsOf(source);
    FieldLabels &labels = form.lbl_Campo;
    const auto captionOf = [&](int row, int column) {
        const Binding &binding = *columns[column];
        if (binding.lastPageOnly && !lastPage)
            return QString();
        return formatted(cellOf(row, binding.slot), binding.format);
    };

    int anchor = 0;
    for (size_t column = 0; column < templates.size(); ++column) {
        const int index = templates[column];
        if (!labels.contains(index) || index == 0)
            continue;
        labels.at(index).caption = captionOf(1, int(column));
        if (anchor == 0)
            anchor = index;
    }
    if (anchor == 0)
        return true;

    const int anchorTop = labels.at(anchor).top;
    for (int row = 2; row <= rows; ++row) {
        for (size_t column = 0; column < templates.size(); ++column) {
            const int index = templates[column];
            if (!labels.contains(index) || index == 0)
                continue;
            const FieldLabel &columnTemplate = labels.at(index);
            FieldLabel label = labels.newLabel();
            label.caption = captionOf(row, int(column));
            label.dataField = columnTemplate.dataField;
            label.fontBold = columnTemplate.fontBold;
            label.fontUnderline = columnTemplate.fontUnderline;
            label.left = columnTemplate.left;
            label.tag = columnTemplate.tag;
            label.visible = columnTemplate.visible;
            label.top = anchorTop + RowSpacingMm * (row - 1);
            if (!labels.add(std::move(label)))
                return false;
        }
    }
    return true;
}

} // namespace

bool FillPage(EngineForm &form, const DocumentArrays &data, int iPage)
{
    FieldLabels &labels = form.lbl_Campo;
    for (int index : labels.indexes()) {
        FieldLabel &label = labels.at(index);
        if (const Binding *binding = BindingKeys::find(label.toolTipText))
            label.caption = singleCaption(*binding, label, data, iPage);
    }

    const bool lastPage = iPage == data.PageCount;
    return fillRows(form, form.DetailTemplates, Source::DetailColumn, DocumentArrays::RowsPerPage,
                    lastPage,
                    [&](int row, int column) { return data.detailCell(iPage, row, column); })
        && fillRows(form, form.SummaryTemplates, Source::SummaryColumn,
                    DocumentArrays::SummaryRows, lastPage,
                    [&](int row, int column) { return data.summaryCell(row, column); });
}

} // namespace Quilprn
