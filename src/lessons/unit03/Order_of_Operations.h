#pragma once
// The order of operations on random expressions of three or four terms, one of which may be a
// parenthesised sum or difference and one of which may carry an exponent. The expression, its
// generator, its text and its evaluation are plain arithmetic here, testable without a window.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void OrderOfOperationsLesson();

namespace order_of_operations {

struct ExprTerm {
    int16_t First = 0;  // the plain number, or the first number inside the parentheses
    int16_t Second = 0; // the second number inside the parentheses; 0 marks a plain term
    char InnerOp = ' '; // '+' or '-' inside the parentheses
    int16_t Power = 1;  // 1: no exponent
    int16_t Value = 0;  // the term before its power; evaluation overwrites it
};

// Indexes 1 to 4 are used; Ops(k) stands between term k and term k + 1.
extern std::array<ExprTerm, 11>& OrigTerms;
extern std::array<std::string, 11>& OrigOps;
extern int16_t& OrigCount;
extern std::array<ExprTerm, 11>& WorkTerms;
extern std::array<std::string, 11>& WorkOps;
extern int16_t& WorkCount;

extern const std::string kTimesOp;
extern const std::string kDivideOp;

void GenerateExpression();
void MakeTerm(int16_t k);
void ExpandTerm(int16_t k);
void RestoreExpression();
// The working copy as text, raised digits as codes 143 + digit, ending in " = ?".
std::string ExpressionText();
// Evaluates the working copy in place; afterwards it holds one term.
std::string EvaluateExpression();
// Removes working term k with the operator in front of it; the caller lowers WorkCount.
void RemoveTerm(int16_t k);
// Prints ExpressionText at row r, column c of the lesson panel, one cell a character.
void ShowExpression(double r, double c);

// The correct value first (or a random number when "None of the above" is right, correct 5),
// then four numbers around it, all shown ones distinct.
void BuildExpressionChoices(ChoiceTexts& choices, int16_t& correct);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace order_of_operations
