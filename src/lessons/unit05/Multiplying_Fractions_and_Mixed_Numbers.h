#pragma once
// Multiplying Fractions and Mixed Numbers: a concept screen of rules, a worked solution that
// rewrites both mixed numbers as fractions, multiplies them and simplifies the product to a mixed
// number, and answer choices near the product's whole part.
#include "lessons/unit05/Fraction_Choices.h"
#include <string>

// The lesson procedure: one pass.
void MultiplyingFractionsAndMixedNumbersLesson();

namespace multiplying_mixed {

// Whole1 Num1/Den1 . Whole2 Num2/Den2.
using Problem = fraction_choices::MixedPair;
inline Problem GenerateProblem() {
    return fraction_choices::DrawMixedPair();
}
// Slot 1 the product, 2 and 3 within half a whole of its whole part, 4 and 5 half a whole to one
// and a half above it; all distinct in value, the product withheld about one time in five.
fraction_choices::FiveChoices BuildChoices(const Problem& p);
// The worked solution's text on the greatest common factor of a product N/D that reduces by g.
std::string GcfText(int32_t n, int32_t d, int32_t g);

extern Problem& gProblem;

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace multiplying_mixed
