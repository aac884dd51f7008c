#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Quilprn {

// One text of a page as the engine prints and previews it. Positions are whole millimetres on
// the sheet; colours are the runtime's 32-bit values (negative ones are system colours). The
// engine prints every label in Courier New 8 pt, never italic.
struct FieldLabel
{
    static inline const QString PrintFontName = QStringLiteral("Courier New");
    static constexpr int PrintFontSize = 8;

    int index = 0;
    std::int16_t alignment = 0; // 0 left, 1 right, 2 centred
    std::int32_t backColor = -2147483643; // window background
    std::int16_t backStyle = 1;           // 0 transparent, 1 opaque
    QString caption;
    QString dataField; // the option letters of a composite field
    QString fontName = PrintFontName;
    bool fontBold = false;
    bool fontItalic = false;
    int fontSize = PrintFontSize;
    bool fontUnderline = false;
    std::int32_t foreColor = -2147483640; // window text
    int left = 0;
    int top = 0;
    QString tag;         // "dbLabel" or "txtLabel"
    QString toolTipText; // the binding key of a data field
    bool visible = false;
};

// The page's labels, `lbl_Campo`: element 0 is the template every new label starts from and is
// never printed; a new label takes the lowest free index from 1.
class FieldLabels
{
public:
    static constexpr int MaxIndex = 32767;

    FieldLabels();

    const FieldLabel &templateLabel() const { return m_labels.at(0); }
    bool contains(int index) const;
    const FieldLabel &at(int index) const { return m_labels.at(index); }
    FieldLabel &at(int index) { return m_labels.at(index); }

    // The lowest index from 1 with no label; none when every index up to MaxIndex is taken.
    std::optional<int> firstFreeIndex() const;
    // Puts `label` at the lowest free index (set in its `index`); no value when none is free.
    std::optional<int> add(FieldLabel label);
    // A new label as the template makes it: hidden until it is told otherwise.
    FieldLabel newLabel() const;

    // Removes every label but the template.
    void clear();
    // Indexes of the labels, template excluded, ascending: the order they are printed in.
    std::vector<int> indexes() const;
    int count() const { return int(m_labels.size()) - 1; }

private:
    std::map<int, FieldLabel> m_labels;
};

} // namespace Quilprn
