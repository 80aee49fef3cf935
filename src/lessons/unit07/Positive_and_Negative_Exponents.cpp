/*
 * Poses and works the value of one power whose exponent may be positive, zero or negative.
 * GenerateProblem draws base and exponent into the State behind gBase and gExponent, ProblemText
 * and the Power helpers turn them into the question and the answer texts, and kScript hands these,
 * the concept screens (one borrowed from unit03) and the shared power boxes to RunLessonPass. The
 * worked solution takes one of three branches by the exponent's sign.
 */
#include "lessons/unit07/Positive_and_Negative_Exponents.h"

#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/commentbox.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/power_boxes.h"
#include "lessons/frame/steps.h"
#include "lessons/unit03/Using_Exponents.h"
#include "platform/color.h"
#include "platform/random.h"
#include "shell/frmPR.h"

#include <cmath>

namespace positive_and_negative_exponents {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int16_t gBase = 2;
    int16_t gExponent = 2;
};
State state;

} // namespace

int16_t& gBase = state.gBase;
int16_t& gExponent = state.gExponent;

void GenerateProblem() {
    numbers::DrawLimit limit("base and exponent for a power");
    for (;;) {
        limit.count();
        int16_t b = 0;
        do {
            limit.count();
            // Bases 0, 1 and -1 are drawn again, leaving sizes 2 to 9 for the table lookup.
            b = int16_t(Rand(-9, 9));
        } while (b == 0 || std::abs(b) == 1);
        // Larger bases get lower caps: size 2 allows 7, size 9 allows 3.
        const int16_t m = kMaxExponent[size_t(std::abs(b))];
        int16_t n = 0;
        do {
            limit.count();
            // Shifted down by 4 to reach negative exponents; 1 and -1 are drawn again here, and -4
            // is dropped below.
            n = int16_t(IntRnd(m + 5) - 4);
        } while (std::abs(n) == 1);
        if (n == -4) continue;
        const double r = platform::Rnd();
        // A zero exponent passes only when r is 0.7 or more; each rejection starts over with a new
        // base and exponent.
        if (n == 0 && r < 0.7) continue;
        // A negative base never gets an odd negative exponent, so the reciprocal in the worked
        // solution is positive and its fraction carries no sign.
        if (b < 0 && (n == -3 || n == -5 || n == -7 || n == -9)) continue;
        gBase = b;
        gExponent = n;
        return;
    }
}

std::string ProblemText() {
    const std::string b = StrNoBlank(gBase), n = StrNoBlank(gExponent);
    return (gBase < 0 ? "(" + b + ")" : b) + "^" + n + "^";
}

double Power(int16_t base, int16_t exponent) {
    double p = 1;
    // A negative exponent runs the loop zero times and gives 1, so callers pass sizes: Power(-3,
    // 3) is -27, Power(2, -2) is 1.
    for (int i = 0; i < exponent; ++i)
        p *= base;
    return p;
}

namespace {

// "-" only when the power itself is negative, as for a negative base and an odd exponent.
std::string SignOf(int16_t exponent) {
    return Power(gBase, exponent) < 0 ? "-" : "";
}

std::string Reciprocal(int16_t exponent) {
    // The sign goes before the fraction: base -2 with exponent 3 gives -1/8.
    return SignOf(exponent) + "1/" + StrNoBlank(std::abs(Power(gBase, exponent)));
}

std::string PowerText(int16_t exponent) {
    return StrNoBlank(Power(gBase, exponent));
}

} // namespace

void BuildChoices() {
    const int16_t n = gExponent;
    int16_t d = 1;
    // d is a neighbouring exponent: floor(10 * Rnd()) + 1 runs 1 to 10 when Rnd is below 1, an
    // even value adds 1 and an odd one subtracts 1, each half the time. A zero exponent keeps d at
    // 1.
    if (n != 0) d = int16_t(n + (int(std::floor(10 * platform::Rnd()) + 1) % 2 == 0 ? 1 : -1));
    Choices = {};
    if (n < 0) {
        // For a negative exponent the choices use sizes: with base 2 and exponent -2, d is -1 or
        // -3, giving 1/4, then 1/2 or 1/8, then 4, then 2 or 8.
        const int16_t k = int16_t(-n), k2 = int16_t(std::abs(d));
        Choices[1] = Reciprocal(k);
        Choices[2] = Reciprocal(k2);
        Choices[3] = PowerText(k);
        Choices[4] = PowerText(k2);
    } else {
        Choices[1] = PowerText(n);
        Choices[2] = PowerText(d);
        // With exponent 0 the reciprocal would be 1/1, the correct value again, so the fixed 1/10
        // is used.
        Choices[3] = n == 0 ? "1/10" : Reciprocal(n);
        Choices[4] = Reciprocal(d);
    }
    // Only four choices are filled, and choiceMode is left as it stands.
    CorrectChoice = 1;
}

} // namespace positive_and_negative_exponents

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace platform::colors;
using namespace positive_and_negative_exponents;

constexpr double kProblemRow = 6;

const std::string kDot(1, char(glyph::Dot));

// ---- Concept screens -----------------------------------------------------------------------

