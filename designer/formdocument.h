#pragma once

#include "element.h"

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Quillet2 {

// The groups of document-level fields that SetModProperties sets: Info and Size in the forms
// designer, Info, PageSize and LabelSize in the labels designer.
enum class PropertyGroup { Info, Size, PageSize, LabelSize };

// The outcome of an edit: done, or refused with an Italian reason and nothing changed.
struct EditResult
{
    bool ok = false;
    QString message;
    ElementRef element; // the element created or changed

    static EditResult done(ElementRef element = {}) { return {true, {}, element}; }
    static EditResult refused(const QString &message) { return {false, message, {}}; }
};

// A designed form as plain data: the header fields, the sheet's size, the element arrays with
// their templates, the z-order of the elements and the selection. Widgets draw it.
class FormDocument : public QObject
{
    Q_OBJECT

public:
    // The font name of the document window, which the insert commands send.
    static inline const QString DocumentFontName = QStringLiteral("MS Sans Serif");
    // Guides are 0.3 mm thick.
    static constexpr double GuideThickness = 0.3;
    // What SetObjProperties does with its list: create a new element, or change the one it names.
    enum class Operation { Change, Create };
    using enum Operation;

    using CaptionMeasurer = std::function<QSizeF(const Element &)>; // millimetres

    explicit FormDocument(QObject *parent = nullptr);
    ~FormDocument() override = default;

    // Header fields.
    QString ModuleTitle;
    QString ModuleAuthor;
    QString ModuleNotes;
    QString ModulePassword; // as read from a file; nothing else uses it
    QString SecurityInfo;   // likewise
    std::int16_t PageWidth = 0;  // twips, as read from a file; the sheet takes them when positive
    std::int16_t PageHeight = 0;
    std::int16_t MarginTop = 0;  // millimetres
    std::int16_t MarginLeft = 0;

    // The sheet's outer size in twips: 794 x 1123 pixels unless Size or a file gave another.
    int sheetWidthTwips() const { return m_sheetWidthTwips; }
    int sheetHeightTwips() const { return m_sheetHeightTwips; }
    void setSheetSize(int widthTwips, int heightTwips);

    const ElementList &lbl_Campo() const { return list(ElementArray::Campo); }
    const ElementList &lbl_hGuide() const { return list(ElementArray::HGuide); }
    const ElementList &lbl_vGuide() const { return list(ElementArray::VGuide); }
    // An array the document does not hold reads as its texts.
    const ElementList &list(ElementArray array) const;

    bool contains(ElementRef ref) const;
    // The element, or its array's template when there is none at that index.
    const Element &element(ElementRef ref) const;
    // Every element but the templates, from the back of the sheet to the front.
    const std::vector<ElementRef> &zOrder() const { return m_zOrder; }

    // The selected element; the text template when nothing is selected.
    ElementRef SourceID() const { return m_sourceId; }
    void setSourceID(ElementRef ref);

    // Creates (Create, at the lowest free index of the kind's array) or changes (the index
    // in slot 13) one element from a list of at least 21 values. A list with a value that does
    // not convert, an unknown kind or a missing element changes nothing.
    EditResult SetObjProperties(Operation iOperation, const QVariantList &vValue);

    // Info: title, author, notes. Size: sheet width and height in twips, MarginTop and
    // MarginLeft in millimetres. Any other group does nothing. A value that does not convert
    // changes nothing.
    virtual EditResult SetModProperties(PropertyGroup sType, const QVariantList &vValue);

    // Text elements come to the front when selected, guides go to the back.
    void bringToFront(ElementRef ref);
    void sendToBack(ElementRef ref);

    // Deletes one element; templates cannot be deleted. The selection returns to the template
    // when it was the deleted element.
    bool deleteElement(ElementRef ref);

    // Lets tests and other front ends size text elements their own way.
    void setCaptionMeasurer(CaptionMeasurer measurer);

protected:
    // Adds an array of the document's own kinds, empty but for its template.
    void addArray(ElementArray array, const Element &templateElement);
    // The array an element kind lives in; none for a kind the document does not hold.
    virtual std::optional<ElementArray> arrayOf(const QString &tag) const;
    // The forms designer prints every text in one font; the labels designer keeps each text's.
    virtual bool keepsTextFonts() const { return false; }
    // Refuses a new sheet size that would leave wholly off the sheet an element that lies on it
    // now, where no click could reach it again.
    EditResult keepsElementsOn(QSize sheetTwips) const;

signals:
    // Anything drawn changed: an element, the z-order, the selection or the sheet.
    void changed();

private:
    ElementList &mutableList(ElementArray array);
    EditResult apply(Element &element, ElementArray array, const QVariantList &vValue) const;
    void placeInZOrder(ElementRef ref, bool front);

    std::map<ElementArray, ElementList> m_lists;
    std::vector<ElementRef> m_zOrder;
    ElementRef m_sourceId;
    int m_sheetWidthTwips;
    int m_sheetHeightTwips;
    CaptionMeasurer m_measure;
};

} // namespace Quillet2
