#pragma once
// Adding two signed whole numbers by the same-sign and opposite-sign rules; the worked example
// adds the sizes in a small column and gives the sum its sign.
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void AdditionLesson();

namespace addition {

// The two numbers: -20 to 20, never 0, never both positive, of different sizes.
extern double& A;
extern double& B;
void GenerateProblem();
// The problem as printed: the terms joined by " + ".
std::string Expression();
// Choices (sum first, then its opposite, a - b and b - a), CorrectChoice and choiceMode.
void BuildChoices();

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace addition
