#pragma once
// Long division that comes out even, by a one- or two-digit divisor; Dividing_by_Whole_Numbers
// is its twin with larger numbers. Both run the walk-through of Long_Division.h.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

namespace dividing_by_1_and_2_digit_numbers {
// The current problem, rewritten by every pass.
extern int16_t& gDivisor;
extern int16_t& gDividend;
extern std::string& gDivisorText;
extern std::string& gDividendText;
// Choice 1 is the quotient; 2 to 5 are distractors, all different as text.
extern ChoiceTexts& gChoices;

// Divisor 2 to 49, a two-digit quotient without a zero digit, no remainder; three draws a try.
void GenerateProblem();
void BuildChoices();
// The worked example or explanation of the current problem, after its heading.
void WorkedSolution();

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace dividing_by_1_and_2_digit_numbers

void DividingBy1And2DigitNumbersLesson();
