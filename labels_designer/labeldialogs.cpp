/*
 * Holds the static layouts behind the labels designer's page, text, label and barcode dialogs, and
 * the barcode dialog's round trip from element to property list. Each layout lives in a
 * function-local static and is returned by reference, so every dialog built from it shares one
 * table that outlives the dialog. frm_BarCode needs InitForm before OK: InitForm stores the
 * target, the element reference and the tag, and fills the four boxes from the element's width,
 * height, left and top. sendValues then reads those boxes back and sends them as a Change.
 */
#include "labeldialogs.h"

#include "designer/elementproperties.h"
#include "designer/formdocument.h"
#include "designer/propertytarget.h"
#include "designer/valuebox.h"

namespace Stikkad {

using Quillet2::BoxDialog;
using Quillet2::BoxDialogLayout;
using Quillet2::Element;
using Quillet2::ElementRef;
using Quillet2::FormDocument;
using Quillet2::NumberRule;
using Quillet2::PageDialogVariant;
using Quillet2::PropertyGroup;
using Quillet2::PropertyTarget;
using Quillet2::TextDialogLayout;
using Quillet2::frm_Pagina;

using namespace Quillet2::ElementProperties;

namespace {

// Unit captions placed beside the boxes, one for lengths and one for counts.
const QString mm = QStringLiteral("mm.");
const QString pieces = QStringLiteral("pz.");

// Barcode sizes may be zero up to the largest signed 16-bit value; Whole takes NumberRule's
// default bounds.
constexpr NumberRule Size{0, 32767};
constexpr NumberRule Whole{};

} // namespace

namespace LabelDialogs {

const PageDialogVariant &page()
{
    static const QString perPage = QStringLiteral("Etichette per pagina");
    static const QString margins = QStringLiteral("Margini");
    // Rows that share a group string, such as perPage or margins, sit together, two to a group.
    static const BoxDialogLayout table{
        QStringLiteral("Pagina"), QSize(4515, 1575), Qt::Horizontal,
        {
            {perPage, QStringLiteral("O&rizzontale"), 1, pieces, Whole},
            {perPage, QStringLiteral("&Verticale"), 2, pieces, Whole},
            {margins, QStringLiteral("&Superiore"), 2, mm, Whole},
            {margins, QStringLiteral("S&inistro"), 2, mm, Whole},
        }};
    static const PageDialogVariant variant{table, PropertyGroup::PageSize, false};
    return variant;
}

const TextDialogLayout &text()
{
    static const TextDialogLayout layout{
        QSize(6075, 4755),
        {0, 1, 1, true}, // Posizione
        {0, 0, 1, true}, // C&arattere
        {1, 0, 1, true}, // Stile
        {1, 1, 1, true}, // &Testo
        {2, 0, 2, true}, // Ca&mpi Composti
        true,
        true,
    };
    return layout;
}

} // namespace LabelDialogs

const PageDialogVariant &frm_Etichetta::variant()
{
    static const QString size = QStringLiteral("Dimensioni");
    static const QString spacing = QStringLiteral("Spaziatura");
    static const BoxDialogLayout table{
        QStringLiteral("Etichetta"), QSize(4515, 1575), Qt::Horizontal,
        {
            {size, QStringLiteral("&Larghezza"), 3, mm, LabelSide},
            {size, QStringLiteral("&Altezza"), 3, mm, LabelSide},
            {spacing, QStringLiteral("O&rizzontale"), 2, mm, Whole},
            {spacing, QStringLiteral("&Verticale"), 2, mm, Whole},
        }};
    // Width and height use LabelSide, so 577 mm is the most accepted: 577 times 56.7 is 32715.9
    // twips, still below 32767.
    static const PageDialogVariant variant{table, PropertyGroup::LabelSize, true};
    return variant;
}

// variant() runs before the base is built; its static result stays valid for the dialog's whole
// life.
frm_Etichetta::frm_Etichetta(QWidget *parent)
    : frm_Pagina(parent, variant())
{
}

namespace {

// The order must match the rows of layout(): txt_Campo[Larghezza] is the first row's box,
// txt_Campo[Verticale] the fourth.
enum BarCodeBox { Larghezza, Altezza, Orizzontale, Verticale };

} // namespace

const BoxDialogLayout &frm_BarCode::layout()
{
    static const QString size = QStringLiteral("Dimensioni");
    static const QString position = QStringLiteral("Posizione");
    static const BoxDialogLayout table{
        QStringLiteral("BarCode"), QSize(4515, 1575), Qt::Horizontal,
        {
            {size, QStringLiteral("&Larghezza"), 3, mm, Size},
            {size, QStringLiteral("&Altezza"), 3, mm, Size},
            {position, QStringLiteral("O&rizzontale"), 2, mm, Whole},
            {position, QStringLiteral("&Verticale"), 2, mm, Whole},
        }};
    return table;
}

frm_BarCode::frm_BarCode(QWidget *parent)
    : BoxDialog(layout(), parent)
{
    // OK runs sendValues and hands its bool back to BoxDialog.
    setOkHandler([this] { return sendValues(); });
}

void frm_BarCode::InitForm(PropertyTarget &fForm, ElementRef cControl)
{
    // The target is kept by pointer, so it must outlive the dialog until OK.
    m_fForm = &fForm;
    m_cControl = cControl;
    const Element &element = fForm.element(cControl);
    m_tag = element.tag;
    // The values follow the row order (width, height, left, top), which BarCodeBox also follows.
    BoxDialog::InitForm(fForm, {element.width, element.height, element.left, element.top});
}

bool frm_BarCode::sendValues()
{
    // If a box breaks its rule, nothing is sent.
    if (!checkNumbers())
        return false;
    // The list starts from keepAll(), so only the entries set below change.
    QVariantList list = keepAll();
    // DataField and Tag both take the stored tag, so the element keeps its kind.
    list[DataField] = m_tag;
    list[Height] = txt_Campo[Altezza]->text();
    list[Index] = m_cControl.index;
    list[Left] = txt_Campo[Orizzontale]->text();
    list[Tag] = m_tag;
    list[Top] = txt_Campo[Verticale]->text();
    list[Width] = txt_Campo[Larghezza]->text();
    // The result of the Change decides whether OK succeeded.
    return applied(m_fForm->SetObjProperties(FormDocument::Change, list));
}

} // namespace Stikkad
