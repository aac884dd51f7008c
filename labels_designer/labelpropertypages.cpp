#include "labelpropertypages.h"

#include "labeldialogs.h"
#include "labeldocument.h"

#include "designer/units.h"
#include "platform/text/runtimenumber.h"

#include <algorithm>
#include <cmath>

namespace Stikkad {

using Quillet2::ElementRef;
using Quillet2::FormDocument;
using Quillet2::PropertyPage;
using Quillet2::frm_Pagina;
using Quillet2::frm_Testo;

namespace {

// The label dialog shows only sizes its own OK takes back. A size that whole millimetres make
// shows as those millimetres, as typed; any other (a new label, a file's) through 56.6, not
// 56.7, keeping the integer part: a new label of 3315 x 4455 twips shows 58 x 78. Through 56.6
// alone 577 mm (32716 twips) would read 578 and 2 mm (113 twips) 1.
int labelMillimetres(int twips)
{
    using Quillet2::Units::TwipsPerMm;
    const auto rounded = RuntimeNumber::roundToInteger(twips / TwipsPerMm);
    const bool exact = rounded && RuntimeNumber::roundToInteger(*rounded * TwipsPerMm) == twips;
    const int millimetres = exact ? *rounded : int(std::trunc(twips / 56.6));
    return std::clamp(millimetres, frm_Etichetta::LabelSide.minimum, frm_Etichetta::LabelSide.maximum);
}

} // namespace

LabelPropertyPages &LabelPropertyPages::instance()
{
    static LabelPropertyPages pages;
    return pages;
}

void LabelPropertyPages::ShowPropertyPages(QWidget *parent, FormDocument &document, PropertyPage page)
{
    auto *label = qobject_cast<LabelDocument *>(&document);
    if (!label)
        return;
    switch (page) {
    case PropertyPage::Info:
        showInfo(parent, document, {label->ModuleTitle, label->ModuleAuthor, label->ModuleNotes});
        break;
    case PropertyPage::Label:
        showLabel(parent, document,
                  {labelMillimetres(label->sheetWidthTwips()), labelMillimetres(label->sheetHeightTwips()),
                   int(label->LeftSpacing), int(label->TopSpacing)});
        break;
    case PropertyPage::Page:
        showPage(parent, document,
                 {int(label->LabelsPerRow), int(label->LabelsPerCol), int(label->MarginTop),
                  int(label->MarginLeft)});
        break;
    }
}

void LabelPropertyPages::ShowPropertyPages(QWidget *parent, FormDocument &document, const QString &sType)
{
    if (!qobject_cast<LabelDocument *>(&document))
        return;
    if (sType == LabelKind::BarCode)
        showBarCode(parent, document, document.SourceID());
    else
        DesignerPropertyPages::ShowPropertyPages(parent, document, sType);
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

} // namespace Stikkad
