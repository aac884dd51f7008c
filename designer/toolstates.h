#pragma once

#include <QStringList>

class ToolbarRegistry;

namespace Quillet2 {

struct Element;

// The enabled and checked states of the main window's tools, which follow the document window.

// extraDocumentTools: a program's own tools that follow the document tools (the labels
// designer's "Contatore" and "Etichetta").

// No document open: only File, New, Open and the toolbar switch stay usable.
void SetNoDocumentMenuState(ToolbarRegistry &atb_Principale,
                            const QStringList &extraDocumentTools = {});

// A document is open and `selected` is its selection (the text template when nothing is
// selected): the document tools are enabled, the format tools follow a selected text element.
void UpdateSelectionMenus(ToolbarRegistry &atb_Principale, const Element &selected,
                          const QStringList &extraDocumentTools = {});

} // namespace Quillet2
