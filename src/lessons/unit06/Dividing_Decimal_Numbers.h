#pragma once
// Unit 6, lesson 6: dividing by a decimal number: both points moved right until the divisor is
// whole, the quotient's point set above the dividend's, then long division in the panel.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// One pass of the lesson (called by the lesson dispatcher).
void DividingDecimalNumbersLesson();

namespace dividing_decimal_numbers {

extern std::string& gDivisorDigits;
extern std::string& gDividendDigits;
extern int32_t& gDivisorValue;
extern int32_t& gDividendValue;
// Digits standing before each number's point (0: the point comes first).
extern int16_t& gDivisorIntDigits;
extern int16_t& gDividendIntDigits;
// Column of the quotient's point in the worked example.
extern int16_t& gQuotientPointCol;

// s with a point after its first n characters; no point when n is not below its length.
std::string InsertDecimalPoint(const std::string& s, int16_t n);

// Draws the problem. A set whose quotient would need zeros between its point and its first
// digit is drawn again, so the quotient's digits are those of the whole-number division.
void MakeProblem();
// How many digits of the quotient stand before its point.
int16_t QuotientIntDigits();
std::string QuotientText();
// Entry 1 the quotient; entries 2 to 5 its digits or nearby digits with the point moved, all
// five different in text and in value and above 0. Draws after the problem.
void MakeChoices(ChoiceTexts& choices);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace dividing_decimal_numbers
