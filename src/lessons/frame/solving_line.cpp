/*
 * Solves a·v + b REL c·v + d on the panel, one animated step at a time. Each step first slides a
 * copy of the current line two rows down and animates on that copy. It then changes a, b or d and
 * reprints the line from those numbers. PrintSolvingLine records the columns of the printed parts
 * in the SolvingLine, and the next step takes its positions from there. The SolvingTalk supplies
 * the wording, the pauses and the speeds.
 */
#include "lessons/frame/solving_line.h"

#include "engine/draw/anim.h"
#include "engine/math/numtext.h"
#include "engine/text/glyphs.h"
#include "engine/text/wiperbox.h"
#include "lessons/frame/frame.h"

#include <cmath>
#include <cstdlib>

namespace {

// Tolerance for values that come out of division, such as d / a.
bool Same(double x, double y) {
    return std::fabs(x - y) < 1e-9;
}

// The worked line reprinted from its numbers on the current row, which also becomes the answer
// area's row.
void ReprintCurrentLine(SolvingLine& line) {
    // line.row has already moved down with each copy, so the answer area follows the last line.
    PassRow = line.row;
    PrintSolvingLine(line, PassRow);
}

} // namespace

// Example x = -7/3: the whole part is "-2" and x becomes 0.333…, which j = 3 turns into "1" and
// "3". With no whole part, as for -1/3, the sign stays in the numerator ("-1").
SplitText SplitValue(double x) {
    SplitText s;
    if (std::trunc(std::fabs(x)) != 0) {
        const double whole = (x < 0 ? -1 : 1) * std::trunc(std::fabs(x));
        s.whole = StrNoBlank(int32_t(whole));
        // After this, x is the positive fractional part, so the sign is carried by the whole part
        // alone.
        x = std::fabs(x - whole);
    }
    int k = 0;
    // Takes the first denominator j up to 18 that makes x·j whole to within 0.0001.
    for (int j = 1; j <= 18 && k == 0; ++j)
        if (std::fabs(x * j - std::floor(x * j + 0.5)) < 0.0001) k = j;
    if (!Same(x, 0)) {
        s.num = StrNoBlank(int32_t(std::floor(x * k + 0.5)));
        s.den = StrNoBlank(k);
    }
    return s;
}

std::string ExactText(double x, char joiner) {
    const SplitText s = SplitValue(x);
    // Example: 2.5 gives "2 1/2", 4 gives "4" and 0 gives "0".
    if (s.num.empty()) return s.whole.empty() ? "0" : s.whole;
    const std::string fraction = s.num + "/" + s.den;
    return s.whole.empty() ? fraction : s.whole + joiner + fraction;
}

EquationSide SolvingSideText(char letter, int32_t k, double n) {
    // Example: letter x, k = -1 and n = -4 give the constant sign -1 and the text "4", so the side
    // reads "-x - 4".
    return EquationSideText(letter, k, Same(n, 0) ? 0 : (n > 0 ? 1 : -1), ExactText(std::fabs(n)));
}

std::string LetterTerm(const SolvingLine& line, int32_t k) {
    return SolvingSideText(line.letter, k, 0).text;
}

std::string QuotedLetter(const SolvingLine& line, const SolvingTalk& talk) {
    return std::string(1, talk.quote) + line.letter + talk.quote;
}

void PrintSolvingLine(SolvingLine& line, double row) {
    const EquationSide left = SolvingSideText(line.letter, line.a, line.b),
                       right = SolvingSideText(line.letter, line.c, line.d);
    line.leftCoefLen = left.coefLen;
    line.leftRestLen = left.restLen;
    line.rightCoefLen = right.coefLen;
    line.rightRestLen = right.restLen;
    line.rightLen = int(right.text.size());
    // The left side is right-aligned to end in column 17. Example: "3x + 5" is 6 long, so
    // leftStart is 12. Column 18 is a blank, the relation stands in 19 and the right side starts
    // in 21.
    line.leftStart = 18 - int(left.text.size());
    PrintAt(row, line.leftStart, left.text + " " + line.rel + " " + right.text);
    // This is the column just after the letter term: 14 in the example above.
    line.leftTermEnd = line.leftStart + line.leftCoefLen;
    line.rightTermEnd = 21 + line.rightCoefLen;
}

void CopySolvingLineDown(SolvingLine& line, const SolvingTalk& talk) {
    CopyLineDown(line.row, talk.slideSpeed);
}

void SimplifyOnLine(const SolvingLine& line, const SolvingTalk& talk, int col, int span,
                    const std::string& result, int target) {
    SimplifyUnderBracket(line.row, col, span, result, target, float(span) + talk.bracketExtra,
                         talk.simplifySpeed);
}

