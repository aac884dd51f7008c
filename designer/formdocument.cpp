/*
 * Holds a designed form and carries out every edit on it: element arrays keyed by ElementArray, a
 * z-order of the non-template elements, the selection and the sheet size. SetObjProperties finds
 * the array from the Tag slot and starts from the template (Create) or from the stored element.
 * apply converts each slot on that copy, and a change that would move a reachable element wholly
 * off the sheet is refused. Only then is the copy stored, the z-order updated and changed emitted.
 * SetModProperties sets header fields, or sets margins and sheet size after keepsElementsOn has
 * checked every placed element.
 */
#include "formdocument.h"

#include "captionmeasure.h"
#include "elementproperties.h"
#include "sheetgeometry.h"
#include "units.h"

#include "platform/ui/runtimecolor.h"

#include <algorithm>

namespace Quillet2 {

namespace {

using namespace ElementProperties;

// Gives fractional millimetres; the messages that show whole millimetres truncate or round the
// result themselves.
double twipsToMm(int twips) { return twips / Units::TwipsPerMm; }

// The three templates as the window's design holds them.
Element textTemplate()
{
    // A created text element starts as a copy of this template, because SetObjProperties copies
    // element 0, so these are the values of every slot a create list keeps.
    Element element;
    element.tag = ElementKind::Source;
    element.caption = QStringLiteral("Campo di testo");
    element.backColor = RuntimeColor::WindowBackground;
    element.foreColor = RuntimeColor::WindowText;
    element.fontName = QStringLiteral("Courier New");
    element.fontSize = reportedFontSize(8);
    element.left = twipsToMm(60);
    element.top = twipsToMm(1620);
    element.width = twipsToMm(1470);
    element.height = twipsToMm(210);
    return element;
}

// Guide templates sit at the sheet's corner: the guide commands keep the template's Left (a
// vertical guide) and so land on the left edge, in whole millimetres.
Element guideTemplate(int width, int height)
{
    // Left and Top stay 0. For a guide, apply overwrites the length and thickness anyway, and
    // fixes one of the two coordinates at 0.
    Element element;
    element.backColor = RuntimeColor::DarkCyan;
    element.foreColor = RuntimeColor::WindowText;
    element.fontName = FormDocument::DocumentFontName;
    element.fontSize = reportedFontSize(8);
    element.width = twipsToMm(width);
    element.height = twipsToMm(height);
    return element;
}

bool Element::*flagMember(int slot)
{
    // Maps a flag slot to its Element member so that apply sets all five flags with one statement.
    // Visible falls in the default branch; apply calls this only from its FontItalic, FontBold,
    // FontStrikethru, FontUnderline and Visible cases.
    switch (slot) {
    case FontBold: return &Element::fontBold;
    case FontItalic: return &Element::fontItalic;
    case FontStrikethru: return &Element::fontStrikethru;
    case FontUnderline: return &Element::fontUnderline;
    default: return &Element::visible;
    }
}

QString badValue(int slot, const QVariant &value)
{
    // SlotNames is indexed by slot, so slot must lie in 0..SlotCount-1; the value's text form
    // shows what the caller sent.
    return QStringLiteral("Il valore \"%1\" non è valido per la proprietà %2.")
        .arg(value.toString(), QString::fromLatin1(SlotNames[slot]));
}

} // namespace

// A document starts with the three forms arrays, each holding only its template. The sheet starts
// at the Units default, and text sizing uses measureCaption until setCaptionMeasurer replaces it.
FormDocument::FormDocument(QObject *parent)
    : QObject(parent)
    , m_lists{{ElementArray::Campo, ElementList(textTemplate())},
              {ElementArray::HGuide, ElementList(guideTemplate(1305, 15))},
              {ElementArray::VGuide, ElementList(guideTemplate(15, 1710))}}
    , m_sheetWidthTwips(Units::SheetWidthTwips)
    , m_sheetHeightTwips(Units::SheetHeightTwips)
    , m_measure(measureCaption)
{
}

void FormDocument::setSheetSize(int widthTwips, int heightTwips)
{
    // Setting the same size again emits nothing, so listeners redraw only on a real change.
    if (widthTwips == m_sheetWidthTwips && heightTwips == m_sheetHeightTwips)
        return;
    m_sheetWidthTwips = widthTwips;
    m_sheetHeightTwips = heightTwips;
    emit changed();
}

void FormDocument::addArray(ElementArray array, const Element &templateElement)
{
    // emplace does not overwrite: adding an array that already exists keeps its current list and
    // elements.
    m_lists.emplace(array, ElementList(templateElement));
}

const ElementList &FormDocument::list(ElementArray array) const
{
    const auto found = m_lists.find(array);
    // An unknown array falls back to the text list rather than throwing; at(Campo) finds its entry
    // because the constructor always inserts it.
    return found != m_lists.end() ? found->second : m_lists.at(ElementArray::Campo);
}

ElementList &FormDocument::mutableList(ElementArray array)
{
    // Reuses the const lookup, so the writable lookup has the same fallback to the text list as
    // list().
    return const_cast<ElementList &>(std::as_const(*this).list(array));
}

bool FormDocument::contains(ElementRef ref) const { return list(ref.array).contains(ref.index); }

const Element &FormDocument::element(ElementRef ref) const
{
    const ElementList &elements = list(ref.array);
    // A missing index reads as index 0, the template, so a stale ElementRef still yields an
    // element to draw.
    return elements.at(elements.contains(ref.index) ? ref.index : 0);
}

void FormDocument::setSourceID(ElementRef ref)
{
    // A reference to a missing element is ignored, and selecting the current element again emits
    // nothing.
    if (!contains(ref) || ref == m_sourceId)
        return;
    m_sourceId = ref;
    emit changed();
}

std::optional<ElementArray> FormDocument::arrayOf(const QString &tag) const
{
    // Being virtual, this lets a derived document map the kinds of its own arrays.
    return ElementKind::arrayOf(tag);
}

void FormDocument::setCaptionMeasurer(CaptionMeasurer measurer) { m_measure = std::move(measurer); }

EditResult FormDocument::SetObjProperties(Operation iOperation, const QVariantList &vValue)
{
    // apply reads the slots by position up to SlotCount, so a shorter list is refused before
    // anything is touched.
    if (vValue.size() < SlotCount)
        return EditResult::refused(QStringLiteral("L'elenco delle proprietà è incompleto."));
    const QVariant &kind = vValue[Tag];
    // A kept Tag names no array, so even a change must send its element's kind. For example, a
    // list whose Tag is "Source" is refused as an unknown kind.
    const auto array = isKeep(kind) ? std::nullopt : arrayOf(kind.toString());
    if (!array)
        return EditResult::refused(
            QStringLiteral("Il tipo di elemento \"%1\" non esiste.").arg(kind.toString()));
    ElementList &elements = mutableList(*array);

    int index = 0;
    Element element;
    // Create takes the lowest gap from 1: with elements 1, 2 and 3, deleting 2 makes the next
    // create reuse index 2.
    if (iOperation == Create) {
        const auto free = elements.firstFreeIndex();
        if (!free)
            return EditResult::refused(QStringLiteral("Non è possibile aggiungere altri elementi."));
        index = *free;
        element = elements.at(0);
        element.visible = false; // a new element shows only once its Visible slot says so
    } else {
        // Index 0 names the template, which this path never edits. A text index converts with the
        // runtime's rounding, so "2.5" rounds to the even neighbour 2.
        const auto wanted = toInteger(vValue[Index]);
        if (!wanted || *wanted == 0 || !elements.contains(*wanted))
            return EditResult::refused(
                QStringLiteral("L'elemento \"%1\" non esiste.").arg(vValue[Index].toString()));
        index = *wanted;
        element = elements.at(index);
    }

    // Work on a copy: the element changes only when every slot converts.
    EditResult result = apply(element, *array, vValue);
    // A refusal returns before put, so the stored element and the z-order stay as they were.
    if (!result.ok)
        return result;
    // Wholly off the sheet no click could reach the element again. One that a file put there
    // keeps its place.
    const QSize sheet(m_sheetWidthTwips, m_sheetHeightTwips);
    if (iOperation != Create && !SheetGeometry::liesOnSheet(element, sheet)
        && SheetGeometry::liesOnSheet(elements.at(index), sheet))
        return EditResult::refused(
            QStringLiteral("L'elemento si troverebbe tutto fuori dal foglio (%1 x %2 mm): inserire "
                           "una posizione e una dimensione che ne lascino almeno una parte sul foglio.")
                .arg(int(twipsToMm(m_sheetWidthTwips)))
                .arg(int(twipsToMm(m_sheetHeightTwips))));
    // put replaces the whole element at the index; slots that the list keeps survive only because
    // element started as a copy.
    elements.put(index, element);
    const ElementRef ref{*array, index};
    // A new element has no place yet: looking for it would make reading a large file quadratic.
    if (iOperation == Create)
        m_zOrder.insert(*array == ElementArray::Campo ? m_zOrder.end() : m_zOrder.begin(), ref);
    else
        placeInZOrder(ref, *array == ElementArray::Campo);
    emit changed();
    return EditResult::done(ref);
}

// Converts the list slot by slot in slot order and returns at the first value that does not
// convert. By then element may be partly changed, which is why the caller passes a copy. Keep
// markers skip a slot, and the Index and Picture slots are never applied.
EditResult FormDocument::apply(Element &element, ElementArray array, const QVariantList &vValue) const
{
    const bool text = array == ElementArray::Campo;
    const bool hGuide = array == ElementArray::HGuide;
    const bool vGuide = array == ElementArray::VGuide;
    // Text elements print in the engine's one font, upright, at 8 points.
    const bool forcedFont = text && !keepsTextFonts();
    // Set when a text's caption or font changes. In slot order every caption and font slot comes
    // before Height, so the text is measured once, after all of them have applied.
    bool captionOrFontChanged = false;

    for (int slot = 0; slot < SlotCount; ++slot) {
        const QVariant &value = vValue[slot];
        // A text element sizes itself to its caption before its Height and Width apply.
        if (slot == Height && captionOrFontChanged) {
            // The measured size lands before the Height slot is read, so an explicit Height or
            // Width in the same list still wins; with both kept, the text keeps the measured size.
            const QSizeF size = m_measure(element);
            element.width = size.width();
            element.height = size.height();
        }
        if (isKeep(value))
            continue;

        std::optional<std::int16_t> integer;
        std::optional<std::int32_t> colour;
        std::optional<bool> flag;
        switch (slot) {
        case Alignment:
            // Only 0, 1 and 2 are accepted; any other number or a non-number is refused.
            if (!(integer = toInteger(value)) || *integer < 0 || *integer > 2)
                return EditResult::refused(badValue(slot, value));
            element.alignment = *integer;
            break;
        case BackColor:
        case ForeColor:
            if (!(colour = toLong(value)))
                return EditResult::refused(badValue(slot, value));
            (slot == BackColor ? element.backColor : element.foreColor) = *colour;
            break;
        case BackStyle:
            if (!(integer = toInteger(value)) || *integer < 0 || *integer > 1)
                return EditResult::refused(badValue(slot, value));
            element.backStyle = *integer;
            break;
        case Caption:
            element.caption = value.toString();
            captionOrFontChanged = text;
            break;
        case DataField:
            element.dataField = value.toString();
            break;
        case FontName:
            // Under the forced font, any name sent is replaced, yet the slot still counts as a
            // font change for the measuring step.
            element.fontName = forcedFont ? QStringLiteral("Courier New") : value.toString();
            captionOrFontChanged = text;
            break;
        case FontItalic:
            // Under the forced font, italic is cleared whatever the value, even one that would not
            // convert, and no flag conversion runs.
            if (forcedFont) {
                element.fontItalic = false;
                captionOrFontChanged = true;
                break;
            }
            [[fallthrough]];
        case FontBold:
        case FontStrikethru:
        case FontUnderline:
        case Visible:
            if (!(flag = toFlag(value)))
                return EditResult::refused(badValue(slot, value));
            element.*flagMember(slot) = *flag;
            // Visible does not affect the size, so on its own it triggers no measuring; the OR
            // keeps a change already recorded by an earlier slot.
            captionOrFontChanged = captionOrFontChanged || (text && slot != Visible);
            break;
        case FontSize:
            // Under the forced font every text gets reportedFontSize(8), that is 8.25, and is
            // measured again whatever size was sent.
            captionOrFontChanged = text;
            if (forcedFont) {
                element.fontSize = reportedFontSize(8);
                break;
            }
            // Zero and negative sizes are refused. A size sent as 10 is stored as
            // reportedFontSize(10), the size such a font reports.
            if (!(integer = toInteger(value)) || *integer <= 0)
                return EditResult::refused(badValue(slot, value));
            element.fontSize = reportedFontSize(*integer);
            break;
        case Height:
        case Width:
            if (hGuide || vGuide)
                break; // a guide's geometry is fixed below
            // Sizes and positions are stored as whole millimetres, so "12,4" becomes 12. Negative
            // sizes are refused, while Left and Top below may be negative.
            if (!(integer = toInteger(value)) || *integer < 0)
                return EditResult::refused(badValue(slot, value));
            (slot == Height ? element.height : element.width) = *integer;
            break;
        case Left:
        case Top:
            // A horizontal guide ignores Left and a vertical guide ignores Top, since those are
            // fixed at 0 after the loop; the other coordinate places the guide.
            if ((slot == Left && hGuide) || (slot == Top && vGuide))
                break;
            if (!(integer = toInteger(value)))
                return EditResult::refused(badValue(slot, value));
            (slot == Left ? element.left : element.top) = *integer;
            break;
        case Tag:
            element.tag = value.toString();
            break;
        case ToolTipText:
            element.toolTipText = value.toString();
            break;
        case Index:
        case Picture:
            break; // never applied
        }
    }

    // A guide is a thin line as long as the sheet's outer size in twips, taken as millimetres,
    // so it always runs past the far edge of the page.
    if (hGuide) {
        element.left = 0;
        element.height = GuideThickness;
        element.width = m_sheetWidthTwips;
    } else if (vGuide) {
        element.top = 0;
        element.width = GuideThickness;
        element.height = m_sheetHeightTwips;
    }
    return EditResult::done();
}

void FormDocument::placeInZOrder(ElementRef ref, bool front)
{
    // Removing first keeps each reference in the list at most once; a reference not yet present is
    // simply added.
    m_zOrder.erase(std::remove(m_zOrder.begin(), m_zOrder.end(), ref), m_zOrder.end());
    // The back of the sheet is the vector's start and the front is its end, which is the drawing
    // order zOrder() gives.
    if (front)
        m_zOrder.push_back(ref);
    else
        m_zOrder.insert(m_zOrder.begin(), ref);
}

void FormDocument::bringToFront(ElementRef ref)
{
    // Templates never enter the z-order, so they cannot be moved, and a missing element is ignored
    // without a signal.
    if (ref.isTemplate() || !contains(ref))
        return;
    placeInZOrder(ref, true);
    emit changed();
}

void FormDocument::sendToBack(ElementRef ref)
{
    if (ref.isTemplate() || !contains(ref))
        return;
    placeInZOrder(ref, false);
    emit changed();
}

EditResult FormDocument::SetModProperties(PropertyGroup sType, const QVariantList &vValue)
{
    // Info takes the first three values as text with no conversion checks and emits no signal.
    if (sType == PropertyGroup::Info) {
        if (vValue.size() < 3)
            return EditResult::refused(QStringLiteral("Le informazioni sul file sono incomplete."));
        ModuleTitle = vValue[0].toString();
        ModuleAuthor = vValue[1].toString();
        ModuleNotes = vValue[2].toString();
        return EditResult::done();
    }
    // PageSize and LabelSize return done here without changing anything; being virtual, the method
    // lets a derived document handle them.
    if (sType != PropertyGroup::Size)
        return EditResult::done();

    if (vValue.size() < 4)
        return EditResult::refused(QStringLiteral("Le impostazioni della pagina sono incomplete."));
    // Width and height must be at least 1 twip and the margins at least 0. Each value converts
    // into 16 bits with the runtime rounding, so 40000 is out of range and refused.
    struct Field { const char *refusal; int minimum; };
    static const Field fields[] = {
        {"La larghezza della pagina non è valida: \"%1\".", 1},
        {"L'altezza della pagina non è valida: \"%1\".", 1},
        {"Il margine superiore non è valido: \"%1\".", 0},
        {"Il margine sinistro non è valido: \"%1\".", 0},
    };
    std::int16_t values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto integer = toInteger(vValue[i]);
        if (!integer || *integer < fields[i].minimum)
            return EditResult::refused(QString::fromUtf8(fields[i].refusal).arg(vValue[i].toString()));
        values[i] = *integer;
    }
    // All four values convert before the sheet check, and the check runs before any field is
    // written, so a refusal leaves the margins and the size untouched.
    if (EditResult kept = keepsElementsOn(QSize(values[0], values[1])); !kept.ok)
        return kept;
    MarginTop = values[2];
    MarginLeft = values[3];
    // Only a real size change emits changed; the margins alone emit nothing.
    setSheetSize(values[0], values[1]);
    return EditResult::done();
}

