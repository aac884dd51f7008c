#pragma once

#include "element.h"
#include "propertydialog.h"

#include <QSize>
#include <QString>
#include <QVariantList>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace Quillet2 {

class PropertyTarget;

// Where the text dialog's frames lie (rows and columns of one grid) and which ones show.
struct TextDialogLayout
{
    struct Place
    {
        int row;
        int column;
        int columnSpan;
        bool visible;
    };

    QSize clientTwips;
    Place position;  // "Posizione"
    Place font;      // "C&arattere"
    Place style;     // "Stile"
    Place caption;   // "&Testo"
    Place composite; // "Ca&mpi Composti"
    bool italicVisible;
    // OK sends the element's kind as its DataField instead of the composite option letters (the
    // labels designer, whose fields are never composite).
    bool dataFieldIsKind = false;

    // The forms designer's: no font frame and no italic box, the engine prints one font.
    static const TextDialogLayout &forms();
};

// The text-field dialog of a data field or free text: position, style, caption, font, and the
// parts of a composite field. OK changes the element (operation Change) with propertyList().
class frm_Testo : public PropertyDialog
{
    Q_OBJECT

public:
    explicit frm_Testo(QWidget *parent = nullptr,
                       const TextDialogLayout &layout = TextDialogLayout::forms());

    // 0 "Posizione", 1 "C&arattere", 2 "Stile", 3 "&Testo", 4 "Ca&mpi Composti".
    std::array<QGroupBox *, 5> fra_Contenitore;
    // 0 Left, 1 Top, 2 the caption.
    std::array<ValueBox *, 3> txt_Campo;
    // 0 bold, 1 italic, 2 underline, 3 "&Utilizza descrittori di campo".
    std::array<QCheckBox *, 4> chk_Campo;
    // 0 font name, 1 font size.
    std::array<QComboBox *, 2> cmb_Campo;
    QListWidget *lst_Campo;

    void InitForm(PropertyTarget &fForm, ElementRef cControl);

    // The option letters of a composite field from the parts selected, in list order, then "X"
    // when the parts take their captions; empty for any other field.
    QString GetDescriptorCode() const;
    // The 21 values that OK sends.
    QVariantList propertyList() const;
    // False after telling the user about a position that is not a whole number.
    bool checkValues();

private:
    bool sendValues();

    PropertyTarget *m_fForm = nullptr;
    ElementRef m_cControl;
    Element m_element;
    bool m_dataFieldIsKind;
};

} // namespace Quillet2
