#pragma once
// English phrases of two nested operations on three capital letters, such as "The sum of A and
// the quantity B times C", and their algebraic expressions. The phrase table and the generator
// are plain text work here, testable on their own.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void TranslatingWordsIntoExpressionsLesson();

namespace translating_words_into_expressions {

// The marker of the first operand in the phrase table; "#" marks the second.
constexpr char kFirstOperand = char(191);

// Entries 1 to 23: per operation its expression template, its phrase count and its phrases;
// every phrase starts with its operation digit.
extern std::array<std::string, 24>& gPhraseTemplates;

// One level of a draw: its operation (1 add, 2 subtract, 3 multiply, 4 divide), its phrase
// (operation digit in front) and its expression; level 1 keeps its "#".
struct Level {
    int16_t op = 0;
    std::string phrase;
    std::string expression;
};

struct Problem {
    std::array<char, 4> letters{}; // 1 to 3
    std::array<Level, 3> first{};  // the first draw's levels 1 and 2
    std::array<std::string, 6> phrases{}, expressions{};
    int16_t versions = 5;
    int16_t correct = 1;
    std::string question;
};

// The problem of the current pass.
extern Problem& gProblem;

void FillPhraseTemplates();
// Whether the inner expression is put in parentheses inside the outer operation.
bool NeedsParentheses(int16_t outer, int16_t inner);
// Draws a problem: five versions (one in a worked example), all different, the first the right
// one unless it changed places with the fifth.
Problem GenerateProblem(bool workedExample);
// A level's phrase and expression with the inner part shown as "...".
std::string PartialText(const std::string& text);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace translating_words_into_expressions
