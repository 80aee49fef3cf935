#pragma once
// Dividing signed whole numbers, the problem shown as a fraction: the sizes are divided in a
// small fraction, then the quotient gets its sign.
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void DivisionLesson();

namespace division {

// Divisor and quotient: 2 to 35 in size, never both positive; the dividend is their product.
extern double& D;
extern double& Q;
extern double& N;
void GenerateProblem();
// Choices: the quotient, its opposite half of the time, random numbers from -35 to 35, all
// different; in one problem in five "None of the above" is right.
void BuildChoices();
// The width of the fraction bar: one more than the wider of numerator and denominator.
double BarWidth();

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace division
