#pragma once
// Dividing Fractions: five concept screens (division as multiplying by the reciprocal), and
// problems that divide one proper fraction by another with a mixed number as the quotient.
#include "lessons/unit05/Fraction_Choices.h"
#include <string>

// The lesson procedure: one pass.
void DividingFractionsLesson();

namespace dividing_fractions {

// Num1/Den1 divided by Num2/Den2.
struct Problem {
    int32_t Num1 = 1, Den1 = 2, Num2 = 1, Den2 = 3;
};
// Two proper fractions in lowest terms with denominators 2 to 30, unequal denominators, and a
// quotient above 1 that is not a whole number.
Problem GenerateProblem();
// Slot 1 the quotient, 2 the numerators and denominators added, 3 the product; all distinct in
// value, the quotient withheld about one time in five.
fraction_choices::FiveChoices BuildChoices(const Problem& p);

extern Problem& gProblem;

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace dividing_fractions
