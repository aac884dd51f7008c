/*
 * Extends the forms document for labels: it adds a barcode array built from a template, maps
 * counters onto the text array, and takes two property groups of its own. SetModProperties
 * converts all four values through convert first. Fields or the sheet size are written only once
 * every value passes and, for LabelSize, once keepsElementsOn accepts the new size, so a refusal
 * leaves the document as it was.
 */
#include "labeldocument.h"

#include "designer/elementproperties.h"
#include "designer/units.h"

#include "platform/ui/runtimecolor.h"

namespace Stikkad {

using Quillet2::EditResult;
using Quillet2::Element;
using Quillet2::ElementArray;
using Quillet2::FormDocument;
using Quillet2::PropertyGroup;

namespace {

using Quillet2::ElementProperties::toInteger;

// refusal is a message with %1 for the raw value; minimum is the lowest value accepted.
struct Field
{
    const char *refusal;
    int minimum;
};

constexpr int AnyNumber = -32768; // every 16-bit whole number

// Four whole numbers of a group, or the refusal naming the first that does not convert.
EditResult convert(const QVariantList &vValue, const Field (&fields)[4], std::int16_t (&values)[4])
{
    // Fewer than four entries are refused before any is read; entries past the fourth are ignored.
    if (vValue.size() < 4)
        return EditResult::refused(QStringLiteral("Le impostazioni dell'etichetta sono incomplete."));
    for (int i = 0; i < 4; ++i) {
        // The first entry that fails is named in the message, for example a width of "abc" or of
        // 0, since width has minimum 1.
        const auto integer = toInteger(vValue[i]);
        if (!integer || *integer < fields[i].minimum)
            return EditResult::refused(QString::fromUtf8(fields[i].refusal).arg(vValue[i].toString()));
        // Earlier entries are already in values when a later one fails; the caller discards them
        // on refusal.
        values[i] = *integer;
    }
    return EditResult::done();
}

// The barcode template: a plain label showing " BarCode" on the tooltip background, at its
// design size.
Element barCodeTemplate()
{
    Element element;
    element.caption = QStringLiteral(" BarCode");
    element.backColor = RuntimeColor::InfoBackground;
    element.foreColor = RuntimeColor::WindowText;
    element.fontName = FormDocument::DocumentFontName;
    element.fontSize = Quillet2::reportedFontSize(8);
    // The design size is given in twips and stored divided by TwipsPerMm.
    element.width = 1095 / Quillet2::Units::TwipsPerMm;
    element.height = 675 / Quillet2::Units::TwipsPerMm;
    return element;
}

} // namespace

LabelDocument::LabelDocument(QObject *parent)
    : FormDocument(parent)
{
    // New barcodes copy this template; a new label starts at 3315 x 4455 twips.
    addArray(BarCodeArray, barCodeTemplate());
    setSheetSize(DesignWidthTwips, DesignHeightTwips);
}

std::optional<ElementArray> LabelDocument::arrayOf(const QString &tag) const
{
    if (tag == LabelKind::Counter)
        return ElementArray::Campo; // a counter is handled exactly like a text
    if (tag == LabelKind::BarCode)
        return BarCodeArray;
    return FormDocument::arrayOf(tag);
}

EditResult LabelDocument::SetModProperties(PropertyGroup sType, const QVariantList &vValue)
{
    // Zeroed so each group starts from a known state, although convert fills all four on success.
    std::int16_t values[4] = {};
    if (sType == PropertyGroup::LabelSize) {
        static const Field fields[] = {
            {"La larghezza dell'etichetta non è valida: \"%1\".", 1},
            {"L'altezza dell'etichetta non è valida: \"%1\".", 1},
            {"La spaziatura orizzontale non è valida: \"%1\".", AnyNumber},
            {"La spaziatura verticale non è valida: \"%1\".", AnyNumber},
        };
        if (EditResult result = convert(vValue, fields, values); !result.ok)
            return result;
        // The new size in twips is checked against the elements before anything changes; if
        // refused, the spacings stay too.
        if (EditResult kept = keepsElementsOn(QSize(values[0], values[1])); !kept.ok)
            return kept;
        LeftSpacing = values[2];
        TopSpacing = values[3];
        // The sheet takes the width and height as given, in twips.
        setSheetSize(values[0], values[1]);
        return EditResult::done();
    }
    if (sType == PropertyGroup::PageSize) {
        // Counts, margins and spacings drive nothing yet: any whole number is kept.
        static const Field fields[] = {
            {"Il numero di etichette per riga non è valido: \"%1\".", AnyNumber},
            {"Il numero di etichette per colonna non è valido: \"%1\".", AnyNumber},
            {"Il margine superiore non è valido: \"%1\".", AnyNumber},
            {"Il margine sinistro non è valido: \"%1\".", AnyNumber},
        };
        if (EditResult result = convert(vValue, fields, values); !result.ok)
            return result;
        // These are stored as converted, with no check beyond the minimum.
        LabelsPerRow = values[0];
        LabelsPerCol = values[1];
        MarginTop = values[2];
        MarginLeft = values[3];
        return EditResult::done();
    }
    if (sType == PropertyGroup::Info)
        return FormDocument::SetModProperties(sType, vValue);
    return EditResult::done(); // no Size here
}

} // namespace Stikkad
