#pragma once
// Exponents as repeated multiplication: every problem asks for the value of one power of a
// one-digit base. The problem and its choices are plain arithmetic here, testable on their own.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void UsingExponentsLesson();

namespace using_exponents {

// The largest exponent of each base (entries 2 to 9 are read).
extern std::array<int16_t, 10>& gExponentLimit;
extern int16_t& gBase;
extern int16_t& gExponent;

void FillExponentLimits();
// One discarded draw, then the base and the exponent.
void GenerateProblem();
// The power as plain digits.
std::string PowerText(int16_t base, int16_t exponent);
// Draws the neighbouring exponent; choice 1 the power (the correct one), 2 the neighbouring
// power, 3 and 4 their reciprocals as "1/n".
ChoiceTexts BuildChoices();
// The problem in caret markup, such as "3^4^".
std::string ProblemText();
// The column of the "=" after the printed problem.
int16_t EqualsColumn();

// The concept screen that names the base, the exponent and the power of 7 x 7 x 7 x 7; the
// signed-number exponents lesson reviews it with the same screen.
void ScreenBaseExponentPower();

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace using_exponents
