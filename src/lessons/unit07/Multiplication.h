#pragma once
// Multiplying two signed whole numbers: the sizes are multiplied in a small column, then the
// product gets its sign.
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void MultiplicationLesson();

namespace multiplication {

// The factors: 2 to 20 in size, any signs.
extern double& A;
extern double& B;
void GenerateProblem();
// The problem as printed: the terms joined by a multiplication dot.
std::string Expression();
// Choices: the product and four different values within 20 of it (never 0); in one problem in
// ten the product is left out and "None of the above" is right.
void BuildChoices();

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace multiplication
