#pragma once

#include "platform/text/codepage1252.h"
#include "platform/text/labelledline.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Small forms for the engine's tests: property lists and form-definition files as the designer
// writes them.
namespace FormFixture {

struct Element
{
    QString tag = QStringLiteral("dbLabel");
    QString key = {};    // ToolTipText, also the caption
    QString dataField = {};
    QString left = QStringLiteral(" 10 ");
    QString top = QStringLiteral(" 20 ");
    QString visible = QStringLiteral(" 1 ");
};

// The 21 slots of an element, in file order.
inline QStringList slotsOf(const Element &e)
{
    return {QStringLiteral(" 0 "), QStringLiteral("-2147483643 "), QStringLiteral(" 1 "), e.key,
            e.dataField, QStringLiteral("Courier New"), QStringLiteral(" 0 "),
            QStringLiteral(" 0 "), QStringLiteral(" 8,25 "), QStringLiteral(" 0 "),
            QStringLiteral(" 0 "), QStringLiteral("-2147483640 "), QStringLiteral(" 3,97 "),
            QStringLiteral(" 1 "), e.left, QStringLiteral("NoPicture"), e.tag, e.key, e.top,
            e.visible, QStringLiteral(" 25,93 ")};
}

inline QVariantList propertyList(const Element &e)
{
    QVariantList values;
    for (const QString &value : slotsOf(e))
        values.append(value);
    return values;
}

inline QStringList header(const QString &marginTop = QStringLiteral(" 0 "))
{
    QStringList lines{LabelledLine::make(QStringLiteral("Generator Title"), QStringLiteral("Quillet 2")),
                      LabelledLine::make(QStringLiteral("Generator Author"), QString()),
                      LabelledLine::make(QStringLiteral("Module Title"), QStringLiteral("Prova")),
                      LabelledLine::make(QStringLiteral("Module Author"), QString()),
                      LabelledLine::make(QStringLiteral("Notes"), QString()),
                      LabelledLine::make(QStringLiteral("Module Password"), QStringLiteral("NOPASSWORD")),
                      LabelledLine::make(QStringLiteral("Security Info"), QStringLiteral(" 0 ")),
                      QString(),
                      LabelledLine::make(QStringLiteral("Page Width"), QStringLiteral(" 11910 ")),
                      LabelledLine::make(QStringLiteral("Page Height"), QStringLiteral(" 16845 ")),
                      LabelledLine::make(QStringLiteral("Margin Top"), marginTop),
                      LabelledLine::make(QStringLiteral("Margin Left"), QStringLiteral(" 0 "))};
    for (int i = 1; i <= 8; ++i)
        lines.append(LabelledLine::make(QStringLiteral("Free Property %1").arg(i), QString()));
    lines.append(QString());
    return lines;
}

inline QStringList block(const Element &e)
{
    static const char *const names[] = {
        "Alignment", "BackColor", "BackStyle", "Caption", "DataField", "FontName", "FontBold",
        "FontItalic", "FontSize", "FontStrikethru", "FontUnderline", "ForeColor", "Height",
        "Index", "Left", "Picture", "Tag", "ToolTipText", "Top", "Visible", "Width"};
    const QStringList values = slotsOf(e);
    QStringList lines;
    for (int slot = 0; slot < 21; ++slot)
        lines.append(LabelledLine::make(QString::fromLatin1(names[slot]), values.at(slot)));
    lines.append(QString());
    return lines;
}

inline bool write(const QString &path, const QStringList &lines,
                  const QByteArray &lineEnd = QByteArrayLiteral("\r\n"))
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += Cp1252::encode(line) + lineEnd;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace FormFixture