EditResult FormDocument::keepsElementsOn(QSize sheetTwips) const
{
    // Only elements that lie on the current sheet are guarded; one already wholly off it does not
    // block a resize.
    const QSize now(m_sheetWidthTwips, m_sheetHeightTwips);
    for (const ElementRef &ref : m_zOrder) {
        const Element &placed = element(ref);
        if (SheetGeometry::liesOnSheet(placed, now) && !SheetGeometry::liesOnSheet(placed, sheetTwips))
            return EditResult::refused(
                QStringLiteral("Con un foglio di %1 x %2 mm un elemento resterebbe tutto fuori dal "
                               "foglio: spostarlo prima sul foglio o inserire misure maggiori.")
                    .arg(qRound(twipsToMm(sheetTwips.width())))
                    .arg(qRound(twipsToMm(sheetTwips.height()))));
    }
    return EditResult::done();
}

bool FormDocument::deleteElement(ElementRef ref)
{
    // remove reports whether an element was there, so deleting a missing index returns false and
    // emits nothing.
    if (ref.isTemplate() || !mutableList(ref.array).remove(ref.index))
        return false;
    // The reference also leaves the z-order, so that drawing never meets an element that no longer
    // exists.
    m_zOrder.erase(std::remove(m_zOrder.begin(), m_zOrder.end(), ref), m_zOrder.end());
    if (m_sourceId == ref)
        m_sourceId = ElementRef::none();
    emit changed();
    return true;
}

} // namespace Quillet2
