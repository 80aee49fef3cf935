#pragma once
// The problem and the answer boxes of the exponent lessons: the power to evaluate, and four
// choices among which the reciprocals are written "1/n" and shown as stacked fractions.
#include <string>

// The problem in caret markup (such as "3^4^") at row, column 3, followed by " = ?".
void ShowPowerQuestion(double row, const std::string& problem);
// The answer area from row 14: four boxes in two columns, tall enough for a stacked fraction.
void PowerBoxLayout();
// The four choices in a random order, a whole number plainly and "1/n" as a stacked fraction.
void FillPowerBoxes();