void ScreenIntroduction() {
    LocateRC(3, 1);
    WordWrapNarrow38("In a previous lesson we learned the definition of an \\yEXPONENT\\z.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38(
        "In this lesson we will learn that exponents can be \\cpositive\\z or \\cnegative\\z numbers.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("Let's begin by reviewing the definition of an \\yEXPONENT\\z.");
    StepPause();
}

void Heading(int16_t box, const std::string& text, double row, double col, int16_t size,
             platform::Color colour, int16_t thickness) {
    PrintNiceHeading(box, text, row, col, "", 1, 0, size, colour, vbWhite, thickness, 0);
}

void ScreenZeroAndNegative() {
    LocateRC(2.5, 1);
    WordWrapNarrow38(
        "The example on the previous screen used an exponent that was a \\cpositive\\z number.  But an "
        "exponent can be \\czero\\z or a \\cnegative\\z number.  Let's define them now.");
    StepPause();
    picCommentBoxPrepare2(1, 8.5, -1, 36, 6.2, kLightCyan, vbRed, 15, 0);
    picCommentBoxShow(1);
    Heading(1, "Zero Exponent", 1, -1, 20, vbBlack, 2);
    Heading(1, "a^0^ = 1", 3, -1, 24, vbRed, 0);
    Heading(1, "where " + QuoteText("a") + " is any number other than 0", 5.3, -1, 14, vbBlack, 0);
    StepPause();
    picCommentBoxPrepare2(2, 15.5, -1, 36, 7.7, kLightCyan, vbRed, 15, 0);
    picCommentBoxShow(2);
    Heading(2, "Negative Exponent", 1, -1, 20, vbBlack, 2);
    Heading(2, "a^-m^  =", 4, 15, 24, vbRed, 0);
    Heading(2, "1", 2.9, 22, 24, vbRed, 0);
    Heading(2, "a^m^", 4.7, 21.5, 24, vbRed, 0);
    // gDrawTarget is set to box 2, the one just filled, before the fraction bar between the 1 and
    // a^m is drawn.
    gDrawTarget = 2;
    isDrawHorizLineWithColor(4.4f, 21, 23.3f, 2, vbRed);
    Heading(2, "for any nonzero number " + QuoteText("a") + " and any integer " + QuoteText("m"), 6.9, -1, 14,
            vbBlack, 0);
    StepPause();
}

void ScreenExamplesFollow() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "The examples that follow will help you learn how to evaluate expressions having exponents "
        "that are \\cpositive\\z, \\cnegative\\z, and \\czero\\z.");
    StepPause();
}

// ---- The problem ---------------------------------------------------------------------------

// The column of the "=" after the printed question.
double EqualsColumn() {
    // Four columns past the width of the question's fraction part.
    return double(FractionPartWidth(ProblemText())) + 4;
}

void ShowQuestion() {
    ShowPowerQuestion(kProblemRow, ProblemText());
}

// ---- Worked example and explanation ----------------------------------------------------------

// The base written k times: "b . b . b", or "(b)(b)(b)" for a negative base.
std::string Factors(int16_t k) {
    std::string s;
    for (int i = 1; i <= k; ++i) {
        // A negative base is parenthesised and the parentheses join with no dot; k of 0 gives an
        // empty string.
        if (gBase < 0)
            s += "(" + StrNoBlank(gBase) + ")";
        else
            s += StrNoBlank(gBase) + (i < k ? kDot : "");
    }
    return s;
}

void WorkedPower() {
    const int16_t n = gExponent;
    const double c = EqualsColumn();
    double r = kProblemRow;
    ShowQuestion();
    StepPause();
    OpenMessageBox(20, 36, 4);
    BoxSay("Let's evaluate the expression above.");
    LocateRC(r, c + 2);
    if (n == 0) {
        BoxSay("By definition, any non-zero number raised to the power of zero has a value of one.");
        isPrints("1");
        StepPause();
    } else if (n > 0) {
        BoxSay("Let's rewrite this expression and show it as the product of factors.");
        isPrints(Factors(n));
        StepPause();
        BoxSay("Let's simplify the expression.");
        // Later lines step down by rows: 2 after the factors, 4 after each fraction line.
        r += 2;
        PrintAt(r, c, "= " + StrNoBlank(Power(gBase, n)));
        StepPause();
    } else {
        const int16_t k = int16_t(-n);
        const std::string b = StrNoBlank(gBase);
        BoxSay("Let's rewrite the expression using a positive exponent.");
        // The exponent is made positive under a 1: (-3)^-2^ becomes 1 over (-3)^2^.
        isPrintFractionExpression("1", (gBase < 0 ? "(" + b + ")" : b) + "^" + StrNoBlank(k) + "^");
        StepPause();
        BoxSay("Let's rewrite this expression and show the denominator as the product of factors.");
        r += 4;
        LocateRC(r, c);
        isPrints("= ");
        isPrintFraction("1", Factors(k));
        StepPause();
        BoxSay("Let's simplify the expression.");
        r += 4;
        LocateRC(r, c);
        isPrints("= ");
        // Power(gBase, k) is positive here by GenerateProblem's rule for negative bases.
        isPrintFraction("1", StrNoBlank(Power(gBase, k)));
        StepPause();
    }
    BoxSay("And this is our final answer.");
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Positive and Negative Exponents";
    s.screens = {ScreenIntroduction, using_exponents::ScreenBaseExponentPower, ScreenZeroAndNegative,
                 ScreenExamplesFollow};
    s.generate = GenerateProblem;
    s.buildChoices = BuildChoices;
    s.question = ShowQuestion;
    s.boxLayout = PowerBoxLayout;
    // The answer boxes are laid out and filled by the shared PowerBoxLayout and FillPowerBoxes
    // routines.
    s.fillOwnBoxes = FillPowerBoxes;
    s.workedSolution = WorkedPower;
    return s;
}();

} // namespace

void PositiveAndNegativeExponentsLesson() {
    RunLessonPass(kScript);
}

std::string positive_and_negative_exponents::DescribeProblem() {
    return DescribeValues({double(gBase), double(gExponent)});
}

void positive_and_negative_exponents::ResetState() {
    state = State();
}
