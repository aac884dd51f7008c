/*
 * Shows a read-only print preview. InitForm opens the print-data database, reads the form file and
 * then the document's data, fills page 1 into the form's labels and draws them in the page view.
 * The arrows on the bar change m_page, and turnTo clears the form, reads the file again, fills the
 * new page and redraws it. Each page is drawn by printing the form's labels into a sink that only
 * records pages. A form or data that cannot be read leaves an empty sheet and a message posted for
 * later.
 */
#include "print_engine/frm_documento.h"

#include "platform/db/database.h"
#include "platform/print/recordingpagesink.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/sheetlayout.h"
#include "platform/ui/uiservices.h"
#include "print_engine/arrowimage.h"
#include "print_engine/pagefiller.h"
#include "print_engine/pageview.h"
#include "print_engine/printdata.h"
#include "print_engine/printpage.h"
#include "print_engine/readdata.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace Quilprn {

namespace {

constexpr int NavigationBarHeight = 24; // the page view lies under the bar

QLabel *barCaption(QWidget *parent, QPoint place, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->move(place);
    label->adjustSize();
    return label;
}

QWidget *separatorLine(QWidget *parent, int x, QPalette::ColorRole colour)
{
    auto *line = new QWidget(parent);
    line->setGeometry(x, 2, 1, 21);
    line->setAutoFillBackground(true);
    line->setBackgroundRole(colour);
    return line;
}

} // namespace

frm_Documento::frm_Documento(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Quillet 2 - Anteprima di stampa"));
    setMinimumSize(SheetLayout::MinimumSize, SheetLayout::MinimumSize);

    m_previous = new ArrowImage(ArrowImage::Direction::Left, this);
    m_previous->move(8, 4);
    m_next = new ArrowImage(ArrowImage::Direction::Right, this);
    m_next->move(140, 4);
    lbl_Internal[0] = barCaption(this, QPoint(40, 6), QStringLiteral("Pagina"));
    lbl_Pagina[0] = barCaption(this, QPoint(84, 6), QStringLiteral("1"));
    lbl_Internal[1] = barCaption(this, QPoint(100, 6), QStringLiteral("di"));
    lbl_Pagina[1] = barCaption(this, QPoint(120, 6), QStringLiteral("1"));
    // An etched divider: a shadow line beside a highlight line.
    separatorLine(this, 168, QPalette::Dark);
    separatorLine(this, 169, QPalette::Light);

    m_pageView = new PageView(this);
    connect(m_next, &ArrowImage::clicked, this, &frm_Documento::img_Next_Click);
    connect(m_previous, &ArrowImage::clicked, this, &frm_Documento::img_Previous_Click);
    resize(460, 422);
}

frm_Documento::~frm_Documento() = default;

EngineResult frm_Documento::InitForm(const QString &sDatabasePath, const QString &sModuleFile,
                                     const QString &sWindowTitle, qint16 iCopies)
{
    Q_UNUSED(iCopies);
    m_sModuleFile = sModuleFile;
    setWindowTitle(sWindowTitle);

    Database database;
    const EngineResult opened = PrintData::open(sDatabasePath, &database);
    if (!opened.isOk())
        return opened;
    // Set once the database is open and before the form is tried, so a form or data that cannot be
    // read still leaves a window to show with its empty sheet.
    m_canShow = true;
    if (!m_form.OpenForm(sModuleFile)) {
        showEmptySheet(QStringLiteral("Impossibile leggere il file modulo:\n%1").arg(sModuleFile));
        return PrintData::formNotRead(sModuleFile);
    }
    DbError error;
    if (!ReadData(database, &m_data, &error)) {
        // Labels of a form with no data behind them would show a half-made page.
        m_form.ClearFields();
        showEmptySheet(QStringLiteral("Impossibile leggere i dati da stampare:\n%1").arg(error.text));
        return PrintData::fromDb(error);
    }
    database.close();

    // m_page is still 1 here, so page 1 is filled, and the bar's page number already reads "1"
    // from construction.
    FillPage(m_form, m_data, m_page);
    showLabels();
    m_pageCount = m_data.PageCount;
    setCaption(lbl_Pagina[1], QString::number(m_pageCount));
    return EngineResult::ok();
}

QString frm_Documento::pageCaption(int index) const
{
    return lbl_Pagina.at(index)->text();
}

void frm_Documento::resizeEvent(QResizeEvent *)
{
    if (isMinimized())
        return;
    // The view takes all the space under the bar; std::max keeps its height at 0 when the window
    // is shorter than the bar.
    m_pageView->setGeometry(0, NavigationBarHeight, width(), std::max(0, height() - NavigationBarHeight));
}

// On the last page nothing happens; with no page at all, page 1 is shown again.
void frm_Documento::img_Next_Click()
{
    if (m_pageCount == m_page)
        return;
    if (m_pageCount > m_page)
        ++m_page;
    turnTo(m_page);
}

void frm_Documento::img_Previous_Click()
{
    // On page 1 nothing happens, so m_page never drops below 1.
    if (m_page == 1)
        return;
    if (m_page > 1)
        --m_page;
    turnTo(m_page);
}

void frm_Documento::turnTo(int page)
{
    setCaption(lbl_Pagina[0], QString::number(page));
    // The labels the previous page filled are dropped and the form is read again from the file, so
    // each page starts from the labels the file lays out.
    m_form.ClearFields();
    if (!m_form.OpenForm(m_sModuleFile)) {
        showEmptySheet(QStringLiteral("Impossibile leggere il file modulo:\n%1").arg(m_sModuleFile));
        return;
    }
    FillPage(m_form, m_data, page);
    showLabels();
}

void frm_Documento::showLabels()
{
    RecordingPageSink sheet;
    sheet.beginDocument();
    // The labels go to the recording sink as a print would send them, and its first recorded page
    // is shown; value(0) gives an empty page when nothing was recorded.
    PrintPage(m_form, sheet);
    m_pageView->showPage(sheet.pages().value(0));
}

// Told once the window is up: the host's Start has returned by then.
void frm_Documento::showEmptySheet(const QString &why)
{
    m_pageView->showPage({});
    // The zero-delay timer runs the message from the event loop; `why` is captured by value so the
    // text outlives this call.
    QTimer::singleShot(0, this, [this, why] {
        UiServices::messageBox().show(why, MessageStyle::Exclamation, windowTitle());
    });
}

void frm_Documento::setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace Quilprn
