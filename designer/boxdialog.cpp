/*
 * Builds a property dialog from a layout table, where each BoxSpec adds a ValueBox row to the
 * group named by its frame, creating that group on first mention. The public vectors keep frames,
 * boxes and captions in table order, and checkNumbers, number and fieldName read them by the same
 * index as m_boxes.
 */
#include "boxdialog.h"

#include "valuebox.h"

#include "platform/text/runtimenumber.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace Quillet2 {

BoxDialog::BoxDialog(const BoxDialogLayout &layout, QWidget *parent)
    : PropertyDialog(layout.caption, layout.clientTwips, parent)
    , m_boxes(layout.boxes)
{
    std::vector<QGridLayout *> frameGrids;
    for (const BoxSpec &spec : m_boxes) {
        // Frames are matched by title, so specs that name the same frame share one group;
        // frameGrids runs parallel to fra_Contenitore, which lets the found offset select its
        // grid.
        auto frame = std::find_if(fra_Contenitore.begin(), fra_Contenitore.end(),
                                  [&](QGroupBox *g) { return g->title() == spec.frame; });
        QGridLayout *grid = nullptr;
        if (frame == fra_Contenitore.end()) {
            auto *group = new QGroupBox(spec.frame, this);
            grid = new QGridLayout(group);
            // A new group's place is the count of groups so far, so the third new frame goes to
            // column 2 when frames run side by side and to row 2 otherwise.
            const int place = int(fra_Contenitore.size());
            if (layout.frames == Qt::Horizontal)
                body()->addWidget(group, 0, place);
            else
                body()->addWidget(group, place, 0);
            fra_Contenitore.push_back(group);
            frameGrids.push_back(grid);
        } else {
            grid = frameGrids[frame - fra_Contenitore.begin()];
        }

        const int row = grid->rowCount();
        auto *box = new ValueBox(spec.maxLength, spec.multiLine, this);
        QLabel *label = nullptr;
        if (!spec.label.isEmpty()) {
            label = new QLabel(spec.label, this);
            label->setBuddy(box->editor());
            grid->addWidget(label, row, 0);
            grid->addWidget(box, row, 1);
        } else {
            grid->addWidget(box, row, 0, 1, 2);
        }
        if (!spec.unit.isEmpty())
            grid->addWidget(new QLabel(spec.unit, this), row, 2);
        txt_Campo.push_back(box);
        // A null label is pushed as well, which keeps lbl_Campo index-aligned with txt_Campo.
        lbl_Campo.push_back(label);
    }
    QList<QWidget *> chain;
    for (ValueBox *box : txt_Campo)
        chain << box->editor();
    setTabChain(chain);
}

void BoxDialog::InitForm(PropertyTarget &fForm, const QVariantList &vValue)
{
    m_fForm = &fForm;
    // Only the boxes that both lists cover are filled; extra values and extra boxes are left as
    // they are.
    for (int i = 0; i < int(txt_Campo.size()) && i < vValue.size(); ++i)
        txt_Campo[i]->setText(valueText(vValue[i]));
}

bool BoxDialog::checkNumbers()
{
    for (int i = 0; i < int(txt_Campo.size()); ++i) {
        const auto &rule = m_boxes[i].number;
        // Disabled boxes skip the check, and the first box that fails stops the scan.
        if (rule && txt_Campo[i]->isEnabled() && !wholeNumber(txt_Campo[i], fieldName(i), *rule))
            return false;
    }
    return true;
}

std::int16_t BoxDialog::number(int box) const
{
    // Text that does not convert gives 0.
    return RuntimeNumber::toInteger(txt_Campo[box]->text()).value_or(0);
}

QString BoxDialog::fieldName(int box) const
{
    const BoxSpec &spec = m_boxes[box];
    if (spec.label.isEmpty())
        return QStringLiteral("\"%1\"").arg(plainCaption(spec.frame));
    return QStringLiteral("\"%1\" (%2)").arg(plainCaption(spec.label), plainCaption(spec.frame));
}

} // namespace Quillet2
