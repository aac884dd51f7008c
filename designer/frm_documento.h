#pragma once

#include "element.h"
#include "formdocument.h"
#include "propertypages.h"

#include "platform/ui/sheetviewport.h"

#include <QVariantList>
#include <QWidget>

#include <cstdint>

class QScrollBar;
class ToolbarRegistry;

namespace Quillet2 {

class SheetView;
struct DesignerProfile;

// The document window: one sheet (the document's page, or the labels designer's label) on a
// grey viewport with a shadow and two scroll bars, the document's elements on it, the
// selection, dragging in whole millimetres and the tool states that follow the selection. The
// document model is plain data; this window draws it.
class frm_Documento : public QWidget
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("Senza Nome");
    // The help topic of "Guida in linea" while a document is open.
    static constexpr int HelpContextID = 72;

    // Takes over `document`, or starts the profile's empty one.
    frm_Documento(ToolbarRegistry &atb_Principale, const DesignerProfile &profile,
                  FormDocument *document = nullptr, QWidget *parent = nullptr);

    FormDocument &document() { return *m_document; }
    const FormDocument &document() const { return *m_document; }

    EditResult SetObjProperties(FormDocument::Operation iOperation, const QVariantList &vValue);
    EditResult SetModProperties(PropertyGroup sType, const QVariantList &vValue);
    // A document page's dialog, or the dialog of the element kind sType (an element's Tag).
    void ShowPropertyPages(PropertyPage page);
    void ShowPropertyPages(const QString &sType);
    ElementRef SourceID() const { return m_document->SourceID(); }

    // Selects the element and starts dragging it; iX, iY: the pointer inside it, in twips.
    void DragOn(ElementRef cControl, int iX, int iY);
    // Moves the element to the drop point on the sheet, in whole millimetres.
    void DragOff(ElementRef cControl, int iX, int iY);
    // The document window's macros.
    enum class Macro { Delete };
    // Delete deletes the selected element; then the tool states are refreshed. False when the
    // macro failed (a template cannot be deleted) and nothing changed.
    bool ExecuteMacro(Macro iMacro);

    // The window became the active one: the tools follow its selection.
    void activate();

    std::int16_t DragOffsetX() const { return m_dragOffsetX; }
    std::int16_t DragOffsetY() const { return m_dragOffsetY; }

    QWidget *pic_Contenitore() const { return m_view->pic_Contenitore(); }
    QWidget *pic_Ombra() const { return m_view->pic_Ombra(); }
    SheetView *pic_Foglio() const { return m_sheet; }
    QScrollBar *h_ScrollBar() const { return m_view->h_ScrollBar(); }
    QScrollBar *v_ScrollBar() const { return m_view->v_ScrollBar(); }

    // The size a new document window opens at; the MDI area sizes its frame from it.
    QSize sizeHint() const override { return QSize(640, 480); }

signals:
    // The window is closing; the main window lets go of it.
    void closing();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void layOut();
    void updateSelectionMenus();

    ToolbarRegistry &m_atb;
    const DesignerProfile &m_profile;
    FormDocument *m_document;
    SheetViewport *m_view;
    SheetView *m_sheet;
    std::int16_t m_dragOffsetX = 0;
    std::int16_t m_dragOffsetY = 0;
};

} // namespace Quillet2
