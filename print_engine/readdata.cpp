/*
 * Reads one document from the print-data database into the DocumentArrays a page is drawn from,
 * and writes back the figures it derives. DocumentReader works inside one transaction. It reads
 * the issuer, addressee and header records, then reads the lines a batch at a time while summing
 * their amounts by VAT rate. It rebuilds "Riepiloghi" from those sums, reads the summaries back in
 * index order, then recomputes and stores the totals. The first failing step stops the chain and
 * keeps its DbError, and the transaction is then never committed. ReadData hands the arrays on
 * only on success.
 */
#include "print_engine/readdata.h"

#include "platform/db/currency.h"
#include "platform/db/tablerecordset.h"
#include "print_engine/rounduptomultiple.h"
#include "print_engine/seekrecord.h"
#include "print_engine/storedtext.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>

namespace Quilprn {

namespace {

const QString IssuerTable = QStringLiteral("Dati personali");
const QString AddresseeTable = QStringLiteral("Intestatario");
const QString HeaderTable = QStringLiteral("Documento");
const QString LinesTable = QStringLiteral("Dettagli");
const QString SummariesTable = QStringLiteral("Riepiloghi");
const QString TotalsTable = QStringLiteral("Totali");
// The summaries' index: rebuildSummaries seeks a rate with it, and readSummaries reads the records
// in its order.
const QString RateIndex = QStringLiteral("PrimaryKey");
const QString RateField = QStringLiteral("Aliquota IVA");

const QStringList PartyFields{
    QStringLiteral("Denominazione"), QStringLiteral("Indirizzo"), QStringLiteral("Telefono 1"),
    QStringLiteral("Telefono 2"), QStringLiteral("Telefax"), QStringLiteral("Cellulare"),
    QStringLiteral("Codice Fiscale"), QStringLiteral("Partita IVA"),
    QStringLiteral("Partita IVA IntraCee"), QStringLiteral("Indirizzo E-Mail"),
    QStringLiteral("Indirizzo Sito Web")};

const QStringList HeaderFields{QStringLiteral("Tipo"), QStringLiteral("Numero"),
                               QStringLiteral("Data di emissione"), QStringLiteral("Riferimento"),
                               QStringLiteral("Note")};

// The columns of "Dettagli" in the order of the detail cells.
const QStringList LineFields{
    QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Prezzo unitario"),
    QStringLiteral("Quantità"), QStringLiteral("Imponibile"), RateField,
    QStringLiteral("Imposta"), QStringLiteral("Totale")};
// Positions in LineFields; a change to that list's order must be made here too.
enum LineColumn { UnitPriceColumn = 2, TaxableColumn = 4, RateColumn = 5, TaxColumn = 6, TotalColumn = 7 };

// Only these columns become Currency. The rate column is a cell shown as text, though the grouping
// uses its stored value.
bool isLineAmount(int column)
{
    return column == UnitPriceColumn || column == TaxableColumn || column == TaxColumn
           || column == TotalColumn;
}

// The three amounts a line, a summary and the totals share, under the same field names in
// "Dettagli" and "Riepiloghi".
const QStringList AmountFields{QStringLiteral("Imponibile"), QStringLiteral("Imposta"),
                               QStringLiteral("Totale")};

const QStringList TotalsFields{
    QStringLiteral("Imponibile"), QStringLiteral("Imposta"), QStringLiteral("Totale Documento"),
    QStringLiteral("Percentuale di sconto"), QStringLiteral("Sconto"), QStringLiteral("Acconti"),
    QStringLiteral("Importo dovuto")};
// Indexes TotalsFields, in the same order.
enum TotalsSlot {
    TaxableSlot, TaxSlot, DocumentTotalSlot, DiscountRateSlot, DiscountSlot, DepositsSlot, AmountDueSlot
};

// What a stored value was meant to be, as the reasons name it.
enum class Meant { Amount, Percentage };

// The discount percentage is shown as an amount, so it has the amounts' range.
Meant meantBy(TotalsSlot slot)
{
    return slot == DiscountRateSlot ? Meant::Percentage : Meant::Amount;
}

// The page counters are 16-bit.
constexpr qint64 MaxLines = std::numeric_limits<qint16>::max();
// Lines are read a few pages at a time, so reading holds no more than the cells it fills.
constexpr int LinesPerRead = 10 * DocumentArrays::RowsPerPage;

struct Amounts
{
    Currency taxable;
    Currency tax;
    Currency total;
};

struct RateSums
{
    QVariant rate; // as the first line with this rate stored it
    Amounts sums;
};

QVariant amountValue(Currency amount)
{
    return QVariant::fromValue(amount);
}

// Rates are told apart as the index tells them: numbers by value whatever their type
// (22 and 22.0 are one rate), texts as they are.
std::optional<double> numericRate(const QVariant &rate)
{
    // Currency is a custom type outside the switch, so it is tested first. Int 22 and double 22.0
    // both give the key 22.0 and fall into one group.
    if (rate.metaType() == QMetaType::fromType<Currency>())
        return rate.value<Currency>().toDouble();
    switch (rate.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return rate.toDouble();
    default:
        // Texts and every other type are grouped by their string form.
        return std::nullopt;
    }
}

// A Null amount counts as 0; anything that is no number gives no value.
std::optional<Currency> amountOf(const QVariant &value)
{
    // Only a value that is present and not Null goes through Currency::fromVariant, which may
    // refuse it.
    if (!value.isValid() || value.isNull())
        return Currency();
    return Currency::fromVariant(value);
}

DbError overflow(const QString &what)
{
    return {DbErrorNumber::Overflow, QStringLiteral("Overflow: %1.").arg(what)};
}

// A value that reads as a number, however large, but is no currency lies outside the range.
bool isNumber(const QVariant &value)
{
    const int type = value.metaType().id();
    // Chooses between the two messages of failAmount. A double outside the currency range counts
    // as a number and is reported as an overflow; a value that reads as no number is reported as a
    // type mismatch.
    return type == QMetaType::Double || type == QMetaType::Float
           || DecimalNumber::fromVariant(value).has_value();
}

// Reads the document inside one transaction; the first failure stops it and stays in error().
class DocumentReader
{
public:
    explicit DocumentReader(Database &database) : m_database(database) {}

