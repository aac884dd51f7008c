#pragma once

#include "boxdialog.h"
#include "element.h"

namespace Quillet2 {

class PropertyTarget;

// The guide dialog: a horizontal guide's Top or a vertical guide's Left. OK changes the guide
// (operation Change) with its position and keeps every other property.
class frm_Linea : public BoxDialog
{
    Q_OBJECT

public:
    static const BoxDialogLayout &layout();

    explicit frm_Linea(QWidget *parent = nullptr);

    void InitForm(PropertyTarget &fForm, ElementRef cControl);

private:
    bool sendValues();

    ElementRef m_cControl;
    QString m_tag;
};

} // namespace Quillet2
