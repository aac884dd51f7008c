#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <optional>

class QScrollBar;

// A page view over the whole of this widget: a grey viewport holding a sheet and its black
// shadow, and two scroll bars in twips along the right and bottom edges that move sheet and
// shadow together. Laid out by SheetLayout at every resize, which also brings the sheet home.
class SheetViewport : public QWidget
{
public:
    explicit SheetViewport(QWidget *parent = nullptr);

    // Puts `sheet` on the viewport, above the shadow; the viewport owns it.
    void setSheet(QWidget *sheet);
    // Gives the sheet a size of its own, in twips; the scroll ranges follow it. Until then the
    // sheet is an A4 page. The same size again changes nothing.
    void setSheetTwips(QSize twips);
    // A sheet that keeps its place starts at 120 twips from the viewport's corner and its shadow
    // at 240, and stays where the scroll bars put it; otherwise every layout brings it back to
    // its unscrolled place.
    void setSheetKeepsPlace(bool keeps);

    QWidget *pic_Contenitore() const { return m_viewport; }
    QWidget *pic_Foglio() const { return m_sheet; }
    QWidget *pic_Ombra() const { return m_shadow; }
    QScrollBar *h_ScrollBar() const { return m_hBar; }
    QScrollBar *v_ScrollBar() const { return m_vBar; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();

    QWidget *m_viewport;
    QWidget *m_shadow;
    QWidget *m_sheet = nullptr;
    std::optional<QSize> m_sheetTwips;
    bool m_keepsPlace = false;
    // Where a sheet that keeps its place and its shadow lie, in pixels.
    QPoint m_sheetPlace{8, 8};
    QPoint m_shadowPlace{16, 16};
    QScrollBar *m_hBar;
    QScrollBar *m_vBar;
};
