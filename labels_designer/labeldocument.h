#pragma once

#include "designer/formdocument.h"

#include <cstdint>

namespace Stikkad {

// The labels designer's own kinds of element, named by their Tag.
namespace LabelKind {
inline const QString BarCode = QStringLiteral("dbBarCode");
inline const QString Counter = QStringLiteral("dbCounter"); // held and handled as a text
} // namespace LabelKind

// One label of a sheet of adhesive labels: the forms designer's document with the sheet's
// counts, margins and spacings, a barcode array, counters among the texts, and texts that keep
// their own fonts. The label's size is the sheet's outer size in twips.
class LabelDocument : public Quillet2::FormDocument
{
    Q_OBJECT

public:
    // A new label measures 3315 x 4455 twips.
    static constexpr int DesignWidthTwips = 3315;
    static constexpr int DesignHeightTwips = 4455;
    // The barcodes' array, beside the texts and guides.
    static constexpr Quillet2::ElementArray BarCodeArray = Quillet2::ElementArray::FirstOwn;

    explicit LabelDocument(QObject *parent = nullptr);

    const Quillet2::ElementList &lbl_BarCode() const { return list(BarCodeArray); }

    std::int16_t LabelsPerRow = 0;
    std::int16_t LabelsPerCol = 0;
    std::int16_t TopSpacing = 0;  // millimetres between labels one under the other
    std::int16_t LeftSpacing = 0; // millimetres between labels side by side
    // The label size as a label file gave it, in twips, handed on to LabelSize.
    std::int16_t LabelWidth = 0;
    std::int16_t LabelHeight = 0;

    // Info as the forms designer. LabelSize: label width and height in twips, LeftSpacing and
    // TopSpacing. PageSize: LabelsPerRow, LabelsPerCol, MarginTop, MarginLeft. Any other group
    // does nothing. A value that does not convert changes nothing.
    Quillet2::EditResult SetModProperties(Quillet2::PropertyGroup sType,
                                          const QVariantList &vValue) override;

protected:
    std::optional<Quillet2::ElementArray> arrayOf(const QString &tag) const override;
    bool keepsTextFonts() const override { return true; }
};

} // namespace Stikkad
