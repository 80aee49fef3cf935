#pragma once
// Unit 6, lesson 4: subtracting decimal numbers in columns: the points lined up by sliding the
// bottom number, empty columns filled with zeros, borrowing with crossed-out digits.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// One pass of the lesson (called by the lesson dispatcher).
void SubtractingDecimalNumbersLesson();

namespace subtracting_decimal_numbers {

// The numbers as digit strings of equal length (2 or 3) and the 1-based index of the first
// digit after each one's point.
extern std::string& gTopDigits;
extern std::string& gBottomDigits;
extern int16_t& gTopPointPos;
extern int16_t& gBottomPointPos;

void MakeProblem();
// The number of digit string s with its point before digit p, as the columns show it: a digit
// every other column from the start, the point in the blank column before digit p.
std::string NumberInColumns(const std::string& s, int16_t p);
// The difference as the final sentence and the correct choice write it.
std::string DifferenceText();
// Entry 1 the difference, the others the right or nearby digits with the point misplaced; all
// five differ and none is negative. Draws after the problem.
void MakeChoices(ChoiceTexts& choices);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace subtracting_decimal_numbers
