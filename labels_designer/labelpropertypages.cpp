#include "labelpropertypages.h"

#include "labeldialogs.h"
#include "labeldocument.h"

#include <cmath>

namespace {

// The label dialog shows twips as millimetres through 56.6, not 56.7, keeping the integer part:
// a new label of 3315 x 4455 twips shows 58 x 78.
int labelMillimetres(int twips) { return int(std::trunc(twips / 56.6)); }

} // namespace

LabelPropertyPages &LabelPropertyPages::instance()
{
    static LabelPropertyPages pages;
    return pages;
}

void LabelPropertyPages::ShowPropertyPages(QWidget *parent, FormDocument &document, const QString &sType)
{
    auto *label = qobject_cast<LabelDocument *>(&document);
    if (!label)
        return;
    if (sType == QLatin1String("Info")) {
        showInfo(parent, document, {label->ModuleTitle, label->ModuleAuthor, label->ModuleNotes});
    } else if (sType == QLatin1String("Label")) {
        showLabel(parent, document,
                  {labelMillimetres(label->sheetWidthTwips()), labelMillimetres(label->sheetHeightTwips()),
                   int(label->LeftSpacing), int(label->TopSpacing)});
    } else if (sType == QLatin1String("Page")) {
        showPage(parent, document,
                 {int(label->LabelsPerRow), int(label->LabelsPerCol), int(label->MarginTop),
                  int(label->MarginLeft)});
    } else if (sType == ElementKind::HorizontalGuide || sType == ElementKind::VerticalGuide) {
        showLine(parent, document, document.SourceID());
    } else if (sType == ElementKind::DataField || sType == ElementKind::FreeText) {
        showText(parent, document, document.SourceID());
    } else if (sType == ElementKind::BarCode) {
        showBarCode(parent, document, document.SourceID());
    }
}

void LabelPropertyPages::showPage(QWidget *parent, FormDocument &fForm, const QVariantList &vValue)
{
    showDialog<frm_Pagina>(parent, fForm, vValue, LabelDialogs::page());
}

void LabelPropertyPages::showText(QWidget *parent, FormDocument &fForm, ElementRef cControl)
{
    showDialog<frm_Testo>(parent, fForm, cControl, LabelDialogs::text());
}

void LabelPropertyPages::showLabel(QWidget *parent, FormDocument &fForm, const QVariantList &vValue)
{
    showDialog<frm_Etichetta>(parent, fForm, vValue);
}

void LabelPropertyPages::showBarCode(QWidget *parent, FormDocument &fForm, ElementRef cControl)
{
    showDialog<frm_BarCode>(parent, fForm, cControl);
}
