#include "captionmeasure.h"

#include "element.h"
#include "units.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>

QSizeF measureCaption(const Element &element)
{
    // The reported size is a whole number of pixels at 96 dots per inch.
    const int pixelSize = int(std::lround(element.fontSize * 96.0 / 72.0));
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const double width = 0.6 * pixelSize * element.caption.size();
        return {Units::pixelsToMm(width), Units::pixelsToMm(pixelSize)};
    }
    QFont font(element.fontName);
    font.setPixelSize(qMax(1, pixelSize));
    font.setBold(element.fontBold);
    font.setItalic(element.fontItalic);
    font.setUnderline(element.fontUnderline);
    font.setStrikeOut(element.fontStrikethru);
    const QFontMetricsF metrics(font);
    return {Units::pixelsToMm(metrics.horizontalAdvance(element.caption)),
            Units::pixelsToMm(metrics.height())};
}
