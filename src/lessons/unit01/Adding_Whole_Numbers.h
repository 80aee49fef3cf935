#pragma once
// Unit 1, lesson 4: the three properties of addition on the concept screens, then column
// addition of two equal-length numbers with carrying in the examples and problems.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>
#include <vector>

// One pass of the lesson (called by the lesson dispatcher).
void AddingWholeNumbersLesson();

namespace adding_whole_numbers {

// Column names, entries 1 to 3: "ones", "tens", "hundreds".
extern std::string (&gPlaceName)[4];
// The addends digit by digit: first index the addend (1 upper, 2 lower), second the position
// from the left (1 to n, n being the ones column). Texts without a leading blank.
extern double (&gDigit)[11][11];
extern std::string (&gDigitText)[11][11];

void FillPlaceNames();

struct AdditionProblem {
    int16_t n; // digits of each addend, 2 or 3
    int32_t S; // the sum, the correct answer
};

// Draws a problem into gDigit and gDigitText. The draws follow a fixed order, so the same
// seed always gives the same problem.
AdditionProblem GenerateAddition();

// Whether the drawn digits of n-digit addends make a problem the lesson does not pose: a ones
// column of exactly 10, or a carry out of the tens or hundreds column that the ones column
// would not teach first.
bool RejectAddition(int16_t n);

// Choice 1 the sum; choices 2 to 4 off by one, by ten or a hundred, and by both. Two draws.
void BuildAdditionChoices(const AdditionProblem& p, ChoiceTexts& choices);

// One column of the worked addition, from the ones column leftwards.
struct AdditionColumn {
    int16_t c;        // digit position from the left
    int16_t place;    // 1 ones, 2 tens, 3 hundreds
    int16_t carryIn;  // 1 when the column to the right carried a 1 here
    int16_t sum;      // carried 1 plus both digits
    int16_t carryOut; // 1 when the sum is above 9
    int16_t startCol; // where the work line starts: 11 with the carried 1, else 15
    int16_t target;   // column of the sum's first cell once it sits in the answer row
};
std::vector<AdditionColumn> AdditionColumns(int16_t n);

// The wiper-box messages of the worked addition.
std::string ColumnIntroMessage(const AdditionColumn& col, int16_t n);
std::string CarryReminderMessage(const AdditionColumn& col);
std::string PutSumMessage(const AdditionColumn& col);
std::string FinalAnswerMessage(int32_t S);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace adding_whole_numbers
