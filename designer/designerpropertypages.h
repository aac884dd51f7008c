#pragma once

#include "propertypages.h"

// The forms designer's property dialogs, each loaded afresh and shown modally.
class DesignerPropertyPages : public PropertyPages
{
public:
    static DesignerPropertyPages &instance();

    void showInfo(QWidget *parent, FormDocument &fForm, const QVariantList &vValue) override;
    void showPage(QWidget *parent, FormDocument &fForm, const QVariantList &vValue) override;
    void showLine(QWidget *parent, FormDocument &fForm, ElementRef cControl) override;
    void showText(QWidget *parent, FormDocument &fForm, ElementRef cControl) override;
};
