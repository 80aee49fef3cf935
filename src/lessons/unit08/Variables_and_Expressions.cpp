/*
 * Teaches evaluating an expression of three terms in up to three letters with given values.
 * GenerateExpression fills Var with coefficients, per-term letter masks, letter values, each
 * term's value and the printed text, and MakeValueChoices builds the answers around Var.Sum(). The
 * worked solution copies Var.text into WorkExpr and, term by term, animates separating the
 * factors, bringing each letter's value up from the value lines on rows 11 to 13, multiplying and
 * putting the value back, then sums the terms two at a time. Screen moves and the WorkExpr string
 * change in step, with columns taken from X0() as WorkExpr stands. Var, WorkExpr and Speed live in
 * one State that ResetState replaces.
 */
#include "lessons/unit08/Variables_and_Expressions.h"

#include "engine/draw/activity.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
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
#include <vector>

namespace variables_and_expressions {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    VarProblem Var{};
    // The working state of the walk-through: the expression as rewritten so far, and the speed of
    // the block moves.
    std::string WorkExpr{};
    // 125 is used to copy the expression down; EvaluateTerm raises it to 220 for the rest of the
    // pass, and WorkedEvaluation sets 125 again at its start.
    double Speed = 125;
};
State state;

} // namespace

VarProblem& Var = state.Var;

namespace {

int Int(double x) {
    return int(std::floor(x));
}

double Rnd() {
    return platform::Rnd();
}

const std::string kLetterPool = "abcdekmnxz";

} // namespace

void GenerateExpression(bool atLeastTen) {
    VarProblem& p = Var;
    numbers::DrawLimit limit("coefficients and letters of an expression");
    do {
        limit.count();
        p.text.clear();
        for (int i = 1; i <= 3; ++i) {
            do {
                limit.count();
                // Coefficients from -9 to 9, redrawn while 0; term starts as the coefficient and
                // is multiplied by the term's letter values below.
                p.coef[size_t(i)] = int(IntRnd(19)) - 9;
            } while (p.coef[size_t(i)] == 0);
            p.term[size_t(i)] = p.coef[size_t(i)];
        }
        do {
            limit.count();
            // Redrawn until the three letters from the 10-letter pool all differ.
            for (int j = 1; j <= 3; ++j)
                p.letter[size_t(j)] = kLetterPool[size_t(IntRnd(10))];
        } while (p.letter[1] == p.letter[2] || p.letter[1] == p.letter[3] || p.letter[2] == p.letter[3]);
        // Bit j - 1 of a term's mask means letter j appears in it, and mask 0 is a constant. With
        // IntRnd(7) drawing 0 to 6, no term holds all three letters.
        for (int i = 1; i <= 3; ++i)
            p.mask[size_t(i)] = int(IntRnd(7));
        for (int j = 1; j <= 3; ++j) {
            const double r = Rnd();
            // Each letter's value is a sign times 1 to 9.
            p.value[size_t(j)] = (Int(2 * r) == 1 ? -1 : 1) * (int(IntRnd(9)) + 1);
        }
        for (int i = 1; i <= 3; ++i) {
            const int c = p.coef[size_t(i)], m = p.mask[size_t(i)];
            // The first term gets a sign only when negative, later terms always; the blank after
            // "-" or "+" is counted by TermStartOf and EvaluateTerm.
            if (c < 0)
                p.text += "- ";
            else if (i != 1)
                p.text += "+ ";
            // A coefficient 1 before a variable is not written; a constant 1 is.
            if (std::abs(c) != 1 || m == 0) p.text += StrNoBlank(std::abs(c));
            // Letters are written from letter 3 down to letter 1, and each multiplies term.
            // Coefficient -1 with mask 6 and letters z and k worth 4 and -3 gives "- zk " and term
            // -1 · 4 · -3 = 12.
            for (int j = 3; j >= 1; --j) {
                if (!(m & (1 << (j - 1)))) continue;
                p.text += p.letter[size_t(j)];
                p.term[size_t(i)] *= p.value[size_t(j)];
            }
            // Every term ends in a blank, so text always ends in one: "3a - zk + 5 ".
            p.text += ' ';
        }
    } while (atLeastTen && std::abs(p.Sum()) < 10);
}

