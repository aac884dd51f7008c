#include "platform/print/pagepainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <optional>

namespace {

constexpr qreal MillimetresPerInch = 25.4;

// A printed text breaks only at CR LF; a lone CR or LF is printed as part of its line.
QStringList printedLines(const QString &text)
{
    return text.split(QStringLiteral("\r\n"));
}

// Fonts resolve point sizes against the device's logical resolution; sizing them against
// `dotsPerInch` instead keeps text in proportion with the millimetre positions.
QFont deviceFont(const PrintFont &font, qreal dotsPerInch, const QPaintDevice &device)
{
    QFont qfont(font.family);
    qfont.setPointSizeF(font.pointSize * dotsPerInch / device.logicalDpiY());
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikeOut);
    // Unhinted advances do not round to whole pixels, so the screen lays text out as paper does.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

// Draws a text's lines in the painter's current font, whose metrics are given.
void drawLines(QPainter &painter, const PrintedText &text, const QFontMetricsF &metrics,
               qreal dotsPerInch)
{
    const qreal dotsPerMm = dotsPerInch / MillimetresPerInch;
    const qreal x = text.xMm * dotsPerMm;
    qreal baseline = text.yMm * dotsPerMm + metrics.ascent();
    for (const QString &line : printedLines(text.text)) {
        painter.drawText(QPointF(x, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

} // namespace

namespace PagePainter {

void paintPage(QPainter &painter, const PrintedPage &page, qreal dotsPerInch)
{
    // Texts mostly come in runs of one font: it is looked up once per run.
    const PrintFont *current = nullptr;
    std::optional<QFontMetricsF> metrics;
    for (const PrintedText &text : page) {
        if (!current || !(*current == text.font)) {
            current = &text.font;
            const QFont font = deviceFont(text.font, dotsPerInch, *painter.device());
            painter.setFont(font);
            metrics.emplace(font, painter.device());
        }
        drawLines(painter, text, *metrics, dotsPerInch);
    }
}

} // namespace PagePainter