    bool read(DocumentArrays *arrays);
    const DbError &error() const { return m_error; }

private:
    bool fail(const DbError &error);
    bool readSingleRecord(const QString &table, const QStringList &fields, QVariantList *slotValues);
    bool readLines(DocumentArrays *arrays);
    bool takeLine(QVariantList *row, int lineNumber);
    bool rebuildSummaries();
    bool readSummaries(DocumentArrays *arrays);
    bool completeTotals(DocumentArrays *arrays);

    bool storedColumns(const QString &table, const QStringList &fields, QString *storedTable,
                       QStringList *storedFields);
    bool value(const TableRecordset &records, const QString &field, QVariant *result);
    bool toAmount(const QVariant &value, const QString &where, Currency *amount,
                  Meant meant = Meant::Amount);
    bool failAmount(const QString &where, const QVariant &value, Meant meant = Meant::Amount);
    bool readAmounts(const TableRecordset &records, const QString &where, Amounts *amounts);
    bool writeAmounts(TableRecordset &records, const Amounts &amounts);
    bool add(Amounts *sum, const Amounts &part);

    Database &m_database;
    DbError m_error;
    qint64 m_lineCount = 0;
    QList<RateSums> m_rates;
    QHash<double, qsizetype> m_numericRates; // index in m_rates by rate
    QHash<QString, qsizetype> m_textRates;
    Amounts m_summaryTotals;
};

bool DocumentReader::read(DocumentArrays *arrays)
{
    // The steps are joined by &&, so the first failure skips the rest, and commit is reached only
    // when all have succeeded. The order matters: rebuildSummaries needs the rate sums from
    // readLines, readSummaries reads what rebuildSummaries wrote, and completeTotals needs the
    // line count and the summary totals.
    DbTransaction transaction(m_database); // rolls back unless committed
    return transaction.begin(&m_error)
           && readSingleRecord(IssuerTable, PartyFields, &arrays->IssuerData)
           && readSingleRecord(AddresseeTable, PartyFields, &arrays->AddresseeData)
           && readSingleRecord(HeaderTable, HeaderFields, &arrays->DocumentData)
           && readLines(arrays) && rebuildSummaries() && readSummaries(arrays)
           && completeTotals(arrays) && transaction.commit(&m_error);
}

// Always returns false, so a step can end with return fail(...).
bool DocumentReader::fail(const DbError &error)
{
    m_error = error;
    return false;
}

// The first record, in the table's own order; an empty table leaves its slots unwritten, as
// a blank page field.
bool DocumentReader::readSingleRecord(const QString &table, const QStringList &fields,
                                      QVariantList *slotValues)
{
    QString storedTable;
    QStringList columns;
    if (!storedColumns(table, fields, &storedTable, &columns))
        return false;
    for (QString &column : columns)
        column = Database::quoteName(column);
    QList<QVariantList> rows;
    // The first record by rowid, the table's insertion order.
    if (!m_database.query(QLatin1String("SELECT ") + columns.join(QLatin1String(", ")) + QLatin1String(" FROM ")
                              + Database::quoteName(storedTable) + QLatin1String(" ORDER BY _rowid_ LIMIT 1"),
                          {}, &rows, &m_error))
        return false;
    // One slot per field; with no rows every slot stays a null QVariant.
    QVariantList values(fields.size());
    if (!rows.isEmpty()) {
        for (qsizetype i = 0; i < fields.size(); ++i)
            values[i] = StoredText::fromValue(rows.first().value(i));
    }
    *slotValues = values;
    return true;
}

bool DocumentReader::readLines(DocumentArrays *arrays)
{
    QString table;
    QStringList columns;
    if (!storedColumns(LinesTable, LineFields, &table, &columns))
        return false;
    const QString from = QLatin1String(" FROM ") + Database::quoteName(table);

    QList<QVariantList> counted;
    if (!m_database.query(QLatin1String("SELECT count(*)") + from, {}, &counted, &m_error))
        return false;
    // An empty result gives 0 lines.
    m_lineCount = counted.value(0).value(0).toLongLong();
    // A document of more than 32767 lines fails as an overflow before any line is read.
    if (m_lineCount > MaxLines)
        return fail(overflow(QStringLiteral("il documento ha %1 righe, al massimo se ne possono stampare %2")
                                 .arg(m_lineCount)
                                 .arg(MaxLines)));

    // "+" reads each value untyped: the amounts are converted below anyway, and typing every
    // cell by its column's declared type costs a fifth of the reading.
    for (QString &column : columns)
        column = u'+' + Database::quoteName(column);
    const QString select = QLatin1String("SELECT ") + columns.join(QLatin1String(", "))
                           + QLatin1String(", _rowid_") + from
                           + QLatin1String(" WHERE _rowid_ > ? ORDER BY _rowid_ LIMIT ")
                           + QString::number(LinesPerRead);

    auto &pages = arrays->DetailCells;
    // Ceiling division: with RowsPerPage 20, 41 lines reserve (41 + 19) / 20 = 3 pages.
    pages.reserve((m_lineCount + DocumentArrays::RowsPerPage - 1) / DocumentArrays::RowsPerPage);
    // Each query continues after the last rowid seen, starting below any possible rowid. The batch
    // size then bounds what one query returns, with no OFFSET rescanning earlier rows.
    qint64 lastRowId = std::numeric_limits<qint64>::min();
    int lineNumber = 0;
    for (;;) {
        QList<QVariantList> rows;
        if (!m_database.query(select, {lastRowId}, &rows, &m_error))
            return false;
        for (QVariantList &row : rows) {
            // The rowid is the last column selected; it is taken off so the row holds exactly the
            // LineFields cells.
            lastRowId = row.takeLast().toLongLong();
            // lineNumber is 1-based and only names the line in messages.
            if (!takeLine(&row, ++lineNumber))
                return false;
            if ((lineNumber - 1) % DocumentArrays::RowsPerPage == 0) {
                pages.emplaceBack();
                pages.last().reserve(DocumentArrays::RowsPerPage);
            }
            pages.last().append(std::move(row));
        }
        // A short batch means the table is exhausted; a full last batch costs one more query that
        // returns nothing.
        if (rows.size() < LinesPerRead)
            break;
    }
    if (!pages.isEmpty())
        pages.last().resize(DocumentArrays::RowsPerPage); // the last page's unused rows stay empty
    // No lines give no pages and a PageCount of 0.
    arrays->PageCount = int(pages.size());
    return true;
}

// Turns a line's stored values into its cells and adds its amounts to its rate.
bool DocumentReader::takeLine(QVariantList *row, int lineNumber)
{
    // Taken before the cells are converted, so the grouping and the summary record see the rate as
    // stored. A Null rate fails with FieldRequired naming the line.
    const QVariant rate = row->at(RateColumn);
    if (!rate.isValid())
        return fail({DbErrorNumber::FieldRequired,
                     QStringLiteral("Il campo '%1' della riga %2 di '%3' non può contenere un valore Null.")
                         .arg(RateField)
                         .arg(lineNumber)
                         .arg(LinesTable)});
    for (int column = 0; column < LineFields.size(); ++column) {
        QVariant &cell = (*row)[column];
        if (!isLineAmount(column)) {
            if (cell.metaType().id() != QMetaType::QString) // a text is shown as it is
                cell = StoredText::fromValue(cell);
            continue;
        }
        // A Null amount becomes 0; a value that is no number, or lies outside the range, fails
        // with the field and line named.
        const std::optional<Currency> amount = amountOf(cell);
        if (!amount)
            return failAmount(QStringLiteral("il campo '%1' della riga %2 di '%3'")
                                  .arg(LineFields.at(column))
                                  .arg(lineNumber)
                                  .arg(LinesTable),
                              cell);
        cell = amountValue(*amount);
    }
    const Amounts line{row->at(TaxableColumn).value<Currency>(), row->at(TaxColumn).value<Currency>(),
                       row->at(TotalColumn).value<Currency>()};

    // next is the index a new group would get, and serves as the "not found" answer of both
    // lookups.
    const qsizetype next = m_rates.size();
    const std::optional<double> number = numericRate(rate);
    const qsizetype known = number ? m_numericRates.value(*number, next) : m_textRates.value(rate.toString(), next);
    // A rate seen before adds this line's amounts to its group, and a sum out of range fails.
    if (known < next)
        return add(&m_rates[known].sums, line);
    if (number)
        m_numericRates.insert(*number, next);
    else
        m_textRates.insert(rate.toString(), next);
    // A new group keeps this line's stored rate and amounts as they are.
    m_rates.append({rate, line});
    return true;
}

// Summaries from earlier runs go first, so a second run over the same document writes the
// same records instead of adding to them.
bool DocumentReader::rebuildSummaries()
{
    const QString table = m_database.tableName(SummariesTable, &m_error);
    // Every old summary is deleted; a failed table lookup or delete stops the read.
    if (table.isEmpty()
        || !m_database.execute(QLatin1String("DELETE FROM ") + Database::quoteName(table), &m_error))
        return false;
    TableRecordset summaries;
    if (!summaries.open(m_database, table, &m_error))
        return false;
    for (const RateSums &rate : std::as_const(m_rates)) {
        // The seek can find a record added earlier in this loop for a rate the index holds equal.
        // A failed seek is told apart from "not found" by m_error.
        const bool found = SeekRecord(summaries, RateIndex, {rate.rate}, &m_error);
        if (m_error.isError())
            return false;
        Amounts sums = rate.sums;
        if (found) {
            // The index may take two rates for one (a key that ignores case, say): one record.
            Amounts stored;
            const QString where = QStringLiteral("un record di '%1'").arg(SummariesTable);
            // The sums already stored there are merged into this rate's sums, and that record is
            // rewritten.
            if (!readAmounts(summaries, where, &stored) || !add(&sums, stored) || !summaries.edit(&m_error))
                return false;
        } else if (!summaries.addNew(&m_error) || !summaries.setValue(RateField, rate.rate, &m_error)) {
            return false;
        }
        if (!writeAmounts(summaries, sums) || !summaries.update(&m_error))
            return false;
    }
    return true;
}

bool DocumentReader::readSummaries(DocumentArrays *arrays)
{
    TableRecordset summaries;
    // Opening with RateIndex makes the summaries come in index order.
    if (!summaries.open(m_database, SummariesTable, &m_error) || !summaries.setIndex(RateIndex, &m_error))
        return false;
    const QString where = QStringLiteral("un record di '%1'").arg(SummariesTable);
    while (!summaries.isEof()) {
        QVariant rate;
        Amounts amounts;
        // Every summary's amounts are added into m_summaryTotals, which completeTotals uses as the
        // document's sums.
        if (!value(summaries, RateField, &rate) || !readAmounts(summaries, where, &amounts)
            || !add(&m_summaryTotals, amounts))
            return false;
        arrays->SummaryCells.append({StoredText::fromValue(rate), amountValue(amounts.taxable),
                                     amountValue(amounts.tax), amountValue(amounts.total)});
        if (!summaries.moveNext(&m_error))
            return false;
    }
    return true;
}

bool DocumentReader::completeTotals(DocumentArrays *arrays)
{
    TableRecordset totals;
    if (!totals.open(m_database, TotalsTable, &m_error))
        return false;
    // Every slot exists and is null when the table is empty.
    arrays->TotalsData = QVariantList(TotalsFields.size());
    if (totals.recordCount() == 0)
        return true; // nothing to complete, as with any empty one-record table

    const QString whereFormat = QStringLiteral("il campo '%1' di '%2'");
    QList<Currency> amounts(TotalsFields.size());
    QVariant storedRate;
    // Every stored field is converted before anything is written, so a bad value fails with no
    // change to the record. Null fields count as 0.
    for (qsizetype slot = 0; slot < TotalsFields.size(); ++slot) {
        QVariant stored;
        if (!value(totals, TotalsFields.at(slot), &stored)
            || !toAmount(stored, whereFormat.arg(TotalsFields.at(slot), TotalsTable), &amounts[slot],
                         meantBy(TotalsSlot(slot))))
            return false;
        if (slot == DiscountRateSlot)
            storedRate = stored;
    }

    // With no lines the summed fields keep what the host wrote.
    const bool hasLines = m_lineCount > 0;
    // The summary totals replace the stored taxable, tax and document total only when the document
    // has lines.
    if (hasLines) {
        amounts[TaxableSlot] = m_summaryTotals.taxable;
        amounts[TaxSlot] = m_summaryTotals.tax;
        amounts[DocumentTotalSlot] = m_summaryTotals.total;
    }
    // The rate keeps every decimal it was stored with; only the discount becomes currency.
    const std::optional<DecimalNumber> rate = DecimalNumber::fromVariant(storedRate);
    // A Null or zero rate leaves the stored Discount as the host wrote it.
    const bool hasDiscountRate = rate && !rate->isZero();
    if (hasDiscountRate) {
        // The discount comes from the document total, the rate and 100, is then rounded to a
        // multiple of one whole currency unit, and an out-of-range result fails.
        std::optional<Currency> discount = amounts[DocumentTotalSlot].multiplied(*rate, 100);
        if (discount)
            discount = RoundUpToMultiple(*discount, *Currency::fromInteger(1));
        if (!discount)
            return fail(overflow(QStringLiteral("lo sconto supera l'importo massimo")));
        amounts[DiscountSlot] = *discount;
    }
    // Amount due = total − discount − deposits: a total of 100, a discount of 10 and deposits of
    // 30 give 60. Either subtraction can overflow and fail.
    std::optional<Currency> due = amounts[DocumentTotalSlot].subtracted(amounts[DiscountSlot]);
    if (due)
        due = due->subtracted(amounts[DepositsSlot]);
    if (!due)
        return fail(overflow(QStringLiteral("l'importo dovuto supera l'importo massimo")));
    amounts[AmountDueSlot] = *due;

    // Only derived figures are written: the amount due always, the sums only with lines, and the
    // discount only with a rate.
    QList<TotalsSlot> written{AmountDueSlot};
    if (hasLines)
        written << TaxableSlot << TaxSlot << DocumentTotalSlot;
    if (hasDiscountRate)
        written << DiscountSlot;
    if (!totals.edit(&m_error))
        return false;
    for (TotalsSlot slot : std::as_const(written)) {
        if (!totals.setValue(TotalsFields.at(slot), amountValue(amounts.at(slot)), &m_error))
            return false;
    }
    // moveFirst repositions the recordset so the updated record can be read back.
    if (!totals.update(&m_error) || !totals.moveFirst(&m_error))
        return false;

    // What the page shows is what the database now holds.
    for (qsizetype slot = 0; slot < TotalsFields.size(); ++slot) {
        QVariant stored;
        Currency amount;
        if (!value(totals, TotalsFields.at(slot), &stored)
            || !toAmount(stored, whereFormat.arg(TotalsFields.at(slot), TotalsTable), &amount,
                         meantBy(TotalsSlot(slot))))
            return false;
        arrays->TotalsData[slot] = amountValue(amount);
    }
    return true;
}

bool DocumentReader::storedColumns(const QString &table, const QStringList &fields,
                                   QString *storedTable, QStringList *storedFields)
{
    *storedTable = m_database.tableName(table, &m_error);
    // An empty name stops the read; the lookup was given m_error to say why.
    if (storedTable->isEmpty())
        return false;
    const QStringList names = m_database.fieldNames(*storedTable, &m_error);
    if (names.isEmpty())
        return false;
    storedFields->clear();
    for (const QString &field : fields) {
        // Names are matched with Database::sameName, and the stored spelling is the one used in
        // SQL.
        const auto column = std::find_if(names.cbegin(), names.cend(), [&](const QString &name) {
            return Database::sameName(name, field);
        });
        if (column == names.cend())
            return fail(DbError::make(DbErrorNumber::ItemNotFound, field));
        storedFields->append(*column);
    }
    return true;
}

bool DocumentReader::value(const TableRecordset &records, const QString &field, QVariant *result)
{
    *result = records.value(field, &m_error);
    return !m_error.isError();
}

bool DocumentReader::toAmount(const QVariant &value, const QString &where, Currency *amount,
                              Meant meant)
{
    const std::optional<Currency> converted = amountOf(value);
    if (!converted)
        return failAmount(where, value, meant);
    *amount = *converted;
    return true;
}

bool DocumentReader::failAmount(const QString &where, const QVariant &value, Meant meant)
{
    const QString stored = StoredText::fromValue(value);
    const bool percentage = meant == Meant::Percentage;
    // A number out of range is reported as an overflow; anything else as a type mismatch. Each
    // message names a percentage for the discount rate and an amount otherwise.
    if (isNumber(value))
        return fail({DbErrorNumber::Overflow,
                     QStringLiteral("Overflow: %1 contiene %2 fuori dall'intervallo ammesso (%3).")
                         .arg(where, percentage ? QStringLiteral("una percentuale") : QStringLiteral("un importo"),
                              stored)});
    return fail({DbErrorNumber::TypeMismatch,
                 QStringLiteral("Tipo non corrispondente: %1 non contiene %2 (\"%3\").")
                     .arg(where,
                          percentage ? QStringLiteral("una percentuale valida") : QStringLiteral("un importo valido"),
                          stored)});
}

bool DocumentReader::readAmounts(const TableRecordset &records, const QString &where, Amounts *amounts)
{
    // The targets follow the order of AmountFields.
    Currency *targets[] = {&amounts->taxable, &amounts->tax, &amounts->total};
    for (qsizetype i = 0; i < AmountFields.size(); ++i) {
        QVariant stored;
        if (!value(records, AmountFields.at(i), &stored)
            || !toAmount(stored, QStringLiteral("il campo '%1' in %2").arg(AmountFields.at(i), where), targets[i]))
            return false;
    }
    return true;
}

bool DocumentReader::writeAmounts(TableRecordset &records, const Amounts &amounts)
{
    const Currency values[] = {amounts.taxable, amounts.tax, amounts.total};
    for (qsizetype i = 0; i < AmountFields.size(); ++i) {
        if (!records.setValue(AmountFields.at(i), amountValue(values[i]), &m_error))
            return false;
    }
    return true;
}

bool DocumentReader::add(Amounts *sum, const Amounts &part)
{
    const std::optional<Currency> taxable = sum->taxable.added(part.taxable);
    const std::optional<Currency> tax = sum->tax.added(part.tax);
    const std::optional<Currency> total = sum->total.added(part.total);
    // All three sums are computed before any is stored, so an overflow leaves *sum unchanged.
    if (!taxable || !tax || !total)
        return fail(overflow(QStringLiteral("la somma degli importi supera l'importo massimo")));
    *sum = {*taxable, *tax, *total};
    return true;
}

} // namespace

bool ReadData(Database &database, DocumentArrays *out, DbError *error)
{
    DocumentArrays arrays;
    DocumentReader reader(database);
    // The reader fills a local DocumentArrays, so on failure *out is left untouched.
    if (!reader.read(&arrays))
        return dbFail(error, reader.error());
    *out = std::move(arrays);
    // On success a caller's error is reset to no error.
    if (error)
        *error = {};
    return true;
}

} // namespace Quilprn
