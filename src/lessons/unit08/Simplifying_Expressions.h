#pragma once
// Simplifying a linear expression of four terms, c1v, c3, c2v, c4 (for example 5x - 3 + 4x + 7):
// the variable terms are brought together, combined into (c1 + c2)v, and both sums replaced by
// their values. The problem, its text and its choices are plain data here, testable without a
// window.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void SimplifyingExpressionsLesson();

namespace simplifying_expressions {

struct SimpProblem {
    int c1 = 0, c2 = 0; // coefficients of the first and second variable terms
    int c3 = 0, c4 = 0; // the first and second constants
    char letter = 'x';
    std::string expr; // c1v op |c3| op |c2|v op |c4|
    // Offsets in expr of the first term (0) and of the operators before terms 2, 3 and 4.
    std::array<int, 4> offset{};
};

extern SimpProblem& Simp;

// Draws a problem from the seeded generator into Simp: c1, c2 and c3 a sign times 2 to 9, c4
// in -9..9 but not 0, |c1 + c2| >= 2 and c3 + c4 not 0.
void MakeSimpProblem();

// "-" and the size of a coefficient before the letter (1 and -1 as the bare letter or "-" and
// the letter), then the operator and the size of the constant unless it is 0. A coefficient of
// 0 leaves out the letter term: the constant stands alone, with its own sign, and "0" when both
// are 0.
std::string BuildSimplified(int coef, int constant, char letter);

// The five texts of a problem: the right answer first, then the four wrong combinations; with
// "None of the above" right (correct 5) text 1 is replaced by text 5. Draws one number.
void BuildSimpChoices(ChoiceTexts& choices, int16_t& correct);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace simplifying_expressions
