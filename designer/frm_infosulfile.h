#pragma once

#include "boxdialog.h"

namespace Quillet2 {

// The file-information dialog: the document's title, author and notes, as InitForm gets them
// and OK sends them (Info).
class frm_InfoSulFile : public BoxDialog
{
    Q_OBJECT

public:
    static const BoxDialogLayout &layout();

    explicit frm_InfoSulFile(QWidget *parent = nullptr);

private:
    bool sendValues();
};

} // namespace Quillet2
