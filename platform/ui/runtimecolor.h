#pragma once

#include <QColor>

#include <cstdint>

// Colours as the runtime stores them: &H00BBGGRR, or a system colour &H800000nn.
namespace RuntimeColor {

constexpr std::int32_t system(std::uint32_t value) { return std::int32_t(value); }

constexpr std::int32_t WindowBackground = system(0x80000005);
constexpr std::int32_t WindowText = system(0x80000008);
constexpr std::int32_t ApplicationWorkspace = system(0x8000000C);
constexpr std::int32_t InfoBackground = system(0x80000018);
constexpr std::int32_t Cyan = 0xFFFF00;
constexpr std::int32_t DarkCyan = 0x808000;
constexpr std::int32_t Grey = 0x808080;

// The colour to draw; a system colour takes its role in the application palette.
QColor toQColor(std::int32_t value);

} // namespace RuntimeColor
