#pragma once

#include <QString>

#include <array>

// The form-definition file, as the forms designer writes it and the print engine reads it: a
// header of 21 lines, then one block per element of its 21 properties, one a line in a fixed
// order, and an empty line. Every value is found by its line number alone.
namespace FormLayout {

// The element property list: the order of an element block's lines, and the list that the
// designer's commands and dialogs send to a document.
enum Slot {
    Alignment,
    BackColor,
    BackStyle,
    Caption,
    DataField,
    FontName,
    FontBold,
    FontItalic,
    FontSize,
    FontStrikethru,
    FontUnderline,
    ForeColor,
    Height,
    Index,
    Left,
    Picture,
    Tag,
    ToolTipText,
    Top,
    Visible,
    Width,
};

constexpr int SlotCount = 21;

// The property names in slot order: the line labels of an element block.
inline constexpr std::array<const char *, SlotCount> SlotNames = {
    "Alignment", "BackColor", "BackStyle", "Caption", "DataField", "FontName", "FontBold",
    "FontItalic", "FontSize", "FontStrikethru", "FontUnderline", "ForeColor", "Height", "Index",
    "Left", "Picture", "Tag", "ToolTipText", "Top", "Visible", "Width",
};

// The header's lines by number from 0; the lines between carry nothing that is read.
enum class Header {
    GeneratorTitle = 0,
    GeneratorAuthor = 1,
    ModuleTitle = 2,
    ModuleAuthor = 3,
    Notes = 4,
    ModulePassword = 5,
    SecurityInfo = 6,
    PageWidth = 8,   // twips
    PageHeight = 9,
    MarginTop = 10,  // millimetres
    MarginLeft = 11,
};

constexpr int HeaderLineCount = 21;
constexpr int BlockLineCount = SlotCount + 1;

// "{X-X-X}" in a slot keeps the property's present value.
inline const QString KeepMarker = QStringLiteral("{X-X-X}");

// The kinds of element a form holds, named by their Tag; the engine prints the first two.
inline const QString DataFieldTag = QStringLiteral("dbLabel");
inline const QString FreeTextTag = QStringLiteral("txtLabel");
inline const QString HorizontalGuideTag = QStringLiteral("hGuide");
inline const QString VerticalGuideTag = QStringLiteral("vGuide");

} // namespace FormLayout
