#pragma once
// Text with drawn special characters in any picture box, in whatever scale the box uses (also
// one whose vertical axis runs upwards): the triangle, theta, the radical, the degree and
// angle signs and pi are drawn with lines, codes 143..152 print as small digits 0..9.
#include "platform/color.h"
#include "platform/controls.h"

#include <optional>
#include <string>

// Prints text from x (left of the first character; on return after the last one) with the
// characters' top at y, in the box's font and scale; colr and size apply for this call only.
void ctrlisTextOut(platform::PictureBox& box, const std::string& text, double& x, double y,
                   std::optional<platform::Color> colr = std::nullopt,
                   std::optional<double> size = std::nullopt);
