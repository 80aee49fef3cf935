/*
 * Draws and teaches the simplification of a four-term linear expression. MakeSimpProblem fills
 * Simp with the coefficients, the letter, the printed text and the offsets of its terms.
 * BuildSimpChoices builds five answers from the same numbers through BuildSimplified. The lesson
 * script shows the text and, in the worked solution, animates the rearranging, the distributive
 * step and the two substitutions on screen. These animations take their columns from the offsets
 * and rely on each coefficient and constant being one digit in size, as MakeSimpProblem draws
 * them. Simp lives in one State that ResetState replaces.
 */
#include "lessons/unit08/Simplifying_Expressions.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/math/numtext.h"
#include "engine/text/answers.h"
#include "engine/text/commentbox.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "shell/frmPR.h"

#include <cmath>
#include <cstdlib>

namespace simplifying_expressions {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    SimpProblem Simp{};
};
State state;

} // namespace

SimpProblem& Simp = state.Simp;

namespace {

int Int(double x) {
    return int(std::floor(x));
}

double Rnd() {
    return platform::Rnd();
}

// The operator in front of a term of this value, between two blanks.
std::string Op(int value) {
    return value < 0 ? " - " : " + ";
}

} // namespace

void MakeSimpProblem() {
    SimpProblem& p = Simp;
    int order = 0;
    numbers::DrawLimit limit("terms of an expression to simplify");
    do {
        limit.count();
        int c[4];
        bool rejected = false;
        do {
            limit.count();
            for (int i = 0; i < 3; ++i) {
                const double r = Rnd();
                const int m = int(IntRnd(8)) + 2;
                // Int(2r) is 0 or 1 for r in [0, 1), giving a sign of -1 or +1 times the size m.
                c[i] = (2 * Int(2 * r) - 1) * m;
            }
            c[3] = int(IntRnd(19)) - 9;
            p.letter = "defxrzmn"[int(IntRnd(8))];
            // Rejects a combined coefficient under 2 in size, a zero c4 and a zero constant sum,
            // so the right answer always has a printed coefficient and a constant, as in "9x + 4".
            rejected = std::abs(c[0] + c[1]) < 2 || c[3] == 0 || c[2] + c[3] == 0;
        } while (rejected);
        p.c1 = c[0];
        p.c2 = c[1];
        p.c3 = c[2];
        p.c4 = c[3];
        // Only the order with a constant between the two variable terms is taught.
        order = int(IntRnd(2));
    } while (order == 0);

    // Offsets are 0-based. For 5x - 3 + 4x + 7 they are 0, 3, 7 and 12: the first term, the
    // operators before 3 and 4x, and the operator before 7, one past the blank after 4x.
    p.offset[0] = 0;
    // c1 is written with its own sign; the later terms show only their size, with the sign carried
    // by Op.
    p.expr = StrNoBlank(p.c1) + p.letter + Op(p.c3);
    p.offset[1] = int(p.expr.size()) - 2;
    p.expr += StrNoBlank(std::abs(p.c3)) + Op(p.c2);
    p.offset[2] = int(p.expr.size()) - 2;
    p.expr += StrNoBlank(std::abs(p.c2)) + p.letter;
    p.offset[3] = int(p.expr.size()) + 1;
    p.expr += Op(p.c4) + StrNoBlank(std::abs(p.c4));
}

std::string BuildSimplified(int coef, int constant, char letter) {
    // Examples: (9, 4, 'x') gives "9x + 4", and (-1, -3, 'x') gives "-x - 3".
    if (coef == 0) return StrNoBlank(constant);
    std::string s = coef < 0 ? "-" : "";
    if (std::abs(coef) > 1) s += StrNoBlank(std::abs(coef));
    s += letter;
    if (constant != 0) s += Op(constant) + StrNoBlank(std::abs(constant));
    return s;
}

void BuildSimpChoices(ChoiceTexts& choices, int16_t& correct) {
    const SimpProblem& p = Simp;
    const char v = p.letter;
    // Text 1 is the right sum. The others flip the sign of c2, of both coefficients, or of c3 as
    // well. With c1 and c2 never 0 and |c1 + c2| >= 2, none of the four has the right coefficient,
    // and texts 3 and 5 differ in the constant because c3 is never 0.
    choices[1] = BuildSimplified(p.c1 + p.c2, p.c3 + p.c4, v);
    choices[2] = BuildSimplified(p.c1 - p.c2, p.c3 + p.c4, v);
    choices[3] = BuildSimplified(-p.c1 - p.c2, p.c3 + p.c4, v);
    choices[4] = BuildSimplified(-p.c1 + p.c2, -p.c3 + p.c4, v);
    choices[5] = BuildSimplified(-p.c1 - p.c2, -p.c3 + p.c4, v);
    correct = 1;
    // When Rnd() falls below 0.2, correct becomes 5 and text 1 is overwritten by text 5, so no
    // text holds the right sum.
    if (Rnd() < 0.2) {
        correct = 5;
        choices[1] = choices[5];
    }
}

} // namespace simplifying_expressions

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace simplifying_expressions;
using namespace platform::colors;

