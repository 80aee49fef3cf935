#pragma once
// Dividing Fractions and Mixed Numbers: one concept screen of rules, a worked solution that turns
// both mixed numbers into fractions and multiplies by the reciprocal, and five answer boxes.
#include "lessons/unit05/Fraction_Choices.h"
#include <string>

// The lesson procedure: one pass.
void DividingFractionsAndMixedNosLesson();

namespace dividing_mixed {

// Whole1 Num1/Den1 divided by Whole2 Num2/Den2.
using Problem = fraction_choices::MixedPair;
inline Problem GenerateProblem() {
    return fraction_choices::DrawMixedPair();
}
// Slot 1 the quotient, 2 the improper numerators and the denominators added, 3 the product; all
// distinct in value, the quotient withheld about one time in five.
fraction_choices::FiveChoices BuildChoices(const Problem& p);

extern Problem& gProblem;

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace dividing_mixed
