#pragma once
// Variables and expressions: seven concept screens on variables, products, terms and
// expressions, and problems that ask for the value of an expression of three terms in three
// variables whose values are given. The generator, the expression text and the choices are
// plain data here, testable without a window.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void VariablesAndExpressionsLesson();

namespace variables_and_expressions {

struct VarProblem {
    std::array<int, 4> coef{};    // c(1..3): -9..-1 or 1..9
    std::array<char, 4> letter{}; // the letters of variables 1 to 3, all different
    std::array<int, 4> value{};   // v(1..3): -9..-1 or 1..9
    std::array<int, 4> mask{};    // m(1..3): bit 0 variable 1, bit 1 variable 2, bit 2 variable 3
    std::array<int, 4> term{};    // t(1..3): the value of each term
    std::string text;             // the expression, with one trailing blank
    int Sum() const { return term[1] + term[2] + term[3]; }
};

extern VarProblem& Var;

// Draws a problem from the seeded generator into Var. With `atLeastTen` the draw is repeated
// until the value of the expression is 10 or more in size.
void GenerateExpression(bool atLeastTen);

// The four values of boxes A to D (right one among them unless correct is 5) as choice texts: a
// minus and a blank before a negative value, two blanks before others. Draws after the problem.
void MakeValueChoices(ChoiceTexts& choices, int16_t& correct);

// "x =  5" or "x = -5": the line of one variable's value.
std::string ValueLine(int j);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace variables_and_expressions