constexpr int16_t kPropertiesPicture = 15;

const char kHardSpace = char(glyph::BlankCell);

// A block of the lesson panel moved from (row, col); a negative distance moves it the other way.
void Move(double row, double col, double width, MoveDirection dir, double distance, double speed,
          MoveErase erase) {
    // The block's corner goes through PassRow and PassCol, because AnimSigned takes no position of
    // its own.
    PassRow = row;
    PassCol = col;
    AnimSigned(width, 1, dir, distance, speed, erase);
}

// A note box in the default font, bold, size 12, with an arrow along its row from its centre to
// the column.
void NoteWithArrow(int16_t note, double row, const std::string& text, platform::Color back, double arrowRow,
                   double arrowTip) {
    lblNotesPrepare(note, float(row), 30, text, back, vbBlack, std::string(), -1, 0, 12);
    lblNotesShow(note);
    // The arrow starts at the note's centre column, read back from the control into gCenterRowCol.
    ctrlGetCenterRowCol(frmPR->picNotes(note));
    isDrawArrow1Segment(arrowRow, gCenterRowCol[2], arrowRow, arrowTip, back, "NA", "A");
}

// ---- Concept screens -----------------------------------------------------------------------

void ScreenTwoExpressions() {
    LocateRC(3, 1);
    WordWrapNarrow38("In this lesson we will learn how to \\csimplify expressions\\z.");
    StepPause();
    LocateRC(6, 1);
    WordWrapNarrow38("Look at the two expressions below:");
    Locate(9, 10);
    WordWrap("2x + 5 + 4x - 2");
    Locate(12, 10);
    WordWrap("     6x + 3");
    StepPause();
    LocateRC(15, 1);
    WordWrapNarrow38("The two expressions have the same value, but only one is \\csimplified\\z.");
    StepPause();
    NoteWithArrow(1, 9.3, " NOT SIMPLIFIED ", vbYellow, 9, 26);
    StepPause();
    NoteWithArrow(2, 12.3, " SIMPLIFIED ", vbCyan, 12, 22.5);
    StepPause();
    LocateRC(18, 1);
    WordWrapNarrow38("To simplify an expression we combine like terms and remove parentheses.");
    StepPause();
}

void ScreenTheRules() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "In this lesson we will learn to use the basic rules of algebra to simplify expressions.");
    StepPause();
    LocateRC(7, 1);
    WordWrapNarrow38("We will be using these rules:");
    picGalleryImagePrepare(1, kPropertiesPicture, 9.5, 4, SHOWBORDER);
    picGalleryImageShow(1);
    StepPause();
    LocateRC(19, 1);
    WordWrapNarrow38("Let's look at some examples.");
    StepPause();
}

// ---- Problem pass --------------------------------------------------------------------------

void Generate() {
    MakeSimpProblem();
}

void BuildProblemChoices() {
    BuildSimpChoices(Choices, CorrectChoice);
}

int ExprStart() {
    // Centres the expression on column 20; a 15-character text starts at column 13.
    return 20 - int(Simp.expr.size()) / 2;
}

void ShowProblem() {
    PrintAt(3.7, 1, "Simplify the following expression:");
    PrintAt(5.5, ExprStart(), Simp.expr);
}

void BoxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 12;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example and explanation ----------------------------------------------------------

