/*
 * Builds a main window's menus and toolbars from ToolSpec and BandSpec tables in four passes: one
 * QAction per tool, then the band widgets (the window's menu bar, new toolbars, popup menus), then
 * popup menus attached to their tools, then the tools added to their bands. Tools and bands live
 * in hashes by key; Tool.checked holds the check state, and onTriggered and setChecked make the
 * QAction show it. saveLayout and loadLayout go through ToolbarLayoutFile, reading the toolbar
 * order from where the toolbars are drawn and rebuilding it by docking them again.
 */
#include "platform/ui/toolbarregistry.h"

#include "platform/ui/toolbarlayoutfile.h"
#include "platform/ui/toolicons.h"

#include <QAction>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

// In a band's tool list a leading '/' asks for a separator before the tool, so no key may start
// with it.
const QChar kSeparatorMark = QLatin1Char('/');

// Names end up as fields of the layout file.
bool isUsableKey(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(kSeparatorMark) && !key.contains(QLatin1Char('\t'))
           && !key.contains(QLatin1Char('\n')) && !key.contains(QLatin1Char('\r'));
}

} // namespace

ToolbarRegistry::ToolbarRegistry(QMainWindow *window, const QList<ToolSpec> &tools,
                                 const QList<BandSpec> &bands)
    : QObject(window)
    , m_window(window)
{
    Q_ASSERT(window);
    // The passes must run in this order: attachPopup needs both tools and popup bands, and
    // fillBand needs the popups attached to give toolbar buttons with menus their popup mode.
    for (const ToolSpec &spec : tools)
        addTool(spec);
    for (const BandSpec &spec : bands)
        addBand(spec);
    for (const ToolSpec &spec : tools)
        attachPopup(spec);
    for (const BandSpec &spec : bands)
        fillBand(spec);
}

void ToolbarRegistry::addTool(const ToolSpec &spec)
{
    // With a repeated key the first entry wins.
    if (!isUsableKey(spec.key) || m_tools.contains(spec.key)) {
        qWarning("ToolbarRegistry: tool \"%s\" skipped: empty, malformed or repeated key",
                 qUtf8Printable(spec.key));
        return;
    }
    auto *action = new QAction(spec.caption, this);
    action->setObjectName(spec.key);
    if (!spec.tooltip.isEmpty())
        action->setToolTip(spec.tooltip);
    action->setStatusTip(spec.description);
    action->setIcon(ToolIcons::icon(spec.icon));
    action->setCheckable(spec.checkable);
    action->setChecked(spec.checkable && spec.checked);
    action->setEnabled(spec.enabled);
    action->setVisible(spec.visible);
    // The key is captured by value, and the connection ends with the registry as receiver.
    connect(action, &QAction::triggered, this, [this, key = spec.key] { onTriggered(key); });
    m_tools.insert(spec.key, Tool{action, spec.text, spec.checkable && spec.checked, {}});
}

void ToolbarRegistry::addBand(const BandSpec &spec)
{
    if (!isUsableKey(spec.key) || m_bands.contains(spec.key)) {
        qWarning("ToolbarRegistry: band \"%s\" skipped: empty, malformed or repeated key",
                 qUtf8Printable(spec.key));
        return;
    }
    QWidget *widget = nullptr;
    switch (spec.kind) {
    case BandKind::MenuBar: {
        // A second MenuBar entry is skipped; menuBar() creates the window's menu bar when it has
        // none.
        const bool taken = std::any_of(m_bands.cbegin(), m_bands.cend(), [](const Band &band) {
            return band.kind == BandKind::MenuBar;
        });
        if (taken) {
            qWarning("ToolbarRegistry: band \"%s\" skipped: the window has one menu bar",
                     qUtf8Printable(spec.key));
            return;
        }
        widget = m_window->menuBar();
        break;
    }
    case BandKind::ToolBar: {
        QToolBar *toolBar = m_window->addToolBar(spec.caption);
        // Toolbars are shown and hidden by the program's own commands only, so the main
        // window's toolbar menu must not offer them.
        toolBar->toggleViewAction()->setVisible(false);
        // A toolbar can be docked on any side, but not float: Qt offers no way to float it
        // again at the next start other than its own opaque saved state.
        toolBar->setFloatable(false);
        widget = toolBar;
        break;
    }
    case BandKind::Popup:
        widget = new QMenu(spec.caption, m_window);
        break;
    }
    widget->setObjectName(spec.key); // the layout file names the toolbars by it
    // Popups are not hidden here, as a menu shows only once it is popped up.
    if (spec.kind != BandKind::Popup && !spec.visible)
        widget->setVisible(false);
    m_bands.insert(spec.key, Band{spec.kind, widget});
    // QHash keeps no order, so the build order is kept here for toolbarPlaces to fall back on.
    m_bandOrder.append(spec.key);
}

