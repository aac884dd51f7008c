#pragma once

#include "print_engine/documentarrays.h"
#include "print_engine/engineform.h"
#include "print_engine/engineresult.h"

#include <QWidget>

#include <array>

class QLabel;

namespace Quilprn {

class ArrowImage;
class PageView;

// The print preview: a sizable, modeless window that shows a document one page at a time,
// with a bar to turn the pages ("Pagina" n "di" m). It reads the form before the data, and
// the data only when the form could be read; it prints nothing.
class frm_Documento : public QWidget
{
    Q_OBJECT

public:
    explicit frm_Documento(QWidget *parent = nullptr);
    ~frm_Documento() override;

    // Reads the document in the print-data database through the form sModuleFile and shows
    // its page 1. A database that cannot be opened is the caller's to report; a form or data
    // that cannot be read leave the sheet empty and the user is told why. A preview shows
    // the document once, whatever iCopies says.
    EngineResult InitForm(const QString &sDatabasePath, const QString &sModuleFile,
                          const QString &sWindowTitle, qint16 iCopies);

    // Whether InitForm got as far as the window has something to show: the database opened.
    bool canShow() const { return m_canShow; }

    // The page number and the page count as the bar shows them.
    QString pageCaption(int index) const;
    PageView *pageView() const { return m_pageView; }
    ArrowImage *img_Previous() const { return m_previous; }
    ArrowImage *img_Next() const { return m_next; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void img_Next_Click();
    void img_Previous_Click();
    // Reads the form again and shows `page` of the document.
    void turnTo(int page);
    // Shows the labels the form holds, as they would print.
    void showLabels();
    void showEmptySheet(const QString &why);
    void setCaption(QLabel *label, const QString &text);

    QString m_sModuleFile; // read again at every page
    EngineForm m_form;
    DocumentArrays m_data;
    // The page shown and the count the bar shows; both read "1" until a document is read.
    int m_page = 1;
    int m_pageCount = 1;
    bool m_canShow = false;

    ArrowImage *m_previous = nullptr;
    ArrowImage *m_next = nullptr;
    std::array<QLabel *, 2> lbl_Internal{};
    std::array<QLabel *, 2> lbl_Pagina{};
    PageView *m_pageView = nullptr;
};

} // namespace Quilprn
