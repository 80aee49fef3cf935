#include "lessons/unit04/Adding_Fractions.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/mathutil.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/fraction.h"
#include "engine/text/answers.h"
#include "engine/text/fractions.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/palette.h"
#include "lessons/frame/steps.h"
#include "lessons/reset.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace adding_fractions {

fraction_denominators::DenominatorTables gTables;
std::string gCorrectAnswer;
double N1 = 1, D1 = 2, N2 = 1, D2 = 3;
std::array<numbers::Fraction, 5> gSlots{};

namespace {

using platform::Int;
using platform::Rnd;
namespace fd = fraction_denominators;

using namespace palette;

constexpr const char* kSign = "+";
constexpr const char* kOpWord = " add ";
constexpr double kNoneChance = 0.1;
const std::string kFirstComment =
    std::string("In order to add the two fractions we must first determine if ") +
    "the denominators are equal.";
constexpr const char* kSecondComment =
    "The denominators are not equal. So we must first obtain a common denominator before we can add.";

using numbers::Fraction;

auto& gProbStr = gTables.ProbStr;
double PrintCol = 2;

double digits(double v) {
    return double(StrNoBlank(v).size());
}

// ---- Concept screens --------------------------------------------------------------------------

void screenSameDenominator() {
    WrapAt(3, 1, "If two fractions have the same denominator, it is easy to see what it means to add them:");
    StepPause();
    PrintLines(7, {"2   3       2                   3", "- + - means - of the whole plus - of",
                   "7   7       7                   7", "                    5",
                   "the whole, which is - of the whole.", "                    7"});
    StepPause();
    PrintLines(14, {"         2   3   5", "That is, - + - = -.", "         7   7   7"});
    StepPause();
    WrapAt(18, 1,
           std::string("\\yRULE:\\z  If two fractions have the same denominator, then their ") +
               "sum is a fraction.  Its denominator is the same as the other " +
               "denominators, and its numerator is the sum of the two numerators.");
    StepPause();
}

void screenUnlike() {
    WrapAt(3, 1,
           std::string("However, as you might have guessed, not all fractions you might ") +
               "want to add will have the same denominator.");
    StepPause();
    WrapAt(7, 1, "Something must be done to the fractions so that we can add them.");
    StepPause();
}

void screenGeneralRule() {
    WrapAt(3, 1,
           std::string("As you did when you compared two non-equivalent fractions, find the ") +
               "LCD of the two fractions.");
    StepPause();
    WrapAt(7, 1,
           std::string("Convert each fraction to an equivalent fraction with the LCD ") +
               "as its denominator.");
    StepPause();
    WrapAt(11, 1, "Since the fractions now have the same denominator, they can easily be added.");
    StepPause();
    PrintLines(15, {"As a general rule,", "", "  a   b   a + b       a   b   a - b",
                    "  - + - =        and  - - - =", "  c   c     c         c   c     c"});
    for (double y : {140.0, 140.5}) {
        isDrawLineFine(71, y, 104, y, 1);
        isDrawLineFine(211, y, 244, y, 1);
    }
    StepPause();
}

// ---- Problem ----------------------------------------------------------------------------------

// Prints num/den and the operator at PrintCol, numerator on row; an empty operator still
// advances the column by one.
void printTerm(double row, double num, double den, const std::string& op) {
    const double w = std::max(digits(num), digits(den));
    LocateRC(row + 1, PrintCol);
    isPrintFraction(StrNoBlank(num), StrNoBlank(den));
    PrintCol += w + 1;
    LocateRC(row + 1, PrintCol);
    isPrints(op);
    PrintCol += double(op.size()) + 1;
}

void PrintProblem() {
    PrintCol = 2;
    printTerm(5, N1, D1, kSign);
    printTerm(5, N2, D2, "=");
    PrintAt(6, PrintCol, "?");
}

Fraction reducedByTable(double num, double den) {
    Fraction f{num, den};
    numbers::ReduceByTable(f);
    return f;
}

// A random fraction num/den with den from 1 to num - 1 (improper) or num from 1 to den - 1
// (proper), reduced.
Fraction drawReduced(bool proper) {
    const double a = Int(Rnd() * 29) + 2;
    const double b = Int(Rnd() * (a - 1)) + 1;
    return proper ? reducedByTable(b, a) : reducedByTable(a, b);
}

// Draws of a distinct wrong choice before the problem is given up for another. The limit counts
// draws rather than time, so a retry or explanation rebuilds the same problem on any machine.
constexpr int kDistinctDraws = 2000;

// One try of the choices for the current problem; false when it must be tried again (the
// problem may have been replaced).
bool tryChoices() {
    int draws = 0;
    const double sum = N1 * D2 + N2 * D1;
    gSlots[1] = reducedByTable(sum, D1 * D2);
    gCorrectAnswer = SlotText(1);
    double nearSum = sum;
    do {
        const double r = Rnd();
        const double k = r > 0.75 ? 2 : r > 0.5 ? 1 : r > 0.25 ? -1 : -2;
        nearSum = sum + k;
    } while (nearSum <= 0);
    const Fraction nearMiss = reducedByTable(nearSum, D1 * D2);
    if (Rnd() > 0.1 && nearMiss.den != gSlots[1].den) {
        GenerateProblem();
        return false;
    }
    gSlots[2] = nearMiss;
    for (int16_t m = 3; m <= 4; ++m) {
        for (;;) {
            const Fraction candidate = drawReduced(false);
            bool duplicate = false;
            for (int16_t j = 1; j < m; ++j)
                duplicate = duplicate || candidate == gSlots[size_t(j)];
            if (++draws > kDistinctDraws) {
                GenerateProblem();
                return false;
            }
            if (!duplicate) {
                gSlots[size_t(m)] = candidate;
                break;
            }
        }
    }
    CorrectChoice = 1;
    if (Rnd() <= kNoneChance) {
        CorrectChoice = 5;
        gSlots[1] = drawReduced(true);
    }
    RandomPermutation(4, 4, Order);
    Order[5] = 5;
    for (int16_t a = 1; a <= 4; ++a)
        for (int16_t b = a + 1; b <= 4; ++b)
            if (SlotText(a) == SlotText(b)) return false;
    if (CorrectChoice == 5)
        for (int16_t a = 1; a <= 4; ++a)
            if (SlotText(a) == gCorrectAnswer) return false;
    return true;
}

void boxLayout() {
    choiceMode = 2;
    PassRow = 14;
    picAnswerSetParameters(kFractionBoxes);
}

void fillOwnBoxes() {
    gChoiceCount = 5;
    picAnswerPrepare();
    for (int16_t i = 1; i <= 4; ++i) {
        const size_t slot = size_t(Order[i]);
        picAnswerLocate(i, 2.2, 5.5);
        picAnswerisPrintMixedNumber(i, StrNoBlank(gSlots[slot].num), StrNoBlank(gSlots[slot].den), 0.3, 2);
    }
    PrintNoneOfTheAbove();
}

// ---- Worked solution --------------------------------------------------------------------------

void ShowComment(const std::string& text) {
    SetDontEraseBackground();
    SetColor(kBlack);
    LocateRC(4.7, 2);
    WordWrapIndentNarrow(text, 2, 38);
    SetColor(kWhite);
    SetEraseBackground();
}

void ReplaceComment(const std::string& text) {
    isDrawFilledBar(4.4f, 1.5f, 38, 3, 3, kBlack, kWhite);
    ShowComment(text);
}

void commentAndPause(const std::string& text) {
    ReplaceComment(text);
    StepPause();
}

// Brings converted fraction i (1 or 2) up into the problem line.
void moveConvertedUp(int16_t i, const fd::LcdResult& r) {
    const double wl = digits(r.lcd);
    Anim(4 * i + 9, 1, 11, 1, kDown, 3, 130, 1);
    const double top = 4 * i + 10;
    // The problem line may already reach past column 12: then the fraction moves right.
    if (PrintCol < 12) Anim(top, 12, wl + 1, 3, kLeft, 12 - PrintCol, 250, 1);
    if (PrintCol > 12) Anim(top, 12, wl + 1, 3, kRight, PrintCol - 12, 250, 1);
    Anim(top, PrintCol, wl + 1, 3, kUp, 4 * i + 1, 250, 1);
    printTerm(9, i == 1 ? r.newN1 : r.newN2, r.lcd, i == 1 ? kSign : "=");
}

// The sum over the LCD, reduced and turned into a mixed number as needed.
void finishSum(const fd::LcdResult& r) {
    commentAndPause(std::string("Now that we have two fractions with the same denominator we can") + kOpWord +
                    "the numerators.");
    const double s = r.newN1 + r.newN2;
    Fraction sum{s, r.lcd};
    const bool reducible = !numbers::ReduceByTable(sum).empty();
    const double num = sum.num, den = sum.den;
    const bool proper = num < den;
    printTerm(9, s, r.lcd, (!reducible && proper) ? "" : "=");
    StepPause();
    if (reducible) {
        commentAndPause(
            "Since we should not leave a fraction in a non-reduced form, let's simplify or reduce the "
            "fraction.");
        printTerm(9, num, den, proper ? "" : "=");
        StepPause();
    }
    if (!proper) {
        commentAndPause(
            "Do not leave a fraction with a larger numerator than denominator. Instead, create a mixed "
            "number.");
        const numbers::MixedNumber mixed = numbers::ToMixed(sum);
        const double whole = mixed.whole, rest = mixed.part.num;
        PrintAt(10, PrintCol, StrNoBlank(whole));
        PrintCol += digits(whole) + 1;
        if (rest != 0) printTerm(9, rest, den, "");
        StepPause();
    }
    commentAndPause("This is our final answer.  We should always put our answers in simplest form.");
}

void workedSolution() {
    BuildChoices();
    PrintProblem();
    StepPause();
    Anim(5, 1, PrintCol, 3, kDown, 4, 150, 1);
    isDrawBox3D(4.3f, 0.5f, 7.3f, 40, kWhite);
    ShowComment(kFirstComment);
    StepPause();
    commentAndPause(kSecondComment);
    const fd::LcdResult r = fd::ShowLcdWalkthrough(gTables, N1, D1, N2, D2);
    moveConvertedUp(1, r);
    StepPause();
    moveConvertedUp(2, r);
    Anim(20, 1, 40, 1, kDown, 4, 70, 1);
    wbHide();
    StepPause();
    finishSum(r);
}

void setUp() {
    gProbStr[10] = fd::PrimeTable();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Adding Fractions";
    s.screens = {screenSameDenominator, screenUnlike, screenGeneralRule};
    s.setUp = setUp;
    s.generate = GenerateProblem;
    s.buildChoices = BuildChoices;
    s.question = PrintProblem;
    s.boxLayout = boxLayout;
    s.fillOwnBoxes = fillOwnBoxes;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

void GenerateProblem() {
    for (;;) {
        D1 = Rand(3, 15);
        N1 = Rand(1, D1 - 1);
        D2 = Rand(3, 15);
        if (Rnd() < 0.33f) D2 = D1;
        N2 = Rand(1, D2 - 1);
        ReduceFraction(N1, D1);
        ReduceFraction(N2, D2);
        if (!LCMGreaterThanBoth(int16_t(D1), int16_t(D2))) continue;
        if (Rnd() < 0.97f && CountCommonPrimeFactors(int16_t(D1), int16_t(D2)) == 0) continue;
        return;
    }
}

void BuildChoices() {
    if (gProbStr[10].empty()) gProbStr[10] = fd::PrimeTable();
    while (!tryChoices()) {
    }
}

std::string SlotText(int16_t m) {
    return numbers::FractionText(gSlots.at(size_t(m)));
}

} // namespace adding_fractions

void AddingFractionsLesson() {
    RunLessonPass(adding_fractions::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void ResetAddingFractionsState() {
    adding_fractions::gTables = {};
    adding_fractions::gCorrectAnswer.clear();
    adding_fractions::gSlots = {};
    adding_fractions::N1 = 1;
    adding_fractions::D1 = 2;
    adding_fractions::N2 = 1;
    adding_fractions::D2 = 3;
    adding_fractions::PrintCol = 2;
}
