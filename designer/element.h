#pragma once

#include "common/formlayout.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Quillet2 {

// The element arrays of a document: texts and the two kinds of guide. A document of another
// designer may add arrays of its own, numbered from FirstOwn.
enum class ElementArray { Campo, HGuide, VGuide, FirstOwn };

// Element kinds, held in the element's Tag.
namespace ElementKind {
// The forms designer's kinds, which a form file holds.
inline const QString &DataField = FormLayout::DataFieldTag;
inline const QString &FreeText = FormLayout::FreeTextTag;
inline const QString &HorizontalGuide = FormLayout::HorizontalGuideTag;
inline const QString &VerticalGuide = FormLayout::VerticalGuideTag;
// The Tag of the text template, which stands for "nothing selected".
inline const QString Source = QStringLiteral("Source");

// The array a kind lives in, in the forms designer; no value for any other text ("Source"
// included).
std::optional<ElementArray> arrayOf(const QString &tag);
} // namespace ElementKind

// One element of a document: an array and an index; index 0 is the array's template.
struct ElementRef
{
    ElementArray array = ElementArray::Campo;
    int index = 0;

    // The text template, which stands for no selection.
    static ElementRef none() { return {}; }
    bool isTemplate() const { return index == 0; }
    bool operator==(const ElementRef &) const = default;
};

// An element as plain data. Positions and sizes are millimetres on the sheet; colours are the
// runtime's 32-bit values (negative ones are system colours).
struct Element
{
    std::int16_t alignment = 0; // 0 left, 1 right, 2 centred
    std::int32_t backColor = 0;
    std::int16_t backStyle = 1; // 0 transparent, 1 opaque
    QString caption;
    QString dataField;
    QString fontName;
    bool fontBold = false;
    bool fontItalic = false;
    double fontSize = 8.25; // points as the font reports them
    bool fontStrikethru = false;
    bool fontUnderline = false;
    std::int32_t foreColor = 0;
    double height = 0;
    double left = 0;
    QString tag;
    QString toolTipText;
    double top = 0;
    bool visible = true;
    double width = 0;

    bool isText() const { return tag == ElementKind::DataField || tag == ElementKind::FreeText; }
};

// The size a screen font of the given points reports: fonts come in whole pixels at 96 dots
// per inch, so 8 points report 8.25.
double reportedFontSize(int points);

// One growable element array; element 0 is its template and always exists.
class ElementList
{
public:
    explicit ElementList(const Element &templateElement);

    bool contains(int index) const;
    const Element &at(int index) const;
    Element &at(int index);
    // The lowest index from 1 with no element; none when every 16-bit index is taken.
    std::optional<int> firstFreeIndex() const;
    void put(int index, const Element &element);
    // Templates are never removed.
    bool remove(int index);
    // Indexes of the elements, template excluded, ascending.
    std::vector<int> indexes() const;

private:
    std::map<int, Element> m_elements;
};

} // namespace Quillet2
