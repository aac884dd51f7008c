#include "archive_updater/conversionearchivi.h"

#include "archive_manager/operations/shoparchive.h"
#include "platform/db/database.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kelvo07 {

namespace mdl_ConversioneArchivi {

namespace {

const QString markerTable = QStringLiteral("Telvar Software");
const QString markerField = QStringLiteral("VersionNumber");
const QString subcategoriesTable = QStringLiteral("Tabella Sottocategorie");
const QString categoryField = QStringLiteral("Categoria");
// The old archive as the new archive's connection sees it during the copy.
const QString oldSchema = QStringLiteral("origine");

const QString blankLine = QStringLiteral("\r\n\r\n");

// One table of the old archive as the copy needs it.
struct SourceTable
{
    QString name;        // as TableNames() gives it
    QString storedName;  // as the old archive writes it; empty when the table is skipped
    QStringList fields;
};

// The old archive's tables and their fields, read before the new archive is touched. A missing
// marker table is skipped; any other missing table stops the conversion.
bool readSourceTables(const Database &oldArchive, QList<SourceTable> *tables, DbError *error)
{
    for (const QString &name : TableNames()) {
        SourceTable table{name, {}, {}};
        DbError lookupError;
        table.storedName = oldArchive.tableName(name, &lookupError);
        if (table.storedName.isEmpty()) {
            if (lookupError.number != DbErrorNumber::TableNotFound || name != markerTable)
                return dbFail(error, lookupError);
        } else {
            table.fields = oldArchive.fieldNames(table.storedName, error);
            if (table.fields.isEmpty())
                return false;
        }
        tables->append(table);
    }
    return true;
}

// The old table as the new archive's connection names it.
QString attachedSource(const SourceTable &source)
{
    return Database::quoteName(oldSchema) + u'.' + Database::quoteName(source.storedName);
}

// The code of a row in the new layout: the positions of its primary key's fields, and whether
// that key is the table's row number (a single INTEGER PRIMARY KEY), which SQLite fills in by
// itself for a row that brings none.
struct TargetKey
{
    QList<qsizetype> fields;
    bool isRowNumber = false;
};

bool readTargetKey(const Database &newArchive, const QString &target, TargetKey *key, DbError *error)
{
    QList<QVariantList> rows;
    if (!newArchive.query(QStringLiteral("SELECT cid, type FROM pragma_table_info(?, 'main') WHERE pk > 0 ORDER BY pk"),
                          {target}, &rows, error))
        return false;
    for (const QVariantList &row : rows)
        key->fields.append(row.value(0).toLongLong());
    key->isRowNumber = rows.size() == 1
        && rows.first().value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
    return true;
}

// Only a row whose code the new layout keeps as the old table holds it is copied. A missing
// code would be given the next free number and a text such as '007' would become 7: either
// could then take the place of the row that really holds that code. Compared with its own
// conversion, the old field applies its own type (a text field reads 7 as '7'), so '007' and
// 'EUR' differ from theirs, and in a field of no type a text '7' differs from the number 7.
QString keyCondition(const SourceTable &source, const TargetKey &key, qsizetype copiedFields)
{
    QStringList conditions;
    for (const qsizetype position : key.fields) {
        if (position >= copiedFields)
            continue;  // a field of the new format, filled by its default
        const QString field = Database::quoteName(source.fields.at(position));
        conditions.append(key.isRowNumber ? field + QLatin1String(" = +CAST(") + field + QLatin1String(" AS INTEGER)")
                                          : field + QLatin1String(" IS NOT NULL"));
    }
    return conditions.join(QLatin1String(" AND "));
}

// INSERT ... SELECT pairs target and source fields by position, as the old copy did; fields
// beyond the shorter layout are left out. SQLite pairs them by position only when both lists
// are written out. A row the new layout refuses (no usable code, a code already taken, a
// required field left empty) is left out and the copy goes on, as the old copy went on past a
// row it could not save; copyTables() counts them. The rows go in the old table's order, so of
// two rows with one code the first is kept.
QString copyStatement(const SourceTable &source, const QString &target, const QStringList &targetFields,
                      const TargetKey &key)
{
    const qsizetype count = std::min(source.fields.size(), targetFields.size());
    const bool subcategories = source.name == subcategoriesTable
        && std::any_of(source.fields.cbegin(), source.fields.cend(),
                       [](const QString &field) { return Database::sameName(field, categoryField); });
    QStringList into;
    QStringList values;
    for (qsizetype j = 0; j < count; ++j) {
        into.append(Database::quoteName(targetFields.at(j)));
        QString value = Database::quoteName(source.fields.at(j));
        // A subcategory with an empty category gets "ND"; one without any value keeps none.
        if (subcategories && Database::sameName(targetFields.at(j), categoryField))
            value = QLatin1String("CASE WHEN ") + Database::quoteName(categoryField)
                + QLatin1String(" = '' THEN 'ND' ELSE ") + value + QLatin1String(" END");
        values.append(value);
    }
    const QString condition = keyCondition(source, key, count);
    return QLatin1String("INSERT OR IGNORE INTO main.") + Database::quoteName(target) + QLatin1String(" (")
        + into.join(QLatin1String(", ")) + QLatin1String(") SELECT ") + values.join(QLatin1String(", "))
        + QLatin1String(" FROM ") + attachedSource(source)
        + (condition.isEmpty() ? QString() : QLatin1String(" WHERE ") + condition) + QLatin1String(" ORDER BY rowid");
}

bool countRows(const Database &database, const QString &qualifiedTable, qint64 *count, DbError *error)
{
    QList<QVariantList> rows;
    if (!database.query(QLatin1String("SELECT count(*) FROM ") + qualifiedTable, {}, &rows, error))
        return false;
    *count = rows.value(0).value(0).toLongLong();
    return true;
}

bool copyTables(Database &newArchive, const QList<SourceTable> &tables, QList<SkippedRows> *skipped,
                DbError *error)
{
    for (const SourceTable &source : tables) {
        const QString target = newArchive.tableName(source.name, error);
        if (target.isEmpty())
            return false;
        // Whatever the template held goes: the new archive gets the old rows only.
        if (!newArchive.execute(QLatin1String("DELETE FROM main.") + Database::quoteName(target), error))
            return false;
        if (source.storedName.isEmpty())
            continue;
        const QStringList targetFields = newArchive.fieldNames(target, error);
        TargetKey key;
        if (targetFields.isEmpty() || !readTargetKey(newArchive, target, &key, error))
            return false;
        int copied = 0;
        qint64 sourceRows = 0;
        if (!newArchive.execute(copyStatement(source, target, targetFields, key), {}, error, &copied)
            || !countRows(newArchive, attachedSource(source), &sourceRows, error))
            return false;
        if (sourceRows > copied)
            skipped->append({source.name, sourceRows - copied});
    }
    return true;
}

// "Password non valida." alone does not say which file is no shop archive: a failure whose
// text names neither file of the conversion names the archive being converted.
DbError namingArchive(DbError error, const QString &archive, const QString &workCopy = QString())
{
    const QString shown = QDir::toNativeSeparators(archive);
    if (!error.text.contains(shown) && (workCopy.isEmpty() || !error.text.contains(QDir::toNativeSeparators(workCopy))))
        error.text = QStringLiteral("Impossibile convertire l'archivio '%1': %2").arg(shown, error.text);
    return error;
}

ConversionOutcome failed(const DbError &error, const QString &oldArchive, const QString &newArchive)
{
    return {ConversionOutcome::Failed, namingArchive(Dossaro::ShopArchive::namingDamagedOrigin(error, oldArchive), oldArchive, newArchive),
            {}};
}

} // namespace

const QStringList &TableNames()
{
    static const QStringList names{
        QStringLiteral("Anagrafica Azienda"),
        QStringLiteral("Archivio Acconti"),
        QStringLiteral("Archivio Articoli"),
        QStringLiteral("Archivio Banche"),
        QStringLiteral("Archivio Clienti"),
        QStringLiteral("Archivio Documenti di Trasporto"),
        QStringLiteral("Archivio Fatture"),
        QStringLiteral("Archivio Fornitori"),
        QStringLiteral("Archivio Impegni da Clienti"),
        QStringLiteral("Archivio Magazzini"),
        QStringLiteral("Archivio Materiali"),
        QStringLiteral("Archivio Movimentazioni di Magazzino"),
        QStringLiteral("Archivio Note di Credito"),
        QStringLiteral("Archivio Ordini a Fornitori"),
        QStringLiteral("Archivio Preventivi"),
        QStringLiteral("Archivio Rappresentanti"),
        QStringLiteral("Archivio Ricevute Fiscali"),
        QStringLiteral("Archivio Righe di Dettaglio"),
        QStringLiteral("Archivio Scadenze"),
        QStringLiteral("Archivio Statistiche"),
        QStringLiteral("Archivio Vendite al Banco"),
        QStringLiteral("Archivio Vettori"),
        QStringLiteral("Telvar Software"),
        QStringLiteral("Preferenze"),
        QStringLiteral("Promemoria"),
        QStringLiteral("Registro dei Corrispettivi"),
        QStringLiteral("Rubrica"),
        QStringLiteral("Tabella Aliquote IVA"),
        QStringLiteral("Tabella Categorie"),
        QStringLiteral("Tabella Colori"),
        QStringLiteral("Tabella Nazioni"),
        QStringLiteral("Tabella Promozioni"),
        QStringLiteral("Tabella Reparti Cassa"),
        QStringLiteral("Tabella Sottocategorie"),
        QStringLiteral("Tabella Spese"),
        QStringLiteral("Tabella Tipi di Pagamento"),
        QStringLiteral("Tabella Unità di Misura"),
        QStringLiteral("Tabella Valute"),
        QStringLiteral("Temporaneo Righe di Dettaglio"),
    };
    return names;
}

QString GetStatusText(WizardState state)
{
    switch (state) {
    case WizardState::Idle:
        return QStringLiteral("Questa utilità vi permette di convertire i dati del vecchio archivio di Mercalia 2 "
                              "nel formato utilizzabile con la nuova versione.")
            + blankLine
            + QStringLiteral("Tutti i dati presenti in archivio non saranno modificati, nè andranno perduti. "
                             "Tuttavia, per evitare un improbabile blocco dell'applicazione, sarebbe necessario "
                             "chiudere tutte le applicazioni prima di procedere all'aggiornamento dell'archivio. ")
            + blankLine
            + QStringLiteral("All'avvio dell'operazione di trasferimento dati, il vostro vecchio archivio verrà "
                             "rinominato in 'KELVO07.UPD'.");
    case WizardState::Working:
        return QStringLiteral("Selezione dell'archivio in corso...");
    case WizardState::Converted:
        return QStringLiteral("Conversione dei dati riuscita!") + blankLine
            + QStringLiteral("Il file archivio originale è stato rinominato 'KELVO07.UPD'. "
                             "Per uscire dall'applicazione premete ESCI.");
    }
    return {};
}

QString GetSkippedRowsText(const QList<SkippedRows> &skipped)
{
    QStringList tables;
    for (const SkippedRows &rows : skipped) {
        tables.append(rows.table + QLatin1String(": ") + QString::number(rows.count)
                      + (rows.count == 1 ? QLatin1String(" riga non copiata") : QLatin1String(" righe non copiate")));
    }
    return QStringLiteral("Conversione dei dati completata, ma alcune righe non sono state copiate nel nuovo archivio "
                          "perché non potevano esservi salvate (ad esempio un codice mancante, non valido o già presente):")
        + blankLine + tables.join(QLatin1String("\r\n")) + blankLine
        + QStringLiteral("Il file archivio originale, con tutte le righe, è stato rinominato 'KELVO07.UPD'. "
                         "Per uscire dall'applicazione premete ESCI.");
}

QString CutPath(const QString &path)
{
    const qsizetype last = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return last < 0 ? QString() : path.left(last + 1);
}

bool ReadFormatMarker(const Database &archive, int *marker, DbError *error)
{
    *marker = 0;
    DbError readError;
    const QVariant value = archive.defaultValue(markerTable, markerField, &readError);
    if (readError.number == DbErrorNumber::TableNotFound || readError.number == DbErrorNumber::ItemNotFound)
        return true;
    if (readError.isError())
        return dbFail(error, readError);
    // A field without a default is an archive of the old format too.
    if (!value.isValid() || value.toString().trimmed().isEmpty())
        return true;
    bool isNumber = false;
    const double number = value.toString().trimmed().toDouble(&isNumber);
    if (!isNumber)
        return dbFail(error, DbErrorNumber::TypeMismatch, value.toString());
    const double rounded = std::nearbyint(number);
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return dbFail(error, DbErrorNumber::Overflow, value.toString());
    *marker = static_cast<int>(rounded);
    return true;
}

bool ReadArchiveFormat(const QString &archive, int *marker, DbError *error)
{
    Database database;
    DbError readError;
    if (Dossaro::ShopArchive::open(database, archive, Database::ReadOnly, &readError)
        && ReadFormatMarker(database, marker, &readError))
        return true;
    return dbFail(error, namingArchive(readError, archive));
}

ConversionOutcome ConvertArchive(const QString &oldArchive, const QString &newArchive)
{
    DbError error;
    QList<SourceTable> tables;
    {
        Database source;
        if (!Dossaro::ShopArchive::open(source, oldArchive, Database::ReadOnly, &error))
            return failed(error, oldArchive, newArchive);
        int marker = 0;
        if (!ReadFormatMarker(source, &marker, &error))
            return failed(error, oldArchive, newArchive);
        if (marker == 1)
            return {ConversionOutcome::AlreadyConverted, {}, {}};
        if (!readSourceTables(source, &tables, &error))
            return failed(error, oldArchive, newArchive);
    }

    Database target;
    if (!Dossaro::ShopArchive::open(target, newArchive, Database::ReadWrite, &error)
        || !target.attachReadOnly(oldArchive, oldSchema, &error))
        return failed(error, oldArchive, newArchive);
    QList<SkippedRows> skipped;
    {
        DbTransaction transaction(target);
        if (!transaction.begin(&error) || !copyTables(target, tables, &skipped, &error)
            || !transaction.commit(&error))
            return failed(error, oldArchive, newArchive);
    }
    target.detach(oldSchema);
    return {ConversionOutcome::Converted, {}, skipped};
}

} // namespace mdl_ConversioneArchivi

} // namespace Kelvo07
