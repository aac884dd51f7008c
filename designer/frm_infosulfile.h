#pragma once

#include "boxdialog.h"

class PropertyTarget;

// The file-information dialog: the document's title, author and notes ("Info").
class frm_InfoSulFile : public BoxDialog
{
    Q_OBJECT

public:
    static const BoxDialogLayout &layout();

    explicit frm_InfoSulFile(QWidget *parent = nullptr);

    // vValue: ModuleTitle, ModuleAuthor, ModuleNotes.
    void InitForm(PropertyTarget &fForm, const QVariantList &vValue);

private:
    bool sendValues();

    PropertyTarget *m_fForm = nullptr;
};
