/*
 * Reads and writes the toolbar layout as UTF-8 text: a header line, one tab-separated record a
 * line (toolbar, band or tool), then a closing "end" line. read decodes the bytes, checks header
 * and end, and parses every record into a fresh ToolbarLayout that is copied out only when all of
 * them pass. write checks every name and area before building the lines, then hands the whole text
 * to SafeFile. kAreas is the one table both directions use to name dock areas.
 */
#include "platform/ui/toolbarlayoutfile.h"

#include "platform/text/boundedfile.h"
#include "platform/text/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace {

const QString kHeader = QStringLiteral("QUILLET TOOLBAR LAYOUT 2");
const QString kEnd = QStringLiteral("end");

// parseArea and areaName both walk this table, so a name written is always a name read back.
const struct { Qt::ToolBarArea area; const char *name; } kAreas[] = {
    {Qt::TopToolBarArea, "top"},
    {Qt::BottomToolBarArea, "bottom"},
    {Qt::LeftToolBarArea, "left"},
    {Qt::RightToolBarArea, "right"},
};

// Only exactly "0" or "1" passes; "true" or " 1" fails the record, and *value is left alone.
bool parseFlag(const QString &field, bool *value)
{
    if (field == QLatin1String("0") || field == QLatin1String("1")) {
        *value = field == QLatin1String("1");
        return true;
    }
    return false;
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool parseArea(const QString &field, Qt::ToolBarArea *area)
{
    for (const auto &known : kAreas) {
        if (field == QLatin1String(known.name)) {
            *area = known.area;
            return true;
        }
    }
    return false;
}

QString areaName(Qt::ToolBarArea area)
{
    for (const auto &known : kAreas)
        if (known.area == area)
            return QString::fromLatin1(known.name);
    return {};
}

// A tab would split the field and a line break the record, and an empty name fails parseRecord's
// check on reading.
bool isWritableName(const QString &key)
{
    return !key.isEmpty() && !key.contains(QLatin1Char('\t')) && !key.contains(QLatin1Char('\n'))
           && !key.contains(QLatin1Char('\r'));
}

// One line of the file; a record repeating a name makes the file unsound.
bool parseRecord(const QStringList &fields, ToolbarLayout *layout)
{
    // split always returns at least one field, so first() is valid; a blank line gives a single
    // empty kind and fails, making the file unsound.
    const QString &kind = fields.first();
    if (fields.size() < 2 || fields[1].isEmpty())
        return false;
    const QString &key = fields[1];
    // For example "toolbar\tMain\tleft\t1" gives key Main, the left area and a new line; a
    // repeated key fails like a malformed field.
    if (kind == QLatin1String("toolbar") && fields.size() == 4) {
        ToolbarLayout::ToolbarPlace place{.key = key};
        const bool known = std::any_of(layout->toolbars.cbegin(), layout->toolbars.cend(),
                                       [&](const auto &other) { return other.key == key; });
        if (known || !parseArea(fields[2], &place.area) || !parseFlag(fields[3], &place.newLine))
            return false;
        layout->toolbars.append(place);
        return true;
    }
    if (kind == QLatin1String("band") && fields.size() == 3 && !layout->bandVisible.contains(key)) {
        bool visible = false;
        if (!parseFlag(fields[2], &visible))
            return false;
        layout->bandVisible.insert(key, visible);
        return true;
    }
    if (kind == QLatin1String("tool") && fields.size() == 4 && !layout->tools.contains(key)) {
        ToolbarLayout::ToolState state;
        if (!parseFlag(fields[2], &state.visible) || !parseFlag(fields[3], &state.checked))
            return false;
        layout->tools.insert(key, state);
        return true;
    }
    return false;
}

} // namespace

namespace ToolbarLayoutFile {

// The configuration folder may not exist yet; write creates it with mkpath.
QString location(const QString &programFolder, const QString &fileName)
{
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable())
        return QDir(programFolder).filePath(fileName);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(fileName);
}

bool read(const QString &path, ToolbarLayout *layout)
{
    QByteArray bytes;
    if (!BoundedFile::read(path, MaxFileSize, &bytes))
        return false;

    // Invalid UTF-8 anywhere rejects the whole file.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return false;

    QStringList lines = text.split(QLatin1Char('\n'));
    // A file ending in a newline splits into a last empty element, dropped here so "end" is last;
    // with "end\n\n" one empty element is left and the end check fails. An empty file leaves no
    // lines, and the size check stops before first() is reached.
    if (lines.last().isEmpty())
        lines.removeLast();
    // The first line tells our own file of this version from any other; the closing line a
    // complete file from one cut short.
    if (lines.size() < 2 || lines.first() != kHeader || lines.last() != kEnd)
        return false;

    // Records go into a local layout, so a failure at any line leaves *layout untouched.
    ToolbarLayout parsed;
    for (qsizetype i = 1; i < lines.size() - 1; ++i) {
        if (!parseRecord(lines[i].split(QLatin1Char('\t')), &parsed))
            return false;
    }
    *layout = parsed;
    return true;
}

bool write(const QString &path, const ToolbarLayout &layout)
{
    // Toolbars are written in list order, which carries their docking order; bands and tools
    // follow in the maps' key order.
    QStringList lines{kHeader};
    for (const ToolbarLayout::ToolbarPlace &place : layout.toolbars) {
        if (!isWritableName(place.key) || areaName(place.area).isEmpty())
            return false;
        lines << QStringLiteral("toolbar\t%1\t%2\t%3")
                     .arg(place.key, areaName(place.area), flag(place.newLine));
    }
    for (auto it = layout.bandVisible.cbegin(); it != layout.bandVisible.cend(); ++it) {
        if (!isWritableName(it.key()))
            return false;
        lines << QStringLiteral("band\t%1\t%2").arg(it.key(), flag(it.value()));
    }
    for (auto it = layout.tools.cbegin(); it != layout.tools.cend(); ++it) {
        if (!isWritableName(it.key()))
            return false;
        lines << QStringLiteral("tool\t%1\t%2\t%3")
                     .arg(it.key(), flag(it.value().visible), flag(it.value().checked));
    }
    lines << kEnd;

    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // The trailing newline after "end" is the one read strips.
    return SafeFile::write(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace ToolbarLayoutFile
