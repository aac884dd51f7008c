#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables a main window describes its menus and toolbars with; ToolbarRegistry builds them.
// Every member has a default, so a table may name only what differs (designated initializers).

// One command. A tool appears on any number of bands and has one state wherever it appears.
struct ToolSpec
{
    QString key{};         // the name the dispatcher compares, exact and case-sensitive
    QString caption{};     // shown in menus and on buttons, "&" before the access letter
    QString text{};        // data of the tool, e.g. the binding key a field command inserts
    QString tooltip{};
    QString description{}; // status-line text
    QString icon{};        // freedesktop name of the picture (ToolIcons), on the toolbar and in menus
    QString popupBand{};   // key of the popup band the tool opens, empty for a command
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    bool visible = true; // a hidden tool also hides the separator before it on every band
};

enum class BandKind { MenuBar, ToolBar, Popup };

// An ordered list of tools. A key in `tools` written "/mnu_Salva" puts a separator before the
// tool on this band only.
struct BandSpec
{
    QString key{};
    QString caption{}; // toolbar title; a popup opened by a tool shows that tool's caption
    BandKind kind = BandKind::Popup;
    QStringList tools{};
    bool visible = true; // menu bar and toolbars; a popup shows only when opened
};

// A band as one row of a static table: its tools as blank-separated keys, "/" before a key
// putting a separator before that tool; no tools at all when `tools` is null.
struct BandRow
{
    const char *key;
    const char *caption;
    BandKind kind;
    const char *tools;
};

inline BandSpec bandSpec(const BandRow &row)
{
    return BandSpec{.key = QString::fromUtf8(row.key),
                    .caption = QString::fromUtf8(row.caption),
                    .kind = row.kind,
                    .tools = QString::fromUtf8(row.tools).split(QLatin1Char(' '), Qt::SkipEmptyParts)};
}
