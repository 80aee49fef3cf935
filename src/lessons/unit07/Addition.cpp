/*
 * Teaches adding two signed numbers. GenerateProblem draws A and B, at least one negative and of
 * different sizes; the question shows them as an expression and the four choices build on them.
 * WorkedSum animates each number down into a column with the larger absolute value on top and
 * prints the digits of A + B beneath. It then carries that result up into place with the sign the
 * rules give it. A and B live in one State that ResetState restores.
 */
#include "lessons/unit07/Addition.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/numtext.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit07/Sign_Rule_Steps.h"
#include "lessons/unit07/Signed_Numbers.h"
#include "platform/color.h"
#include "platform/runtime.h"

#include <cmath>

namespace addition {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    double A = 1;
    double B = -2;
};
State state;

} // namespace

double& A = state.A;
double& B = state.B;

using namespace signed_numbers;

void GenerateProblem() {
    numbers::DrawLimit limit("two signed numbers of different sizes for a sum");
    do {
        limit.count();
        A = DrawSigned20();
        B = DrawSigned20();
    } while ((A > 0 && B > 0) || std::abs(A) == std::abs(B));
}

std::string Expression() {
    return Term(A) + " + " + Term(B);
}

void BuildChoices() {
    // Entry 1 is the sum; the others are the sum with its sign flipped and the two differences.
    // For example, A = 7 and B = -12 give -5, 5, 19 and -19.
    Choices = {"", SignedAnswer(A + B), SignedAnswer(-(A + B)), SignedAnswer(A - B), SignedAnswer(B - A), ""};
    CorrectChoice = 1;
    choiceMode = kFourShuffled;
}

} // namespace addition

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace platform::colors;
using namespace addition;
using namespace signed_numbers;

constexpr double kSpeed = 50;

void ScreenRules() {
    WrapAt(3, 1, "In this lesson we will learn how to add positive and negative numbers.");
    StepPause();
    isPrintBlankLines();
    WordWrap("Here are the rules we will follow:");
    StepPause();
    isDrawBullet(8, 1, vbCyan);
    LocateRC(8, 4);
    WordWrapIndent("To add two numbers with the same sign, we add the absolute values of the two numbers and "
                   "give the result the same sign as the numbers.",
                   4);
    StepPause();
    isDrawBullet(13, 1, vbCyan);
    LocateRC(13, 4);
    WordWrapIndent(
        "To add two numbers with opposite signs, subtract the smaller absolute value from the larger "
        "absolute value.  The result gets the sign of the number with the larger absolute value.",
        4);
    StepPause();
}

void ShowProblem() {
    PrintAt(4, 1, "Add the following:");
    PrintAt(6, CentredColumn(Expression()), Expression());
}

void BoxLayout() {
    PassRow = 10;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// The digits of a number slide down out of the problem to row, then left until their last
// digit stands in column 8.
void IntoTheColumn(double col, double value, double row) {
    const double width = double(Digits(value).size());
    // A negative number starts one column later, past its sign, so only the digits travel.
    LocateRC(6, value < 0 ? col + 1 : col);
    AnimSigned(width, 1, kDown, row - 6, kSpeed, kCopy);
    LocateRC(row, PassCol);
    // Moving left by PassCol - 9 + width from column PassCol puts the first digit at 9 - width and
    // the last at column 8.
    AnimSigned(width, 1, kLeft, PassCol - 9 + width, kSpeed, kErase);
}

void WorkedSum() {
    const std::string e = Expression();
    const double c0 = CentredColumn(e);
    // B's column in the expression lies past A's text and the three characters of " + "; A = -7
    // puts B at c0 + 5.
    const double cb = c0 + double(StrNoBlank(A).size()) + 3;
    const std::string sum = Digits(A + B);
    const double lr = double(sum.size());
    const bool bBigger = std::abs(B) > std::abs(A);
    ShowProblem();
    StepPause();
    OpenMessageBox(16, 36, 8);
    BoxSay("Let's use the rules we have learned for adding positive and negative numbers.");
    BoxSay(A * B < 0
               ? "Since the signs are different, we must \\rSUBTRACT\\z the absolute values of the numbers."
               : "Since the signs are the same, we must \\rADD\\z the absolute values of the numbers.");
    // The number with the larger absolute value goes in row 9, on top, so with opposite signs the
    // column reads larger minus smaller.
    IntoTheColumn(c0, A, bBigger ? 10 : 9);
    IntoTheColumn(cb, B, bBigger ? 9 : 10);
    // Character 44 - Sgn(A × B) is '+' (43) when the signs agree and '-' (45) when they differ.
    PrintAt(10, 5, std::string(1, char(44 - platform::Sgn(A * B))));
    isDrawHorizLine(11, 5, 8, 2);
    StepPause();
    PrintAt(12, 9 - lr, sum);
    StepPause();
    // ca centres the result on column 20: one digit starts at 20, two at 19. The result moves down
    // one row, right to ca, and up five rows to row 8, and its sign goes in the column before it.
    const double ca = 20 - std::floor(lr / 2);
    LocateRC(12, 9 - lr);
    AnimSigned(lr, 1, kDown, 1, kSpeed, kCopy);
    LocateRC(13, 9 - lr);
    AnimSigned(lr, 1, kRight, ca - (9 - lr), kSpeed, kErase);
    LocateRC(13, ca);
    AnimSigned(lr, 1, kUp, 5, kSpeed, kErase);
    const std::string sign = A + B < 0 ? "-" : "+";
    wbLocate(5, 1);
    if (A * B < 0)
        wbWordWrap("We now give our answer the same sign as the number with the greater absolute value, in "
                   "this case a " +
                   QuoteText(sign) + ".");
    else
        wbWordWrap("We now give our answer the same sign as our numbers, in this case a " + QuoteText(sign) +
                   ".");
    StepPause();
    PrintAt(8, ca - 1, std::string(1, char(A + B < 0 ? glyph::RaisedMinus : glyph::RaisedPlus)));
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Addition";
    s.screens = {ScreenRules, ShowExamplesFollow};
    s.generate = GenerateProblem;
    s.buildChoices = BuildChoices;
    s.question = ShowProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedSum;
    return s;
}();

} // namespace

void AdditionLesson() {
    RunLessonPass(kScript);
}

std::string addition::DescribeProblem() {
    return DescribeValues({A, B});
}

void addition::ResetState() {
    state = State();
}