void ToolbarRegistry::attachPopup(const ToolSpec &spec)
{
    // A tool skipped in addTool is passed over quietly, its warning already given.
    if (spec.popupBand.isEmpty() || !m_tools.contains(spec.key))
        return;
    QMenu *popup = menu(spec.popupBand);
    if (!popup) {
        qWarning("ToolbarRegistry: tool \"%s\" opens \"%s\", which is no popup band",
                 qUtf8Printable(spec.key), qUtf8Printable(spec.popupBand));
        return;
    }
    // contains was checked above, so operator[] inserts nothing.
    m_tools[spec.key].action->setMenu(popup);
}

void ToolbarRegistry::fillBand(const BandSpec &spec)
{
    const auto band = m_bands.constFind(spec.key);
    if (band == m_bands.cend())
        return;
    for (const QString &entry : spec.tools) {
        // For example "/Save" adds a separator, then the tool Save.
        const bool separatorBefore = entry.startsWith(kSeparatorMark);
        const QString key = separatorBefore ? entry.mid(1) : entry;
        const auto tool = m_tools.find(key);
        if (tool == m_tools.end()) {
            qWarning("ToolbarRegistry: band \"%s\" names unknown tool \"%s\"",
                     qUtf8Printable(spec.key), qUtf8Printable(key));
            continue;
        }
        if (separatorBefore) {
            auto *separator = new QAction(this);
            separator->setSeparator(true);
            // The separator starts with the tool's visibility and is recorded so setVisible hides
            // it with the tool; a tool on several bands collects one per band.
            separator->setVisible(tool->action->isVisible());
            band->widget->addAction(separator);
            tool->separators.append(separator);
        }
        band->widget->addAction(tool->action);
        // The toolbar has made a button for the action by now; InstantPopup opens the tool's menu
        // at once when the button is pressed.
        if (band->kind == BandKind::ToolBar && tool->action->menu<QMenu *>()) {
            auto *toolBar = static_cast<QToolBar *>(band->widget);
            if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(tool->action)))
                button->setPopupMode(QToolButton::InstantPopup);
        }
    }
}

void ToolbarRegistry::onTriggered(const QString &key)
{
    const auto tool = m_tools.find(key);
    if (tool == m_tools.end())
        return;
    // The QAction has flipped itself already; invert our own state once and make the action
    // show it, whatever it did.
    if (tool->action->isCheckable()) {
        tool->checked = !tool->checked;
        tool->action->setChecked(tool->checked);
    }
    // Emitted after the state is updated, so a slot calling isChecked sees the new value.
    emit toolClicked(key);
}

bool ToolbarRegistry::contains(const QString &key) const
{
    return m_tools.contains(key);
}

QAction *ToolbarRegistry::action(const QString &key) const
{
    const auto tool = m_tools.constFind(key);
    return tool == m_tools.cend() ? nullptr : tool->action;
}

QString ToolbarRegistry::text(const QString &key) const
{
    // value() gives a default Tool for an unknown key: empty text, unchecked.
    return m_tools.value(key).text;
}

bool ToolbarRegistry::isChecked(const QString &key) const
{
    return m_tools.value(key).checked;
}

void ToolbarRegistry::setChecked(const QString &key, bool checked)
{
    const auto tool = m_tools.find(key);
    // A tool that is not checkable keeps its check mark off.
    if (tool == m_tools.end() || !tool->action->isCheckable())
        return;
    tool->checked = checked;
    tool->action->setChecked(checked);
}

bool ToolbarRegistry::isEnabled(const QString &key) const
{
    const QAction *tool = action(key);
    return tool && tool->isEnabled();
}

void ToolbarRegistry::setEnabled(const QString &key, bool enabled)
{
    if (QAction *tool = action(key))
        tool->setEnabled(enabled);
}

bool ToolbarRegistry::isVisible(const QString &key) const
{
    const QAction *tool = action(key);
    return tool && tool->isVisible();
}

void ToolbarRegistry::setVisible(const QString &key, bool visible)
{
    const auto tool = m_tools.find(key);
    if (tool == m_tools.end())
        return;
    tool->action->setVisible(visible);
    for (QAction *separator : std::as_const(tool->separators))
        separator->setVisible(visible);
}

bool ToolbarRegistry::hasBand(const QString &bandKey) const
{
    return m_bands.contains(bandKey);
}

bool ToolbarRegistry::isBandVisible(const QString &bandKey) const
{
    const auto band = m_bands.constFind(bandKey);
    if (band == m_bands.cend())
        return false;
    // The window may not be shown yet: ask whether the band itself is hidden.
    return band->kind == BandKind::Popup ? band->widget->isVisible() : !band->widget->isHidden();
}

void ToolbarRegistry::setBandVisible(const QString &bandKey, bool visible)
{
    const auto band = m_bands.constFind(bandKey);
    if (band == m_bands.cend())
        return;
    // Hiding a popup closes it through setVisible.
    if (band->kind == BandKind::Popup && visible)
        static_cast<QMenu *>(band->widget)->popup(QCursor::pos());
    else
        band->widget->setVisible(visible);
}

