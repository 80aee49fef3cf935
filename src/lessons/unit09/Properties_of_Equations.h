#pragma once
// Equivalent equations: a given linear equation in one letter and five equations made from it
// by one operation on both sides, of which exactly one is (or is not) equivalent to it. The
// problem, its equation texts and its choices are plain arithmetic here, testable on their own.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void PropertiesOfEquationsLesson();

namespace properties_of_equations {

// The phrases of the explanation, in pairs by operation kind 1 add, 2 multiply, 3 divide,
// 4 subtract: element [kind][0] goes before the number, [kind][1] after it.
extern std::array<std::array<std::string, 2>, 5>& gEquationCodes;
// The text of the equation built last.
extern std::string& gEquationCode;

// Variants 1 to 5 (element 0 unused).
extern std::array<int32_t, 6>& EqCandSolution; // (1) is the true solution; the others differ
extern std::array<int32_t, 6>& EqOpValue;      // the number each variant adds, multiplies or divides by
extern std::array<int16_t, 6>& EqOpKind;       // 1 add, 2 multiply, 3 divide
extern std::array<int16_t, 6>& EqChoiceBox;    // the box (1 to 5) of each variant
extern int32_t& EqSelector;                    // below 0: which equation is not equivalent; else which one is
extern int32_t& EqGivenConst;
extern int32_t& EqGivenRightCoef;
extern int32_t& EqGivenCoefDiff;
extern char& EqLetter;
// The equation that BuildEquationText writes: (a + b)v + c = av + (bs + c).
extern int32_t& EqSolution;
extern int32_t& EqConst;
extern int32_t& EqRightCoef;
extern int32_t& EqCoefDiff;

void FillEquationCodes();
// Draws every random part of a problem.
void MakeEquationProblem();
// Writes gEquationCode from EqSolution, EqConst, EqRightCoef, EqCoefDiff and EqLetter.
void BuildEquationText();
// Makes variant k current and writes its text; with keepSolution the true solution stays, so
// the text is the given equation transformed by the variant's operation.
void BuildEquationVariant(int k, bool keepSolution);
// The given equation made current and written.
void BuildGivenEquation();
// The five choice texts and the box of the right one. Outside a worked example box E becomes
// "None of the above", never right: a right variant drawn into box E moves to box B.
void BuildEquationChoices(ChoiceTexts& choices, int16_t& correct, bool workedExample);
// The variant shown in box b (0 when none is).
int FindVariantAtBox(int16_t b);
// Whether variant k keeps the given equation's solution.
bool VariantIsEquivalent(int k);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace properties_of_equations
