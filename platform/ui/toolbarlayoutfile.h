#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// What a main window keeps of its menus and toolbars between runs.
struct ToolbarLayout
{
    struct ToolState
    {
        bool visible = true;
        bool checked = false;
        friend bool operator==(const ToolState &, const ToolState &) = default;
    };

    QByteArray windowState;             // QMainWindow::saveState: toolbar places
    QMap<QString, bool> bandVisible;    // menu bar and toolbars
    QMap<QString, ToolState> tools;

    friend bool operator==(const ToolbarLayout &, const ToolbarLayout &) = default;
};

// The toolbar layout file: a small UTF-8 text file of our own, one record a line.
namespace ToolbarLayoutFile {

// Where the layout file of `fileName` lives: the program folder, or the user's configuration
// folder when the program folder cannot be written (an installed program).
QString location(const QString &programFolder, const QString &fileName);

// All or nothing: a missing, empty, damaged or truncated file gives false and leaves *layout
// untouched.
bool read(const QString &path, ToolbarLayout *layout);

// Replaces the file only once the new one is complete; false when it could not be written.
bool write(const QString &path, const ToolbarLayout &layout);

} // namespace ToolbarLayoutFile
