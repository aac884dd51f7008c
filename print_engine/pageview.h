#pragma once

#include "platform/print/printedpage.h"

#include <QWidget>

class QScrollBar;

// The page window's view of one page: a white A4 sheet with its black shadow on a grey
// viewport, scrolled by two bars that count in twips. The sheet shows a page as the printer
// receives it, drawn by the same painter, so that screen and paper agree.
class PageView : public QWidget
{
    Q_OBJECT

public:
    explicit PageView(QWidget *parent = nullptr);

    // Shows `page` on the sheet; an empty page leaves the sheet blank.
    void showPage(const PrintedPage &page);
    const PrintedPage &shownPage() const { return m_page; }

    QWidget *pic_Contenitore() const { return m_viewport; }
    QWidget *pic_Foglio() const { return m_sheet; }
    QWidget *pic_Ombra() const { return m_shadow; }
    QScrollBar *h_ScrollBar() const { return m_hBar; }
    QScrollBar *v_ScrollBar() const { return m_vBar; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();

    PrintedPage m_page;
    QWidget *m_viewport = nullptr;
    QWidget *m_shadow = nullptr;
    QWidget *m_sheet = nullptr;
    QScrollBar *m_hBar = nullptr;
    QScrollBar *m_vBar = nullptr;
};
