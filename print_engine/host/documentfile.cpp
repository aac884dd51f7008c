// The host's document file, a text file in code page 1252:
//
//   ; Fattura di prova               <- a line starting with ";" is a comment
//   [Dati personali]                 <- a section names a table of the print-data database
//   Denominazione = Rossi S.r.l.     <- one-record tables: field name = value
//   [Dettagli]
//   Codice | Descrizione | Totale    <- the first line names the columns of every line
//   A1 | Carta | 12,20               <- then one document line per line, "|" between values
//
// Blank lines are ignored and blanks around names and values are trimmed. The one-record
// sections are "Dati personali", "Intestatario", "Documento" and "Totali", each at most once;
// "Dettagli" holds the document lines. Numbers take "," or "." as decimal separator, dates
// are written dd/mm/yyyy. "Riepiloghi" and the totals' sums are the engine's to compute.

#include "print_engine/host/documentfile.h"

#include "platform/text/textfile.h"

namespace Quilprn {

namespace {

const QStringList singleRecordTables{
    QStringLiteral("Dati personali"), QStringLiteral("Intestatario"),
    QStringLiteral("Documento"), QStringLiteral("Totali")};
const QString detailTable = QStringLiteral("Dettagli");

QStringList splitValues(const QString &line)
{
    QStringList values = line.split(u'|');
    for (QString &value : values)
        value = value.trimmed();
    return values;
}

bool fail(QString *error, int lineNumber, const QString &reason)
{
    if (error)
        *error = QStringLiteral("Riga %1: %2").arg(lineNumber).arg(reason);
    return false;
}

} // namespace

bool DocumentFile::read(const QString &path, DocumentFile *document, QString *error)
{
    QStringList lines;
    if (!TextFile::readLines(path, &lines, error))
        return false;
    return parse(lines, document, error);
}

bool DocumentFile::parse(const QStringList &lines, DocumentFile *document, QString *error)
{
    DocumentFile parsed;
    QString section;
    bool detailsSeen = false;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;

        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (section == detailTable) {
                if (detailsSeen)
                    return fail(error, lineNumber, QStringLiteral("sezione [%1] ripetuta").arg(section));
                detailsSeen = true;
                continue;
            }
            if (!singleRecordTables.contains(section))
                return fail(error, lineNumber, QStringLiteral("sezione [%1] sconosciuta").arg(section));
            for (const Record &record : std::as_const(parsed.records)) {
                if (record.table == section)
                    return fail(error, lineNumber, QStringLiteral("sezione [%1] ripetuta").arg(section));
            }
            parsed.records.append({section, {}});
            continue;
        }

        if (section.isEmpty())
            return fail(error, lineNumber, QStringLiteral("dato fuori da ogni sezione"));

        if (section == detailTable) {
            const QStringList values = splitValues(line);
            if (parsed.detailColumns.isEmpty()) {
                if (values.contains(QString()))
                    return fail(error, lineNumber, QStringLiteral("nome di colonna vuoto"));
                parsed.detailColumns = values;
            } else if (values.size() != parsed.detailColumns.size()) {
                return fail(error, lineNumber,
                            QStringLiteral("%1 valori invece di %2")
                                .arg(values.size()).arg(parsed.detailColumns.size()));
            } else {
                parsed.detailRows.append(values);
            }
            continue;
        }

        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return fail(error, lineNumber, QStringLiteral("manca \"=\" tra campo e valore"));
        const QString field = line.left(equals).trimmed();
        if (field.isEmpty())
            return fail(error, lineNumber, QStringLiteral("nome del campo mancante"));
        Record &record = parsed.records.last();
        for (const auto &[name, value] : std::as_const(record.fields)) {
            if (name == field)
                return fail(error, lineNumber, QStringLiteral("campo \"%1\" ripetuto").arg(field));
        }
        record.fields.append({field, line.mid(equals + 1).trimmed()});
    }
    *document = parsed;
    return true;
}

} // namespace Quilprn
