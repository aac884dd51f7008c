/*
 * Keeps the page's labels in a map keyed by index, with the template at key 0 from construction
 * on. add() puts each label at count() + 1 and clear() drops all but the template, so the keys in
 * use stay 0 to count() with no gaps.
 */
#include "fieldlabel.h"

namespace Quilprn {

FieldLabels::FieldLabels()
{
    FieldLabel source;
    source.caption = QStringLiteral("Campo di testo");
    source.tag = QStringLiteral("Source");
    source.visible = true;
    m_labels.emplace(0, source);
}

bool FieldLabels::contains(int index) const
{
    return m_labels.find(index) != m_labels.end();
}

std::optional<int> FieldLabels::firstFreeIndex() const
{
    // Labels are only ever removed all together, so the indexes in use are 0 to count().
    const int next = count() + 1;
    // With three labels added, count() is 3 and the next index is 4; once 32767 labels exist,
    // 32768 is past MaxIndex and no index is given.
    return next <= MaxIndex ? std::optional<int>(next) : std::nullopt;
}

std::optional<int> FieldLabels::add(FieldLabel label)
{
    const auto index = firstFreeIndex();
    if (!index)
        return std::nullopt;
    label.index = *index;
    m_labels.insert_or_assign(*index, std::move(label));
    return index;
}

FieldLabel FieldLabels::newLabel() const
{
    FieldLabel label = templateLabel();
    label.visible = false;
    return label;
}

void FieldLabels::clear()
{
    m_labels.erase(std::next(m_labels.begin()), m_labels.end());
}

std::vector<int> FieldLabels::indexes() const
{
    std::vector<int> result;
    result.reserve(m_labels.size());
    for (const auto &[index, label] : m_labels) {
        if (index != 0)
            result.push_back(index);
    }
    return result;
}

} // namespace Quilprn
