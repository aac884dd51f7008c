#pragma once

#include "boxdialog.h"
#include "formdocument.h"

namespace Quillet2 {

// What a dialog built like the page dialog sends on OK: the group, and whether its first two
// boxes are whole millimetres sent as twips (the others then go as typed) or every box goes as a
// whole number. The labels designer's page and label dialogs are two more.
struct PageDialogVariant
{
    const BoxDialogLayout &layout;
    PropertyGroup group;
    bool sizesInTwips;
};

// The page dialog: page width and height in whole millimetres, top and left margin, as InitForm
// gets them. OK sends the size in twips and the margins (group Size).
class frm_Pagina : public BoxDialog
{
    Q_OBJECT

public:
    static const BoxDialogLayout &layout();
    static const PageDialogVariant &forms();

    explicit frm_Pagina(QWidget *parent = nullptr, const PageDialogVariant &variant = forms());

private:
    bool sendValues();

    PropertyGroup m_group;
    bool m_sizesInTwips;
};

} // namespace Quillet2
