#pragma once
// Percent problems solved with the proportion Amount / Base = Percent / 100 and
// cross-multiplication: find the amount, the percent or the base. Two concept screens, worked
// examples that slide each known number into the proportion, and four choices with "None of the
// above", which is sometimes the right answer.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void PercentProblemsUsingProportionsLesson();

namespace percent_proportions {

struct ProportionProblem {
    float a = 0;   // the amount, 10 to 99
    float b = 0;   // the base, 10 to 99, greater than a
    float p = 0;   // the percent, a / b x 100, with at most two decimals
    int16_t k = 1; // the unknown: 1 amount, 2 percent, 3 base
};

extern ProportionProblem gProportion;

// Draws the problem from the seeded generator (pairs are drawn again until usable).
void NewProportionProblem();
// The right answer at entry 1 and the three distractors, before any replacement.
ChoiceTexts ProportionChoices(const ProportionProblem& pr);
// The question under the heading.
std::string ProportionQuestion(const ProportionProblem& pr);
// The cross-multiplied equation, the unknown shown by its name: "AMOUNT · 100 = 16 · 62.5".
std::string CrossMultiplied(const ProportionProblem& pr);

} // namespace percent_proportions
