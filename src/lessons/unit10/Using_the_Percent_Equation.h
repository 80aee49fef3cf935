#pragma once
// The percent equation PERCENT (as a decimal) x BASE = AMOUNT, and telling its three parts
// apart in a question: find the AMOUNT, the PERCENT or the BASE. Two concept screens, worked
// examples that slide the known numbers into the equation, and four choices with "None of the
// above", which is sometimes the right answer.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void UsingThePercentEquationLesson();

namespace percent_equation {

struct PercentEquationProblem {
    float a = 0;      // the AMOUNT, 10 to 99
    float b = 0;      // the BASE, 10 to 99, greater than a
    float P = 0;      // the PERCENT, 100 a / b, with at most two decimals
    int16_t kind = 1; // 1 find the AMOUNT, 2 find the PERCENT, 3 find the BASE
};

extern PercentEquationProblem& gEquation;

// Draws the problem from the seeded generator, telling two decimals in single precision.
void NewPercentEquationProblem();
// The right answer at entry 1 and the three distractors, before any replacement.
ChoiceTexts PercentEquationChoices(const PercentEquationProblem& p);
// Entry 1 replaced by a drawn number about one time in five, so that "None of the above" is
// right; correct becomes 5 then, and stays 1 otherwise. A number that equals a distractor is
// drawn again, so no two boxes show the same text.
void ReplaceWithNoneOfTheAbove(ChoiceTexts& choices, int16_t& correct);
// The question as printed under the heading.
std::string QuestionText(const PercentEquationProblem& p);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace percent_equation
