#pragma once
// Long division that comes out even, in two lessons that differ only in their numbers and
// texts: by a one- or two-digit divisor, and by whole numbers (larger divisors and dividends).
// Both run the walk-through of Long_Division.h.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

namespace dividing_whole_numbers {

enum class Lesson { By1And2Digits, ByWholeNumbers };

// The problem a lesson poses, rewritten by every pass; each lesson keeps its own.
struct Problem {
    int32_t divisor = 0;
    int32_t dividend = 0;
    std::string divisorText;
    std::string dividendText;
    // Choice 1 is the quotient; 2 to 5 are distractors, all different as text.
    ChoiceTexts choices;
};
Problem& CurrentProblem(Lesson lesson);

// By 1 and 2 digits: divisor 2 to 49, a two-digit quotient. By whole numbers: divisor 10 to
// 999, quotient 11 to 999, dividend at most 99999. Either way no zero digit in the quotient
// and no remainder; three draws a try.
void GenerateProblem(Lesson lesson);
// By 1 and 2 digits: distractors within 11 below to 10 above the quotient. By whole numbers:
// within 51 below to 50 above, drawn again until positive.
void BuildChoices(Lesson lesson);
// The worked example or explanation of the current problem, after its heading.
void WorkedSolution(Lesson lesson);

// Puts both lessons' problems back to their start values.
void ResetState();
// What identifies the problem each lesson posed, read while it is shown.
std::string DescribeBy1And2DigitsProblem();
std::string DescribeByWholeNumbersProblem();

} // namespace dividing_whole_numbers

void DividingBy1And2DigitNumbersLesson();
void DividingByWholeNumbersLesson();
