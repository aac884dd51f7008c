/*
 * Builds form-definition content for the engine's tests. An Element holds the few values a test
 * varies, and slotsOf places them among fixed values in the order the file stores them.
 * propertyList, block and header turn that into a property list or into labelled text lines. write
 * encodes the lines in code page 1252 and ends each one with the given line end, so a test can try
 * other line ends.
 */
#pragma once

#include "common/formlayout.h"
#include "platform/text/codepage1252.h"
#include "platform/text/labelledline.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Small forms for the engine's tests: property lists and form-definition files as the designer
// writes them.
namespace FormFixture {

// Every value is text with the spaces the file format puts around numbers, so a test can put text
// that does not convert, such as "dieci", into a numeric slot.
struct Element
{
    QString tag = FormLayout::DataFieldTag;
    QString key = {};    // ToolTipText, also the caption
    QString dataField = {};
    QString left = QStringLiteral(" 10 ");
    QString top = QStringLiteral(" 20 ");
    QString visible = QStringLiteral(" 1 ");
};

// The slots of an element, in file order.
inline QStringList slotsOf(const Element &e)
{
    // Gives 21 slots: the key lands at indexes 3 and 17, the tag at 16, left at 14, top at 18 and
    // visible at 19. Tests that edit a property list by index rely on these places, and block
    // reads this list up to FormLayout::SlotCount entries.
    return {QStringLiteral(" 0 "), QStringLiteral("-2147483643 "), QStringLiteral(" 1 "), e.key,
            e.dataField, QStringLiteral("Courier New"), QStringLiteral(" 0 "),
            QStringLiteral(" 0 "), QStringLiteral(" 8,25 "), QStringLiteral(" 0 "),
            QStringLiteral(" 0 "), QStringLiteral("-2147483640 "), QStringLiteral(" 3,97 "),
            QStringLiteral(" 1 "), e.left, QStringLiteral("NoPicture"), e.tag, e.key, e.top,
            e.visible, QStringLiteral(" 25,93 ")};
}

// The same slots in the same order, each a QString inside a QVariant, as SetObjProperties takes
// them.
inline QVariantList propertyList(const Element &e)
{
    QVariantList values;
    for (const QString &value : slotsOf(e))
        values.append(value);
    return values;
}

// Each value goes to the index of its Header entry, whatever order the calls come in. Only the top
// margin can be chosen here; a test passes " cinque " to get a header number that does not
// convert.
inline QStringList header(const QString &marginTop = QStringLiteral(" 0 "))
{
    using FormLayout::Header;
    QStringList lines(FormLayout::HeaderLineCount);
    const auto put = [&lines](Header line, const char *label, const QString &value) {
        lines[int(line)] = LabelledLine::make(QLatin1String(label), value);
    };
    put(Header::GeneratorTitle, "Generator Title", QStringLiteral("Quillet 2"));
    put(Header::GeneratorAuthor, "Generator Author", QString());
    put(Header::ModuleTitle, "Module Title", QStringLiteral("Prova"));
    put(Header::ModuleAuthor, "Module Author", QString());
    put(Header::Notes, "Notes", QString());
    put(Header::ModulePassword, "Module Password", QStringLiteral("NOPASSWORD"));
    put(Header::SecurityInfo, "Security Info", QStringLiteral(" 0 "));
    put(Header::PageWidth, "Page Width", QStringLiteral(" 11910 "));
    put(Header::PageHeight, "Page Height", QStringLiteral(" 16845 "));
    put(Header::MarginTop, "Margin Top", marginTop);
    put(Header::MarginLeft, "Margin Left", QStringLiteral(" 0 "));
    return lines;
}

// Writes each slot after its name from FormLayout::SlotNames, then adds an empty line to end the
// block.
inline QStringList block(const Element &e)
{
    const QStringList values = slotsOf(e);
    QStringList lines;
    for (int slot = 0; slot < FormLayout::SlotCount; ++slot)
        lines.append(LabelledLine::make(QLatin1String(FormLayout::SlotNames[slot]), values.at(slot)));
    lines.append(QString());
    return lines;
}

// Puts lineEnd after every line, the last one included. Returns false when the file cannot be
// opened or fewer bytes are written than were encoded.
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
