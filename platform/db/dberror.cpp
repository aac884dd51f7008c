/*
 * Maps the engine's error numbers to Italian texts for the user and builds DbError values from
 * them; dbFail stores such an error for the caller and returns false, so a failing step can end in
 * one statement. DbError::make scans the table for the number and fills "%1" with the argument
 * when the text has one. A number the table lacks still yields an error, with a generic text that
 * carries the number and the argument.
 */
#include "platform/db/dberror.h"

#include <iterator>

namespace {

// One row of the lookup table: number is a DbErrorNumber value, and text is the message shown for
// it.
struct ErrorText
{
    int number;
    const char *text; // UTF-8, "%1" stands for the argument
};

// Lookup is a linear scan that stops at the first matching row, so the order of rows does not
// matter; if a number appeared twice, only its first row would ever be used.
const ErrorText errorTexts[] = {
    {DbErrorNumber::Overflow, "Overflow."},
    {DbErrorNumber::OutOfMemory, "Memoria insufficiente."},
    {DbErrorNumber::TypeMismatch, "Tipo non corrispondente."},
    {DbErrorNumber::FileMissing, "File '%1' non trovato."},
    {DbErrorNumber::DeviceIOError, "Errore di lettura o scrittura sul disco per il file '%1'."},
    {DbErrorNumber::FileAlreadyExists, "Il file '%1' esiste già."},
    {DbErrorNumber::DiskFull, "Il disco è pieno: impossibile scrivere il file '%1'."},
    {DbErrorNumber::PermissionDenied, "Permesso negato: il file '%1' non è scrivibile."},
    {DbErrorNumber::RenameAcrossDrives, "Impossibile rinominare '%1' su un'altra unità."},
    {DbErrorNumber::FileAccessError, "Errore di accesso al percorso o al file '%1'."},
    {DbErrorNumber::PathNotFound, "La cartella '%1' non esiste."},
    {DbErrorNumber::ReservedError, "Errore del motore di database: %1"},
    {DbErrorNumber::InvalidArgument, "Argomento non valido."},
    {DbErrorNumber::IndexNotFound, "'%1' non è un indice di questa tabella."},
    {DbErrorNumber::NoCurrentIndex, "Operazione non valida senza un indice corrente."},
    {DbErrorNumber::UpdateWithoutEdit, "Aggiornamento o annullamento senza AddNew o Edit."},
    {DbErrorNumber::NoCurrentRecord, "Nessun record corrente."},
    {DbErrorNumber::DuplicateKey,
     "Le modifiche richieste non sono state apportate perché creerebbero valori duplicati "
     "nell'indice o nella chiave primaria."},
    {DbErrorNumber::FileNotFound, "Impossibile trovare il file '%1'."},
    {DbErrorNumber::OperationInterrupted, "Operazione interrotta: nessuna modifica è stata salvata."},
    {DbErrorNumber::TableExists, "La tabella o l'indice '%1' esiste già."},
    {DbErrorNumber::ValueTooBig, "Il valore è troppo grande per essere salvato nel database."},
    {DbErrorNumber::ReadOnly, "Impossibile aggiornare. Il database '%1' è di sola lettura."},
    {DbErrorNumber::BadPassword, "Password non valida."},
    {DbErrorNumber::InvalidPath, "'%1' non è un percorso valido."},
    {DbErrorNumber::CorruptDatabase, "Impossibile aprire il database '%1'. Il file potrebbe essere danneggiato."},
    {DbErrorNumber::CannotOpenFile, "Impossibile aprire il file '%1'."},
    {DbErrorNumber::TooFewParameters, "Nome sconosciuto nell'istruzione: %1"},
    {DbErrorNumber::TableNotFound, "Impossibile trovare la tabella '%1'."},
    {DbErrorNumber::UnknownField, "Campo sconosciuto: '%1'."},
    {DbErrorNumber::InvalidStatement, "Istruzione SQL non valida."},
    {DbErrorNumber::SyntaxError, "Errore di sintassi nell'istruzione SQL."},
    {DbErrorNumber::TextAfterStatement, "Caratteri trovati dopo la fine dell'istruzione SQL."},
    {DbErrorNumber::RecordDeleted, "Il record è stato eliminato."},
    {DbErrorNumber::DatabaseExists, "Il database '%1' esiste già."},
    {DbErrorNumber::ItemNotFound, "Elemento '%1' non trovato in questo insieme."},
    {DbErrorNumber::FieldRequired, "Il campo '%1' non può contenere un valore Null."},
    {DbErrorNumber::ValidationRule, "Il valore non rispetta una regola della tabella: la riga non è stata salvata."},
    {DbErrorNumber::NotADatabase, "Formato di database non riconosciuto: '%1'."},
    {DbErrorNumber::HeldByAnotherProgram, "Il database '%1' è in uso da parte di un altro programma."},
    {DbErrorNumber::TableDoesNotExist, "La tabella '%1' non esiste."},
    {DbErrorNumber::ObjectInvalid, "Oggetto non valido o non più impostato."},
    {DbErrorNumber::DataTypeMismatch, "Tipo di dati non corrispondente."},
};

} // namespace

DbError DbError::make(int number, const QString &argument)
{
    for (const ErrorText &entry : errorTexts) {
        if (entry.number != number)
            continue;
        QString text = QString::fromUtf8(entry.text);
        // A text without a placeholder ignores the argument, and arg is not called on a string
        // that has nothing to replace.
        if (text.contains(QLatin1String("%1")))
            text = text.arg(argument);
        return {number, text};
    }
    // A number with no row still gets a text. For example, make(1234, "x") gives "Errore 1234 del
    // motore di database. x". With an empty argument, trimmed drops the space left after the
    // period.
    return {number, QStringLiteral("Errore %1 del motore di database. %2").arg(number).arg(argument).trimmed()};
}

// The number and the text are stored together; a null out only loses the details, and the result
// is false either way.
bool dbFail(DbError *out, const DbError &error)
{
    if (out)
        *out = error;
    return false;
}

// Builds the error with DbError::make, so the number gets its table text with argument filled in.
bool dbFail(DbError *out, int number, const QString &argument)
{
    return dbFail(out, DbError::make(number, argument));
}
