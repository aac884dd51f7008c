#pragma once

#include "boxdialog.h"

// The page dialog: page width and height in whole millimetres, top and left margin, as InitForm
// gets them. OK sends the size in twips and the margins ("Size").
class frm_Pagina : public BoxDialog
{
    Q_OBJECT

public:
    static const BoxDialogLayout &layout();

    explicit frm_Pagina(QWidget *parent = nullptr);

private:
    bool sendValues();
};
