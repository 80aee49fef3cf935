#pragma once
// Colours travel through the program as 24-bit values written &HBBGGRR
// (red in the low byte, blue in the high byte). Only the platform converts them to Qt's ARGB.
#include <QColor>
#include <QRgb>
#include <cstdint>

namespace platform {

using Color = int32_t;

constexpr Color vbBlack = 0x000000;
constexpr Color vbWhite = 0xFFFFFF;
constexpr Color vbRed = 0x0000FF;
constexpr Color vbGreen = 0x00FF00;
constexpr Color vbBlue = 0xFF0000;
constexpr Color vbYellow = 0x00FFFF;
constexpr Color vbMagenta = 0xFF00FF;
constexpr Color vbCyan = 0xFFFF00;

constexpr Color RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
constexpr int redOf(Color c) { return c & 0xFF; }
constexpr int greenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Color c) { return (c >> 16) & 0xFF; }

// Opaque Qt pixel value of a colour, and back; the alpha byte is always 0xFF on our surfaces.
constexpr QRgb toQRgb(Color c) { return 0xFF000000u | (uint32_t(redOf(c)) << 16) | (uint32_t(greenOf(c)) << 8) | uint32_t(blueOf(c)); }
constexpr Color fromQRgb(QRgb p) { return RGB(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)); }
inline QColor toQColor(Color c) { return QColor::fromRgb(toQRgb(c)); }

} // namespace platform
