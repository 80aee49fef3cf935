#pragma once
// Linear inequalities a·v + b REL c·v + d solved like equations, the relation reversed when
// both sides are multiplied by a negative number. The draw, the side texts and the choices are
// plain arithmetic here, testable on their own.
#include "engine/draw/choices.h"
#include "lessons/frame/solving_line.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void SolvingInequalitiesLesson();

namespace solving_inequalities {

// The drawn inequality and the number of draws of this pass minus one.
struct Inequality {
    int16_t relIndex = 1; // 1 ">=", 2 "<=", 3 "<", 4 ">"
    char letter = 'x';
    int32_t a = 0, b = 0, c = 0, d = 0;
};
extern int16_t& DrawCount;

// The relation glyph of relIndex and its reverse.
char RelGlyph(int16_t relIndex);
char RevRelGlyph(int16_t relIndex);

// The inequality of the current pass, as drawn.
extern Inequality& gDrawn;

// One draw by the rules of the current DrawCount (raised by one).
Inequality GenerateInequality();

// Whole part, numerator and denominator of a number, and the number written exactly.
using ::ExactText;
using ::SplitText;
using ::SplitValue;

// A side written from its coefficient k and constant n, the constant exact: "3x + 5", "-x - 4",
// "x + 1 2/3", "7" or "0".
using SideText = ::EquationSide;
SideText BuildSideText(char letter, int32_t k, double n);

// The five choices: values and relation glyphs; choice 1 the solution (or 5 after the exchange
// that makes "None of the above" right). Every value is exact and no two values are equal.
struct Choices5 {
    std::array<double, 6> value{};
    std::array<char, 6> rel{};
    int16_t correct = 1;
    ChoiceOrder order{};
    bool reject = false; // a box A to D would show 0
};
Choices5 BuildChoices(const Inequality& q);
// Draws until the choices are kept, as the problem pass and its explanation do.
Inequality DrawKeptProblem(Choices5& choices);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace solving_inequalities
