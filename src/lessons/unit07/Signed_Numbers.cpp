/*
 * Draws signed whole numbers and writes them with the lesson font's raised signs before the digits
 * of their size.
 */
#include "lessons/unit07/Signed_Numbers.h"

#include "engine/math/mathutil.h"
#include "engine/text/glyphs.h"
#include "platform/random.h"

#include <cmath>

namespace signed_numbers {

double DrawSigned20() {
    const double r = platform::Rnd();
    const double m = std::floor(platform::Rnd() * 20 + 1);
    // 2 * floor(2r) - 1 is -1 for r below 0.5 and 1 otherwise, and the size is 1 to 20, so 0 is
    // never drawn.
    return (2 * std::floor(2 * r) - 1) * m;
}

std::string Digits(double value) {
    return StrNoBlank(std::abs(value));
}

std::string Term(double value) {
    return (value < 0 ? std::string(1, char(glyph::RaisedMinus)) : std::string()) + Digits(value);
}

std::string SignedAnswer(double value) {
    if (value == 0) return "0";
    return std::string(1, char(value > 0 ? glyph::RaisedPlus : glyph::RaisedMinus)) + Digits(value);
}

double CentredColumn(const std::string& expression) {
    // For example, a 9-character expression starts at 20 - 4 = 16.
    return 20 - std::floor(double(expression.size()) / 2);
}

} // namespace signed_numbers
