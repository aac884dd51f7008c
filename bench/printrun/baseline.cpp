// printrun_baseline TEXTS PDF: the floor of a print run to PDF. Paints the texts that a run
// printed, at the same positions and in the same fonts, straight with QPainter on a
// QPdfWriter: no form, no data, no page sink.

#include "printedtexts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "uso: printrun_baseline TESTI PDF" << Qt::endl;
        return 2;
    }
    PrintedTexts::Reader reader;
    if (!reader.open(arguments.at(1))) {
        QTextStream(stderr) << "testi non leggibili: " << arguments.at(1) << Qt::endl;
        return 1;
    }

    QPdfWriter writer(arguments.at(2));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1200);
    QPainter painter(&writer);
    const qreal dotsPerMm = writer.resolution() / 25.4;

    PrintFont current;
    bool fontSet = false;
    QFontMetricsF metrics(painter.font(), &writer);
    PrintedPage page;
    for (int p = 0; reader.readPage(&page); ++p) {
        if (p > 0)
            writer.newPage();
        for (const PrintedText &text : page) {
            if (!fontSet || !(text.font == current)) {
                fontSet = true;
                current = text.font;
                QFont font(current.family);
                font.setPointSizeF(current.pointSize);
                font.setBold(current.bold);
                font.setUnderline(current.underline);
                font.setHintingPreference(QFont::PreferNoHinting);
                painter.setFont(font);
                metrics = QFontMetricsF(font, &writer);
            }
            qreal baseline = text.yMm * dotsPerMm + metrics.ascent();
            for (const QString &line : text.text.split(QStringLiteral("\r\n"))) {
                painter.drawText(QPointF(text.xMm * dotsPerMm, baseline), line);
                baseline += metrics.lineSpacing();
            }
        }
    }
    return painter.end() ? 0 : 1;
}
