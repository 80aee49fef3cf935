#pragma once
// The pictures that the information windows, the DPI warning and the tour hold, drawn by code
// from their descriptions.
#include <QImage>
#include <cstdint>

namespace info {

// The product logo of the title window, 133 x 128.
QImage LogoPicture();

// A yellow warning triangle with an exclamation mark, 60 x 63, on the given background (&HBBGGRR).
QImage WarningTrianglePicture(int32_t background);

// The DPI-setting steps of a version (info::kVersionXP ...) as an image of text: 616 x 250,
// 616 x 249 for Vista.
QImage DPIInstructionPicture(int16_t version);

// Tour pictures: screens 1, 2 and 5, the welcome text 1 and arrows 1 to 3; any other number
// holds no picture (a null image).
QImage TourScreenPicture(int16_t n);
QImage TourTextPicture(int16_t n);
QImage TourArrowPicture(int16_t n);

} // namespace info
