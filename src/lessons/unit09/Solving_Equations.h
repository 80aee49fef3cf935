#pragma once
// One-step equations in one letter: v + b = d, solved by adding the opposite of b to both
// sides, or a·v = d, solved by multiplying both sides by the inverse of a. The draw, the side
// texts and the choices are plain arithmetic here, testable on their own.
#include "engine/draw/choices.h"
#include "lessons/frame/steps.h"

#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void SolvingEquationsLesson();

namespace solving_equations {

// The drawn equation a·v + b = d and its letter; kind 1 is v + b = d, kind 2 is a·v = d.
extern char& VarLetter;
extern int16_t& EqKind;
extern int32_t& EqA;
extern int32_t& EqB;
extern int32_t& EqD;

// Draws the letter, then the equation, until its solution is a whole number other than 0.
void GenerateEquation();

// A side written from its coefficient k (on the lesson's letter) and constant n.
using SideText = ::EquationSide;
SideText BuildSideText(int32_t k, int32_t n);

// Choice 1 the solution and 2 to 5 distinct wrong whole numbers from -38 to 38; in about one
// problem in five the solution changes places with choice 5, so "None of the above" is right.
void BuildChoices(ChoiceTexts& choices, int16_t& correct, ChoiceOrder& order);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace solving_equations
