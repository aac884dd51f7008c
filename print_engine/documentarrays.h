#pragma once

#include <QList>
#include <QVariant>

namespace Quilprn {

// One document as the page window holds it after reading the print-data database: what the
// page filler shows, page by page. Pages, rows and columns count from 1, as the print-data
// tables and the page layout do; a cell that was never written reads as an invalid QVariant.
//
// Text values are already in the form the page shows ("" for a missing value, dates as
// dd/MM/yyyy, numbers with a decimal comma); amounts, the discount percentage among them, are
// held as Currency, a Null amount as 0. The last page's rows after its last line are empty.
struct DocumentArrays
{
    static constexpr int RowsPerPage = 30;
    static constexpr int DetailColumns = 8;   // "Codice" ... "Totale" of "Dettagli"
    static constexpr int SummaryRows = 10;    // rows a form has room for
    static constexpr int SummaryColumns = 4;  // "Aliquota IVA", "Imponibile", "Imposta", "Totale"

    QVariantList IssuerData;     // the eleven fields of "Dati personali", slots 0-10
    QVariantList AddresseeData;  // the eleven fields of "Intestatario", slots 0-10
    QVariantList DocumentData;   // the five fields of "Documento", slots 0-4
    QVariantList TotalsData;     // the seven fields of "Totali", slots 0-6
    int PageCount = 0;

    // DetailCells[page - 1][row - 1][column - 1]; every page has RowsPerPage rows.
    QList<QList<QVariantList>> DetailCells;
    // SummaryCells[row - 1][column - 1], one row per VAT rate in rate order (there may be
    // more than SummaryRows; a form shows the first SummaryRows).
    QList<QVariantList> SummaryCells;

    QVariant detailCell(int page, int row, int column) const
    {
        if (page < 1 || page > DetailCells.size())
            return {};
        const auto &rows = DetailCells.at(page - 1);
        if (row < 1 || row > rows.size())
            return {};
        const QVariantList &cells = rows.at(row - 1);
        return column >= 1 && column <= cells.size() ? cells.at(column - 1) : QVariant();
    }

    QVariant summaryCell(int row, int column) const
    {
        if (row < 1 || row > SummaryCells.size())
            return {};
        const QVariantList &cells = SummaryCells.at(row - 1);
        return column >= 1 && column <= cells.size() ? cells.at(column - 1) : QVariant();
    }

    static QVariant slot(const QVariantList &values, int index)
    {
        return index >= 0 && index < values.size() ? values.at(index) : QVariant();
    }
};

} // namespace Quilprn
