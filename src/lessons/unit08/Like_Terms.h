#pragma once
// Like terms: what the constant and variable parts of a term are, and problems that show an
// expression of 3 to 7 terms with three statements about its terms and sets of like terms. The
// expression, its sets and the statements are plain data here, testable without a window.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void LikeTermsLesson();

namespace like_terms {

// The statements that are true, read as a bit mask (I = 1, II = 2, III = 4), as choice texts
// (index 1 to 6).
extern std::array<std::string, 7>& StatementCombo;
void FillStatementCombos();

// A whole number from 1 to n from the seeded generator; every draw of the lesson goes through it.
int RandomInteger(int n);

struct LikeProblem {
    // Variable parts 1 to 7: three letters, their products two at a time, and "" (a constant).
    std::array<std::string, 8> part;
    int n = 0;                      // number of terms, 3 to 7
    std::array<int, 8> termPart{};  // index of each term's variable part
    std::array<int, 8> termCoef{};  // 1 to 99
    std::array<char, 8> termSign{}; // '+' or '-', shown only
    std::array<int, 8> termCol{};   // the column under the middle of the term
    std::string text;               // the expression as printed
    int startCol = 0;               // the column left of its first character
    int setCount = 0;               // variable parts that occur in two or more terms
    // Statements I to III as printed and the mask of the true ones.
    std::array<std::string, 4> statement;
    int trueMask = 0;
};

extern LikeProblem& Like;

// Draws the letters and the expression (at most 30 characters) into Like and counts its sets
// of like terms.
void MakeExpression();
// Draws the three statements, each true or false, after the expression.
void MakeStatements();
// The three combination texts, "All are correct" and "None are correct", with the right one in
// box A, B or C, or in D or E.
void MakeLikeChoices(ChoiceTexts& choices, int16_t& correct);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace like_terms