void MakeValueChoices(ChoiceTexts& choices, int16_t& correct) {
    const int S = Var.Sum();
    std::array<int, 6> candidate{};
    candidate[5] = S;
    bool repeated = true;
    numbers::DrawLimit limit("distinct wrong values of an expression");
    while (repeated) {
        limit.count();
        for (int n = 1; n <= 4; ++n) {
            const double r = Rnd();
            // Four wrong values from -2|S| to 2|S|, redrawn until they and S are five different
            // numbers; for S = 12 the range is -24 to 24.
            candidate[size_t(n)] = Int(r * (4 * std::abs(S) + 1)) - 2 * std::abs(S);
        }
        repeated = false;
        for (int a = 1; a <= 5; ++a)
            for (int b = a + 1; b <= 5; ++b)
                repeated = repeated || candidate[size_t(a)] == candidate[size_t(b)];
    }
    // The right value goes into box k; since the four wrong values all differ from S, it appears
    // once. With k = 5 it is in no text, and text 5 stays empty from the reset below.
    const int k = int(IntRnd(5)) + 1;
    candidate[size_t(k)] = S;
    correct = int16_t(k);
    choices = {};
    for (int n = 1; n <= 4; ++n) {
        const int x = candidate[size_t(n)];
        // Negative values read "- 7", positive ones "  7", so the digits line up.
        choices[size_t(n)] = (x < 0 ? "- " : "  ") + StrNoBlank(std::abs(x));
    }
}

std::string ValueLine(int j) {
    const int v = Var.value[size_t(j)];
    // Gives "a =  7" or "a = -7", printed from column 3, so the last digit is always in column 8.
    // EvaluateTerm copies columns 7 to 9 of these lines.
    return std::string(1, Var.letter[size_t(j)]) + " =" + (v >= 0 ? "  " : " ") + StrNoBlank(v);
}

} // namespace variables_and_expressions

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace variables_and_expressions;
using namespace platform::colors;

const std::string kTimes(1, char(glyph::Times));
const std::string kDot(1, char(glyph::Dot));

int Int(double x) {
    return int(std::floor(x));
}

int Len(const std::string& s) {
    return int(s.size());
}

// ---- Concept screens -----------------------------------------------------------------------

// A blank line, then the text wrapped at column 40 (or 38).
void BlankThenWrap(const std::string& text) {
    isPrintBlankLines();
    WordWrap(text);
}

void BlankThenWrap38(const std::string& text) {
    isPrintBlankLines();
    WordWrapNarrow38(text);
}

void ScreenVariables() {
    LocateRC(3, 1);
    WordWrap("Now let's learn about variables, one of the most important concepts in algebra.");
    StepPause();
    BlankThenWrap(
        "A \\cvariable\\z is a letter that we use to stand for a number or quantity.  In algebra, we "
        "usually use letters like x and y for variables, but we could use any of the 26 letters (a,b,c, "
        "etc.)");
    StepPause();
    BlankThenWrap(
        "A variable usually stands for an unknown number or quantity.  But we can use variables to stand "
        "for any number - known or unknown.");
    StepPause();
    BlankThenWrap(
        "Here's an example of a variable.  We'll use 's' to stand for Steve's weight in pounds.  If 's' "
        "is Steve's weight in pounds, what is his weight in ounces?");
    StepPause();
    BlankThenWrap("If you said 16 " + kTimes + " s you were right.");
    StepPause();
}

void ScreenSums() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "Since variables stand for numbers, we can add, subtract, multiply, and divide them just like we "
        "do numbers.");
    StepPause();
    BlankThenWrap38("We can also combine variables and numbers when we add, subtract, multiply, and divide.");
    StepPause();
    BlankThenWrap38("Let's say we wanted to add the variables 'x' and 'y'.  It would look like this:");
    StepPause();
    BlankThenWrap("               \\yx + y\\z");
    StepPause();
    BlankThenWrap38("And if we added the variable 'a' and the number 6 it would look like this:");
    StepPause();
    BlankThenWrap("               \\ya + 6\\z");
    StepPause();
}

