#pragma once
// The colours and move directions the lesson scripts draw with, by name. A lesson file takes
// them with `using namespace palette;` in its own unnamed namespace.
#include "platform/color.h"

#include <cstdint>

namespace palette {

using platform::Color;

inline constexpr Color kBlack = platform::vbBlack;
inline constexpr Color kWhite = platform::vbWhite;
inline constexpr Color kRed = platform::vbRed;
inline constexpr Color kYellow = platform::vbYellow;
inline constexpr Color kCyan = platform::vbCyan;
// The lesson panel's blue.
inline constexpr Color kPanelBlue = platform::vbBlue;
inline constexpr Color kLightGrey = platform::RGB(192, 192, 192);
// Grounds of charts and figures and of the wiper box of the fraction walk-throughs.
inline constexpr Color kPaleYellow = platform::RGB(255, 255, 192);
inline constexpr Color kLightCyan = platform::RGB(192, 255, 255);

// Directions of an Anim move.
inline constexpr int16_t kUp = 1, kDown = 2, kLeft = 3, kRight = 4;

} // namespace palette
