#include "element.h"

#include <cmath>
#include <limits>

namespace Quillet2 {

namespace ElementKind {

std::optional<ElementArray> arrayOf(const QString &tag)
{
    struct Row { const QString &tag; ElementArray array; };
    static const Row kinds[] = {
        {DataField, ElementArray::Campo},
        {FreeText, ElementArray::Campo},
        {HorizontalGuide, ElementArray::HGuide},
        {VerticalGuide, ElementArray::VGuide},
    };
    for (const Row &row : kinds)
        if (row.tag == tag)
            return row.array;
    return std::nullopt;
}

} // namespace ElementKind

double reportedFontSize(int points)
{
    const double pixels = std::nearbyint(points * 96.0 / 72.0);
    return pixels * 72.0 / 96.0;
}

ElementList::ElementList(const Element &templateElement)
{
    m_elements.emplace(0, templateElement);
}

bool ElementList::contains(int index) const { return m_elements.count(index) != 0; }

const Element &ElementList::at(int index) const { return m_elements.at(index); }

Element &ElementList::at(int index) { return m_elements.at(index); }

std::optional<int> ElementList::firstFreeIndex() const
{
    // With every index up to the last one taken, as while a file is read, the next one is
    // free: walking the map for each new element would make reading a large file quadratic.
    const int last = m_elements.rbegin()->first;
    int expected = last == int(m_elements.size()) - 1 ? last + 1 : 1;
    for (auto it = m_elements.lower_bound(expected); it != m_elements.end() && it->first == expected; ++it)
        ++expected;
    if (expected > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return expected;
}

void ElementList::put(int index, const Element &element) { m_elements[index] = element; }

bool ElementList::remove(int index)
{
    return index != 0 && m_elements.erase(index) != 0;
}

std::vector<int> ElementList::indexes() const
{
    std::vector<int> result;
    for (const auto &entry : m_elements)
        if (entry.first != 0)
            result.push_back(entry.first);
    return result;
}

} // namespace Quillet2
