#include "mdi_principale.h"

#include "designercommands.h"
#include "elementproperties.h"
#include "formdocument.h"
#include "frm_documento.h"
#include "propertypages.h"
#include "showfiledialog.h"
#include "startupwindows.h"
#include "toolstates.h"

#include "common/app.h"
#include "common/routines.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/runtimecolor.h"
#include "platform/ui/screenfit.h"
#include "platform/ui/toolbarlayoutfile.h"
#include "platform/ui/toolbarregistry.h"
#include "platform/ui/toolicons.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

namespace Quillet2 {

namespace {

// Help topics by context number.
constexpr int HelpNoDocument = 1;
constexpr int HelpContents = 72;

const QString toolbarBand = QStringLiteral("bnd_Strumenti");
const QString toolbarTool = QStringLiteral("mnu_BarraDegliStrumenti");

} // namespace

mdi_Principale::mdi_Principale(const DesignerProfile &profile, QWidget *parent)
    : QMainWindow(parent)
    , m_profile(profile)
    , m_atb(new ToolbarRegistry(this, profile.tools, profile.bands))
    , m_mdiArea(new QMdiArea(this))
{
    setWindowTitle(m_profile.title);
    setWindowIcon(ToolIcons::icon(m_profile.icon));
    PropertyPages::install(m_profile.propertyPages);
    m_mdiArea->setBackground(RuntimeColor::toQColor(RuntimeColor::ApplicationWorkspace));
    setCentralWidget(m_mdiArea);
    // Pictures only, at the size they are drawn for, so that every tool fits the bar at the
    // opening size; the caption is the tooltip. The status line shows the tools' descriptions.
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(24, 24));
    statusBar();
    // The opening size, made smaller where the screen with the window's frame has no room.
    resize(1024, 768);
    ScreenFit::install(this);
    connect(m_atb, &ToolbarRegistry::toolClicked, this, &mdi_Principale::atb_Principale_Click);
    // The user may switch to the document window after using another program.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        if (window && window == m_subWindow && m_document)
            m_document->activate();
    });
    InitializeForm();
}

void mdi_Principale::InitializeForm()
{
    ShowSplashScreen();
    LoadToolbarLayout();
    SyncToolbarVisibility();
    SetNoDocumentMenuState(*m_atb, m_profile.extraDocumentTools);
}

void mdi_Principale::SyncToolbarVisibility()
{
    m_atb->setBandVisible(toolbarBand, m_atb->isChecked(toolbarTool));
}

QString mdi_Principale::layoutPath() const
{
    return ToolbarLayoutFile::location(App::path(), m_profile.layoutFileName);
}

// A missing or damaged layout file leaves the built-in layout; a failed save is not reported.
void mdi_Principale::LoadToolbarLayout() { m_atb->loadLayout(layoutPath()); }

void mdi_Principale::SaveToolbarLayout() { m_atb->saveLayout(layoutPath()); }

void mdi_Principale::closeEvent(QCloseEvent *event)
{
    // Every way of closing asks; an open document is never saved.
    if (Common::ShowMessage(13) != MessageAnswer::Yes) {
        event->ignore();
        return;
    }
    SaveToolbarLayout();
    event->accept();
    // The program ends at once, also while a help window is still open.
    QCoreApplication::exit(0);
}

void mdi_Principale::unloadDocument()
{
    if (!m_document)
        return;
    // The old window's close runs before the new window's activation, so the tools end in
    // the state of the new window.
    QMdiSubWindow *window = m_subWindow;
    m_document->close();
    m_document = nullptr;
    m_subWindow = nullptr;
    if (!window)
        return;
    // Out of the workspace at once, so that the workspace places the next window as the only
    // one; it is freed later, as the event that led here may still concern it.
    window->hide();
    m_mdiArea->removeSubWindow(window);
    window->deleteLater();
}

