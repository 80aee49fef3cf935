/*
 * Runs the lesson on subtracting signed whole numbers through RunLessonPass and the callbacks of
 * kScript. GenerateProblem draws the pair A and B, which Expression, BuildChoices, ShowProblem and
 * WorkedDifference then read. Both numbers live in a State that ResetState replaces with its start
 * values.
 */
#include "lessons/unit07/Subtraction.h"

#include "engine/draw/anim.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/numtext.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit07/Signed_Numbers.h"

#include <cmath>

namespace subtraction {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    double A = 3;
    double B = 12;
};
State state;

} // namespace

// These are references into state, so when ResetState assigns a fresh State, the values A and B
// name are reset without rebinding them.
double& A = state.A;
double& B = state.B;

using namespace signed_numbers;

void GenerateProblem() {
    numbers::DrawLimit limit("two signed numbers of different sizes for a difference");
    do {
        limit.count();
        A = DrawSigned20();
        B = DrawSigned20();
    } while (std::abs(A) == std::abs(B));
}

std::string Expression() {
    return Term(A) + " - " + Term(B);
}

void BuildChoices() {
    // Entries 1 to 4 hold the choices, the first one correct; for A = 3 and B = -5 they are +8,
    // -8, -2 and +2, written with raised signs.
    Choices = {"", SignedAnswer(A - B), SignedAnswer(B - A), SignedAnswer(A + B), SignedAnswer(-A - B), ""};
    CorrectChoice = 1;
    choiceMode = kFourShuffled;
}

} // namespace subtraction

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace subtraction;
using namespace signed_numbers;

constexpr double kSpeed = 125;
constexpr double kProblemRow = 5.3;

const std::string kRaisedPlus(1, char(glyph::RaisedPlus));
const std::string kRaisedMinus(1, char(glyph::RaisedMinus));

void ScreenRule() {
    WrapAt(3, 1, "In this lesson we'll learn how to \\csubtract\\z positive and negative numbers.");
    StepPause();
    isPrintBlankLines();
    WordWrap("In order to subtract a number from another number, add its opposite.");
    StepPause();
    isPrintBlankLines();
    WordWrap("Let's look at some examples.");
    StepPause();
}

void ShowProblem() {
    PrintAt(3.8, 1, "Find the difference.");
    PrintAt(kProblemRow, CentredColumn(Expression()), Expression() + " = ?");
}

void BoxLayout() {
    PassRow = 10;
    picAnswerSetParameters(kTwoColumnBoxes);
}

void WorkedDifference() {
    const std::string e = Expression();
    const double c0 = CentredColumn(e);
    const double la = double(StrNoBlank(A).size());
    // la is the width of A's term, so cb, past the three characters of " - ", is the first column
    // of B's term; the plus printed below lands on the middle of " - " at c0 + la + 1.
    const double cb = c0 + la + 3;
    const double lb = double(Digits(B).size());
    const double d = A - B;
    ShowProblem();
    StepPause();
    WrapAt(12, 1, "Let's bring down our expression so we can work with it.");
    StepPause();
    Anim2(kProblemRow, c0, double(e.size()), 1, kDown, 1.7, kSpeed, kCopy);
    StepPause();
    // The blanks wipe the rest of the sentence before.
    PrintAt(12, 1, "First, change the subtraction sign to   an addition sign.        ");
    StepPause();
    PrintAt(8, c0 + la + 1, "+");
    StepPause();
    AnimSigned(1, 1, kUp, 1, kSpeed, kErase);
    StepPause();
    PrintAt(15, 1, "Now, change the sign of the second      number.");
    StepPause();
    // A negative B gets a raised plus over its sign; a positive B is wiped over the width of its
    // digits before a raised minus goes at its column.
    if (B < 0) {
        PrintAt(8, cb, kRaisedPlus);
        AnimSigned(1, 1, kUp, 1, kSpeed, kErase);
    } else {
        LocateRC(7, cb);
        AnimSigned(double(StrNoBlank(B).size()), 1, kRight, 1, kSpeed, kErase);
        PrintAt(7, cb, kRaisedMinus);
    }
    PrintAt(18, 1, "Now we use the rules of addition to     find the sum.");
    StepPause();
    // Example: A = 3 and B = -5 give an expression of 6 characters, c0 = 17, la = 1, cb = 21, lb =
    // 1 and cs = 24, where "= ", a raised plus and 8 are written.
    const double cs = cb + lb + 2;
    LocateRC(7, cs);
    isPrints("= ");
    // d is never 0 because A and B differ, so a sign is always printed.
    isPrints(d < 0 ? kRaisedMinus : kRaisedPlus);
    isPrint(Digits(d));
    StepPause();
    // Lifts the result, starting one column before cs and four columns wider than its digits, up
    // by the same 1.7 rows the expression was brought down.
    Anim2(7, cs - 1, double(Digits(d).size()) + 4, 1, kUp, 1.7, kSpeed, kCopy);
    StepPause();
    PrintAt(21, 1, "And that is how we subtract positive and negative numbers.");
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Subtraction";
    s.screens = {ScreenRule};
    s.generate = GenerateProblem;
    s.buildChoices = BuildChoices;
    s.question = ShowProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedDifference;
    return s;
}();

} // namespace

void SubtractionLesson() {
    RunLessonPass(kScript);
}

std::string subtraction::DescribeProblem() {
    return DescribeValues({A, B});
}

void subtraction::ResetState() {
    state = State();
}
