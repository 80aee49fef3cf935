#pragma once
// The square root of a perfect square whose root has two digits, found in three steps: the
// two tens it lies between, the possible last digits, and a test of the candidates. Two
// concept screens, worked examples and four-choice problems with "None of the above".
#include "engine/draw/choices.h"
#include <string>

#include <cstdint>
#include <vector>

// The lesson procedure: one pass.
void SquareRootsOfPerfectSquaresLesson();

namespace square_roots {

struct SquareRootProblem {
    int32_t root = 0;       // 11 to 69, never a multiple of 10
    int32_t square = 0;     // root * root
    int32_t lowerTen = 0;   // the ten below the root
    int32_t upperTen = 0;   // the ten above it
    int16_t lastDigit = 0;  // last digit of the square: 1, 4, 5, 6 or 9
    int16_t firstDigit = 0; // tens digit of the root
};

// The problem of the pass.
extern SquareRootProblem& gSquareRoot;

// Draws the root from the seeded generator (and again while it is a multiple of ten).
void NewSquareRootProblem();
// The problem that belongs to a root.
SquareRootProblem SquareRootProblemFor(int32_t root);
// The root first, then three neighbours on the side away from the next ten.
ChoiceTexts SquareRootChoices(int32_t root);
// The roots worth testing, smaller first: the lower ten plus each last digit whose square
// ends like the square.
std::vector<int32_t> RootCandidates(const SquareRootProblem& p);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace square_roots
