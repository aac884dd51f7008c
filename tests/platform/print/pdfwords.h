#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// Printed PDF files read back in tests with poppler's tools: where each word lies.
namespace PdfWords {

constexpr qreal PointsPerMm = 72 / 25.4;
constexpr qreal Tolerance = 0.2 * PointsPerMm; // 0.2 mm on paper, in points

// A word as pdftotext -bbox places it, in points from the page's top-left corner.
struct PdfWord
{
    int page = 0;
    QString text;
    qreal xMin = 0;
    qreal yMin = 0;
    qreal xMax = 0;
};

inline bool havePoppler()
{
    for (const char *tool : {"pdftotext", "pdfinfo", "pdffonts"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    }
    return true;
}

inline QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QList<PdfWord> pdfWords(const QString &pdf)
{
    QList<PdfWord> words;
    QXmlStreamReader xml(runTool(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes a = xml.attributes();
            PdfWord word{page, {}, a.value("xMin").toDouble(), a.value("yMin").toDouble(),
                         a.value("xMax").toDouble()};
            word.text = xml.readElementText();
            words.append(word);
        }
    }
    return words;
}

// Every word that is `text`, in the order of the pages.
inline QList<PdfWord> wordsOf(const QList<PdfWord> &words, const QString &text)
{
    QList<PdfWord> found;
    for (const PdfWord &word : words) {
        if (word.text == text)
            found.append(word);
    }
    return found;
}

inline PdfWord findWord(const QList<PdfWord> &words, const QString &text)
{
    return wordsOf(words, text).value(0);
}

inline int pageCount(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)\\n"));
    const QRegularExpressionMatch match = pages.match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace PdfWords
