#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <sys/stat.h>

// Paths that no reader of ours may read whole: a device that never ends, a pipe that nobody
// writes to, a folder, and a sparse file far over the form files' limit (no disk space taken).
// Each reader's test opens them and expects a refusal at once.
namespace UnreadableFiles {

enum Kind { Device, Pipe, Folder, Huge };

// The path of that kind inside folder.
inline QString make(int kind, const QString &folder)
{
    const QDir dir(folder);
    switch (kind) {
    case Device:
        return QStringLiteral("/dev/zero");
    case Pipe: {
        const QString path = dir.filePath(QStringLiteral("tubo.mxt"));
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("mkfifo %s failed", qPrintable(path));
        return path;
    }
    case Folder: {
        const QString path = dir.filePath(QStringLiteral("cartella.mxt"));
        dir.mkpath(path);
        return path;
    }
    default: {
        QFile file(dir.filePath(QStringLiteral("enorme.mxt")));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(120 * 1024 * 1024))
            qFatal("cannot make %s", qPrintable(file.fileName()));
        return file.fileName();
    }
    }
}

// Rows of "kind" and the reason the reader gives.
inline void addRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("/dev/zero") << int(Device) << QStringLiteral("non è un file su disco");
    QTest::newRow("pipe") << int(Pipe) << QStringLiteral("non è un file su disco");
    QTest::newRow("folder") << int(Folder) << QStringLiteral("è una cartella");
    QTest::newRow("120 MB") << int(Huge) << QStringLiteral("è troppo grande (oltre 64 MB)");
}

} // namespace UnreadableFiles
