#pragma once
// A linear equation or inequality in one letter, a·v + b REL c·v + d, solved on the lesson panel
// line by line: each step copies the line two rows down and works on the copy, so the student
// sees every equivalent line under the one it came from. The left side ends in column 17, the
// relation stands in column 19 and the right side starts in column 21. What the messages say and
// how fast things move belong to the lesson; the columns every step works on are kept here once.
#include "lessons/frame/steps.h"

#include <cstdint>
#include <string>

// Whole part, numerator and denominator (up to 18) of a number, as texts.
struct SplitText {
    std::string whole, num, den;
};
SplitText SplitValue(double x);
// A number written exactly: the whole part, then the fraction joined by joiner ("2 1/3",
// "-1/3").
std::string ExactText(double x, char joiner = ' ');

// The line being solved and where its last printing put its parts.
struct SolvingLine {
    char letter = 'x';
    int32_t a = 1, b = 0, c = 0;
    double d = 0;
    char rel = '=';
    // What rel becomes when both sides are multiplied by a negative number ('=' stays).
    char reversedRel = '=';
    // The current line's row; a copy goes two rows further down.
    double row = 2;
    int leftStart = 0, leftCoefLen = 0, leftRestLen = 0, rightCoefLen = 0, rightRestLen = 0, rightLen = 0;
    int leftTermEnd = 0, rightTermEnd = 0;
};

// How a lesson talks and paces while it solves a line.
struct SolvingTalk {
    std::string noun; // "equation" or "inequality"
    char quote = '"'; // round the letter in messages
    double slideSpeed = 0;
    double simplifySpeed = 0;
    // A bracket reaches this far beyond the cells it spans.
    float bracketExtra = 1;
    // The first message of moving the constant to the right side.
    std::string constantOpening;
    // Wipes the message box, says why the opposite of the constant may be added to both sides,
    // and pauses.
    void (*sayAdditionLaw)(const std::string& opposite) = nullptr;
    // Says (with its pauses) that both sides are multiplied by recip and what that leaves.
    void (*sayMultiplier)(const std::string& recip) = nullptr;
    // The remark that the coefficient 1 is left out.
    std::string oneLetterRemark;
    // What follows the quoted letter in the last message.
    std::string doneEnding;
};

// One side written from its coefficient k and constant n, the constant exact: "3x + 5",
// "-x - 4", "x + 1 2/3", "7" or "0".
EquationSide SolvingSideText(char letter, int32_t k, double n);
// The letter term k·v alone ("3x", "-x", "0").
std::string LetterTerm(const SolvingLine& line, int32_t k);
// The letter between the talk's quotes.
std::string QuotedLetter(const SolvingLine& line, const SolvingTalk& talk);

// Prints the line on row and notes where its parts stand.
void PrintSolvingLine(SolvingLine& line, double row);
// The current line is copied two rows down and the copy becomes the current line.
void CopySolvingLineDown(SolvingLine& line, const SolvingTalk& talk);
// SimplifyUnderBracket on the current line at the talk's pace.
void SimplifyOnLine(const SolvingLine& line, const SolvingTalk& talk, int col, int span,
                    const std::string& result, int target);

// The opposite of b is added to both sides and both sides are simplified: a·v REL d - b.
void MoveConstantRight(SolvingLine& line, const SolvingTalk& talk);
// Both sides are multiplied by 1/a (the relation reversed for a negative a) and simplified:
// v REL d/a.
void MultiplyByInverse(SolvingLine& line, const SolvingTalk& talk);
// The arrow and " SOLUTION" beside the solved line, and the last message.
void MarkSolvedLine(const SolvingLine& line, const SolvingTalk& talk);
