/*
 * Derives the labels designer's tool, band and command tables from the forms designer's
 * DesignerCommands. Removed tools and bands are dropped, and so is any tool bound to a field
 * insert. A few tools change visibility, bands in bandRows replace their namesakes or are
 * appended, and the rows of addedTools come last. find searches a command list built once from the
 * forms commands, minus field and text inserts, plus each added row that has a command. insertList
 * gives the barcode its own list and passes every other command to InsertLists.
 */
#include "labelcommands.h"

#include "labeldocument.h"

#include "designer/insertlists.h"
#include "platform/ui/runtimecolor.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <vector>

namespace Stikkad {

using Quillet2::Command;
using Quillet2::DesignerCommand;

namespace {

// A tool the forms designer does not have, and its command.
struct ToolRow
{
    // Names the tool in the registry and in the band strings; in the caption an ampersand marks
    // the access letter.
    const char *key;
    const char *caption;
    // Rows stop at the last field they need, and the rest keep these defaults.
    const char *text = "";
    const char *description = "";
    // With None, buildCommands makes no command from the row, but tools() still lists it as a
    // tool.
    Command command = Command::None;
    // The band opened as the tool's submenu: mnu_CampoArticolo opens PopUp_Articolo.
    const char *popup = "";
    // tools() makes the tool's visible flag the opposite of this.
    bool hidden = false;
    const char *icon = ""; // the toolbar picture's freedesktop name
};

// Each row becomes a tool appended after the forms tools; rows with a command also become
// commands, and the article rows insert fields named by their text.
const ToolRow addedTools[] = {
    {"mnu_CampoArticolo", "&Articolo", "", "", Command::None, "PopUp_Articolo"},
    {"mnu_ArticoloCodice", "&Codice", "Articolo - Codice", "", Command::InsertField},
    {"mnu_ArticoloDescrizione", "&Descrizione", "Articolo - Descrizione", "", Command::InsertField},
    {"mnu_ArticoloGenere", "&Genere", "Articolo - Genere", "", Command::InsertField},
    {"mnu_ArticoloCategoria", "C&ategoria", "Articolo - Categoria", "", Command::InsertField},
    {"mnu_ArticoloPromozione", "&Promozione", "Articolo - Promozione", "", Command::InsertField},
    {"mnu_ArticoloReparto", "&Reparto", "Articolo - Reparto", "", Command::InsertField},
    {"mnu_ArticoloAliquotaIVA", "Aliquota I&VA", "Articolo - Aliquota IVA", "", Command::InsertField},
    {"mnu_ArticoloPrezzo1", "Prezzo &1", "Articolo - Prezzo 1", "", Command::InsertField},
    {"mnu_ArticoloPrezzo2", "Prezzo &2", "Articolo - Prezzo 2", "", Command::InsertField},
    {"mnu_ArticoloPrezzo3", "Prezzo &3", "Articolo - Prezzo 3", "", Command::InsertField},
    {"mnu_ArticoloBarCode", "&BarCode", "Articolo - BarCode", "", Command::InsertOwn},
    // Shown nowhere and without a command, but switched with the document tools.
    {"mnu_InserisciContatore", "C&ontatore", "Contatore", "", Command::None, "", true, "accessories-calculator"},
    {"mnu_Etichetta", "&Etichetta", "Etichetta",
     "Visualizza le impostazioni attuali dell'etichetta...", Command::Label, "", false, "contact-new"},
};

// The forms designer's invoice field submenus, which the article submenu replaces.
const char *const removedTools[] = {
    "mnu_CampoDatiPersonali", "mnu_CampoIntestatario", "mnu_CampoDocumento",
    "mnu_CampoDettagli",      "mnu_CampoRiepiloghi",   "mnu_CampoTotali",
};
// Dropped by key from the forms designer's bands in bands().
const char *const removedBands[] = {
    "PopUp_DatiPersonali", "PopUp_Intestatario", "PopUp_Documento",
    "PopUp_Dettagli",      "PopUp_Riepiloghi",   "PopUp_Totali",
};

// "Corsivo" shows here; "Testo" is hidden.
const struct { const char *key; bool visible; } visibility[] = {
    {"mnu_Corsivo", true},
    {"mnu_InserisciTesto", false},
};

// The bands that differ from the forms designer's, or that it does not have.
const BandRow bandRows[] = {
    {"bnd_Strumenti", "Strumenti", BandKind::ToolBar,
     "mnu_Nuovo mnu_Apri /mnu_Salva mnu_SalvaConNome /mnu_Elimina /mnu_InfoSulFile "
     "/mnu_ImpostaStampante mnu_AnteprimaDiStampa mnu_Stampa /mnu_InserisciCampo "
     "/mnu_InserisciContatore /mnu_InserisciTesto /mnu_InserisciGuidaOrizzontale "
     "mnu_InserisciGuidaVerticale /mnu_VisualizzaEStampa /mnu_Grassetto mnu_Corsivo "
     "mnu_Sottolineato /mnu_Sinistra mnu_Centrato mnu_Destra /mnu_Etichetta mnu_Pagina "
     "/mnu_Proprietà"},
    {"PopUp_Formato", "Formato", BandKind::Popup,
     "mnu_VisualizzaEStampa /mnu_Grassetto mnu_Corsivo mnu_Sottolineato /mnu_Sinistra "
     "mnu_Centrato mnu_Destra /mnu_Etichetta mnu_Pagina /mnu_Proprietà"},
    {"PopUp_Inserisci", "Inserisci", BandKind::Popup,
     "mnu_InserisciCampo /mnu_InserisciContatore /mnu_InserisciTesto "
     "/mnu_InserisciGuidaOrizzontale mnu_InserisciGuidaVerticale"},
    {"PopUp_Campo", "Campo", BandKind::Popup, "mnu_CampoArticolo"},
    {"PopUp_Articolo", "Articolo", BandKind::Popup,
     "mnu_ArticoloCodice mnu_ArticoloDescrizione /mnu_ArticoloGenere mnu_ArticoloCategoria "
     "/mnu_ArticoloPromozione mnu_ArticoloReparto /mnu_ArticoloAliquotaIVA "
     "/mnu_ArticoloPrezzo1 mnu_ArticoloPrezzo2 mnu_ArticoloPrezzo3 /mnu_ArticoloBarCode"},
};

QString utf8(const char *text) { return QString::fromUtf8(text); }

// Turns a fixed array of C strings into a set for the contains checks; N is deduced from the
// array.
template <std::size_t N>
QSet<QString> keySet(const char *const (&keys)[N])
{
    QSet<QString> set;
    for (const char *key : keys)
        set.insert(utf8(key));
    return set;
}

// The forms designer's commands that have no key here: its field inserts and "Testo".
bool formsOnly(const DesignerCommand &command)
{
    return command.command == Command::InsertField || command.command == Command::InsertText;
}

std::vector<DesignerCommand> buildCommands()
{
    std::vector<DesignerCommand> commands;
    // Forms commands come first, in their order; the added commands follow.
    for (const DesignerCommand &command : Quillet2::DesignerCommands::all())
        if (!formsOnly(command))
            commands.push_back(command);
    for (const ToolRow &row : addedTools) {
        // Rows without a command, such as the article submenu and the hidden counter, give no
        // command.
        if (row.command == Command::None)
            continue;
        DesignerCommand command;
        command.key = utf8(row.key);
        command.command = row.command;
        command.text = utf8(row.text);
        command.dataField = command.text; // article keys carry no option letters
        commands.push_back(command);
    }
    return commands;
}

} // namespace

namespace LabelCommands {

QList<ToolSpec> tools()
{
    const QSet<QString> removed = keySet(removedTools);
    QList<ToolSpec> specs;
    // Taken by value so that the visibility changes alter only the copy appended here.
    for (ToolSpec spec : Quillet2::DesignerCommands::tools()) {
        const DesignerCommand *command = Quillet2::DesignerCommands::find(spec.key);
        // A tool goes if its key is removed or if the forms designer binds it to a field insert;
        // keys with no forms command stay unless removed.
        if (removed.contains(spec.key) || (command && command->command == Command::InsertField))
            continue;
        // A matching row overrides the forms value: mnu_Corsivo is shown and mnu_InserisciTesto
        // hidden.
        for (const auto &change : visibility)
            if (spec.key == utf8(change.key))
                spec.visible = change.visible;
        specs.append(spec);
    }
    // Added tools are visible unless marked hidden, so mnu_InserisciContatore is listed but not
    // shown.
    for (const ToolRow &row : addedTools)
        specs.append(ToolSpec{.key = utf8(row.key), .caption = utf8(row.caption), .text = utf8(row.text),
                              .description = utf8(row.description), .icon = utf8(row.icon),
                              .popupBand = utf8(row.popup),
                              .visible = !row.hidden});
    return specs;
}

QList<BandSpec> bands()
{
    const QSet<QString> removed = keySet(removedBands);
    QList<BandSpec> specs;
    // Records which forms bands a row has replaced, so that the second loop appends only the
    // remaining rows.
    QSet<QString> replaced;
    for (const BandSpec &band : Quillet2::DesignerCommands::bands()) {
        if (removed.contains(band.key))
            continue;
        // A band with a row of the same key is replaced in place, keeping the forms order; other
        // bands pass unchanged.
        const auto row = std::find_if(std::begin(bandRows), std::end(bandRows),
                                      [&](const BandRow &r) { return band.key == utf8(r.key); });
        if (row == std::end(bandRows)) {
            specs.append(band);
        } else {
            specs.append(bandSpec(*row));
            replaced.insert(band.key);
        }
    }
    // Rows that replaced nothing are appended at the end, in bandRows order.
    for (const BandRow &row : bandRows)
        if (!replaced.contains(utf8(row.key)))
            specs.append(bandSpec(row));
    return specs;
}

const DesignerCommand *find(const QString &key)
{
    // Built once on first call; the returned pointers stay valid because the static vector is
    // never changed afterwards.
    static const std::vector<DesignerCommand> commands = buildCommands();
    // A linear search that returns the first match; an unknown key gives nullptr.
    for (const DesignerCommand &command : commands)
        if (command.key == key)
            return &command;
    return nullptr;
}

std::optional<QVariantList> insertList(const DesignerCommand &command)
{
    // The barcode: caption and tooltip the tool's text, DataField "BarCode", opaque on the
    // tooltip background.
    if (command.command == Command::InsertOwn)
        return Quillet2::InsertLists::captioned(LabelKind::BarCode, RuntimeColor::InfoBackground, 1,
                                                command.text, QStringLiteral("BarCode"),
                                                command.text);
    // Every other command takes the forms designer's insert list.
    return Quillet2::InsertLists::forCommand(command);
}

const QStringList &documentTools()
{
    // The two added tools that switch with the document tools, as the extraDocumentTools the
    // tool-state functions take.
    static const QStringList keys = {QStringLiteral("mnu_InserisciContatore"),
                                     QStringLiteral("mnu_Etichetta")};
    return keys;
}

} // namespace LabelCommands

} // namespace Stikkad
