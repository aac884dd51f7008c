/*
 * Implements dialogs laid out like the page dialog. A PageDialogVariant supplies the table, the
 * property group and the unit rule. sendValues checks the four numbers and sends them in box
 * order, either as raw whole numbers or, in the forms variant, with width and height converted to
 * twips.
 */
#include "frm_pagina.h"

#include "propertytarget.h"
#include "units.h"
#include "valuebox.h"

namespace Quillet2 {

namespace {

// Box indexes in table order: the two size boxes first, then the two margins.
enum Box { Larghezza, Altezza, Superiore, Sinistro };

// The document keeps the page in twips as a 16-bit number: 578 mm would be 32772.6 twips.
constexpr NumberRule PageSide{1, 577};
constexpr NumberRule Margin{0, 32767};

} // namespace

const BoxDialogLayout &frm_Pagina::layout()
{
    static const QString mm = QStringLiteral("mm.");
    static const QString size = QStringLiteral("Dimensioni");
    static const QString margins = QStringLiteral("Margini");
    static const BoxDialogLayout table{
        QStringLiteral("Pagina"), QSize(4515, 1575), Qt::Horizontal,
        {
            {size, QStringLiteral("&Larghezza"), 3, mm, PageSide},
            {size, QStringLiteral("&Altezza"), 3, mm, PageSide},
            {margins, QStringLiteral("&Superiore"), 2, mm, Margin},
            {margins, QStringLiteral("S&inistro"), 2, mm, Margin},
        }};
    return table;
}

const PageDialogVariant &frm_Pagina::forms()
{
    // The forms designer's variant: group Size, with the sizes sent as twips.
    static const PageDialogVariant variant{layout(), PropertyGroup::Size, true};
    return variant;
}

frm_Pagina::frm_Pagina(QWidget *parent, const PageDialogVariant &variant)
    : BoxDialog(variant.layout, parent)
    , m_group(variant.group)
    , m_sizesInTwips(variant.sizesInTwips)
{
    setOkHandler([this] { return sendValues(); });
}

bool frm_Pagina::sendValues()
{
    if (!checkNumbers())
        return false;
    // Without twip sizes, every box goes as its whole number.
    if (!m_sizesInTwips)
        return applied(m_fForm->SetModProperties(
            m_group, {number(0), number(1), number(2), number(3)}));
    // Example: 210 mm at 56.7 twips per mm sends 11907 for the width; the margins pass as the
    // typed text.
    return applied(m_fForm->SetModProperties(
        m_group,
        {number(Larghezza) * Units::TwipsPerMm, number(Altezza) * Units::TwipsPerMm,
         txt_Campo[Superiore]->text(), txt_Campo[Sinistro]->text()}));
}

} // namespace Quillet2
