#pragma once
// Unit 6, lesson 2: ordering two decimal numbers with > and <, and rounding a decimal number to
// the nearest tenth, hundredth or thousandth.
#include "engine/draw/choices.h"
#include "lessons/unit06/Decimal_Values.h"

#include <cstdint>
#include <string>

// One pass of the lesson (called by the lesson dispatcher).
void ComparingAndRoundingDecimalNumbersLesson();

namespace comparing_and_rounding_decimal_numbers {

// Place stems, entries 1 to 5: "ten", "hundred", "thousand", "ten-thousand", "hundred-thousand".
extern std::string (&gPlaceStem)[6];
void FillPlaceStems();

struct Problem {
    int16_t k = 1;           // 1 comparison, 2 rounding
    std::string A, B;        // comparison: the two numbers; rounding: A is the number
    int16_t P = 3;           // rounding: decimal places of A (3 or 4)
    int16_t place = 1;       // rounding: the place to round to, 1 tenths .. 3 thousandths
    decimals::Decimal value; // rounding: the value of A
};

// The problem of the pass under way, drawn by its generator.
extern Problem& gProblem;

// Draws the kind, then the pair or the number to round.
Problem MakeProblem();
void MakeComparePair(Problem& p);
void MakeRoundingNumber(Problem& p);
// Comparison: two statements "larger > smaller" and "smaller > larger" in random boxes; returns
// the index of the true one (1 or 2).
int16_t MakeCompareChoices(const Problem& p, ChoiceTexts& choices);
// Rounding: entry 1 the right rounding, 2 rounded the wrong way, 3 and 4 the same one place
// further right; equal entries are moved by whole numbers until all four differ.
void MakeRoundingChoices(const Problem& p, ChoiceTexts& choices);

// The whole part of s with thousands commas when w > 0, right-justified in |w| columns; w
// holds |w| afterwards.
std::string InsertThousandsCommas(const std::string& s, int16_t& w);
std::string InsertThousandsCommas(const std::string& s, int16_t&& w);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace comparing_and_rounding_decimal_numbers
