#pragma once
// Subtracting signed whole numbers by adding the opposite; the worked example rewrites a copy
// of the expression and lifts the signed difference into the place of the question mark.
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void SubtractionLesson();

namespace subtraction {

// The two numbers: -20 to 20, never 0, of different sizes, any signs.
extern double& A;
extern double& B;
void GenerateProblem();
// The problem as printed before " = ?": the terms joined by " - ".
std::string Expression();
// Choices (a - b first, then b - a, a + b and -a - b), CorrectChoice and choiceMode.
void BuildChoices();

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace subtraction
