/*
 * Builds the document window around one FormDocument. The constructor either takes over the given
 * document or has the profile's file format build an empty one. It then places a SheetView on a
 * SheetViewport, and the sheet's size follows every change the document signals. Presses, drops
 * and double clicks on the sheet arrive as signals and become DragOn, DragOff and
 * ShowPropertyPages calls. The selection lives in the document as its SourceID: DragOn sets it and
 * the Delete macro clears it. updateSelectionMenus hands the selected element and the profile's
 * extra tools to the toolbar states after each of these and on activation.
 */
#include "frm_documento.h"

#include "designerprofile.h"
#include "elementproperties.h"
#include "formfile.h"
#include "propertypages.h"
#include "sheetview.h"
#include "toolstates.h"
#include "units.h"

#include "platform/text/runtimenumber.h"
#include "platform/ui/sheetviewport.h"

#include <QCloseEvent>
#include <QScrollBar>

namespace Quillet2 {

// When document is null, the profile's format builds an empty document and the window keeps the
// raw pointer released from the unique_ptr.
frm_Documento::frm_Documento(ToolbarRegistry &atb, const DesignerProfile &profile,
                             FormDocument *document, QWidget *parent)
    : QWidget(parent)
    , m_atb(atb)
    , m_profile(profile)
    , m_document(document ? document : profile.file->newDocument().release())
{
    // Parenting the document to the window ties the document's lifetime to the window's.
    m_document->setParent(this);
    // Whatever selection the document held before, the window starts with none.
    m_document->setSourceID(ElementRef::none());
    setWindowTitle(Caption);
    setMinimumSize(m_profile.minimumWindow);

    m_view = new SheetViewport(this);
    m_sheet = new SheetView(*m_document);
    m_view->setSheet(m_sheet);
    connect(m_sheet, &SheetView::elementPressed, this, &frm_Documento::DragOn);
    connect(m_sheet, &SheetView::elementDropped, this, &frm_Documento::DragOff);
    // A double click opens the dialog of the element's kind, chosen by its Tag.
    connect(m_sheet, &SheetView::elementDoubleClicked, this, [this](ElementRef element) {
        ShowPropertyPages(m_document->element(element).tag);
    });
    // The sheet is the document's page (or label) size, whatever the window's layout.
    m_view->setSheetKeepsPlace(m_profile.sheetKeepsPlace);
    // Re-applied on every document change, so a page-size edit resizes the sheet at once; it is
    // also called once by hand, because no change has been signalled yet.
    const auto followSheetSize = [this] {
        m_view->setSheetTwips(QSize(m_document->sheetWidthTwips(), m_document->sheetHeightTwips()));
    };
    followSheetSize();
    connect(m_document, &FormDocument::changed, this, followSheetSize);

    // sizeHint gives 640 by 480; layOut then fits the viewport to that size.
    resize(sizeHint());
    layOut();
}

// Forwards unchanged to the document and returns its EditResult.
EditResult frm_Documento::SetObjProperties(FormDocument::Operation iOperation, const QVariantList &vValue)
{
    return m_document->SetObjProperties(iOperation, vValue);
}

EditResult frm_Documento::SetModProperties(PropertyGroup sType, const QVariantList &vValue)
{
    return m_document->SetModProperties(sType, vValue);
}

void frm_Documento::ShowPropertyPages(PropertyPage page)
{
    Quillet2::ShowPropertyPages(this, *m_document, page);
}

void frm_Documento::ShowPropertyPages(const QString &sType)
{
    Quillet2::ShowPropertyPages(this, *m_document, sType);
}

void frm_Documento::DragOn(ElementRef cControl, int iX, int iY)
{
    // References outside the document and templates are ignored, so neither can be selected or
    // dragged.
    if (!m_document->contains(cControl) || cControl.isTemplate())
        return;
    // The grab offset in whole millimetres.
    m_dragOffsetX = RuntimeNumber::roundToInteger(iX / Units::TwipsPerMm).value_or(0);
    m_dragOffsetY = RuntimeNumber::roundToInteger(iY / Units::TwipsPerMm).value_or(0);
    m_document->setSourceID(cControl);
    // Guides go behind every other element, and every other element comes to the front.
    if (cControl.array == ElementArray::HGuide || cControl.array == ElementArray::VGuide)
        m_document->sendToBack(cControl);
    else
        m_document->bringToFront(cControl);
    updateSelectionMenus();
}

void frm_Documento::DragOff(ElementRef cControl, int iX, int iY)
{
    if (!m_document->contains(cControl) || cControl.isTemplate())
        return;
    // A horizontal guide keeps Left 0 and a vertical one Top 0: the model holds them there.
    QVariantList list = ElementProperties::keepAll();
    list[ElementProperties::Index] = cControl.index;
    list[ElementProperties::Tag] = m_document->element(cControl).tag;
    // The drop point minus the grab offset. With a grab offset of 20 and a drop at iX 85, Left
    // becomes 65.
    list[ElementProperties::Left] = iX - m_dragOffsetX;
    list[ElementProperties::Top] = iY - m_dragOffsetY;
    m_document->SetObjProperties(FormDocument::Change, list);
}

bool frm_Documento::ExecuteMacro(Macro iMacro)
{
    if (iMacro == Macro::Delete) {
        // Delete acts on the current selection. If the document refuses, the method returns false
        // before the selection or the tool states change.
        const ElementRef selected = m_document->SourceID();
        if (!m_document->deleteElement(selected))
            return false;
        // The deleted element's reference no longer names anything, so the selection is cleared.
        m_document->setSourceID(ElementRef::none());
    }
    // Runs for every macro, including after a successful delete.
    updateSelectionMenus();
    return true;
}

void frm_Documento::activate() { updateSelectionMenus(); }

void frm_Documento::updateSelectionMenus()
{
    // Also called when the selection is none, so the tool states then come from the element looked
    // up for none.
    UpdateSelectionMenus(m_atb, m_document->element(m_document->SourceID()),
                         m_profile.extraDocumentTools);
}

void frm_Documento::resizeEvent(QResizeEvent *) { layOut(); }

void frm_Documento::closeEvent(QCloseEvent *event)
{
    // Closing is never refused and nothing is saved.
    SetNoDocumentMenuState(m_atb, m_profile.extraDocumentTools);
    event->accept();
    // Emitted last, because the main window lets go of this window on this signal.
    emit closing();
}

void frm_Documento::layOut()
{
    // Skipped while minimized, so the viewport keeps its last geometry until the next resize lays
    // it out again.
    if (isMinimized())
        return;
    m_view->setGeometry(rect());
}

} // namespace Quillet2
