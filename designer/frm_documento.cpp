#include "frm_documento.h"

#include "documentlayout.h"
#include "elementproperties.h"
#include "propertypages.h"
#include "runtimecolor.h"
#include "sheetview.h"
#include "toolstates.h"
#include "units.h"

#include "platform/text/runtimenumber.h"

#include <QCloseEvent>
#include <QScrollBar>

namespace {

QWidget *filledWidget(QWidget *parent, const QColor &colour)
{
    auto *widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    return widget;
}

} // namespace

frm_Documento::frm_Documento(ToolbarRegistry &atb, FormDocument *document, QWidget *parent)
    : QWidget(parent)
    , m_atb(atb)
    , m_document(document ? document : new FormDocument)
{
    m_document->setParent(this);
    m_document->setSourceID(ElementRef::none());
    setWindowTitle(Caption);
    setMinimumSize(DocumentLayout::MinimumSize, DocumentLayout::MinimumSize);

    m_viewport = filledWidget(this, RuntimeColor::toQColor(RuntimeColor::Grey));
    m_shadow = filledWidget(m_viewport, Qt::black);
    m_sheet = new SheetView(*m_document, m_viewport);
    m_hBar = new QScrollBar(Qt::Horizontal, this);
    m_vBar = new QScrollBar(Qt::Vertical, this);

    connect(m_hBar, &QScrollBar::valueChanged, this, [this](int twips) {
        m_sheet->move(DocumentLayout::sheetOffset(twips), m_sheet->y());
        m_shadow->move(DocumentLayout::shadowOffset(twips), m_shadow->y());
    });
    connect(m_vBar, &QScrollBar::valueChanged, this, [this](int twips) {
        m_sheet->move(m_sheet->x(), DocumentLayout::sheetOffset(twips));
        m_shadow->move(m_shadow->x(), DocumentLayout::shadowOffset(twips));
    });
    connect(m_sheet, &SheetView::elementPressed, this, &frm_Documento::DragOn);
    connect(m_sheet, &SheetView::elementDropped, this, &frm_Documento::DragOff);
    connect(m_sheet, &SheetView::elementDoubleClicked, this, [this](ElementRef element) {
        ShowPropertyPages(m_document->element(element).tag);
    });

    resize(640, 480);
    layOut();
}

EditResult frm_Documento::SetObjProperties(int iOperation, const QVariantList &vValue)
{
    return m_document->SetObjProperties(iOperation, vValue);
}

EditResult frm_Documento::SetModProperties(const QString &sType, const QVariantList &vValue)
{
    return m_document->SetModProperties(sType, vValue);
}

void frm_Documento::ShowPropertyPages(const QString &sType)
{
    ::ShowPropertyPages(this, *m_document, sType);
}

void frm_Documento::DragOn(ElementRef cControl, int iX, int iY)
{
    if (!m_document->contains(cControl) || cControl.isTemplate())
        return;
    // The grab offset in whole millimetres.
    m_dragOffsetX = RuntimeNumber::roundToInteger(iX / Units::TwipsPerMm).value_or(0);
    m_dragOffsetY = RuntimeNumber::roundToInteger(iY / Units::TwipsPerMm).value_or(0);
    m_document->setSourceID(cControl);
    if (cControl.array == ElementArray::Campo)
        m_document->bringToFront(cControl);
    else
        m_document->sendToBack(cControl);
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
    list[ElementProperties::Left] = iX - m_dragOffsetX;
    list[ElementProperties::Top] = iY - m_dragOffsetY;
    m_document->SetObjProperties(FormDocument::Change, list);
}

bool frm_Documento::ExecuteMacro(int iMacro)
{
    if (iMacro == 1) {
        const ElementRef selected = m_document->SourceID();
        if (!m_document->deleteElement(selected))
            return false;
        m_document->setSourceID(ElementRef::none());
    }
    updateSelectionMenus();
    return true;
}

void frm_Documento::activate() { updateSelectionMenus(); }

void frm_Documento::updateSelectionMenus()
{
    UpdateSelectionMenus(m_atb, m_document->element(m_document->SourceID()));
}

void frm_Documento::resizeEvent(QResizeEvent *) { layOut(); }

void frm_Documento::closeEvent(QCloseEvent *event)
{
    // Closing is never refused and nothing is saved.
    SetNoDocumentMenuState(m_atb);
    event->accept();
    emit closing();
}

void frm_Documento::layOut()
{
    if (isMinimized())
        return;
    const DocumentLayout layout = DocumentLayout::forClient(size());
    m_viewport->hide();
    m_viewport->setGeometry(layout.viewport);
    // The sheet returns to its unscrolled place; the scroll bars keep their values.
    m_sheet->setGeometry(layout.sheet);
    m_shadow->setGeometry(layout.shadow);
    m_document->setSheetSize(layout.sheet.width() * Units::TwipsPerPixel,
                             layout.sheet.height() * Units::TwipsPerPixel);
    m_hBar->setGeometry(layout.hBar);
    m_hBar->setRange(0, layout.hMaximum);
    m_hBar->setSingleStep(layout.hStep);
    m_hBar->setPageStep(layout.hStep);
    m_vBar->setGeometry(layout.vBar);
    m_vBar->setRange(0, layout.vMaximum);
    m_vBar->setSingleStep(layout.vStep);
    m_vBar->setPageStep(layout.vStep);
    m_viewport->show();
}
