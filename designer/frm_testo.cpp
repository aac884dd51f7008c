/*
 * Builds the text-element dialog from five group boxes (font, position, style, caption and
 * composite fields), placed as a TextDialogLayout says. InitForm fills them from one element, and
 * sendValues checks the two positions and then sends a Change with every property the dialog
 * shows. For a composite data field, found by the element's toolTipText, the list shows its parts.
 * Each selected part adds its option letter to the DataField code, and X is appended when field
 * descriptors are on. A layout may instead send the element's tag as DataField.
 */
#include "frm_testo.h"

#include "elementproperties.h"
#include "formdocument.h"
#include "propertytarget.h"
#include "valuebox.h"

#include "common/fieldkeys.h"
#include "common/routines.h"
#include "platform/text/runtimenumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace Quillet2 {

using namespace ElementProperties;

namespace {

// Indexes into txt_Campo; Testo is the caption box.
enum Box { Orizzontale, Verticale, Testo };
// Indexes into chk_Campo; Descrittori sits in the composite group, not the style group.
enum Check { Grassetto, Corsivo, Sottolineato, Descrittori };

// Appended after the part letters when descriptors are in use, and looked for anywhere in
// DataField on load.
const QString DescriptorLetter = QStringLiteral("X");
// Indexed by Orizzontale and Verticale, both for the labels and for the names in error messages.
const char *const PositionCaptions[] = {"O&rizzontale", "&Verticale"};

// The composite fields: their parts in list order, one option letter each.
struct CompositeField
{
    // Compared with the element's toolTipText.
    QString key;
    QStringList parts;
    // letters[i] stands for parts[i], so both must have the same length: list rows are matched to
    // letters by position.
    QString letters;
};

// Linear search over the three fields; null when key names none of them, which disables the
// composite group.
const CompositeField *compositeField(const QString &key)
{
    static const QStringList tax = {QStringLiteral("Codice Fiscale"),
                                    QStringLiteral("Partita I.V.A."),
                                    QStringLiteral("Partita I.V.A. IntraCee")};
    static const CompositeField fields[] = {
        {FieldKeys::IssuerContacts.toString(),
         {QStringLiteral("Telefono"), QStringLiteral("Telefax"), QStringLiteral("E-Mail"),
          QStringLiteral("Sito Web")},
         QStringLiteral("TFES")},
        {FieldKeys::IssuerTaxData.toString(), tax, QStringLiteral("FPC")},
        {FieldKeys::AddresseeTaxData.toString(), tax, QStringLiteral("FPC")},
    };
    for (const CompositeField &field : fields) {
        if (field.key == key)
            return &field;
    }
    return nullptr;
}

// The offered size choices; an element's own size joins them through selectOrAdd.
const QStringList &fontSizes()
{
    static const QStringList sizes = {"6", "8", "10", "12", "14", "18", "24", "36", "48"};
    return sizes;
}

// Files name fonts this system may not have: the element's own value joins the list, so that
// OK gives it back unchanged.
void selectOrAdd(QComboBox *list, const QString &value)
{
    // Exact, case-sensitive search, so a value is appended only when it is missing and never
    // twice.
    if (list->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        list->addItem(value);
    list->setCurrentIndex(Common::FindListIndex(list, value));
}

// Check boxes are sent as 1 or 0.
int checkValue(const QCheckBox *box) { return box->isChecked() ? 1 : 0; }

} // namespace

const TextDialogLayout &TextDialogLayout::forms()
{
    static const TextDialogLayout layout{
        QSize(4515, 4590),
        {0, 0, 1, true},  // Posizione
        {0, 2, 1, false}, // C&arattere
        {0, 1, 1, true},  // Stile
        {1, 0, 2, true},  // &Testo
        {2, 0, 2, true},  // Ca&mpi Composti
        false,
    };
    return layout;
}

frm_Testo::frm_Testo(QWidget *parent, const TextDialogLayout &layout)
    : PropertyDialog(QStringLiteral("Testo"), layout.clientTwips, parent)
    , m_dataFieldIsKind(layout.dataFieldIsKind)
{
    // Each frame goes into body()'s grid at its place and is stored in fra_Contenitore. A hidden
    // frame's controls still exist, so InitForm and propertyList read them either way.
    const auto frame = [&](int index, const char *title, const TextDialogLayout::Place &place) {
        auto *group = new QGroupBox(QString::fromUtf8(title), this);
        body()->addWidget(group, place.row, place.column, 1, place.columnSpan);
        group->setVisible(place.visible);
        fra_Contenitore[index] = group;
        return group;
    };
    // A buddy lets the label's & mnemonic move focus to the control.
    const auto label = [this](const char *caption, QWidget *buddy = nullptr) {
        auto *text = new QLabel(QString::fromUtf8(caption), this);
        text->setBuddy(buddy);
        return text;
    };

    // cmb_Campo[0] holds the font family and cmb_Campo[1] the point size.
    auto *font = new QGridLayout(frame(1, "C&arattere", layout.font));
    cmb_Campo[0] = new QComboBox(this);
    cmb_Campo[1] = new QComboBox(this);
    font->addWidget(cmb_Campo[0], 0, 0, 1, 3);
    font->addWidget(label("&Dimensioni", cmb_Campo[1]), 1, 0);
    font->addWidget(cmb_Campo[1], 1, 1);
    font->addWidget(label("punti"), 1, 2);

    auto *position = new QGridLayout(frame(0, "Posizione", layout.position));
    for (int i : {Orizzontale, Verticale}) {
        txt_Campo[i] = new ValueBox(0, false, this);
        position->addWidget(label(PositionCaptions[i], txt_Campo[i]->editor()), i, 0);
        position->addWidget(txt_Campo[i], i, 1);
        position->addWidget(label("mm."), i, 2);
    }

    auto *style = new QVBoxLayout(frame(2, "Stile", layout.style));
    const char *styles[] = {"&Grassetto", "&Corsivo", "&Sottolineato"};
    for (int i : {Grassetto, Corsivo, Sottolineato}) {
        chk_Campo[i] = new QCheckBox(QString::fromUtf8(styles[i]), this);
        style->addWidget(chk_Campo[i]);
    }
    // Hidden or not, the italic box is still read by propertyList.
    chk_Campo[Corsivo]->setVisible(layout.italicVisible);

    auto *caption = new QVBoxLayout(frame(3, "&Testo", layout.caption));
    txt_Campo[Testo] = new ValueBox(250, true, this);
    caption->addWidget(txt_Campo[Testo]);

    auto *composite = new QVBoxLayout(frame(4, "Ca&mpi Composti", layout.composite));
    lst_Campo = new QListWidget(this);
    // Several parts can be chosen at once; each selected row adds its letter to the code.
    lst_Campo->setSelectionMode(QAbstractItemView::MultiSelection);
    chk_Campo[Descrittori] = new QCheckBox(QStringLiteral("&Utilizza descrittori di campo"), this);
    composite->addWidget(lst_Campo);
    composite->addWidget(chk_Campo[Descrittori]);

    // Tab order runs font, size, positions, styles, caption, parts list and descriptors, whatever
    // the grid placement.
    setTabChain({cmb_Campo[0], cmb_Campo[1], txt_Campo[Orizzontale]->editor(),
                 txt_Campo[Verticale]->editor(), chk_Campo[Grassetto], chk_Campo[Corsivo],
                 chk_Campo[Sottolineato], txt_Campo[Testo]->editor(), lst_Campo,
                 chk_Campo[Descrittori]});
    setOkHandler([this] { return sendValues(); });
}

void frm_Testo::InitForm(PropertyTarget &fForm, ElementRef cControl)
{
    m_fForm = &fForm;
    m_cControl = cControl;
    m_element = fForm.element(cControl);

    // The installed families come first; the element's font is appended if the system lacks it.
    cmb_Campo[0]->addItems(QFontDatabase::families());
    selectOrAdd(cmb_Campo[0], m_element.fontName);
    cmb_Campo[1]->addItems(fontSizes());
    // Rounded to whole points, or 0 when no value comes back; a size such as 9, absent from the
    // list, is appended after 48 and selected.
    const auto points = RuntimeNumber::roundToInteger(m_element.fontSize).value_or(0);
    selectOrAdd(cmb_Campo[1], QString::number(points));

    txt_Campo[Orizzontale]->setText(
        QString::number(RuntimeNumber::roundToInteger(m_element.left).value_or(0)));
    txt_Campo[Verticale]->setText(
        QString::number(RuntimeNumber::roundToInteger(m_element.top).value_or(0)));

    chk_Campo[Grassetto]->setChecked(m_element.fontBold);
    chk_Campo[Corsivo]->setChecked(m_element.fontItalic);
    chk_Campo[Sottolineato]->setChecked(m_element.fontUnderline);

    // A data field's caption is its binding key.
    txt_Campo[Testo]->setText(m_element.caption);
    // Only free text can edit its caption; a disabled box still sends back the caption it was
    // given.
    txt_Campo[Testo]->setEnabled(m_element.tag == ElementKind::FreeText);

    const CompositeField *field = compositeField(m_element.toolTipText);
    // With no composite field for this key, the parts list stays empty and disabled, and the
    // method stops here.
    if (!field) {
        lst_Campo->setEnabled(false);
        chk_Campo[Descrittori]->setEnabled(false);
        return;
    }
    lst_Campo->addItems(field->parts);
    // Example: DataField "TEX" on the contacts field selects Telefono and E-Mail, and the next
    // step ticks descriptors.
    for (int i = 0; i < field->letters.size(); ++i)
        lst_Campo->item(i)->setSelected(m_element.dataField.contains(field->letters[i]));
    if (m_element.dataField.contains(DescriptorLetter))
        chk_Campo[Descrittori]->setChecked(true);
}

// Builds the code in letter order, not in the order the parts were clicked: Sito Web and Telefono
// selected with descriptors gives "TSX". The code is empty for a non-composite field.
QString frm_Testo::GetDescriptorCode() const
{
    const CompositeField *field = compositeField(m_element.toolTipText);
    if (!field)
        return {};
    QString code;
    for (int i = 0; i < field->letters.size(); ++i) {
        if (lst_Campo->item(i)->isSelected())
            code += field->letters[i];
    }
    if (chk_Campo[Descrittori]->isChecked())
        code += DescriptorLetter;
    return code;
}

QVariantList frm_Testo::propertyList() const
{
    // Starts from keepAll and overwrites every property the dialog shows, the font included even
    // when its frame is hidden.
    QVariantList list = keepAll();
    list[Caption] = txt_Campo[Testo]->text();
    // The layout decides whether DataField carries the element's kind or the composite code.
    list[DataField] = m_dataFieldIsKind ? m_element.tag : GetDescriptorCode();
    list[FontName] = cmb_Campo[0]->currentText();
    list[FontBold] = checkValue(chk_Campo[Grassetto]);
    list[FontItalic] = checkValue(chk_Campo[Corsivo]);
    list[FontSize] = cmb_Campo[1]->currentText();
    list[FontUnderline] = checkValue(chk_Campo[Sottolineato]);
    list[Index] = m_cControl.index;
    list[Left] = txt_Campo[Orizzontale]->text();
    list[Tag] = m_element.tag;
    list[Top] = txt_Campo[Verticale]->text();
    return list;
}

bool frm_Testo::checkValues()
{
    // Only the two positions are checked; the font size and the caption are sent unchecked.
    for (int box : {Orizzontale, Verticale}) {
        // The box's caption, passed through plainCaption and put in quotes, names it in the error
        // message.
        const QString name =
            QStringLiteral("\"%1\"").arg(plainCaption(QString::fromUtf8(PositionCaptions[box])));
        if (!wholeNumber(txt_Campo[box], name, NumberRule{}))
            return false;
    }
    return true;
}

bool frm_Testo::sendValues()
{
    // Nothing is sent unless both positions pass.
    return checkValues() && applied(m_fForm->SetObjProperties(FormDocument::Change, propertyList()));
}

} // namespace Quillet2