void ScreenProductsOfNumbers() {
    LocateRC(3, 1);
    WordWrapNarrow38("Now let's talk about multiplication.");
    StepPause();
    BlankThenWrap38("When we \\ymultiply two numbers\\z we use a sign like " + kTimes + " or " + kDot +
                    " to show that we are multiplying.  For example, 6 times 8 might be written as 6" +
                    kTimes + "8 or 6" + kDot +
                    "8.  Or, we might use parentheses and write it like this: (6)(8).");
    StepPause();
}

void ScreenNumberTimesVariable() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "But how about multiplying a number and a variable?  For example, let's say we wanted to "
        "multiply the number 4 and the variable 'r'.  We could write it in different ways:");
    StepPause();
    BlankThenWrap("                 \\y4" + kDot + "r\\z");
    StepPause();
    WordWrap("           or    \\yr" + kDot + "4\\z");
    StepPause();
    WordWrap("           or   \\y(4)(r)\\z");
    StepPause();
    WordWrap("           or   \\y(r)(4)\\z");
    StepPause();
    BlankThenWrap38("We wouldn't write it as 4" + kTimes + "r because the \"" + kTimes +
                    "\" might be confused for another variable.");
    StepPause();
}

void ScreenSideBySide() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "But in algebra there's another way to show the product of a variable and a number.  Simply "
        "write the number and the variable next to each other, putting the number first.");
    StepPause();
    BlankThenWrap38(
        "Using this method, the product of the number 4 and the variable 'r' would be written like "
        "this:");
    StepPause();
    BlankThenWrap(std::string(18, ' ') + "\\y4r\\z");
    StepPause();
    BlankThenWrap38("We can multiply two variables in the same way.");
    StepPause();
    BlankThenWrap38("If we want to multiply the variables 'r' and 't' we would write it like this:");
    StepPause();
    BlankThenWrap(std::string(18, ' ') + "\\yrt\\z");
    StepPause();
}

void ScreenDefinitions() {
    LocateRC(3, 1);
    WordWrapNarrow38("Now let's learn some other definitions involving variables.");
    StepPause();
}

void ScreenTermsAndExpressions() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "An algebraic \\cTERM\\z is a number, a variable, or the product of a number and one or more "
        "variables.");
    StepPause();
    BlankThenWrap38("Here are some examples of algebraic terms:");
    StepPause();
    for (const char* row : {"     2x      8    -5z     ab    12c", "     -5    16q      x   -19b     3z",
                            "     mx     21    -ab    15h     -k", "      0     ax     4q    3ac    -df",
                            "    22j     -x    7bc    -18     bk"}) {
        isPrintBlankLines();
        isPrint(row);
    }
    StepPause();
    WipeAndErase("U", 19, 12, 50);
    LocateRC(7, 1);
    WordWrapNarrow38(
        "An algebraic \\cEXPRESSION\\z is just the sum of a group of terms.  Here is an example of an "
        "expression:");
    StepPause();
    BlankThenWrap38(std::string(12, ' ') + "\\y2c - 4x + 18\\z");
    StepPause();
    BlankThenWrap38("To \\cEVALUATE\\z an expression means to replace the variables with specific values.");
    StepPause();
    isPrintBlankLines();
    isPrint("Let's look at some examples.");
    StepPause();
}

// ---- Problem pass --------------------------------------------------------------------------

// Problems and explanations show a value of 10 or more in size; a worked example takes the first
// draw as it comes.
void Generate() {
    GenerateExpression(gLessonMode != kModeExample);
}

void BuildProblemChoices() {
    MakeValueChoices(Choices, CorrectChoice);
}

void ShowVariableValues(double firstRow) {
    for (int j = 1; j <= 3; ++j) {
        Locate(firstRow + j - 1, 3);
        isPrint(ValueLine(j));
    }
}

void ShowProblem() {
    PrintAt(3.8, 1, "Find the value of this expression:");
    // Centred on column 22; the trailing blank counts in the length.
    PrintAt(6, Int(22 - Len(Var.text) / 2.0), Var.text);
    ShowVariableValues(8);
}

