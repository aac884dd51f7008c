#pragma once

#include "designer/designerpropertypages.h"

// The labels designer's property dialogs and its own switch: the label dialog, the labels
// variants of the page and text dialogs, and the barcode dialog beside the forms designer's
// guide and file-information dialogs.
class LabelPropertyPages : public DesignerPropertyPages
{
public:
    static LabelPropertyPages &instance();

    // "Info", "Label", "Page", a guide kind, a text kind or "dbBarCode"; any other type (a
    // counter among them) opens nothing.
    void ShowPropertyPages(QWidget *parent, FormDocument &document, const QString &sType) override;

    // vValue: LabelsPerRow, LabelsPerCol, MarginTop, MarginLeft.
    void showPage(QWidget *parent, FormDocument &fForm, const QVariantList &vValue) override;
    void showText(QWidget *parent, FormDocument &fForm, ElementRef cControl) override;
    // vValue: label width and height in millimetres, LeftSpacing, TopSpacing.
    virtual void showLabel(QWidget *parent, FormDocument &fForm, const QVariantList &vValue);
    virtual void showBarCode(QWidget *parent, FormDocument &fForm, ElementRef cControl);
};
