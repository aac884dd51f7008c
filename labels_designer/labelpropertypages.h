#pragma once

#include "designer/designerpropertypages.h"

namespace Stikkad {

// The labels designer's property dialogs and its own switch: the label dialog, the labels
// variants of the page and text dialogs, and the barcode dialog beside the forms designer's
// guide and file-information dialogs.
class LabelPropertyPages : public Quillet2::DesignerPropertyPages
{
public:
    static LabelPropertyPages &instance();

    // Info, Label or Page; or a guide kind, a text kind or "dbBarCode": any other kind (a
    // counter among them) opens nothing.
    void ShowPropertyPages(QWidget *parent, Quillet2::FormDocument &document,
                           Quillet2::PropertyPage page) override;
    void ShowPropertyPages(QWidget *parent, Quillet2::FormDocument &document,
                           const QString &sType) override;

    // vValue: LabelsPerRow, LabelsPerCol, MarginTop, MarginLeft.
    void showPage(QWidget *parent, Quillet2::FormDocument &fForm,
                  const QVariantList &vValue) override;
    void showText(QWidget *parent, Quillet2::FormDocument &fForm,
                  Quillet2::ElementRef cControl) override;
    // vValue: label width and height in millimetres, LeftSpacing, TopSpacing.
    virtual void showLabel(QWidget *parent, Quillet2::FormDocument &fForm,
                           const QVariantList &vValue);
    virtual void showBarCode(QWidget *parent, Quillet2::FormDocument &fForm,
                             Quillet2::ElementRef cControl);
};

} // namespace Stikkad
