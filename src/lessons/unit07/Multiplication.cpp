/*
 * Poses and works one multiplication of signed numbers. GenerateProblem draws the factors into the
 * State that A and B alias, BuildChoices builds distinct answer texts around their product, and
 * kScript hands both, the question and the animated worked solution to RunLessonPass. The worked
 * product drops the factors' sizes into a column, multiplies them, then adds the sign from the
 * shared sign-rule steps.
 */
#include "lessons/unit07/Multiplication.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/numtext.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit07/Sign_Rule_Steps.h"
#include "lessons/unit07/Signed_Numbers.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace multiplication {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    double A = 2;
    double B = 2;
};
State state;

} // namespace

double& A = state.A;
double& B = state.B;

using namespace signed_numbers;

void GenerateProblem() {
    numbers::DrawLimit limit("two signed factors beyond one");
    // Factors of size 0 or 1 are drawn again.
    do {
        limit.count();
        A = DrawSigned20();
        B = DrawSigned20();
    } while (std::abs(A) <= 1 || std::abs(B) <= 1);
}

std::string Expression() {
    return Term(A) + " " + std::string(1, char(glyph::Dot)) + " " + Term(B);
}

void BuildChoices() {
    const double p = A * B;
    Choices = {};
    Choices[1] = SignedAnswer(p);
    numbers::DrawLimit limit("distinct wrong products of signed numbers");
    for (size_t k = 2; k <= 5; ++k) {
        std::string text;
        double v = 0;
        // Each wrong value is the product plus another signed draw; it is redrawn when it is 0 or
        // its text is already in an earlier slot, which also turns away a draw that lands on the
        // product itself.
        do {
            limit.count();
            v = p + DrawSigned20();
            text = SignedAnswer(v);
        } while (v == 0 || std::find(Choices.begin() + 1, Choices.begin() + long(k), text) !=
                               Choices.begin() + long(k));
        Choices[k] = text;
    }
    choiceMode = kNoneOfTheAboveShuffled;
    CorrectChoice = 1;
    // The slots being distinct, copying slot 5 over slot 1 leaves the product in none of slots 1
    // to 4.
    if (platform::Rnd() < 0.1) {
        Choices[1] = Choices[5];
        CorrectChoice = 5;
    }
}

} // namespace multiplication

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace multiplication;
using namespace signed_numbers;

constexpr double kSpeed = 50;
constexpr double kProblemRow = 5.3;

constexpr SignRuleWords kWords{"multiply", "multiplying", "product", "our answer", "the same signs"};

void ShowProblem() {
    PrintAt(3.8, 1, "Find the product:");
    PrintAt(kProblemRow, CentredColumn(Expression()), Expression());
}

void BoxLayout() {
    PassRow = 10;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// The digits of a factor drop to row and slide left until the last digit is in column 8.
void IntoTheColumn(double col, double value, double row) {
    const double width = double(Digits(value).size());
    // A negative factor's minus is skipped so only its digits move.
    const double c = value < 0 ? col + 1 : col;
    Anim2(kProblemRow, c, width, 1, kDown, row - kProblemRow, kSpeed, kCopy);
    // Moving left c - 9 + width from column c ends at column 9 - width: -12 at column 10 starts at
    // 11, moves 4 and ends at 7, its digits in 7 and 8.
    Anim2(row, c, width, 1, kLeft, c - 9 + width, kSpeed, kErase);
}

void WorkedProduct() {
    const std::string e = Expression();
    const double c0 = CentredColumn(e);
    // B's term is taken to start past A's text and the three characters of the spaced dot.
    const double cb = c0 + double(StrNoBlank(A).size()) + 3;
    const double p = A * B;
    const std::string product = Digits(p);
    const double w = double(product.size());
    ShowProblem();
    StepPause();
    OpenMessageBox(14.5, 38, 10);
    SayStepOne(kWords);
    IntoTheColumn(c0, A, 8);
    IntoTheColumn(cb, B, 9);
    PrintAt(9, 5, std::string(1, char(glyph::Times)));
    isDrawHorizLine(10, 5, 8, 2);
    StepPause();
    // Right-aligns the product so its last digit is in column 8, under the factors.
    const double pc = 9 - w;
    PrintAt(11, pc, product);
    StepPause();
    LocateRC(11, pc);
    AnimSigned(w, 1, kDown, 1, kSpeed, kCopy);
    LocateRC(12, pc);
    // The product is copied down to row 12, slid right to column 20 - floor(w / 2) and lifted to
    // row 7; for 144, w is 3, so it starts at 6, moves 13 to column 19, and the sign lands at 18.
    AnimSigned(w, 1, kRight, 20 - std::floor(w / 2) - pc, kSpeed, kErase);
    LocateRC(12, 20 - std::floor(w / 2));
    AnimSigned(w, 1, kUp, 5, kSpeed, kErase);
    StepPause();
    const std::string sign = SayStepTwo(kWords, p < 0);
    PrintAt(7, 19 - std::floor(w / 2), sign);
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Multiplication";
    s.screens = {[] { ShowTwoStepsScreen(kWords); }, ShowExamplesFollow};
    s.generate = GenerateProblem;
    s.buildChoices = BuildChoices;
    s.question = ShowProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedProduct;
    return s;
}();

} // namespace

void MultiplicationLesson() {
    RunLessonPass(kScript);
}

std::string multiplication::DescribeProblem() {
    return DescribeValues({A, B});
}

void multiplication::ResetState() {
    state = State();
}
