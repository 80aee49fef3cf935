#pragma once
// Percent means hundredths: a decimal number becomes a percent, and a percent a decimal
// number, by moving the decimal point two places. Two concept screens, worked examples that
// move the point on the panel, and four choices with "None of the above".
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void PercentsAndDecimalNumbersLesson();

namespace percents_decimals {

struct PercentProblem {
    int16_t kind = 1;    // 1 write a decimal number as a percent, 2 write a percent as a decimal number
    int16_t digits = 2;  // 2 to 4
    int16_t places = 2;  // decimal places of the shown number
    int32_t n = 0;       // the digit string, never ending in 0
    double value = 0;    // n / 10^places: the number shown (a percent without its sign for kind 2)
    std::string display; // the 9 characters printed from column 10
    double column = 0;   // panel column of the decimal point in the display
};

// The problem of the pass.
extern PercentProblem& gPercent;

// Draws the problem from the seeded generator.
void NewPercentProblem();
// The problem that belongs to a kind, a digit string and its decimal places.
PercentProblem PercentProblemFor(int16_t kind, int32_t n, int16_t places);
// The right answer first, then the three that move the point the wrong way or too little.
ChoiceTexts PercentChoices(const PercentProblem& p);
// The right answer as the last line of the worked example says it.
std::string AnswerText(const PercentProblem& p);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace percents_decimals