void MoveConstantRight(SolvingLine& line, const SolvingTalk& talk) {
    WipeAndSay(talk.constantOpening);
    CopySolvingLineDown(line, talk);
    // Example: b = 5 gives opposite "-5" and addTerm " + -5", which is 5 cells wide.
    const std::string opposite = StrNoBlank(-line.b);
    const std::string addTerm = " + " + opposite;
    const int addLen = int(addTerm.size());
    talk.sayAdditionLaw(opposite);
    // Slides the left side addLen cells to the left, which frees columns 18 - addLen to 17 for the
    // added term.
    Anim(line.row, line.leftStart, 18 - line.leftStart, 2, kLeft, addLen, talk.slideSpeed, kErase);
    PrintAt(line.row, 21 + line.rightRestLen + 1, addTerm);
    PrintAt(line.row, 18 - addLen, addTerm);
    StepPause();
    WipeAndSay("Let's simplify both sides of the " + talk.noun + ":");
    CopySolvingLineDown(line, talk);
    BulletRemark(3, " " + StrNoBlank(line.b) + addTerm + " = Zero.");
    // The constant and its opposite are bracketed together and replaced by " + 0". Target 0 leaves
    // the result where it rises.
    SimplifyOnLine(line, talk, line.leftTermEnd - addLen + 1, line.leftRestLen + addLen - 1, " + 0", 0);
    const std::string left = LetterTerm(line, line.a);
    BulletRemark(4, " The left side simplifies to " + left + ".");
    const int leftCol = line.leftStart - addLen;
    // The whole shifted left side collapses into the letter term, which slides to end in column
    // 17.
    SimplifyOnLine(line, talk, leftCol, 17 - leftCol, left, 18);
    const std::string sum = ExactText(line.d - line.b);
    BulletRemark(5, " " + ExactText(line.d) + addTerm + " = " + sum + ".");
    SimplifyOnLine(line, talk, 21, line.rightRestLen + addLen, sum, 21);
    // The numbers change only after the animation. The reprint rebuilds the text and the column
    // fields from them, so the next step works on where the parts now stand.
    line.d -= line.b;
    line.b = 0;
    ReprintCurrentLine(line);
}

void MultiplyByInverse(SolvingLine& line, const SolvingTalk& talk) {
    // Example: a = -3 gives "-1/3" and a = 4 gives "1/4".
    const std::string recip = StrNoBlank(line.a > 0 ? 1 : -1) + "/" + StrNoBlank(std::abs(line.a));
    const int recipLen = int(recip.size());
    talk.sayMultiplier(recip);
    CopySolvingLineDown(line, talk);
    PrintMultiplierBothSides(line.row, line.leftStart, line.rightRestLen, recip);
    StepPause();
    // For an equation, reversedRel equals rel, so this branch is skipped. For an inequality it
    // runs only when a is negative.
    if (line.a < 0 && line.rel != line.reversedRel) {
        line.rel = line.reversedRel;
        WipeAndSay("Remember when multiplying by a negative, we reverse the direction of the inequality.");
        const std::string reversed(1, line.reversedRel);
        PrintAt(line.row, 19, reversed);
        wbLocate(4, 19);
        wbWordWrap(reversed);
        StepPause();
    }
    WipeAndSay("Now simplify both sides of our " + talk.noun + ".");
    CopySolvingLineDown(line, talk);
    StepPause();
    ParenthesizeBothSides(line.row, line.leftStart, line.rightRestLen, recipLen, talk.slideSpeed);
    StepPause();
    BulletRemark(3, " " + recip + char(glyph::Dot) + StrNoBlank(line.a) + " = 1.");
    // This is the column of the "(" that ParenthesizeBothSides put at leftStart - recipLen - 3.
    // The bracket spans from there to the ")" in column 16.
    const int leftCol = line.leftStart - recipLen - 3;
    SimplifyOnLine(line, talk, leftCol, 16 - leftCol, "1", 17);
    // The mixed number is joined by glyph::BlankCell instead of a plain blank.
    const std::string quotient = ExactText(line.d / line.a, char(glyph::BlankCell));
    BulletRemark(4, " " + ExactText(line.d) + char(glyph::Dot) + recip + " = " + quotient + ".");
    SimplifyOnLine(line, talk, 21, 3 + line.rightRestLen + recipLen, quotient, 21);
    BulletRemark(5, talk.oneLetterRemark);
    StepPause();
    // Clears the "1" left in column 16, since a coefficient of 1 is not written. The reprint with
    // a = 1 then shows the bare letter ending in column 17.
    PrintAt(line.row, 16, " ");
    line.d /= line.a;
    line.a = 1;
    ReprintCurrentLine(line);
    StepPause();
}

void MarkSolvedLine(const SolvingLine& line, const SolvingTalk& talk) {
    MarkSolutionLine(line.row, line.rightRestLen);
    WipeAndSay("We are done now since we have isolated the variable " + QuotedLetter(line, talk) +
               talk.doneEnding);
}
