#pragma once
// Long division that comes out even, by a two- or three-digit divisor: the twin of
// Dividing_By_1_and_2_Digit_Numbers with larger numbers. Both run the walk-through of
// Long_Division.h.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

namespace dividing_by_whole_numbers {
// The current problem, rewritten by every pass.
extern int32_t& gDivisor;
extern int32_t& gDividend;
extern std::string& gDivisorText;
extern std::string& gDividendText;
// Choice 1 is the quotient; 2 to 5 are positive distractors, all different as text.
extern ChoiceTexts& gChoices;

// Divisor 10 to 999, quotient 11 to 999 without a zero digit, dividend at most 99999, no
// remainder; three draws a try.
void GenerateProblem();
void BuildChoices();
// The worked example or explanation of the current problem, after its heading.
void WorkedSolution();

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace dividing_by_whole_numbers

void DividingByWholeNumbersLesson();
