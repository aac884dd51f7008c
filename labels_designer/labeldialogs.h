#pragma once

#include "designer/boxdialog.h"
#include "designer/element.h"
#include "designer/frm_pagina.h"
#include "designer/frm_testo.h"

namespace Quillet2 {
class PropertyTarget;
}

namespace Stikkad {

// The labels designer's variants of the forms designer's dialogs.
namespace LabelDialogs {

// frm_Pagina with labels per row and per column and the sheet's margins; OK sends PageSize.
const Quillet2::PageDialogVariant &page();
// frm_Testo with the font frame and italic box shown; OK sends the kind as the DataField.
const Quillet2::TextDialogLayout &text();

} // namespace LabelDialogs

// The label dialog: label width and height in whole millimetres, horizontal and vertical
// spacing. OK sends the size in twips and the spacings (LabelSize).
class frm_Etichetta : public Quillet2::frm_Pagina
{
    Q_OBJECT

public:
    // The label's width and height in whole millimetres: times 56.7 they must stay a 16-bit
    // number of twips (578 mm would be 32772.6).
    static constexpr Quillet2::NumberRule LabelSide{1, 577};

    static const Quillet2::PageDialogVariant &variant();

    explicit frm_Etichetta(QWidget *parent = nullptr);
};

// The barcode dialog: a barcode's size and position. OK changes the barcode (operation Change) with
// them and keeps its caption, colours and font.
class frm_BarCode : public Quillet2::BoxDialog
{
    Q_OBJECT

public:
    static const Quillet2::BoxDialogLayout &layout();

    explicit frm_BarCode(QWidget *parent = nullptr);

    void InitForm(Quillet2::PropertyTarget &fForm, Quillet2::ElementRef cControl);

private:
    bool sendValues();

    Quillet2::ElementRef m_cControl;
    QString m_tag;
};

} // namespace Stikkad
