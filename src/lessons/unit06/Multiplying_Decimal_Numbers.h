#pragma once
// Unit 6, lesson 5: long multiplication of a three-digit decimal number by a two-digit number,
// partial products with carries, their column sum and the point counted into the product.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// One pass of the lesson (called by the lesson dispatcher).
void MultiplyingDecimalNumbersLesson();

namespace multiplying_decimal_numbers {

// The digits of s with a point before its last `places` digits; every digit after the first
// preceded by `gap` blanks unless the point stands there.
std::string DigitsWithPoint(const std::string& s, int16_t places, int16_t gap);

struct Problem {
    std::string t;  // the top factor's three digits
    int16_t dt = 1; // its decimal places, 1 or 2
    std::string b;  // the bottom factor's two digits
    int16_t db = 0; // its decimal places, 0 or 1
};

// The problem of the pass under way, drawn by its generator.
extern Problem& gProblem;

Problem MakeProblem();
// The product with every digit of the digit product ("5.000").
std::string ProductInColumns(const Problem& p);
// The product as the final sentence says it ("5").
std::string ProductText(const Problem& p);
// Entries 1 to 4 for the boxes A to D; returns the correct index, 1, or 5 when none of the four
// boxes shows the product. Draws after the problem.
int16_t MakeChoices(const Problem& p, ChoiceTexts& choices);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace multiplying_decimal_numbers
