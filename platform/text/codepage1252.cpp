/*
 * Converts between bytes and UTF-16 one unit at a time: decode looks each byte up in the table,
 * and encode searches the same table for any character outside the ranges the code page shares
 * with Latin-1.
 */
#include "codepage1252.h"

#include <array>

namespace {

// 0x80-0x9F; 0 marks the bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A byte in 0x80-0x9F takes the table's character unless its entry is 0; every other byte, and an
// undefined one, becomes the character of the same value, as 0x41 becomes U+0041.
char16_t unicodeOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
        return kHighControls[byte - 0x80];
    return byte;
}

} // namespace

namespace Cp1252 {

QString decode(const QByteArray &bytes)
{
    // One character per byte, so the text is sized once and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char byte : bytes)
        *out++ = QChar(unicodeOf(static_cast<unsigned char>(byte)));
    return text;
}

QByteArray encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const char16_t code = ch.unicode();
        char byte = '?';
        // ASCII and 0xA0-0xFF are their own byte.
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            byte = static_cast<char>(code);
        } else {
            for (int i = 0; i < int(kHighControls.size()); ++i) {
                // An undefined slot stands for its own control character, which reverses decode's
                // fallback. A character found nowhere stays '?', and so does a control character
                // in 0x80-0x9F whose byte has a defined mapping.
                const char16_t mapped = kHighControls[i] ? kHighControls[i] : char16_t(0x80 + i);
                if (mapped == code) {
                    byte = static_cast<char>(0x80 + i);
                    break;
                }
            }
        }
        bytes.append(byte);
    }
    return bytes;
}

} // namespace Cp1252
