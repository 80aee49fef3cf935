#pragma once
// Powers with positive, zero and negative exponents: base, exponent and power reviewed, the
// zero and negative exponents defined, then the value of one power of a small base.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void PositiveAndNegativeExponentsLesson();

namespace positive_and_negative_exponents {

// The largest exponent of each size of base (entries 2 to 9 are read).
constexpr std::array<int16_t, 10> kMaxExponent = {7, 7, 7, 6, 5, 4, 3, 3, 3, 3};
// The base (-9 to 9, never -1, 0 or 1) and the exponent (-3, -2, 0, or 2 up to the table's).
extern int16_t& gBase;
extern int16_t& gExponent;

void GenerateProblem();
// The power in caret markup, the base in parentheses when negative: "(-3)^2^", "5^-2^".
std::string ProblemText();
// base raised to a whole exponent of 0 or more.
double Power(int16_t base, int16_t exponent);
// Choice 1 the value (a reciprocal as "1/n" with its sign in front), 2 the value for the
// neighbouring exponent, 3 and 4 their reciprocals or powers; CorrectChoice is 1.
void BuildChoices();

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace positive_and_negative_exponents
