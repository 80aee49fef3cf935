#pragma once
// Multiplying a two-digit number by a one-digit number: the four properties of multiplication,
// then column multiplication with carrying. The problem and its column-by-column working are
// plain arithmetic here, so that they can be checked without a window.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void MultiplyingBy1DigitNumbersLesson();

namespace multiplying_by_1_digit_numbers {

// Place names by place, 1 ones to 3 hundreds.
extern std::array<std::string, 4>& gPlaceName;
// First index 1 the multiplicand, 2 the multiplier; second index 1 the tens, 2 the ones digit.
extern double (&gDigit)[11][11];
extern std::string (&gDigitText)[11][11];

void FillTables();
// Draws the problem: a multiplicand of 11 to 99 without a zero digit, a multiplier of 2 to 9.
void GenerateProblem();
int32_t Multiplicand();
int32_t Multiplier();
int32_t Product();
// The product first (the correct index is 1), then product - 2, product - 1 and product + 1.
ChoiceTexts BuildChoices();

// The working of one column of the example, ones column first.
struct ColumnWork {
    int16_t column;       // 2 ones, 1 tens, as in gDigit
    int16_t place;        // 1 ones, 2 tens: the index into gPlaceName
    int32_t digitProduct; // multiplier times the column's digit
    int32_t carryIn;      // carried from the column to the right, 0 for none
    int32_t value;        // digitProduct + carryIn
    int32_t carryOut;     // tens of a value above 9, else 0
    int16_t targetColumn; // panel column where the value lands in the answer row
};
std::vector<ColumnWork> WorkColumns();

// The answer row as the example leaves it: the digit shown in each panel column (space where
// none), from column 17 to 21.
std::string AnswerRowAfterExample(const std::vector<ColumnWork>& work);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace multiplying_by_1_digit_numbers
