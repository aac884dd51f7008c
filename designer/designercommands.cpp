/*
 * Holds the forms designer's menus and toolbar as three static tables: tool rows, field rows that
 * each insert a bound data field, and band rows that list which tool keys each menu bar, toolbar
 * or popup shows. tools() and bands() turn the tables into specs for the main window. A popup with
 * no tool list is filled from the field rows whose band names it. The first call of all() builds
 * the command list once, from the tool rows that carry a command plus every field row, and find()
 * looks keys up in that list. Keys tie the tables together, so a renamed key must change in every
 * table that names it.
 */
#include "designercommands.h"

#include "elementproperties.h"

#include "common/fieldkeys.h"

#include <vector>

namespace Quillet2 {

namespace {

using namespace ElementProperties;

// One tool of the main window and the command behind it.
struct ToolRow
{
    // Identifies the tool everywhere: it becomes the key of its ToolSpec and its DesignerCommand,
    // and band tool lists and find() refer to it by this exact text.
    const char *key;
    // The menu caption, with & before its mnemonic letter.
    const char *caption = "";
    // Copied both into the ToolSpec and into the DesignerCommand.
    const char *text = "";
    // Reaches only the ToolSpec; buildCommands ignores it.
    const char *description = "";
    // A row left at None still becomes a tool but yields no command, so find() returns null for
    // it, as for mnu_Chiudi.
    Command command = Command::None;
    // Key of the bandRows entry this tool opens as a submenu; it becomes ToolSpec's popupBand.
    const char *popup = "";
    bool checkable = false;
    // Start state of the check mark; mnu_BarraDegliStrumenti is the only row that starts checked.
    bool checked = false;
    // Stored as the opposite of visibility: tools() sets visible to !hidden, so rows that omit it
    // are shown.
    bool hidden = false;
    // The property slot, named from ElementProperties, that a ToggleFormat row drives; the other
    // rows keep -1.
    int slot = -1;
    // Set only on mnu_VisualizzaEStampa, so checking that tool clears FontStrikethru and
    // unchecking it sets it.
    bool inverted = false;
    // Copied into the command for the Align rows, which use 0, 2 and 1 in their listing order
    // here.
    int alignment = 0;
    // Copied only into the DesignerCommand; only WebPage rows set it.
    const char *webPage = "";
    const char *icon = ""; // the toolbar picture's freedesktop name
};

// Designated initializers must follow ToolRow's field order, so a row may skip fields but never
// reorder them. Row order is the order in which tools() reports the tools and buildCommands walks
// them.
const ToolRow toolRows[] = {
    // Menu titles.
    {.key = "mnu_File", .caption = "&File", .description = "Menù File...", .popup = "PopUp_File"},
    {.key = "mnu_Modifica", .caption = "&Modifica", .description = "Menù Modifica...", .popup = "PopUp_Modifica"},
    {.key = "mnu_Visualizza", .caption = "&Visualizza", .description = "Menù Visualizza...", .popup = "PopUp_Visualizza"},
    {.key = "mnu_Formato", .caption = "&Formato", .popup = "PopUp_Formato"},
    {.key = "mnu_Inserisci", .caption = "&Inserisci", .popup = "PopUp_Inserisci"},
    {.key = "mnu_Finestra", .caption = "Fin&estra", .description = "Menù Finestra...", .popup = "PopUp_Finestra"},
    {.key = "mnu_Aiuto", .caption = "Ai&uto", .description = "Menù Aiuto...", .popup = "PopUp_Aiuto"},

    // File.
    {.key = "mnu_Nuovo", .caption = "&Nuovo", .text = "Nuovo", .description = "Menù Nuovo...", .command = Command::New, .icon = "document-new"},
    {.key = "mnu_Apri", .caption = "&Apri", .text = "Apri", .description = "Apre un file esistente...", .command = Command::Open, .icon = "document-open"},
    {.key = "mnu_Chiudi", .caption = "&Chiudi", .text = "Chiudi", .description = "Chiude il file aperto..."},
    {.key = "mnu_ChiudiTutto", .caption = "Chiudi &tutto", .text = "Chiudi tutto", .description = "Chiude tutti i files aperti..."},
    {.key = "mnu_Salva", .caption = "&Salva", .text = "Salva", .description = "Salva il file attualmente in uso...", .command = Command::Save, .icon = "document-save"},
    {.key = "mnu_SalvaConNome", .caption = "Salva con no&me", .text = "Salva con nome", .description = "Salva il file attualmente in uso con nome...", .command = Command::Save, .icon = "document-save-as"},
    {.key = "mnu_InfoSulFile", .caption = "&Informazioni sul file", .text = "Info", .description = "Visualizza le informazioni sul file in uso...", .command = Command::FileInfo, .icon = "dialog-information"},
    {.key = "mnu_ImpostaStampante", .caption = "&Imposta stampante", .text = "Imposta stampante", .description = "Consente di impostare o cambiare la stampante di destinazione...", .hidden = true, .icon = "printer"},
    {.key = "mnu_AnteprimaDiStampa", .caption = "Ant&eprima di stampa", .text = "Anteprima di stampa", .description = "Visualizza un'anteprima a video di ciò che verrà inviato alla stampante in uso...", .hidden = true, .icon = "document-print-preview"},
    {.key = "mnu_Stampa", .caption = "Stam&pa", .text = "Stampa", .description = "Stampa il documento correntemente in uso...", .hidden = true, .icon = "document-print"},
    {.key = "mnu_Esci", .caption = "&Esci", .text = "Esci", .description = "Chiude l'applicazione e ritorna al sistema operativo...", .command = Command::Exit},

    // Modifica, Visualizza.
    {.key = "mnu_Elimina", .caption = "&Elimina", .text = "Elimina", .description = "Elimina l'elemento attualmente selezionato...", .command = Command::Delete, .icon = "user-trash"},
    {.key = "mnu_BarraDegliStrumenti", .caption = "Barra degli strumenti", .text = "Barra degli strumenti", .description = "Visualizza o nasconde la barra degli strumenti...", .command = Command::ToggleToolbar, .checkable = true, .checked = true},

    // Inserisci.
    {.key = "mnu_InserisciCampo", .caption = "&Campo", .popup = "PopUp_Campo", .icon = "x-office-spreadsheet"},
    {.key = "mnu_InserisciTesto", .caption = "&Testo", .text = "Inserisci Testo", .command = Command::InsertText, .icon = "font-x-generic"},
    {.key = "mnu_InserisciGuidaOrizzontale", .caption = "&Guida Orizzontale", .text = "Inserisci Guida Orizzontale", .command = Command::InsertHorizontalGuide, .icon = "go-bottom"},
    {.key = "mnu_InserisciGuidaVerticale", .caption = "G&uida Verticale", .text = "Inserisci Guida Verticale", .command = Command::InsertVerticalGuide, .icon = "go-last"},
    {.key = "mnu_CampoDatiPersonali", .caption = "&Dati personali", .popup = "PopUp_DatiPersonali"},
    {.key = "mnu_CampoIntestatario", .caption = "&Intestatario", .popup = "PopUp_Intestatario"},
    {.key = "mnu_CampoDocumento", .caption = "&Documento", .popup = "PopUp_Documento"},
    {.key = "mnu_CampoDettagli", .caption = "D&ettagli", .popup = "PopUp_Dettagli"},
    {.key = "mnu_CampoRiepiloghi", .caption = "&Riepiloghi", .popup = "PopUp_Riepiloghi"},
    {.key = "mnu_CampoTotali", .caption = "&Totali", .popup = "PopUp_Totali"},

    // Formato.
    {.key = "mnu_VisualizzaEStampa", .caption = "&Visualizza", .text = "Visualizza e Stampa", .description = "Visualizza o nasconde l'elemento selezionato...", .command = Command::ToggleFormat, .checkable = true, .slot = FontStrikethru, .inverted = true, .icon = "video-display"},
    {.key = "mnu_Grassetto", .caption = "&Grassetto", .text = "Grassetto", .description = "Applica o elimina lo stile Grassetto dalla selezione...", .command = Command::ToggleFormat, .checkable = true, .slot = FontBold, .icon = "format-text-bold"},
    {.key = "mnu_Corsivo", .caption = "Co&rsivo", .text = "Corsivo", .description = "Applica o elimina lo stile Corsivo dalla selezione...", .command = Command::ToggleFormat, .checkable = true, .hidden = true, .slot = FontItalic, .icon = "format-text-italic"},
    {.key = "mnu_Sottolineato", .caption = "&Sottolineato", .text = "Sottolineato", .description = "Applica o elimina lo stile Sottolineato dalla selezione...", .command = Command::ToggleFormat, .checkable = true, .slot = FontUnderline, .icon = "format-text-underline"},
    {.key = "mnu_Sinistra", .caption = "Si&nistra", .text = "Allinea a sinistra", .description = "Allinea la selezione a sinistra...", .command = Command::Align, .checkable = true, .hidden = true, .alignment = 0, .icon = "format-justify-left"},
    {.key = "mnu_Centrato", .caption = "C&entrato", .text = "Allinea al centro", .description = "Allinea la seleziona al centro...", .command = Command::Align, .checkable = true, .hidden = true, .alignment = 2, .icon = "format-justify-center"},
    {.key = "mnu_Destra", .caption = "&Destra", .text = "Allinea a destra", .description = "Allinea la selezione a destra...", .command = Command::Align, .checkable = true, .hidden = true, .alignment = 1, .icon = "format-justify-right"},
    {.key = "mnu_Proprietà", .caption = "&Proprietà", .text = "Proprietà", .command = Command::Properties, .icon = "document-properties"},
    {.key = "mnu_Pagina", .caption = "&Pagina", .text = "Pagina", .description = "Visualizza le impostazioni attuali della pagina...", .command = Command::Page, .icon = "x-office-document"},

    // Finestra, Aiuto.
    {.key = "mnu_DisponiTutto", .caption = "&Disponi tutto", .text = "Disponi tutto", .description = "Ordina le finestre attualmente aperte...", .command = Command::Cascade},
    {.key = "mnu_UsoDellaGuida", .caption = "&Uso della guida", .text = "Uso della guida", .description = "Visualizza il file Guida sull'utilità Guida di Windows...", .command = Command::HelpOnHelp},
    {.key = "mnu_GuidaInLinea", .caption = "&Guida in linea", .text = "Guida in linea", .description = "Visualizza la guida in base al contesto...", .command = Command::ContextHelp},
    {.key = "mnu_SommarioEIndice", .caption = "Sommario e &indice", .text = "Sommario e &indice", .description = "Visualizza il sommario del file della guida di Quillet 2...", .command = Command::HelpContents},
    {.key = "mnu_TelvarSulWeb", .caption = "Telvar sul &Web", .description = "Menù Telvar sul Web...", .popup = "PopUp_TelvarSulWeb"},
    {.key = "mnu_SupportoTecnico", .caption = "Supporto &tecnico", .text = "Supporto tecnico", .description = "Fornisce informazioni sul servizio di supporto tecnico di Telvar...", .command = Command::WebPage, .webPage = "/Italy/tech.asp"},
    {.key = "mnu_TelvarAggiornamentoDelSoftware", .caption = "&Aggiornamento del Software", .text = "Aggiornamento del Software", .description = "Effettua il collegamento alla pagina \"Aggiornamento del Software\" del sito Web di Telvar...", .command = Command::WebPage, .webPage = "/Italy/Aggiornamenti.asp?Settore=B"},
    {.key = "mnu_TelvarProdotti", .caption = "&Prodotti", .text = "Prodotti", .description = "Effettua il collegamento alla pagina \"Prodotti\" del sito Web di Telvar...", .command = Command::WebPage, .webPage = "/Italy/cata.asp"},
    {.key = "mnu_TelvarCommentiESuggerimenti", .caption = "&Commenti e suggerimenti", .text = "Commenti e suggerimenti", .description = "Effettua il collegamento alla pagina \"Commenti e Suggerimenti\" del sito Web di Telvar...", .command = Command::WebPage, .webPage = "/italy/Sug.asp"},
    {.key = "mnu_HomePageTelvar", .caption = "&Home Page Telvar", .text = "Home Page Telvar", .description = "Effettua il collegamento alla pagina iniziale del sito Web di Telvar...", .command = Command::WebPage, .webPage = "/FDefault.asp"},
    {.key = "mnu_InformazioniSu", .caption = "&Informazioni su...", .text = "Informazioni su...", .description = "Visualizza informazioni sul Copyright e su Quillet 2...", .command = Command::About},
};

// The field commands: each inserts a data field bound to its text, the binding key.
struct FieldRow
{
    // Tool and command key, which no band string names: bands() adds it to its popup through band
    // instead.
    const char *key;
    // Copied as both the tool text and the command text.
    QStringView text;      // the binding key
    // Set only on the tax-data and contact rows, to AllTaxData or AllContacts.
    QStringView dataField; // empty: the text itself
    const char *caption;
    // Key of the bandRows popup that lists this field, matched by its text in bands().
    const char *band;
};

using namespace FieldKeys;

// Row order sets the item order inside each field popup; these rows follow the tool rows in both
// tools() and all().
const FieldRow fieldRows[] = {
    {"mnu_DatiPersonaliDenominazione", IssuerName, {}, "&Denominazione", "PopUp_DatiPersonali"},
    {"mnu_DatiPersonaliIndirizzo", IssuerAddress, {}, "&Indirizzo", "PopUp_DatiPersonali"},
    {"mnu_DatiPersonaliDatiFiscali", IssuerTaxData, AllTaxData, "Dati &Fiscali", "PopUp_DatiPersonali"},
    {"mnu_DatiPersonaliContatti", IssuerContacts, AllContacts, "&Contatti", "PopUp_DatiPersonali"},
    {"mnu_IntestatarioDenominazione", AddresseeName, {}, "&Denominazione", "PopUp_Intestatario"},
    {"mnu_IntestatarioIndirizzo", AddresseeAddress, {}, "&Indirizzo", "PopUp_Intestatario"},
    {"mnu_IntestatarioDatiFiscali", AddresseeTaxData, AllTaxData, "Dati &Fiscali", "PopUp_Intestatario"},
    {"mnu_DocumentoTipo", DocumentType, {}, "&Tipo", "PopUp_Documento"},
    {"mnu_DocumentoNumero", DocumentNumber, {}, "&Numero", "PopUp_Documento"},
    {"mnu_DocumentoDataDiEmissione", DocumentDate, {}, "&Data di emissione", "PopUp_Documento"},
    {"mnu_DocumentoPagina", DocumentPage, {}, "&Pagina", "PopUp_Documento"},
    {"mnu_DocumentoRiferimento", DocumentReference, {}, "&Riferimento", "PopUp_Documento"},
    {"mnu_DocumentoNote", DocumentNotes, {}, "N&ote", "PopUp_Documento"},
    {"mnu_DettagliCodice", DetailCode, {}, "&Codice", "PopUp_Dettagli"},
    {"mnu_DettagliDescrizione", DetailDescription, {}, "&Descrizione", "PopUp_Dettagli"},
    {"mnu_DettagliPrezzoUnitario", DetailUnitPrice, {}, "Prezzo &unitario", "PopUp_Dettagli"},
    {"mnu_DettagliQuantità", DetailQuantity, {}, "&Quantità", "PopUp_Dettagli"},
    {"mnu_DettagliImponibile", DetailTaxable, {}, "&Imponibile", "PopUp_Dettagli"},
    {"mnu_DettagliAliquotaIVA", DetailVatRate, {}, "&Aliquota IVA", "PopUp_Dettagli"},
    {"mnu_DettagliImposta", DetailTax, {}, "I&mposta", "PopUp_Dettagli"},
    {"mnu_DettagliTotale", DetailTotal, {}, "&Totale", "PopUp_Dettagli"},
    {"mnu_RiepiloghiImponibile", SummaryTaxable, {}, "&Imponibile", "PopUp_Riepiloghi"},
    {"mnu_RiepiloghiAliquotaIVA", SummaryVatRate, {}, "&Aliquota IVA", "PopUp_Riepiloghi"},
    {"mnu_RiepiloghiImposta", SummaryTax, {}, "I&mposta", "PopUp_Riepiloghi"},
    {"mnu_RiepiloghiTotale", SummaryTotal, {}, "&Totale", "PopUp_Riepiloghi"},
    {"mnu_TotaliImponibile", TotalTaxable, {}, "I&mponibile", "PopUp_Totali"},
    {"mnu_TotaliImposta", TotalTax, {}, "I&mposta", "PopUp_Totali"},
    {"mnu_TotaliTotaleDocumento", TotalDocument, {}, "&Totale Documento", "PopUp_Totali"},
    {"mnu_TotaliPercentualeDiSconto", TotalDiscountPercent, {}, "&Percentuale di sconto", "PopUp_Totali"},
    {"mnu_TotaliSconto", TotalDiscount, {}, "&Sconto", "PopUp_Totali"},
    {"mnu_TotaliAcconti", TotalAdvances, {}, "&Acconti", "PopUp_Totali"},
    {"mnu_TotaliImportoDovuto", TotalDue, {}, "Importo &dovuto", "PopUp_Totali"},
};

// Each tool list holds ToolRow keys separated by spaces, some with a leading slash, and bandSpec
// reads it. A null list marks a field popup that bands() fills from fieldRows. Popup keys must
// match a tool row's popup or a field row's band.
const BandRow bandRows[] = {
    {"mnu_Principale", "Barra dei menù", BandKind::MenuBar,
     "mnu_File mnu_Modifica mnu_Visualizza mnu_Formato mnu_Inserisci mnu_Finestra mnu_Aiuto"},
    {"bnd_Strumenti", "Strumenti", BandKind::ToolBar,
     "mnu_Nuovo mnu_Apri /mnu_Salva mnu_SalvaConNome /mnu_Elimina /mnu_InfoSulFile "
     "/mnu_ImpostaStampante mnu_AnteprimaDiStampa mnu_Stampa /mnu_InserisciCampo "
     "/mnu_InserisciTesto /mnu_InserisciGuidaOrizzontale mnu_InserisciGuidaVerticale "
     "/mnu_VisualizzaEStampa /mnu_Grassetto mnu_Corsivo mnu_Sottolineato /mnu_Sinistra "
     "mnu_Centrato mnu_Destra /mnu_Proprietà /mnu_Pagina"},
    {"PopUp_File", "File", BandKind::Popup,
     "mnu_Nuovo mnu_Apri /mnu_Chiudi mnu_ChiudiTutto /mnu_Salva mnu_SalvaConNome "
     "/mnu_InfoSulFile /mnu_ImpostaStampante mnu_AnteprimaDiStampa mnu_Stampa /mnu_Esci"},
    {"PopUp_Modifica", "Modifica", BandKind::Popup, "mnu_Elimina"},
    {"PopUp_Visualizza", "Visualizza", BandKind::Popup, "mnu_BarraDegliStrumenti"},
    {"PopUp_Formato", "Formato", BandKind::Popup,
     "mnu_VisualizzaEStampa /mnu_Grassetto mnu_Corsivo mnu_Sottolineato /mnu_Sinistra "
     "mnu_Centrato mnu_Destra /mnu_Proprietà /mnu_Pagina"},
    {"PopUp_Inserisci", "Inserisci", BandKind::Popup,
     "mnu_InserisciCampo /mnu_InserisciTesto /mnu_InserisciGuidaOrizzontale "
     "mnu_InserisciGuidaVerticale"},
    {"PopUp_Campo", "Campo", BandKind::Popup,
     "mnu_CampoDatiPersonali mnu_CampoIntestatario mnu_CampoDocumento mnu_CampoDettagli "
     "mnu_CampoRiepiloghi mnu_CampoTotali"},
    {"PopUp_DatiPersonali", "Dati Personali", BandKind::Popup, nullptr},
    {"PopUp_Intestatario", "Intestatario", BandKind::Popup, nullptr},
    {"PopUp_Documento", "Documento", BandKind::Popup, nullptr},
    {"PopUp_Dettagli", "Dettagli", BandKind::Popup, nullptr},
    {"PopUp_Riepiloghi", "Riepiloghi", BandKind::Popup, nullptr},
    {"PopUp_Totali", "Totali", BandKind::Popup, nullptr},
    {"PopUp_Finestra", "Finestra", BandKind::Popup, "mnu_DisponiTutto"},
    {"PopUp_Aiuto", "Aiuto", BandKind::Popup,
     "mnu_UsoDellaGuida /mnu_GuidaInLinea mnu_SommarioEIndice /mnu_TelvarSulWeb "
     "/mnu_InformazioniSu"},
    {"PopUp_TelvarSulWeb", "Telvar sul Web", BandKind::Popup,
     "mnu_SupportoTecnico /mnu_TelvarAggiornamentoDelSoftware "
     "mnu_TelvarCommentiESuggerimenti mnu_TelvarProdotti /mnu_HomePageTelvar"},
};

// The literals hold accented letters, such as the à in mnu_Proprietà and the ù in Menù, which come
// through intact only when decoded as UTF-8.
QString utf8(const char *text) { return QString::fromUtf8(text); }

// Commands come in table order, tool rows first, and find() meets them in that order.
std::vector<DesignerCommand> buildCommands()
{
    std::vector<DesignerCommand> commands;
    for (const ToolRow &row : toolRows) {
        // Menu titles, submenu entries and tools such as mnu_Chiudi and the three print tools get
        // no command.
        if (row.command == Command::None)
            continue;
        DesignerCommand command;
        command.key = utf8(row.key);
        command.command = row.command;
        command.text = utf8(row.text);
        // Copied for every command, though only ToggleFormat, Align and WebPage rows set these
        // away from ToolRow's defaults.
        command.slot = row.slot;
        command.inverted = row.inverted;
        command.alignment = row.alignment;
        command.webPage = utf8(row.webPage);
        commands.push_back(command);
    }
    for (const FieldRow &row : fieldRows) {
        DesignerCommand command;
        command.key = utf8(row.key);
        command.command = Command::InsertField;
        command.text = row.text.toString();
        // An empty dataField falls back to the binding key. mnu_DocumentoNumero gets
        // DocumentNumber for both. mnu_IntestatarioDatiFiscali gets AddresseeTaxData as text and
        // AllTaxData as data field.
        command.dataField = (row.dataField.isEmpty() ? row.text : row.dataField).toString();
        commands.push_back(command);
    }
    return commands;
}

} // namespace

namespace DesignerCommands {

// Lists every tool row, with or without a command, then one tool per field row. The field tools
// set only key, caption and text and leave the other fields at ToolSpec's defaults.
QList<ToolSpec> tools()
{
    QList<ToolSpec> specs;
    for (const ToolRow &row : toolRows)
        specs.append(ToolSpec{.key = utf8(row.key), .caption = utf8(row.caption), .text = utf8(row.text),
                      .description = utf8(row.description), .icon = utf8(row.icon), .popupBand = utf8(row.popup), .checkable = row.checkable,
                      .checked = row.checked, .visible = !row.hidden});
    for (const FieldRow &row : fieldRows)
        specs.append(ToolSpec{.key = utf8(row.key), .caption = utf8(row.caption), .text = row.text.toString()});
    return specs;
}

// Keeps the bandRows order. A popup with a null tool list takes the keys of the field rows that
// name it, in fieldRows order, so PopUp_Totali gets the seven keys from mnu_TotaliImponibile to
// mnu_TotaliImportoDovuto.
QList<BandSpec> bands()
{
    QList<BandSpec> specs;
    for (const BandRow &row : bandRows) {
        BandSpec band = bandSpec(row);
        if (!row.tools) {
            for (const FieldRow &field : fieldRows)
                if (qstrcmp(field.band, row.key) == 0)
                    band.tools.append(utf8(field.key));
        }
        specs.append(band);
    }
    return specs;
}

// Built on the first call under C++'s thread-safe static initialization and never changed
// afterwards, so references and pointers into it stay valid for the rest of the run.
const std::vector<DesignerCommand> &all()
{
    static const std::vector<DesignerCommand> commands = buildCommands();
    return commands;
}

// Scans the list in order with exact, case-sensitive QString comparison and returns the first
// match, as a pointer into all()'s static list. Unknown keys and tools without a command give
// null.
const DesignerCommand *find(const QString &key)
{
    for (const DesignerCommand &command : all())
        if (command.key == key)
            return &command;
    return nullptr;
}

// These keys must match the Align rows of toolRows, which are the only rows carrying
// Command::Align.
const QStringList &alignmentTools()
{
    static const QStringList keys = {QStringLiteral("mnu_Sinistra"), QStringLiteral("mnu_Centrato"),
                                     QStringLiteral("mnu_Destra")};
    return keys;
}

} // namespace DesignerCommands

} // namespace Quillet2