void BoxLayout() {
    choiceMode = kNoneOfTheAboveInOrder;
    PassRow = 13;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example and explanation ----------------------------------------------------------

auto& WorkExpr = variables_and_expressions::state.WorkExpr;
auto& Speed = variables_and_expressions::state.Speed;

int X0() {
    // The column left of WorkExpr centred on column 20. It changes whenever WorkExpr changes
    // length, so SubstituteTerm reads it both before and after.
    return Int(20 - Len(WorkExpr) / 2.0);
}

void Move(double row, double col, double width, MoveDirection dir, double distance, MoveErase erase) {
    PassRow = row;
    PassCol = col;
    AnimSigned(width, 1, dir, distance, Speed, erase);
}

void MoveIfAny(double row, double col, double width, MoveDirection dir, double distance, MoveErase erase) {
    // A zero distance makes no move at all.
    if (distance != 0) Move(row, col, width, dir, distance, erase);
}

// Replaces characters first to last of the working expression by the value (with its sign where
// one is due), moves row 7 to the new centre and prints it afresh.
void SubstituteTerm(int first, int last, int value, bool withSign, int termIndex) {
    const int c0 = X0();
    std::string text = WorkExpr.substr(0, size_t(first - 1));
    // Positions are 1-based. For "3a - zk + 5 " with first 4, last 7 and value 12 for term 2, the
    // text becomes "3a + 12 + 5 ".
    if (withSign && (termIndex > 1 || value < 0)) text += std::string(value < 0 ? "-" : "+") + " ";
    text += StrNoBlank(std::abs(value));
    if (last < Len(WorkExpr)) text += WorkExpr.substr(size_t(last));
    WorkExpr = text;
    // Shifts row 7 by the change in X0: a length going from 12 to 13 moves X0 from 14 to 13, and
    // the row one column left.
    MoveIfAny(7, c0, Len(WorkExpr), kRight, X0() - c0, kErase);
    PrintAt(7, X0() + 1, WorkExpr);
}

// The position of term i in the working expression: 1, or the (i - 1)-th sign after position 1.
int TermStartOf(int i) {
    if (i == 1) return 1;
    int signs = 0;
    for (int pos = 2; pos <= Len(WorkExpr); ++pos) {
        const char ch = WorkExpr[size_t(pos - 1)];
        // Starting at 2 skips a leading "-" of term 1. Numbers are written unsigned after their
        // own "+ " or "- ", so each sign found starts one term. Returns 1 if there are too few
        // signs.
        if ((ch == '+' || ch == '-') && ++signs == i - 1) return pos;
    }
    return 1;
}

int LetterCount(int mask) {
    return (mask & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1);
}

// The factors of a term of coefficient c and letters mask as they are substituted, left to right:
// the coefficient's size unless it is 1, then the values of its letters, the last variable first.
std::vector<int> FactorsOf(int c, int mask) {
    // A coefficient of -3 with mask 6 and letters 2 and 3 worth -3 and 4 gives 3, 4, -3; the
    // coefficient's sign stays with the term's sign.
    std::vector<int> factors;
    if (std::abs(c) != 1) factors.push_back(std::abs(c));
    for (int j = 3; j >= 1; --j)
        if (mask & (1 << (j - 1))) factors.push_back(Var.value[size_t(j)]);
    return factors;
}

// The dot between two factors on row 9. A negative value that follows it is copied in with its
// minus in the cell right after the dot, so the dot then stands a few pixels left of its cell's
// middle: midway between the factors' ink, with a clear gap before the minus.
void PrintFactorDot(double col, int nextFactor) {
    constexpr int kLeadBeforeMinus = 6;
    // kLeadBeforeMinus is in pixels; dividing by gCellWidth turns it into a fraction of a column.
    PrintAt(9, nextFactor < 0 ? col - double(kLeadBeforeMinus) / gCellWidth : col, kDot);
}

void EvaluateTerm(int i) {
    const VarProblem& p = Var;
    const int c = p.coef[size_t(i)], m = p.mask[size_t(i)], t = p.term[size_t(i)];
    BoxSay("Let's evaluate term number " + StrNoBlank(i) + ".");
    const int termStart = TermStartOf(i);
    // A constant is left as written, with no pause of its own.
    if (m == 0) {
        BoxSay("This term is a constant and does not need to be evaluated.");
        return;
    }
    // s is 1 when the term carries "+ " or "- ", and d is 1 when its one-digit coefficient is
    // printed. W is then the term's width: "- zk" has s 1, d 0, two letters and W 4.
    const int s = (i > 1 || c < 0) ? 1 : 0;
    const int d = std::abs(c) != 1 ? 1 : 0;
    const int nl = LetterCount(m);
    const int W = 2 * s + d + nl;
    const int L = Len(WorkExpr);
    int x0 = X0();

    // A copy of the term goes down to row 9 and over to column 12.
    Speed = 220;
    // The copy starts at x0 + termStart because the text is printed from column x0 + 1. It then
    // slides to column 12, with any sign in columns 12 and 13 and the first factor at 12 + 2s.
    Move(7, x0 + termStart, W, kDown, 2, kCopy);
    const int termEnd = termStart + W - 1;
    MoveIfAny(9, x0 + termStart, W, kLeft, x0 + termStart - 12, kErase);

    if (d + nl > 1) {
        BoxSay("Let's separate the factors of this term.");
        const std::vector<int> factors = FactorsOf(c, m);
        // col is the second factor's column. It and any third factor move right 3, and a dot goes
        // one column in, so the factors stand at 12 + 2s, 16 + 2s and 20 + 2s with dots between.
        double col = 13 + 2 * s;
        Move(9, col, 2, kRight, 3, kErase);
        PrintFactorDot(col + 1, factors[1]);
        if (d + nl == 3) {
            col += 4;
            Move(9, col, 2, kRight, 3, kErase);
            PrintFactorDot(col + 1, factors[2]);
        }
    }
    StepPause();

    BoxSay("Now let's substitute the known values into this term.");
    // The j formulas cover masks with one or two letters. Pass 2 brings the value of the first
    // printed letter, the higher-numbered one, and pass 1, run only with two letters, brings the
    // lower one. For mask 6, pass 1 takes letter 2 and pass 2 letter 3.
    for (int pass = nl == 2 ? 1 : 2; pass <= 2; ++pass) {
        const int j = pass == 2 ? 1 + (m > 1) + (m > 3) : (m == 3) + (m > 4) + (m == 6);
        const int ds = 12 + 2 * s + 4 * d - 4 * pass;
        // The value's digit is in column 8, so moving by ds puts it at 8 + ds: 12 + 2s + 4d for
        // pass 2 and four columns further for pass 1. Lifting j + 1 rows brings it to row 9.
        Move(10 + j, 7, 3, kRight, ds, kCopy);
        PassRow = 10 + j;
        PassCol = 7 + ds;
        AnimSigned(2, 1, kUp, j + 1, Speed, kErase);
    }
    StepPause();

    BoxSay("Multiply to determine the value of the term.");
    // The bracket spans the factors from column 11.5: one sign, no coefficient and two letters
    // give 8 + 2 - 1 = 9.
    const int bracketWidth = 4 * nl + 2 * s + 3 * d - 1;
    Bracket(10, 11.5f, float(bracketWidth), 2);
    const std::string value = StrNoBlank(t);
    const int Tc = Int(11 + bracketWidth / 2.0 - Len(value) / 2.0);
    PrintAt(11, Tc, value);
    StepPause();

    BoxSay("Finally, substitute the evaluated term into the expression.");
    Move(11, 11, bracketWidth + 1, kUp, 2, kErase);
    MoveIfAny(9, Tc, 4, kLeft, Tc - 12, kErase);
    // A negative value gets a blank after its minus, and a positive one after the first term gets
    // "+ ". The result then slides to the term's column.
    if (t < 0) {
        Move(9, 13, 4, kRight, 1, kErase);
    } else if (i > 1) {
        Move(9, 12, 4, kRight, 2, kErase);
        PrintAt(9, 12, "+");
    }
    MoveIfAny(9, 12, 5, kRight, x0 + termStart - 12, kErase);
    // N is the substituted text's width: the digits plus "+ " or "- ", except for a positive first
    // term, which has no sign. The rest of row 7 moves right by N - W, or left when the text
    // shrinks, before the value rises into the gap.
    const int N = Len(StrNoBlank(std::abs(t))) + 2 - ((i == 1 && t >= 0) ? 2 : 0);
    MoveIfAny(7, x0 + termEnd + 1, L - termEnd - 1, kRight, N - W, kErase);
    Move(9, x0 + termStart, N, kUp, 2, kErase);
    // The screen moves above used positions read before the change; SubstituteTerm now updates
    // WorkExpr to match and recentres row 7.
    SubstituteTerm(termStart, termEnd, t, true, i);
    StepPause();
}

void SumTheTerms() {
    const VarProblem& p = Var;
    BoxSay("Finally, let's sum the evaluated terms.");
    int S = p.term[1];
    for (int i = 2; i <= 3; ++i) {
        if (i == 3) StepPause();
        const int x0 = X0();
        const int L = Len(WorkExpr);
        // P is one more than the width of "S op |term i|", with "- " before a negative S: for "12
        // + 5" it is 2 + 1 + 4 = 7.
        const int P =
            Len(StrNoBlank(std::abs(S))) + Len(StrNoBlank(std::abs(p.term[size_t(i)]))) + 4 + (S < 0 ? 2 : 0);
        S += p.term[size_t(i)];
        Bracket(8, float(x0 + 1), float(P - 0.5), 2);
        const std::string sum = StrNoBlank(S);
        const int Sc = Int(x0 + 1 + (P - 1) / 2.0 - Len(sum) / 2.0);
        PrintAt(9, Sc, sum);
        StepPause();
        Move(9, x0 + 1, P, kUp, 2, kErase);
        MoveIfAny(7, Sc, 5, kLeft, Sc - x0 - 1, kErase);
        if (S < 0) Move(7, x0 + 2, 5, kRight, 1, kErase);
        const int Q = Len(StrNoBlank(std::abs(S))) + (S < 0 ? 2 : 0);
        // Closes the gap behind the sum: the rest of row 7 moves left by the old width P - 1 less
        // the sum's width Q.
        MoveIfAny(7, x0 + P + 1, L - P + 3, kLeft, (P - 1) - Q, kErase);
        // The sum stands first, so it takes a sign only when negative.
        SubstituteTerm(1, P - 1, S, S < 0, i);
    }
}

void WorkedEvaluation() {
    // Every worked pass starts from the drawn text and the slower speed, since EvaluateTerm leaves
    // Speed at 220.
    WorkExpr = Var.text;
    Speed = 125;
    PrintAt(3.8, 1, "Let's evaluate the expression below:");
    PrintAt(5.3, X0() + 1, WorkExpr);
    // The value lines go on rows 11 to 13, the rows EvaluateTerm copies values from.
    ShowVariableValues(11);
    StepPause();
    OpenMessageBox(18, 35, 4, kPaleCyan);
    BoxSay("Let's bring the expression down so we can work with it.");
    // Copies the expression down 1.7 rows onto row 7, the row all later moves work on.
    Anim2(5.3, X0() + 1, Len(WorkExpr), 1, kDown, 1.7, 125, kCopy);
    StepPause();
    for (int i = 1; i <= 3; ++i)
        EvaluateTerm(i);
    SumTheTerms();
    lblNotesPrepare(1, 7.2f, 30, " Final Answer ", vbCyan, vbBlack, std::string(), -1, 0, 12);
    lblNotesShow(1);
    ctrlGetCenterRowCol(frmPR->picNotes(1));
    isDrawArrow1Segment(7, gCenterRowCol[2], 7, 25, vbCyan, "NA", "A");
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Variables and Expressions";
    s.screens = {ScreenVariables,  ScreenSums,        ScreenProductsOfNumbers,  ScreenNumberTimesVariable,
                 ScreenSideBySide, ScreenDefinitions, ScreenTermsAndExpressions};
    s.problemHeadingRow = 1.8;
    s.exampleHeadingRow = 2;
    s.generate = Generate;
    s.buildChoices = BuildProblemChoices;
    s.question = ShowProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedEvaluation;
    return s;
}();

} // namespace

void VariablesAndExpressionsLesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void variables_and_expressions::ResetState() {
    state = State();
}

std::string variables_and_expressions::DescribeProblem() {
    // The text with its trailing blank, then each value line after "/ ": "3a - zk + 5 / a =  2/ k
    // = -3/ z =  4".
    std::string s = Var.text;
    for (int j = 1; j <= 3; ++j)
        s += "/ " + ValueLine(j);
    return s;
}
