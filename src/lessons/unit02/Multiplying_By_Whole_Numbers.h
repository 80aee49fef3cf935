#pragma once
// Multiplying a two- or three-digit number by a two-digit number with partial products. The
// problem, its choices and every step of the worked example (digit products, carries, where
// each result lands, the final column addition) are computed here without a window, and the
// example only animates that plan.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>
#include <vector>

// One pass of the lesson (concept screen, one example or explanation, or one problem).
void MultiplyingByWholeNumbersLesson();

namespace multiplying_by_whole_numbers {

// The factors as digit strings: the upper one 2 or 3 digits not starting with 0, the lower
// one 2 digits from 1 to 9.
extern std::string& gTopNumber;
extern std::string& gBottomNumber;

// Draws the two factors: n + 3 values of the random generator.
void GenerateProblem();
// The product first (the correct index is 1) and four numbers within 51 of it, all five
// different; only the first four are shown.
ChoiceTexts BuildChoices();
int32_t Product();

// One digit product of the example: a lower digit times an upper digit, an incoming carry
// added to it, and where the result goes.
struct DigitStep {
    int16_t number; // 1 to 6: 1-3 the ones row, 4-6 the tens row
    char lowerDigit;
    char upperDigit;
    std::string product;  // P
    std::string carryIn;  // c, empty when nothing is carried in
    std::string sum;      // S = P + c, empty without a carry
    std::string result;   // R: S or P
    int16_t startColumn;  // where R stands on the working line
    int16_t lift;         // rows up from the working line to the lane
    int16_t lane;         // row along which R slides left
    int16_t row;          // partial-product row R ends in
    int16_t endColumn;    // column of R's last digit
    std::string carryOut; // first digit of R when it is carried, else empty
};
constexpr int16_t kWorkRow = 17;
std::vector<DigitStep> PlanDigitSteps();

// One column of the final addition, right to left.
struct AdditionColumn {
    int16_t index;       // i: 1 is the leftmost digit of the second partial product
    int16_t panelColumn; // o + i
    int16_t sum;         // digit of P2 + digit of Q + incoming carry
    char carryOut;       // '0' when nothing is carried
};
// The second partial product with its zero (P2), and the first padded with zeros to its length.
std::string SecondPartialProduct();
std::string PaddedFirstPartialProduct();
std::vector<AdditionColumn> PlanAddition();
constexpr int16_t kSumRow = 18;
constexpr int16_t kAdditionCarryRow = 14;

// Rows 13 and 14 as the example leaves them before the addition, and the sum row as printed:
// panel columns 15 to 20, a blank where no digit stands.
std::string PartialProductRow(const std::vector<DigitStep>& steps, int16_t row);
std::string SumRow(const std::vector<AdditionColumn>& columns);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace multiplying_by_whole_numbers