void WorkedSimplification() {
    const SimpProblem& p = Simp;
    const std::string letter(1, p.letter);
    PrintAt(3.8, 1, "Simplify the following expression:");
    const int s = ExprStart();
    // Columns of the first term and of the operators before terms 2, 3 and 4; they follow the
    // terms as the walk-through moves them.
    int P1 = s + p.offset[0], P2 = s + p.offset[1], P3 = s + p.offset[2], P4 = s + p.offset[3];
    PrintAt(5.5, s, p.expr);

    OpenMessageBox(18, 39, 7);
    BoxSay("First, let's bring down our expression so we can work with it.");
    // Copies row 5.5 down 1.5 rows, to row 7, where the rearranging happens.
    Anim2(5.5, 1, 40, 1, kDown, 1.5, 125, kCopy);
    StepPause();

    BoxSay("Now, rearrange the expression so that terms with the variable \"" + letter +
           "\" are next to each other.  We can do this because of the \\rCommutative Property of "
           "Addition\\k:\\ra" +
           kHardSpace + "+" + kHardSpace + "b = b + a\\k");
    // Swaps terms 2 and 3 together with their operators. "+ 4x" drops to row 8, "- 3" slides right
    // by its width, then "+ 4x" slides left into its place and rises. P3 then marks the moved
    // constant's operator: 16 + 5 = 21 in the example.
    Move(7, P3, P4 - P3, kDown, 1, 240, kErase);
    Move(7, P2, P3 - P2, kRight, P4 - P3, 240, kErase);
    Move(8, P3, P4 - P3, kLeft, P3 - P2, 240, kErase);
    Move(8, P2, P4 - P3, kUp, 1, 240, kErase);
    P3 = P2 + (P4 - P3);
    StepPause();

    BoxSay("We'll bring down our expression again.");
    // Copies row 7 two rows down, to row 9, for the distributive step.
    Move(7, 2, 30, kDown, 2, 100, kCopy);
    StepPause();

    BoxSay(
        "Next, let's use the \\rDistributive Property\\k to combine the first two terms.  The Distributive "
        "Property states:\r         \\rac + bc = (a + b)c\\k");
    // Both letters drop to row 10. ")" takes the second letter's place and "(" goes before the
    // coefficient. "+ 4) " moves left to close the gap left by the first letter. The first letter
    // slides onto the second at P3 - 2, and one letter rises after ")". P1 and P2 then mark "("
    // and the inner operator.
    Move(9, P2 - 2, 1, kDown, 1, 240, kErase);
    Move(9, P3 - 2, 1, kDown, 1, 240, kErase);
    PrintAt(9, P3 - 2, ")");
    PrintAt(9, P1 - 1, "(");
    Move(9, P2, P3 - P2, kLeft, 1, 240, kErase);
    Move(10, P2 - 2, 1, kRight, P3 - P2, 240, kErase);
    Move(10, P3 - 2, 1, kUp, 1, 240, kErase);
    P1 -= 1;
    P2 -= 1;
    StepPause();

    BoxSay("We'll bring down our expression again.");
    Move(9, 2, 30, kDown, 2, 100, kCopy);
    StepPause();

    BoxSay(
        "Now, let's use the \\rSubstitution Property\\k to simplify the expression within parentheses.  The "
        "Substitution Property states:\r   \\rIf a = b, then b can replace a\\k");
    const int close = P3 - 2; // the letter behind ")"
    // In the example "(5 + 4)" spans columns 12 to 18, so the bracket is 7 wide and the sum 9 is
    // centred at column 15 on row 13.
    Bracket(12, float(P1), float(close - P1), 2);
    const std::string t1 = StrNoBlank(p.c1 + p.c2);
    const int q = (P1 + close) / 2 - int(t1.size()) / 2;
    PrintAt(13, q, t1);
    StepPause();

    Move(13, P1, close - P1, kUp, 2, 240, kErase);
    // The sum rises into row 11 and slides right until its last digit sits just before the letter:
    // (19 - 15) - 1 = 3 in the example. P2 now marks the sum's first column.
    const int slide = (close - q) - int(t1.size());
    Move(11, q, double(t1.size()), kRight, slide, 240, kErase);
    P2 = q + slide;
    StepPause();

    BoxSay("Let's use the \\rSubstitution Property\\k again to simplify the two terms on the right.");
    const int sum = p.c3 + p.c4;
    // |c3| and |c4| are one digit, so the constant terms "- 3 + 7" span P3 to P4 + 2, seven
    // columns, the width also used when they rise.
    Bracket(12, float(P3), float(P4 + 3 - P3), 2);
    const std::string size = StrNoBlank(std::abs(sum));
    const std::string t2 = std::string(sum < 0 ? "-" : "+") + " " + size;
    // Centres "+ 4" under that span: (21 + 25 + 2) / 2 - 3 / 2 = 23.
    const int q2 = (P3 + P4 + 2) / 2 - (int(size.size()) + 2) / 2;
    PrintAt(13, q2, t2);
    StepPause();

    P4 = q2;
    Move(13, P3, 7, kUp, 2, 250, kErase);
    // After the span rises to row 11, "+ 4" slides left by 2 to P3, one blank after the letter
    // term: "9x + 4".
    Move(11, P4, double(t2.size()), kLeft, P4 - P3, 250, kErase);
    StepPause();

    BoxMessage("This is our final answer.");
    NoteWithArrow(1, 11.2, " Final Answer ", vbCyan, 11, 25);
    StepPause();

    BoxSay(std::string("Our final answer meets the requirements of a simplified expression:\r\r") + kBullet +
           " no like terms\r" + kBullet + " no parentheses");
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Simplifying Expressions";
    s.screens = {ScreenTwoExpressions, ScreenTheRules};
    s.problemHeadingRow = 1.8;
    s.exampleHeadingRow = 1.8;
    s.headingOffset = -0.2;
    s.generate = Generate;
    s.buildChoices = BuildProblemChoices;
    s.question = ShowProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedSimplification;
    return s;
}();

} // namespace

void SimplifyingExpressionsLesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void simplifying_expressions::ResetState() {
    state = State();
}

std::string simplifying_expressions::DescribeProblem() {
    return Simp.expr;
}
