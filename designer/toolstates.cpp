/*
 * Sets the enabled and checked states of named tools in a ToolbarRegistry. With no document open,
 * the document tools, the format tools and the properties key are switched off. When a selection
 * is reported, the document tools are switched on, the format tools follow whether the selection
 * is text, and delete and properties follow whether anything is selected. The extra tools a
 * program passes in go wherever the document tools go.
 */
#include "toolstates.h"

#include "element.h"
#include "platform/ui/toolbarregistry.h"

#include <QStringList>

namespace Quillet2 {

namespace {

QStringList keys(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list.append(QString::fromUtf8(name));
    return list;
}

// Usable whenever a document is open.
const QStringList &documentTools()
{
    // Built on first use and kept, so each call returns the same list.
    static const QStringList tools = keys({
        "mnu_Salva", "mnu_SalvaConNome", "mnu_InfoSulFile", "mnu_Modifica", "mnu_Inserisci",
        "mnu_InserisciCampo", "mnu_InserisciTesto", "mnu_InserisciGuidaOrizzontale",
        "mnu_InserisciGuidaVerticale", "mnu_Formato", "mnu_Pagina", "mnu_Elimina",
    });
    return tools;
}

// Usable only on a selected text element; each tool's check mark shows one of its properties.
struct FormatTool
{
    const char *key;
    bool (*checked)(const Element &);
};

// Strikethrough unchecks the first tool, so a struck-through element shows it unchecked; alignment
// 0, 2 and 1 check left, centre and right.
const FormatTool formatTools[] = {
    {"mnu_VisualizzaEStampa", [](const Element &e) { return !e.fontStrikethru; }},
    {"mnu_Grassetto", [](const Element &e) { return e.fontBold; }},
    {"mnu_Corsivo", [](const Element &e) { return e.fontItalic; }},
    {"mnu_Sottolineato", [](const Element &e) { return e.fontUnderline; }},
    {"mnu_Sinistra", [](const Element &e) { return e.alignment == 0; }},
    {"mnu_Centrato", [](const Element &e) { return e.alignment == 2; }},
    {"mnu_Destra", [](const Element &e) { return e.alignment == 1; }},
};

const QString properties = QStringLiteral("mnu_Proprietà");
const QString deleteTool = QStringLiteral("mnu_Elimina");

} // namespace

void SetNoDocumentMenuState(ToolbarRegistry &atb, const QStringList &extraDocumentTools)
{
    for (const QString &key : keys({"mnu_File", "mnu_Nuovo", "mnu_Apri", "mnu_Visualizza",
                                    "mnu_BarraDegliStrumenti"}))
        atb.setEnabled(key, true);
    for (const QStringList *tools : {&documentTools(), &extraDocumentTools})
        for (const QString &key : *tools)
            atb.setEnabled(key, false);
    for (const FormatTool &tool : formatTools)
        atb.setEnabled(QString::fromUtf8(tool.key), false);
    atb.setEnabled(properties, false);
}

void UpdateSelectionMenus(ToolbarRegistry &atb, const Element &selected,
                          const QStringList &extraDocumentTools)
{
    for (const QStringList *tools : {&documentTools(), &extraDocumentTools})
        for (const QString &key : *tools)
            atb.setEnabled(key, true);

    const bool text = selected.isText();
    // A Source element counts as nothing selected: delete and properties go off, while the
    // document tools stay on.
    const bool nothing = selected.tag == ElementKind::Source;
    // Guides keep the check marks as they were.
    for (const FormatTool &tool : formatTools) {
        const QString key = QString::fromUtf8(tool.key);
        // Tools are enabled only for text; checked states are rewritten only while they are
        // enabled.
        atb.setEnabled(key, text);
        if (text)
            atb.setChecked(key, tool.checked(selected));
    }
    atb.setEnabled(deleteTool, !nothing);
    atb.setEnabled(properties, !nothing);
}

} // namespace Quillet2
