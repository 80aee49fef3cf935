#pragma once
// Solving a proportion a/b = c/d with one unknown letter: the product of the means equals the
// product of the extremes, then both sides are divided by the letter's coefficient. Four concept
// screens, worked examples that move the terms into the cross products, and four choices.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void SolvingProportionsLesson();

namespace solving_proportions {

struct ProportionTerms {
    std::string v;                  // the unknown letter
    int16_t p = 1;                  // its position: 1 the first numerator, 4 the second denominator
    int32_t q1 = 0, q2 = 0, q3 = 0; // the known terms, 2 to 9, all different
    std::string a, b, c, d;         // the four terms' texts
    int32_t answer = 0;             // the value of the letter, a whole number above 1
};

extern ProportionTerms& gTerms;

// Draws the problem from the seeded generator (drawn again until the answer is whole and not 1).
void NewProportionTerms();
// The terms of a letter, its position and the three known numbers (answer 0 when not whole).
ProportionTerms TermsFor(const std::string& v, int16_t p, int32_t q1, int32_t q2, int32_t q3);
// A fraction in lowest terms: the numerator alone over 1, otherwise "n/d" ("8/3").
std::string FractionText(int32_t numerator, int32_t denominator);
// The right answer at entry 1, the three distractors, and every entry that repeats an earlier
// one replaced by a drawn fraction; the drawn fraction is drawn again until no two entries are
// the same.
ChoiceTexts ProportionChoices(const ProportionTerms& t);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace solving_proportions
