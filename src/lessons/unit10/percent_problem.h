#pragma once
// The percent problem that the percent equation and the proportion lessons both pose: an amount
// and a base, whole numbers 10 to 99 with the amount the smaller, the percent they make, and the
// part the question asks for. One generator, one question, one set of choices, and the question
// and the answer note as they stand on the lesson panel.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

namespace percent {

struct PercentProblem {
    float a = 0;   // the amount, 10 to 99
    float b = 0;   // the base, 10 to 99, greater than a
    float p = 0;   // the percent, a / b x 100, with at most two decimals
    int16_t k = 1; // the unknown: 1 amount, 2 percent, 3 base
};

// How the generator tells that a percent has at most two decimals.
enum class TwoDecimals {
    // 10000 a is divisible by b: every such percent can be posed.
    Exact,
    // The single-precision a / b x 100, times 100, is whole: some such percents (60 from 12 and
    // 20) miss by a rounding error and their pairs are drawn again.
    SinglePrecision,
};

// Draws a problem from the seeded generator: a, b, and for a pair that passes the two-decimal
// test one draw for k. A pair with a = b, more decimals, or a > b (after k is drawn) is drawn
// again, so each seed poses one problem.
PercentProblem DrawPercentProblem(TwoDecimals test);
// The right answer at entry 1 and the three distractors, before any replacement.
ChoiceTexts PercentChoices(const PercentProblem& pr);
// The question under the heading: "What number is 62.5% of 16?".
std::string PercentQuestion(const PercentProblem& pr);
// The question on row 5 and a line across the panel under it.
void ShowPercentQuestion(const PercentProblem& pr);
// The " Our Answer " note at (row, col), and a cyan arrow from the note's centre left to
// column arrowTip along arrowRow.
void ShowOurAnswer(float row, float col, double arrowRow, double arrowTip);

} // namespace percent
