#pragma once

#include "propertydialog.h"

#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

class QGroupBox;
class QLabel;

namespace Quillet2 {

class PropertyTarget;
class ValueBox;

// One value box of a box dialog, as its layout table gives it.
struct BoxSpec
{
    QString frame;    // the group it lies in
    QString label;    // left of the box; empty when the frame names the box
    int maxLength;    // what typing may reach; 0 for no limit
    QString unit;     // right of the box ("mm."), or empty
    std::optional<NumberRule> number; // the box must hold a whole number
    bool multiLine = false;
};

// A dialog made of value boxes in frames: caption, client size in twips, frames side by side or
// one below the other (in the order they first appear), and the boxes in txt_Campo order.
struct BoxDialogLayout
{
    QString caption;
    QSize clientTwips;
    Qt::Orientation frames;
    std::vector<BoxSpec> boxes;
};

// The guide, page and file-information dialogs, and the labels designer's sheet dialogs: the
// boxes of a layout table, filled from a list and checked on OK.
class BoxDialog : public PropertyDialog
{
    Q_OBJECT

public:
    explicit BoxDialog(const BoxDialogLayout &layout, QWidget *parent = nullptr);

    std::vector<QGroupBox *> fra_Contenitore;
    std::vector<ValueBox *> txt_Campo;
    std::vector<QLabel *> lbl_Campo;   // the captions, box by box (null where the frame names it)

    // Remembers the target and fills txt_Campo(i) with vValue(i) as text.
    void InitForm(PropertyTarget &fForm, const QVariantList &vValue);
    // False after telling the user about the first enabled box whose number is missing or wrong.
    bool checkNumbers();
    // The whole number of a box that checkNumbers passed.
    std::int16_t number(int box) const;
    // The box's name in messages: its caption, and its frame's.
    QString fieldName(int box) const;

protected:
    PropertyTarget *m_fForm = nullptr;

private:
    std::vector<BoxSpec> m_boxes;
};

} // namespace Quillet2
