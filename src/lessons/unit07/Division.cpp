/*
 * Poses and works one division of signed numbers. GenerateProblem draws divisor and quotient and
 * builds the dividend from them, BuildChoices turns the same values into the answer slots, and
 * kScript hands these, the fraction question and the animated worked solution to RunLessonPass. D,
 * Q and N alias one State, so ResetState restores all three together.
 */
#include "lessons/unit07/Division.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/math/numtext.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit07/Sign_Rule_Steps.h"
#include "lessons/unit07/Signed_Numbers.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace division {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    double D = -2;
    double Q = 2;
    double N = -4;
};
State state;

} // namespace

double& D = state.D;
double& Q = state.Q;
double& N = state.N;

using namespace signed_numbers;

namespace {

// Shifts IntRnd(71) down by 35; every value drawn in this module comes from here.
double DrawTo35() {
    return IntRnd(71) - 35;
}

bool TakenElsewhere(size_t j) {
    for (size_t k = 1; k <= 5; ++k)
        if (k != j && Choices[k] == Choices[j]) return true;
    return false;
}

} // namespace

void GenerateProblem() {
    numbers::DrawLimit limit("divisor and quotient for a division of signed numbers");
    // N is a product, so the division always comes out whole. D > 0 with N > 0 means Q > 0, so the
    // last test rejects both positive: D 5, Q 3 is drawn again, while D -4, Q 3 (N -12) is kept.
    do {
        limit.count();
        D = DrawTo35();
        Q = DrawTo35();
        N = D * Q;
    } while (std::abs(Q) <= 1 || std::abs(D) <= 1 || (D > 0 && N > 0));
}

double BarWidth() {
    return double(std::max(platform::Format(N).size(), platform::Format(D).size())) + 1;
}

void BuildChoices() {
    Choices = {};
    Choices[1] = StrNoBlank(Q);
    Choices[2] = StrNoBlank(DrawTo35());
    if (platform::Rnd() < 0.5) Choices[2] = StrNoBlank(-Q);
    const double r3 = DrawTo35();
    Choices[3] = StrNoBlank(r3);
    Choices[4] = StrNoBlank(DrawTo35());
    if (platform::Rnd() < 0.5) Choices[4] = StrNoBlank(-r3);
    Choices[5] = StrNoBlank(DrawTo35());
    numbers::DrawLimit limit("distinct wrong quotients of signed numbers");
    // For each slot i, the last later slot repeating it is redrawn until it matches none of the
    // others, and this repeats until nothing later repeats i. Slot 1 is never redrawn, so the
    // quotient stays, and afterwards all five texts differ.
    for (size_t i = 1; i <= 4; ++i) {
        for (;;) {
            limit.count();
            size_t last = 0;
            for (size_t j = i + 1; j <= 5; ++j)
                if (Choices[j] == Choices[i]) last = j;
            if (last == 0) break;
            do {
                limit.count();
                Choices[last] = StrNoBlank(DrawTo35());
            } while (TakenElsewhere(last));
        }
    }
    CorrectChoice = 1;
    if (platform::Rnd() < 0.2) {
        // With all five different, copying slot 5 over slot 1 leaves the quotient in none of slots
        // 1 to 4.
        Choices[1] = Choices[5];
        CorrectChoice = 5;
    }
    for (size_t i = 1; i <= 4; ++i)
        Choices[i] = SignedAnswer(platform::Val(Choices[i]));
    choiceMode = kNoneOfTheAboveShuffled;
}

} // namespace division

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace division;
using namespace signed_numbers;

constexpr double kSpeed = 50;

constexpr SignRuleWords kWords{"divide", "dividing", "quotient", "the quotient", "the same sign"};

void ShowProblem() {
    LocateRC(6, 1);
    isPrints("Find the quotient of: ");
    isPrintFraction(platform::Format(N), platform::Format(D), int16_t(BarWidth()));
}

void BoxLayout() {
    PassRow = 8;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// The last leg of a path: "L" and a distance of four characters, such as L0028 or L28.5.
std::string LeftLeg(double distance) {
    // Adding 10000 gives short distances leading zeros before the last four characters are kept; a
    // negative distance does not fit this.
    const std::string text = platform::Format(10000 + distance);
    return "L" + text.substr(text.size() - 4);
}

void WorkedQuotient() {
    const std::string n = platform::Format(N), d = platform::Format(D);
    const double w = BarWidth();
    ShowProblem();
    StepPause();
    OpenMessageBox(13.5, 38, 10);
    SayStepOne(kWords);
    // A leading minus is skipped so only the numerator's digits move.
    double cN = 23 + (w - double(n.size())) / 2, wN = double(n.size());
    if (N < 0) ++cN, --wN;
    // The path ends on row 9 at column 1 + (w - wN) / 2, centred over the new bar at column 1.
    // With w 4 and a numerator text of 3 characters such as -12, cN is 24.5, wN 2 and the leg
    // L28.5.
    MultiAnim2(5, cN, wN, 1, "U01.0R06.0D05.0" + LeftLeg(cN + 5 - (w - wN) / 2), kSpeed, kCopy, 0);
    double cD = 23 + (w - double(d.size())) / 2, wD = double(d.size());
    if (D < 0) ++cD, --wD;
    MultiAnim2(7, cD, wD, 1, "D04.0" + LeftLeg(cD - 1 - (w - wD) / 2), kSpeed, kCopy, 0);
    isDrawHorizLine(10, 1, float(w), 3);
    PrintAt(10, 7, "= " + platform::Format(std::abs(Q)));
    StepPause();
    const double wq = double(Digits(Q).size());
    LocateRC(10, 9);
    // The quotient's printed size is copied up to row 9 and slid right 15 columns, leaving column
    // 23 for the sign that step two returns.
    AnimSigned(wq, 1, kUp, 1, kSpeed, kCopy);
    LocateRC(9, 9);
    AnimSigned(wq, 1, kRight, 15, kSpeed, kErase);
    PrintAt(9, 21, "=");
    StepPause();
    const std::string sign = SayStepTwo(kWords, Q < 0);
    PrintAt(9, 23, sign);
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Division";
    s.screens = {[] { ShowTwoStepsScreen(kWords); }, ShowExamplesFollow};
    s.generate = GenerateProblem;
    s.buildChoices = BuildChoices;
    s.question = ShowProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedQuotient;
    return s;
}();

} // namespace

void DivisionLesson() {
    RunLessonPass(kScript);
}

std::string division::DescribeProblem() {
    return DescribeValues({D, Q});
}

void division::ResetState() {
    state = State();
}
