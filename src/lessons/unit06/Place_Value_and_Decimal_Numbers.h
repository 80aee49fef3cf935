#pragma once
// Unit 6, lesson 1: the decimal point, the names and values of the places from thousands to
// thousandths, and problems that ask for the digit in a place or the place of a digit.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (called by the lesson dispatcher).
void PlaceValueAndDecimalNumbersLesson();

namespace place_value_and_decimal_numbers {

// Place names, entries 1 to 7: thousands .. thousandths.
extern std::string (&gPlaceName)[8];
void InitPlaceNames();

// Int(n * Rnd) + 1: a whole number from 1 to n; one draw.
int16_t RandomInteger(int16_t n);

struct Problem {
    std::array<int16_t, 8> digit{}; // digit of place 1..7; 0 outside the number
    int16_t w = 0;                  // whole-number digits, 1 to 4
    int16_t f = 0;                  // decimal places, 1 to 3
    std::string N;                  // the number as printed, e.g. "954.27"
    int16_t T = 1;                  // 1 the digit in a place, 2 the place of a digit
    int16_t q = 0;                  // the place asked about
};

// The problem of the pass under way, drawn by its generator.
extern Problem& gProblem;

// Draws the problem from the seeded generator.
Problem MakeProblem();
// Five distinct choices of places the number uses, one of them q, in the drawn order; returns
// the index of the correct one. Draws after the problem.
int16_t MakeChoices(const Problem& p, ChoiceTexts& choices);
std::string QuestionText(const Problem& p);

// Columns of the layout whose ones digit stands in column 10.
int16_t DigitColumn(int16_t place);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace place_value_and_decimal_numbers
