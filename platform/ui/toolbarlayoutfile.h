#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <Qt>

// What a main window keeps of its menus and toolbars between runs, as plain values.
struct ToolbarLayout
{
    struct ToolState
    {
        bool visible = true;
        bool checked = false;
        friend bool operator==(const ToolState &, const ToolState &) = default;
    };

    // Where a toolbar is docked. The places are listed in the order the toolbars follow each
    // other within their areas; `newLine` starts a new line of the area with this toolbar.
    struct ToolbarPlace
    {
        QString key;
        Qt::ToolBarArea area = Qt::TopToolBarArea;
        bool newLine = false;
        friend bool operator==(const ToolbarPlace &, const ToolbarPlace &) = default;
    };

    QList<ToolbarPlace> toolbars;
    QMap<QString, bool> bandVisible; // menu bar and toolbars
    QMap<QString, ToolState> tools;

    friend bool operator==(const ToolbarLayout &, const ToolbarLayout &) = default;
};

// The toolbar layout file: a small UTF-8 text file of our own, one record a line.
namespace ToolbarLayoutFile {

// A layout is a few kilobytes; a larger file is not one of ours and is not read.
constexpr qint64 MaxFileSize = 64 * 1024;

// Where the layout file of `fileName` lives: the program folder, or the user's configuration
// folder when the program folder cannot be written (an installed program).
QString location(const QString &programFolder, const QString &fileName);

// All or nothing: a missing, empty, foreign, damaged, truncated or oversized file, or anything
// that is not a regular file, gives false and leaves *layout untouched.
bool read(const QString &path, ToolbarLayout *layout);

// Replaces the file only once the new one is complete; false when it could not be written.
bool write(const QString &path, const ToolbarLayout &layout);

} // namespace ToolbarLayoutFile
