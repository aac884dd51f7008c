/*
 * Turns a text element's font settings and caption into a Qt font and a size in millimetres. The
 * point size is rounded to whole pixels. measureCaption measures each caption line with that
 * font's metrics, or estimates the size when there is no GUI application.
 */
#include "captionmeasure.h"

#include "element.h"
#include "units.h"

#include "platform/text/textlines.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace Quillet2 {

namespace {

// The reported size is a whole number of pixels at 96 dots per inch.
int pixelSize(const Element &element)
{
    // Points become pixels at 96/72, rounded, with 1 as the floor: 10 pt gives 13.33, so 13 px,
    // and 0 pt gives 1 px.
    return std::max(1, int(std::lround(element.fontSize * 96.0 / 72.0)));
}

} // namespace

QFont sheetFont(const Element &element)
{
    QFont font(element.fontName);
    font.setPixelSize(pixelSize(element));
    font.setBold(element.fontBold);
    font.setItalic(element.fontItalic);
    font.setUnderline(element.fontUnderline);
    font.setStrikeOut(element.fontStrikethru);
    return font;
}

QStringList captionLines(const Element &element) { return TextLines::split(element.caption); }

QSizeF measureCaption(const Element &element)
{
    const QStringList lines = captionLines(element);
    // With no application object, qobject_cast gets null, so that case also takes the estimate.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const auto longest = std::max_element(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
            return a.size() < b.size();
        });
        // Each character of the longest line counts as 0.6 of the pixel size: at 13 px, 5
        // characters give 39 px.
        const double width = 0.6 * pixelSize(element) * longest->size();
        return {Units::pixelsToMm(width), Units::pixelsToMm(pixelSize(element) * lines.size())};
    }
    const QFontMetricsF metrics(sheetFont(element));
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // The first line takes its full height and each further line adds the line spacing.
    const double height = metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
    return {Units::pixelsToMm(width), Units::pixelsToMm(height)};
}

} // namespace Quillet2
