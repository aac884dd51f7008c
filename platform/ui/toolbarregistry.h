#pragma once

#include "platform/ui/toolbarlayoutfile.h"
#include "platform/ui/toolbarspec.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

// The menus and toolbars of a main window, built from tables of tools and bands and addressed
// by name. Each tool is one QAction, shared by every band it appears on, so a state set once
// shows everywhere. Every click reaches the owner through one signal carrying the tool's key.
//
// A table entry that cannot be built (empty or repeated key, unknown tool or band) is skipped
// with a warning, so a test with QTest::failOnWarning catches a faulty table.
class ToolbarRegistry : public QObject
{
    Q_OBJECT

public:
    // Builds the bands on `window` in table order and lives as long as the window does.
    ToolbarRegistry(QMainWindow *window, const QList<ToolSpec> &tools,
                    const QList<BandSpec> &bands);

    // Keys are compared exactly; an unknown key reads as a hidden, disabled, unchecked tool and
    // setting it does nothing.
    bool contains(const QString &key) const;
    QAction *action(const QString &key) const;
    QString text(const QString &key) const;

    bool isChecked(const QString &key) const;
    // Only a checkable tool holds a check mark. Never emits toolClicked.
    void setChecked(const QString &key, bool checked);
    bool isEnabled(const QString &key) const;
    void setEnabled(const QString &key, bool enabled);
    bool isVisible(const QString &key) const;
    void setVisible(const QString &key, bool visible);

    bool hasBand(const QString &bandKey) const;
    // A popup band is visible while it is open; showing it opens it at the mouse pointer.
    bool isBandVisible(const QString &bandKey) const;
    void setBandVisible(const QString &bandKey, bool visible);
    QToolBar *toolBar(const QString &bandKey) const;
    QMenu *menu(const QString &bandKey) const;

    // The toolbars' places (area, order, lines), the menu bar's and toolbars' visibility and
    // every tool's visible and checked state. Loading applies a file only when all of it is
    // sound; otherwise the bars stay as they are. Both report success; the programs ignore it.
    bool saveLayout(const QString &path) const;
    bool loadLayout(const QString &path);

signals:
    // Emitted once per click. A checkable tool has already been inverted.
    void toolClicked(const QString &key);

private:
    struct Tool
    {
        QAction *action = nullptr;
        QString text;
        bool checked = false; // the truth; the QAction only shows it
        QList<QAction *> separators;
    };
    struct Band
    {
        BandKind kind = BandKind::Popup;
        QWidget *widget = nullptr;
    };

    void addTool(const ToolSpec &spec);
    void addBand(const BandSpec &spec);
    void attachPopup(const ToolSpec &spec);
    void fillBand(const BandSpec &spec);
    void onTriggered(const QString &key);
    QList<ToolbarLayout::ToolbarPlace> toolbarPlaces() const;

    QMainWindow *m_window;
    QHash<QString, Tool> m_tools;
    QHash<QString, Band> m_bands;
    QStringList m_bandOrder; // as built
};
