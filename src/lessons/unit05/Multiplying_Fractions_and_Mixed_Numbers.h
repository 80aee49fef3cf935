#pragma once
// Multiplying Fractions and Mixed Numbers: a concept screen of rules, a worked solution that
// rewrites both mixed numbers as fractions, multiplies them and simplifies the product to a mixed
// number, and answer choices near the product's whole part.
#include "lessons/unit05/Fraction_Choices.h"

// The lesson procedure: one pass.
void MultiplyingFractionsAndMixedNumbersLesson();

namespace multiplying_mixed {

// Whole1 Num1/Den1 . Whole2 Num2/Den2, fraction parts in lowest terms.
struct Problem {
    int32_t Whole1 = 1, Num1 = 1, Den1 = 2, Whole2 = 1, Num2 = 1, Den2 = 2;
};
// Denominators 2 to 20, whole parts 1 to 3, drawn again while Den1 * Whole1 or Num2 * Whole2 is
// below 10 (tested before the fractions are reduced).
Problem GenerateProblem();
// Slot 1 the product, 2 and 3 within half a whole of its whole part, 4 and 5 half a whole to one
// and a half above it; all distinct in value, the product withheld about one time in five.
fraction_choices::FiveChoices BuildChoices(const Problem& p);
// The worked solution's text on the greatest common factor of a product N/D that reduces by g.
std::string GcfText(int32_t n, int32_t d, int32_t g);

extern Problem gProblem;

} // namespace multiplying_mixed
