#pragma once
// Place value of whole numbers: four concept screens, and problems that ask for the digit in a
// place or the place of a digit of a five- or six-digit number with distinct digits.
#include <array>
#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void PlaceValueLesson();

namespace place_value {

// Place names by index, 1 = hundred thousands .. 6 = ones (entry 0 unused).
extern std::array<std::string, 7>& gPlaceValueName;
// Values of the digits of the screen-3 number with commas, by place index.
extern std::array<std::string, 7>& gDigitValues;

struct Problem {
    int16_t t = 1;              // 1 digit in a given place, 2 place of a given digit
    int16_t n = 6;              // digit count, 5 or 6
    std::array<int16_t, 7> D{}; // digits by place index; D(1) = 0 for five digits
    std::string digits;         // the number as digit string
    int16_t k = 6;              // asked place index
    std::string direction;      // "down" for t = 1, "up" for t = 2
};

void FillPlaceNames();
// Draws a problem from the seeded generator (the draws of both passes).
Problem GenerateProblem();
// The five choices (entries 1..5) and the index of the correct one; draws after the problem.
void BuildChoices(const Problem& p, std::array<std::string, 6>& choices, int16_t& correct);
std::string QuestionText(const Problem& p);
// Column of the digit of place index k when the ones digit stands in column 10.
int16_t DigitColumn(int16_t k);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace place_value
