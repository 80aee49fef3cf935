#pragma once
// Colours travel through the program as 24-bit values written &HBBGGRR
// (red in the low byte, blue in the high byte). Only the platform converts them to Qt's ARGB.
#include <QColor>
#include <QRgb>
#include <cstdint>

namespace platform {

using Color = int32_t;

constexpr Color RGB(int r, int g, int b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr int redOf(Color c) {
    return c & 0xFF;
}
constexpr int greenOf(Color c) {
    return (c >> 8) & 0xFF;
}
constexpr int blueOf(Color c) {
    return (c >> 16) & 0xFF;
}

// Every colour the program draws or paints with, named by how it looks; a file takes the names
// with `using namespace platform::colors;`. Tints are named by how much white is mixed in:
// light (128 of 255), pale (192), faint (224); greys by their level.
inline namespace colors {

constexpr Color vbBlack = RGB(0, 0, 0);
constexpr Color vbWhite = RGB(255, 255, 255);
constexpr Color vbRed = RGB(255, 0, 0);
constexpr Color vbGreen = RGB(0, 255, 0);
constexpr Color vbBlue = RGB(0, 0, 255);
constexpr Color vbYellow = RGB(255, 255, 0);
constexpr Color vbMagenta = RGB(255, 0, 255);
constexpr Color vbCyan = RGB(0, 255, 255);

constexpr Color kGrey64 = RGB(64, 64, 64);
constexpr Color kGrey96 = RGB(96, 96, 96);
constexpr Color kGrey128 = RGB(128, 128, 128);
constexpr Color kGrey132 = RGB(132, 132, 132);
constexpr Color kGrey160 = RGB(160, 160, 160);
constexpr Color kGrey192 = RGB(192, 192, 192);
constexpr Color kGrey198 = RGB(198, 198, 198);
constexpr Color kGrey224 = RGB(224, 224, 224);
constexpr Color kGrey231 = RGB(231, 231, 231);

constexpr Color kLightCyan = RGB(128, 255, 255);
constexpr Color kPaleCyan = RGB(192, 255, 255);
constexpr Color kIceCyan = RGB(198, 255, 255);
constexpr Color kFaintCyan = RGB(224, 255, 255);
constexpr Color kLemonYellow = RGB(255, 255, 96);
constexpr Color kLightYellow = RGB(255, 255, 128);
constexpr Color kButterYellow = RGB(255, 255, 160);
constexpr Color kPaleYellow = RGB(255, 255, 192);
constexpr Color kFaintYellow = RGB(255, 255, 224);
constexpr Color kPaleGreen = RGB(192, 255, 192);
constexpr Color kPalePink = RGB(255, 192, 192);
constexpr Color kFaintPink = RGB(255, 224, 224);
constexpr Color kPaleBlue = RGB(192, 192, 255);
constexpr Color kSkyBlue = RGB(128, 224, 255);
constexpr Color kMistBlue = RGB(224, 240, 255);
constexpr Color kCerulean = RGB(49, 173, 206);
constexpr Color kLavender = RGB(209, 214, 235);
constexpr Color kPeriwinkle = RGB(207, 213, 237);
constexpr Color kFaintLavender = RGB(224, 224, 240);
constexpr Color kLavenderBlue = RGB(153, 153, 238);
constexpr Color kLightSteelBlue = RGB(176, 196, 222);
constexpr Color kGreyBlue = RGB(128, 128, 160);
constexpr Color kSlateBlue = RGB(96, 96, 192);
constexpr Color kDuskBlue = RGB(64, 64, 128);
constexpr Color kRoyalBlue = RGB(40, 70, 170);
constexpr Color kBrightBlue = RGB(48, 96, 255);
constexpr Color kNavy = RGB(0, 0, 128);
constexpr Color kDarkBlue = RGB(0, 0, 160);

constexpr Color kDarkGreen = RGB(0, 128, 0);
constexpr Color kForestGreen = RGB(0, 96, 0);
constexpr Color kPineGreen = RGB(0, 96, 32);
constexpr Color kLeafGreen = RGB(0, 160, 64);
constexpr Color kBrightGreen = RGB(64, 224, 96);
constexpr Color kGold = RGB(255, 220, 0);
constexpr Color kGoldenYellow = RGB(255, 224, 0);
constexpr Color kAmber = RGB(255, 192, 0);
constexpr Color kOrange = RGB(255, 160, 0);
constexpr Color kPeach = RGB(255, 220, 180);

} // namespace colors

// Opaque Qt pixel value of a colour, and back; the alpha byte is always 0xFF on our surfaces.
constexpr QRgb toQRgb(Color c) {
    return 0xFF000000u | (uint32_t(redOf(c)) << 16) | (uint32_t(greenOf(c)) << 8) | uint32_t(blueOf(c));
}
constexpr Color fromQRgb(QRgb p) {
    return RGB(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}
inline QColor toQColor(Color c) {
    return QColor::fromRgb(toQRgb(c));
}

} // namespace platform
