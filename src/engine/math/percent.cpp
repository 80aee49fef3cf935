#include "engine/math/percent.h"

#include "engine/draw/mathutil.h"

namespace percent {

std::string BlankLed(double x) {
    return " " + StrNoBlank(x);
}

std::string SpacedDigits(int32_t n, int places) {
    std::string digits = std::to_string(n);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), ' ');
    std::string display = " ";
    for (char c : digits) {
        display += c;
        display += ' ';
    }
    if (places >= 1 && places <= 4) display[size_t(9 - 2 * places - 1)] = '.';
    return display;
}

} // namespace percent
