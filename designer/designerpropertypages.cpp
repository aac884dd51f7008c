/*
 * Routes each property-page request to its dialog type through showDialog. showDialog builds the
 * dialog on the stack, initialises it with the document target and the values, and runs it
 * modally. instance() returns one function-local static object, created on first use.
 */
#include "designerpropertypages.h"

#include "frm_infosulfile.h"
#include "frm_linea.h"
#include "frm_pagina.h"
#include "frm_testo.h"

namespace Quillet2 {

DesignerPropertyPages &DesignerPropertyPages::instance()
{
    static DesignerPropertyPages pages;
    return pages;
}

void DesignerPropertyPages::showInfo(QWidget *parent, FormDocument &fForm, const QVariantList &vValue)
{
    showDialog<frm_InfoSulFile>(parent, fForm, vValue);
}

void DesignerPropertyPages::showPage(QWidget *parent, FormDocument &fForm, const QVariantList &vValue)
{
    showDialog<frm_Pagina>(parent, fForm, vValue);
}

void DesignerPropertyPages::showLine(QWidget *parent, FormDocument &fForm, ElementRef cControl)
{
    showDialog<frm_Linea>(parent, fForm, cControl);
}

void DesignerPropertyPages::showText(QWidget *parent, FormDocument &fForm, ElementRef cControl)
{
    showDialog<frm_Testo>(parent, fForm, cControl);
}

} // namespace Quillet2
