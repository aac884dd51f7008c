#include "platform/ui/toolbarlayoutfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

namespace {

const QString kHeader = QStringLiteral("QUILLET TOOLBAR LAYOUT 1");
const QString kEnd = QStringLiteral("end");
// A layout is a few kilobytes; anything near this is not ours.
constexpr qint64 kMaxFileSize = 1024 * 1024;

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

bool isWritableName(const QString &key)
{
    return !key.isEmpty() && !key.contains(QLatin1Char('\t')) && !key.contains(QLatin1Char('\n'))
           && !key.contains(QLatin1Char('\r'));
}

bool parseRecord(const QStringList &fields, ToolbarLayout *layout, bool *haveWindow)
{
    const QString &kind = fields.first();
    if (kind == QLatin1String("window") && fields.size() == 2 && !*haveWindow) {
        auto decoded = QByteArray::fromBase64Encoding(fields[1].toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return false;
        layout->windowState = decoded.decoded;
        *haveWindow = true;
        return true;
    }
    if (kind == QLatin1String("band") && fields.size() == 3 && !fields[1].isEmpty()) {
        bool visible = false;
        if (!parseFlag(fields[2], &visible))
            return false;
        layout->bandVisible.insert(fields[1], visible);
        return true;
    }
    if (kind == QLatin1String("tool") && fields.size() == 4 && !fields[1].isEmpty()) {
        ToolbarLayout::ToolState state;
        if (!parseFlag(fields[2], &state.visible) || !parseFlag(fields[3], &state.checked))
            return false;
        layout->tools.insert(fields[1], state);
        return true;
    }
    return false;
}

} // namespace

namespace ToolbarLayoutFile {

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
    QFile file(path);
    if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return false;

    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    // The closing line tells a complete file from one cut short.
    if (lines.size() < 2 || lines.first() != kHeader || lines.last() != kEnd)
        return false;

    ToolbarLayout parsed;
    bool haveWindow = false;
    for (qsizetype i = 1; i < lines.size() - 1; ++i) {
        if (!parseRecord(lines[i].split(QLatin1Char('\t')), &parsed, &haveWindow))
            return false;
    }
    if (!haveWindow)
        return false;
    *layout = parsed;
    return true;
}

bool write(const QString &path, const ToolbarLayout &layout)
{
    QStringList lines{kHeader,
                      QStringLiteral("window\t") + QString::fromLatin1(layout.windowState.toBase64())};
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

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace ToolbarLayoutFile
