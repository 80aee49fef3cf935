#pragma once
// Reading back the signed numbers the unit's lessons write with raised signs.
#include "engine/text/glyphs.h"

#include <string>

namespace unit7test {

// The value of a raised sign followed by digits; "0" alone is zero. A text of another form
// gives a value no problem has.
inline long SignedValue(const std::string& text) {
    if (text == "0") return 0;
    if (text.size() < 2) return 999999;
    const auto sign = static_cast<unsigned char>(text[0]);
    const long size = std::stol(text.substr(1));
    if (sign == glyph::RaisedMinus) return -size;
    if (sign == glyph::RaisedPlus) return size;
    return 999999;
}

inline std::string Raised(char sign, long size) {
    return std::string(1, char(sign == '-' ? glyph::RaisedMinus : glyph::RaisedPlus)) + std::to_string(size);
}

} // namespace unit7test