QToolBar *ToolbarRegistry::toolBar(const QString &bandKey) const
{
    const auto band = m_bands.constFind(bandKey);
    return band != m_bands.cend() && band->kind == BandKind::ToolBar
               ? static_cast<QToolBar *>(band->widget)
               : nullptr;
}

QMenu *ToolbarRegistry::menu(const QString &bandKey) const
{
    const auto band = m_bands.constFind(bandKey);
    return band != m_bands.cend() && band->kind == BandKind::Popup
               ? static_cast<QMenu *>(band->widget)
               : nullptr;
}

QList<ToolbarLayout::ToolbarPlace> ToolbarRegistry::toolbarPlaces() const
{
    QList<QToolBar *> toolBars;
    for (const QString &key : m_bandOrder)
        if (QToolBar *bar = toolBar(key))
            toolBars.append(bar);
    // Within an area the toolbars follow each other line by line, from the window's edge, and
    // along each line. Qt tells only where they are drawn; before the window has been laid
    // out they all sit at one point and keep the order they were built in.
    auto placeInArea = [this](const QToolBar *bar) {
        // Each pair is (line, place along the line), counted from the area's window edge: for the
        // bottom area -bottom puts the line nearest the window's bottom edge first, and for the
        // right area -right does the same. Two top toolbars at (top 0, left 0) and (top 0, left
        // 200) give (0, 0) < (0, 200); one at top 30 comes after both, on the next line.
        const QRect where = bar->geometry();
        switch (m_window->toolBarArea(bar)) {
        case Qt::BottomToolBarArea:
            return std::pair(-where.bottom(), where.left());
        case Qt::LeftToolBarArea:
            return std::pair(where.left(), where.top());
        case Qt::RightToolBarArea:
            return std::pair(-where.right(), where.top());
        default:
            return std::pair(where.top(), where.left());
        }
    };
    // stable_sort keeps the build order for equal keys, as when nothing has been laid out yet.
    std::stable_sort(toolBars.begin(), toolBars.end(), [&](QToolBar *a, QToolBar *b) {
        const Qt::ToolBarArea areaA = m_window->toolBarArea(a);
        const Qt::ToolBarArea areaB = m_window->toolBarArea(b);
        // Areas sort by their enum values: left, right, top, then bottom.
        return areaA != areaB ? areaA < areaB : placeInArea(a) < placeInArea(b);
    });
    QList<ToolbarLayout::ToolbarPlace> places;
    for (QToolBar *bar : std::as_const(toolBars))
        places.append({bar->objectName(), m_window->toolBarArea(bar), m_window->toolBarBreak(bar)});
    return places;
}

bool ToolbarRegistry::saveLayout(const QString &path) const
{
    ToolbarLayout layout;
    layout.toolbars = toolbarPlaces();
    // Popups are left out; isHidden reads the band's own flag even while the window itself is not
    // shown.
    for (auto band = m_bands.cbegin(); band != m_bands.cend(); ++band) {
        if (band->kind != BandKind::Popup)
            layout.bandVisible.insert(band.key(), !band->widget->isHidden());
    }
    for (auto tool = m_tools.cbegin(); tool != m_tools.cend(); ++tool)
        layout.tools.insert(tool.key(), {tool->action->isVisible(), tool->checked});
    return ToolbarLayoutFile::write(path, layout);
}

bool ToolbarRegistry::loadLayout(const QString &path)
{
    // The whole file is read and checked before anything changes.
    ToolbarLayout layout;
    if (!ToolbarLayoutFile::read(path, &layout))
        return false;
    // Names this window does not have (a tool of another version) are passed over.
    for (const ToolbarLayout::ToolbarPlace &place : std::as_const(layout.toolbars)) {
        // toolBar() also gives null for a menu bar or popup key, so such records are passed over.
        QToolBar *bar = toolBar(place.key);
        if (!bar)
            continue;
        // Docking a toolbar again puts it last in its area, so the places in file order
        // rebuild each area's order.
        m_window->removeToolBarBreak(bar);
        m_window->addToolBar(place.area, bar);
        if (place.newLine)
            m_window->insertToolBarBreak(bar);
    }
    for (auto it = layout.bandVisible.cbegin(); it != layout.bandVisible.cend(); ++it) {
        const auto band = m_bands.constFind(it.key());
        // Unknown keys and popup entries are passed over.
        if (band != m_bands.cend() && band->kind != BandKind::Popup)
            band->widget->setVisible(it.value());
    }
    for (auto it = layout.tools.cbegin(); it != layout.tools.cend(); ++it) {
        // Both setters ignore unknown keys, setChecked ignores tools that are not checkable, and
        // neither emits toolClicked.
        setVisible(it.key(), it->visible);
        setChecked(it.key(), it->checked);
    }
    return true;
}
