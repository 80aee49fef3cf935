/*
 * Builds the blank-led and spaced digit texts of the percent lessons, and decides by random draws
 * whether a choice set hides its right answer.
 */
#include "engine/math/percent.h"
#include "engine/math/drawlimit.h"

#include "engine/math/numtext.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <cmath>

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
    // Index 9 - 2 * places - 1 is the blank before the last places digits. With places 2 that is
    // index 4 of " 1 2 3 4 ", giving " 1 2.3 4 ".
    if (places >= 1 && places <= 4) display[size_t(9 - 2 * places - 1)] = '.';
    return display;
}

void HideRightAnswer(std::array<std::string, 6>& choices, int16_t& correct, bool secondDraw) {
    correct = 1;
    numbers::DrawLimit limit("hidden right answer apart from the shown choices");
    for (;;) {
        limit.count();
        const float r = platform::Rnd();
        // A draw above 0.2 keeps the right answer shown. A duplicate text loops back to a fresh
        // first draw, which may itself end the loop here.
        if (r > 0.2f) return;
        const float n = float(std::floor((secondDraw ? platform::Rnd() : r) * 100) + 1);
        if (double(n) == platform::Val(choices[1])) return;
        const std::string text = StrNoBlank(n);
        if (text == choices[2] || text == choices[3] || text == choices[4]) continue;
        choices[1] = text;
        correct = 5;
        return;
    }
}

} // namespace percent
