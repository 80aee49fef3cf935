#pragma once
// Percent problems solved with the proportion Amount / Base = Percent / 100 and
// cross-multiplication: find the amount, the percent or the base. Two concept screens, worked
// examples that slide each known number into the proportion, and four choices with "None of the
// above", which is sometimes the right answer.
#include "lessons/unit10/percent_problem.h"

#include <string>

// The lesson procedure: one pass.
void PercentProblemsUsingProportionsLesson();

namespace percent_proportions {

using ProportionProblem = percent::PercentProblem;

extern ProportionProblem& gProportion;

// Draws the problem from the seeded generator; every percent with two decimals can be posed.
void NewProportionProblem();
// The cross-multiplied equation, the unknown shown by its name: "AMOUNT · 100 = 16 · 62.5".
std::string CrossMultiplied(const ProportionProblem& pr);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace percent_proportions
