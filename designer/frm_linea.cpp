/*
 * Implements the guide dialog on top of the shared box layout. InitForm copies an element's Left
 * and Top into two boxes and disables the boxes a guide cannot change. sendValues checks the
 * numbers and sends a Change operation, filling the sizes over keepAll only when their boxes are
 * enabled.
 */
#include "frm_linea.h"

#include "elementproperties.h"
#include "formdocument.h"
#include "propertytarget.h"
#include "valuebox.h"

namespace Quillet2 {

using namespace ElementProperties;

namespace {

// Box indexes into txt_Campo, in the same order as the table rows in layout().
enum Box { Orizzontale, Verticale, Larghezza, Altezza };

} // namespace

const BoxDialogLayout &frm_Linea::layout()
{
    static const QString mm = QStringLiteral("mm.");
    static const QString position = QStringLiteral("Posizione");
    static const QString size = QStringLiteral("Dimensioni");
    // Positions use the default NumberRule, while both sizes are limited to 0 through 32767.
    static const BoxDialogLayout table{
        QStringLiteral("Linea"), QSize(4515, 1575), Qt::Horizontal,
        {
            {position, QStringLiteral("O&rizzontale"), 3, mm, NumberRule{}},
            {position, QStringLiteral("&Verticale"), 3, mm, NumberRule{}},
            {size, QStringLiteral("&Larghezza"), 3, mm, NumberRule{0, 32767}},
            {size, QStringLiteral("&Altezza"), 3, mm, NumberRule{0, 32767}},
        }};
    return table;
}

frm_Linea::frm_Linea(QWidget *parent)
    : BoxDialog(layout(), parent)
{
    setOkHandler([this] { return sendValues(); });
}

void frm_Linea::InitForm(PropertyTarget &fForm, ElementRef cControl)
{
    m_fForm = &fForm;
    m_cControl = cControl;
    // The element's tag decides which boxes stay editable; every other kind keeps all four
    // enabled.
    const Element &element = fForm.element(cControl);
    m_tag = element.tag;
    txt_Campo[Orizzontale]->setText(valueText(element.left));
    txt_Campo[Verticale]->setText(valueText(element.top));

    // Only the position across the guide can change: the other one and the size are fixed.
    if (m_tag == ElementKind::HorizontalGuide) {
        setWindowTitle(QStringLiteral("Guida Orizzontale"));
        for (int box : {Orizzontale, Larghezza, Altezza})
            txt_Campo[box]->setEnabled(false);
    } else if (m_tag == ElementKind::VerticalGuide) {
        setWindowTitle(QStringLiteral("Guida Verticale"));
        for (int box : {Verticale, Larghezza, Altezza})
            txt_Campo[box]->setEnabled(false);
    }
}

bool frm_Linea::sendValues()
{
    // A failed check stops here, before anything is sent.
    if (!checkNumbers())
        return false;
    QVariantList list = keepAll();
    // A disabled size box leaves Height or Width as keepAll set it, so a guide's size is never
    // overwritten.
    if (txt_Campo[Altezza]->isEnabled())
        list[Height] = txt_Campo[Altezza]->text();
    list[Index] = m_cControl.index;
    list[Left] = txt_Campo[Orizzontale]->text();
    list[Tag] = m_tag;
    list[Top] = txt_Campo[Verticale]->text();
    if (txt_Campo[Larghezza]->isEnabled())
        list[Width] = txt_Campo[Larghezza]->text();
    return applied(m_fForm->SetObjProperties(FormDocument::Change, list));
}

} // namespace Quillet2