frm_Documento *mdi_Principale::newDocument(FormDocument *document)
{
    unloadDocument();
    auto *window = new frm_Documento(*m_atb, m_profile, document);
    m_document = window;
    m_subWindow = m_mdiArea->addSubWindow(window);
    m_subWindow->setAttribute(Qt::WA_DeleteOnClose);
    // Without an icon of its own the frame shows the toolkit's logo.
    m_subWindow->setWindowIcon(windowIcon());
    // Whole inside the workspace, however small the main window.
    m_subWindow->resize(m_subWindow->size().boundedTo(m_mdiArea->viewport()->size()));
    connect(window, &frm_Documento::closing, this, [this, window] {
        if (m_document == window) {
            m_document = nullptr;
            m_subWindow = nullptr;
        }
    });
    window->show();
    m_mdiArea->setActiveSubWindow(m_subWindow);
    window->activate();
    return window;
}

void mdi_Principale::atb_Principale_Click(const QString &key)
{
    const DesignerCommand *command = m_profile.findCommand(key);
    if (command && !run(*command))
        Common::ShowHelpTopic(HelpNoDocument);
}

bool mdi_Principale::run(const DesignerCommand &command)
{
    frm_Documento *document = m_document;
    switch (command.command) {
    case Command::None:
        return true;
    case Command::New:
        newDocument();
        return true;
    case Command::Open:
        ShowFileDialog(*this, FileDialogMode::Open);
        return true;
    case Command::Save:
        ShowFileDialog(*this, FileDialogMode::Save);
        return true;
    case Command::Exit:
        close();
        return true;
    case Command::ToggleToolbar:
        SyncToolbarVisibility();
        return true;
    case Command::Cascade:
        m_mdiArea->cascadeSubWindows();
        return true;
    case Command::HelpOnHelp:
        Common::ShowHelpOnHelp();
        return true;
    case Command::HelpContents:
        Common::ShowHelpTopic(HelpContents);
        return true;
    case Command::WebPage:
        Common::ShellOpen(this, App::webAddress(command.webPage));
        return true;
    case Command::About:
        ShowAboutBox(this, m_profile.versionPrefix);
        return true;
    case Command::ToggleFormat: {
        const bool checked = m_atb->isChecked(command.key);
        return changeSelected(command.slot, command.inverted ? !checked : checked);
    }
    case Command::Align:
        for (const QString &key : DesignerCommands::alignmentTools())
            m_atb->setChecked(key, key == command.key);
        return changeSelected(ElementProperties::Alignment, command.alignment);
    default:
        break;
    }

    // The commands below act on the document window.
    if (!document)
        return false;
    if (const std::optional<QVariantList> inserted = m_profile.insertList(command)) {
        document->SetObjProperties(FormDocument::Create, *inserted);
        return true;
    }
    switch (command.command) {
    case Command::FileInfo:
        document->ShowPropertyPages(PropertyPage::Info);
        break;
    case Command::Delete:
        document->ExecuteMacro(frm_Documento::Macro::Delete);
        break;
    case Command::Properties:
        document->ShowPropertyPages(document->document().element(document->SourceID()).tag);
        break;
    case Command::Page:
        document->ShowPropertyPages(PropertyPage::Page);
        break;
    case Command::Label:
        document->ShowPropertyPages(PropertyPage::Label);
        break;
    case Command::ContextHelp:
        Common::ShowHelpTopic(frm_Documento::HelpContextID);
        break;
    default:
        break;
    }
    return true;
}

bool mdi_Principale::changeSelected(int slot, const QVariant &value)
{
    if (!m_document)
        return false;
    const ElementRef selected = m_document->SourceID();
    QVariantList list = ElementProperties::keepAll();
    list[ElementProperties::Index] = selected.index;
    list[ElementProperties::Tag] = m_document->document().element(selected).tag;
    list[slot] = value;
    // With nothing selected the Tag is the template's, which names no array: nothing changes.
    m_document->SetObjProperties(FormDocument::Change, list);
    return true;
}

} // namespace Quillet2
