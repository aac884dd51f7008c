/*
 * Builds the archive manager's catalogue of numbered messages and the module description that the
 * shared routines use. Each entry pairs a message number with a style value, its text and a title.
 * The catalogue is created once, on first use, and keeps a callback that turns a database error
 * number into text. dossaroModule bundles the help file name, that catalogue's address and the
 * product notice.
 */
#include "archive_manager/dossaromodule.h"

#include "archive_manager/productnotice.h"
#include "common/messagecatalogue.h"
#include "platform/db/dberror.h"
#include "platform/ui/messagebox.h"

namespace Dossaro {

namespace {

using namespace MessageStyle;

// Style values are sums of a button value and an icon value, as the message box reads them.
// Entries listing only an icon add no button value, which the groups below mark as OK.
constexpr int Ask = YesNo + Question;         // 36
// The exclamation variant keeps the same Yes and No buttons and is used for leaving, deleting and
// irreversible steps.
constexpr int Warn = YesNo + Exclamation;     // 52

// {0} is the one parameter; a title of nullptr shows the program's title.
const char attention[] = "Attenzione!";
// The title gets the same parameter as the text. For code 21 shown with a field name, the title
// becomes "Errore in " followed by that name.
const char errorIn[] = "Errore in {0}";
// A title made only of the parameter lets the caller supply the whole title, as codes 15 and 54 do
// with the operation's name.
const char parameter[] = "{0}";

// Builds a fresh list on each call. Only the catalogue below calls it, once, when it is first
// built.
QList<MessageEntry> entries()
{
    // Lookup is by the leading number, so entries may be grouped by style in any order. Equal
    // texts under different numbers, such as 0 and 80 or 6 and 82, remain separate codes that
    // callers pick by number.
    return {
        // Yes and No, question.
        {2, Ask, "Si desidera convertire l'operazione in inserimento manuale riga di dettaglio?", nullptr, true},
        {3, Ask, "Confermi l'operazione di aggiornamento?", nullptr, true},
        {6, Ask, "Confermi la chiusura?", nullptr, true},
        {10, Ask, "Confermi l'associazione dell'immagine selezionata?", nullptr, true},
        {11, Ask, "Confermi l'inserimento?", nullptr, true},
        {14, Ask, "Il testo inserito in {0} non è stato trovato nella tabella associata! Si desidera avviare la procedura di inserimento per il nuovo elemento?", nullptr, true},
        {18, Ask, "Confermi la selezione?", nullptr, true},
        {82, Ask, "Confermi la chiusura?", nullptr, true},
        {83, Ask, "Confermi il salvataggio?", nullptr, true},
        {4, Ask, "Confermi la cancellazione?", attention, true},
        {5, Ask, "Confermi la cancellazione della riga di dettaglio?", attention, true},
        {8, Ask, "Si desidera salvare i dati come nuovo inserimento?", attention, true},
        {16, Ask, "Confermi la rimozione dell'immagine associata?", attention, true},
        {17, Ask, "Confermi l'operazione di salvataggio?", attention, true},
        {22, Ask, "Il contenuto di {0} è attualmente associato ad un record già caricato in archivio! Si desidera proseguire comunque?", errorIn, true},
        {61, Ask, "Si desidera avviare la procedura per un nuovo inserimento?", parameter, true},
        // Yes and No, exclamation.
        {0, Warn, "Confermi l'abbandono?", nullptr, true},
        {80, Warn, "Confermi l'abbandono?", nullptr, true},
        {81, Warn, "Confermi la cancellazione?", nullptr, true},
        {1, Warn, "E' in corso un'operazione di elaborazione. Confermi l'abbandono?", parameter, true},
        {15, Warn, "Confermi l'operazione?", parameter, true},
        {7, Warn, "E' stata selezionata la procedura di chiusura del documento. Una volta generato e salvato il documento di destinazione, il documento di origine verrà chiuso definitivamente e non vi si potrà più accedere nè per le operazioni di modifica, nè per la generazione di altri documenti. Confermi la chiusura del documento?", "Conferma chiusura del documento", true},
        {9, Warn, "Confermi l'emissione del documento (l'operazione sarà irreversibile)?", attention, true},
        {13, Warn, "La riga che si sta tentando di inserire è già stata associata al documento selezionato. Si desidera aggiornare i dati esistenti?", attention, true},
        {23, Warn, "L'immagine associata non è stata trovata nel percorso specificato! Eliminare il riferimento all'immagine associata?", attention, true},
        {12, Warn, "Il codice della riga di dettaglio inserita risulta essere già associato al documento in uso. Si desidera aggiornare la riga di dettaglio esistente con le nuove impostazioni?", errorIn, true},
        {40, Warn, "Il soggetto associato non è stato trovato in archivio. Si desidera proseguire ugualmente?", errorIn, true},
        // OK, critical.
        {27, Critical, "Si è verificato un errore in fase di apertura dell'archivio! Impossibile proseguire!", nullptr, true},
        {28, Critical, "La password inserita non è corretta!", nullptr, true},
        {26, Critical, "Impossibile eseguire più di una copia dell'applicazione!", "Applicazione già in esecuzione!", true},
        {29, Critical, "Le password inserite non coincidono!", attention, true},
        {32, Critical, "Impossibile completare la procedura specificata in quanto si è verificato un errore!", "Procedura interrotta!", true},
        {35, Critical, "Non è stato associato alcun modulo al documento in uso o il modulo predefinito per il documento in uso non è stato trovato!", "Modulo non trovato!", true},
        {42, Critical, "Impossibile sovrascrivere un file archivio esistente!", "Errore in Destinazione", true},
        {21, Critical, "Formato data errato!", errorIn, true},
        {36, Critical, "E' stato inserito un numero non valido nel campo {0}.", errorIn, true},
        {37, Critical, "Record non trovato in archivio!", errorIn, true},
        {91, Critical, "Il campo {0} contiene un testo non valido!", errorIn, true},
        {92, Critical, "Il campo {0} contiene un valore non valido!", errorIn, true},
        {25, Critical, "Si è verificato un errore non previsto:\r\n\r\n{0!}", "Errore non previsto n. {0}", true},
        // OK, exclamation.
        {24, Exclamation, "Nessun record trovato!", parameter, true, true},
        {41, Exclamation, "File non trovato nella posizione specificata!", parameter, true},
        {30, Exclamation, "Il soggetto ha personalità fisica, di conseguenza è obbligatorio riempire i campi Cognome e Nome!", "Errore in Cognome e Nome", true},
        {31, Exclamation, "Il soggetto ha personalità giuridica, di conseguenza è obbligatorio riempire il campo Ragione Sociale!", "Errore in Ragione Sociale", true},
        {34, Exclamation, "La promozione associata all'articolo selezionato, {0}, risulta essere scaduta!", "Sconto Promozione non applicabile!", true},
        {20, Exclamation, "E' stato omesso l'inserimento di un campo obbligatorio!", errorIn, true},
        {38, Exclamation, "Record già presente in archivio!", errorIn, true},
        {39, Exclamation, "La quantità inserita nel campo {0} risulta essere superiore alla quantità disponibile!", errorIn, true},
        // OK, information.
        {52, Information, "Carico articoli da ordine n. {0} eseguito con sucesso!", nullptr, true},
        {57, Information, "Scarico articoli da impegno n. {0} eseguito con sucesso!", nullptr, true},
        {51, Information, "Cancellazione eseguita con successo!", parameter, true},
        {53, Information, "Chiusura del documento eseguita con successo!", parameter, true},
        {54, Information, "Operazione eseguita con successo!", parameter, true},
        {56, Information, "Salvataggio dei dati eseguito con successo!", parameter, true},
        {70, Information, "Salvataggio dei dati eseguito con successo! Le nuove impostazioni avranno effetto solo al successivo riavvio dell'applicazione.", parameter, true},
        {33, Information, "La promozione associata all'articolo selezionato non può essere applicata in quanto non è stato raggiunta la quantità richiesta come impegno minimo!", "Sconto Promozione non applicabile!", true},
        {55, Information, "Ricerca completata! Trovate {0} corrispondenze.", "Operazione completata", true},
        {58, Information, "E' stato applicato lo sconto promozionale sul prezzo effettivo dell'articolo selezionato!", "Sconto Promozione applicato!", true},
    };
}

} // namespace

// As a function-local static, the catalogue is built on the first call and the same object is
// returned afterwards; C++ makes that first construction thread-safe.
const MessageCatalogue &dossaroCatalogue()
{
    // The lambda builds a DbError from the number and takes its text. The catalogue decides when
    // to call it.
    static const MessageCatalogue catalogue(
        entries(), [](int errorNumber) { return DbError::make(errorNumber).text; });
    return catalogue;
}

ProgramModule dossaroModule()
{
    // The catalogue's address stays valid for the whole run because the catalogue is static, so
    // copies of the returned module can keep it.
    return {QStringLiteral("Vestalia_2.HLP"), &dossaroCatalogue(),
            productNotice(QStringLiteral("Vestalia 2"))};
}

} // namespace Dossaro
