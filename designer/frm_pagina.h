#pragma once

#include "boxdialog.h"

class PropertyTarget;

// The page dialog: page width and height in whole millimetres, top and left margin. OK sends
// the size in twips and the margins ("Size").
class frm_Pagina : public BoxDialog
{
    Q_OBJECT

public:
    static const BoxDialogLayout &layout();

    explicit frm_Pagina(QWidget *parent = nullptr);

    // vValue: width and height in whole millimetres, MarginTop, MarginLeft.
    void InitForm(PropertyTarget &fForm, const QVariantList &vValue);

private:
    bool sendValues();

    PropertyTarget *m_fForm = nullptr;
};
