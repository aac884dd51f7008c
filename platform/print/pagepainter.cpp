#include "platform/print/pagepainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr qreal MillimetresPerInch = 25.4;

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

} // namespace

namespace PagePainter {

void paintPage(QPainter &painter, const PrintedPage &page, qreal dotsPerInch)
{
    for (const PrintedText &text : page)
        paintText(painter, text, dotsPerInch);
}

void paintText(QPainter &painter, const PrintedText &text, qreal dotsPerInch)
{
    const QFont font = deviceFont(text.font, dotsPerInch, *painter.device());
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);

    const qreal dotsPerMm = dotsPerInch / MillimetresPerInch;
    const qreal x = text.xMm * dotsPerMm;
    qreal baseline = text.yMm * dotsPerMm + metrics.ascent();
    for (const QString &line : textLines(text.text)) {
        painter.drawText(QPointF(x, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

QStringList textLines(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
    return text.split(lineEnd);
}

} // namespace PagePainter
