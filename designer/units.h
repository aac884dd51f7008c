#pragma once

namespace Quillet2 {

// Fixed screen units of the designer: the page is drawn at 96 dots per inch whatever the screen.
namespace Units {

constexpr int TwipsPerPixel = 15;
constexpr double TwipsPerMm = 56.7;

// An A4 page at 96 dots per inch.
constexpr int SheetWidthPixels = 794;
constexpr int SheetHeightPixels = 1123;
constexpr int SheetWidthTwips = SheetWidthPixels * TwipsPerPixel;   // 11910
constexpr int SheetHeightTwips = SheetHeightPixels * TwipsPerPixel; // 16845

constexpr double pixelsToMm(double pixels) { return pixels * TwipsPerPixel / TwipsPerMm; }
constexpr double mmToPixels(double mm) { return mm * TwipsPerMm / TwipsPerPixel; }

} // namespace Units

} // namespace Quillet2
