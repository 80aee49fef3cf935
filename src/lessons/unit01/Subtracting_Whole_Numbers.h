#pragma once
// Unit 1, lesson 5: column subtraction of two equal-length numbers, borrowing from the tens
// column when the ones digit of the minuend is too small.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>
#include <vector>

// One pass of the lesson (called by the lesson dispatcher).
void SubtractingWholeNumbersLesson();

namespace subtracting_whole_numbers {

// The two numbers of the problem as n digit characters; a worked example lowers the tens
// digit of the minuend in place while it borrows.
extern std::string& gMinuend;
extern std::string& gSubtrahend;

// Draws a problem into gMinuend and gSubtrahend and returns its digit count (2 or 3). The draws
// follow a fixed order straight from the generator, so the same seed gives the same problem.
int16_t GenerateSubtraction();

// Choice 1 the difference; choices 2 to 5 the difference with some digits one off, all five
// different.
void BuildSubtractionChoices(ChoiceTexts& choices);

// One column of the worked subtraction, from the ones column leftwards.
struct SubtractionColumn {
    int16_t place;  // 1 ones, 2 tens, 3 hundreds
    int16_t col;    // panel column of the column's digits: 22, 20, 18
    int16_t top;    // the minuend's value there once borrowed (10 + m for a borrowing ones column)
    int16_t bottom; // the subtrahend's digit
    int16_t diff;   // top - bottom
    bool borrows;   // the ones column borrowed from the tens column
};

// The columns of minuend - subtrahend as the worked example subtracts them. Empty when a
// column left of the ones column would need a borrow, which the generator never poses.
std::vector<SubtractionColumn> SubtractionColumns(const std::string& minuend, const std::string& subtrahend);

std::string BorrowMessage(char s, char m);
std::string FinalAnswerMessage(int32_t difference);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace subtracting_whole_numbers
