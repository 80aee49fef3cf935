#pragma once
// Multiplying Fractions: one concept screen that shows 2/3 of 1/2 on a circle and turns it into
// the rule a/b . c/d = ac/bd, and problems that multiply two proper fractions.
#include "lessons/unit05/Fraction_Choices.h"
#include <string>

// The lesson procedure: one pass.
void MultiplyingFractionsLesson();

namespace multiplying_fractions {

// The two factors Num1/Den1 and Num2/Den2, each drawn with a denominator from 2 to 30 and
// brought to lowest terms.
struct Problem {
    int32_t Num1 = 1, Den1 = 2, Num2 = 1, Den2 = 2;
};
Problem GenerateProblem();
// Slot 1 the product, 2 the numerators and denominators added, 3 the quotient, 4 and 5 random;
// all distinct in value, the product withheld about one time in five.
fraction_choices::FiveChoices BuildChoices(const Problem& p);

// The problem of the pass under way.
extern Problem& gProblem;

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace multiplying_fractions
