#pragma once
// Unit 6, lesson 3: adding two decimal numbers of at most one whole digit and two decimal
// places in columns, with carries; and the rounding to tenths the word problems use too.
#include "engine/draw/choices.h"
#include "lessons/unit06/Decimal_Values.h"

#include <cstdint>
#include <string>

// One pass of the lesson (called by the lesson dispatcher).
void AddingDecimalNumbersLesson();

namespace adding_decimal_numbers {

// x rounded to tenths (hundredths), a half going to the higher value, also for negative values
// (-2.25 gives -2.2). Worked on the decimal x is written as, so 1.15 gives 1.2.
double RoundTenths(double x);
double RoundHundredths(double x);
template <class T> T MaxVar(const T& x, const T& y) {
    return x >= y ? x : y;
}

// The digits of addend i (1, 2) in column j (1 ones, 2 tenths, 3 hundredths), entries 1 to 2 by 1
// to 3.
extern std::string (&DigitText)[11][11];
extern double (&DigitValue)[11][11];

struct Problem {
    decimals::Decimal a, b; // the addends
    int16_t wa = 0, da = 0; // whole digits and decimal places of a
    int16_t wb = 0, db = 0; // the same of b
};

// The problem of the pass under way, drawn by its generator.
extern Problem& gProblem;

// Draws the problem and fills the digit table.
Problem MakeProblem();
// An addend as the problem line writes it: with a 0 before the point of a value below 1.
std::string AddendText(decimals::Decimal d);
// Entry 1 the sum, then the sum - 2, - 1 and + 1.
void MakeChoices(const Problem& p, ChoiceTexts& choices);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace adding_decimal_numbers
