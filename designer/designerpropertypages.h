#pragma once

#include "propertypages.h"
#include "propertytarget.h"

namespace Quillet2 {

// The forms designer's property dialogs, each loaded afresh and shown modally.
class DesignerPropertyPages : public PropertyPages
{
public:
    static DesignerPropertyPages &instance();

    void showInfo(QWidget *parent, FormDocument &fForm, const QVariantList &vValue) override;
    void showPage(QWidget *parent, FormDocument &fForm, const QVariantList &vValue) override;
    void showLine(QWidget *parent, FormDocument &fForm, ElementRef cControl) override;
    void showText(QWidget *parent, FormDocument &fForm, ElementRef cControl) override;

protected:
    // Loads the dialog (its variant in `args`), hands it the document and the values, shows it
    // modally and unloads it.
    template <typename Dialog, typename Values, typename... Args>
    static void showDialog(QWidget *parent, FormDocument &document, const Values &values,
                           const Args &...args)
    {
        DocumentTarget target(document);
        Dialog dialog(parent, args...);
        dialog.InitForm(target, values);
        dialog.exec();
    }
};

} // namespace Quillet2
