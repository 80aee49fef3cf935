/*
 * Two-fraction sum or difference lesson, shared by the adding and subtracting lessons through a
 * TwoFractionSetup chosen by Use. GenerateProblem draws N1/D1 and N2/D2, and BuildChoices retries
 * tryChoices until five distinct boxes stand in ProbVal 11 to 18, CorrectChoice and Order. The
 * worked solution then moves the problem line down, runs the shared least-common-denominator
 * walkthrough, lifts both converted fractions into that line and finishes by reducing and making a
 * mixed number. All mutable values live in one State object; the exported names are references
 * into it.
 */
#include "lessons/unit04/Two_Fraction_Pass.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/fractions.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/drawlimit.h"
#include "engine/math/fraction.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace two_fractions {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    fraction_denominators::DenominatorTables gTables{};
    std::string gCorrectAnswer{};
    double N1 = 1;
    double D1 = 2;
    double N2 = 1;
    double D2 = 3;
    double PrintCol = 2;
    const TwoFractionSetup* gSetup = nullptr;
};
State state;

} // namespace

// These references bind to members of the single state object, so ResetState's assignment of a
// fresh State changes their values but leaves them bound.
fraction_denominators::DenominatorTables& gTables = state.gTables;
std::string& gCorrectAnswer = state.gCorrectAnswer;
double& N1 = state.N1;
double& D1 = state.D1;
double& N2 = state.N2;
double& D2 = state.D2;

namespace {

using platform::Int;
using platform::Rnd;
namespace fd = fraction_denominators;
using namespace platform::colors;

// setup() dereferences this pointer, so Use must run before any problem, choice or worked-solution
// step; the script's setUp does this.
auto& gSetup = state.gSetup;

const TwoFractionSetup& setup() {
    return *gSetup;
}

// Aliases into gTables. They are declared after it in this file, so they bind to the
// already-constructed tables.
auto& gProbVal = gTables.ProbVal;
auto& gProbStr = gTables.ProbStr;
auto& PrintCol = state.PrintCol;

using numbers::Fraction;

// Choice slot m (1 to 4) lives in ProbVal(2m + 9) over ProbVal(2m + 10).
Fraction slot(int16_t m) {
    // Slot 1 sits in ProbVal 11 and 12, and slot 4 in ProbVal 17 and 18.
    return {gProbVal[size_t(2 * m + 9)], gProbVal[size_t(2 * m + 10)]};
}

void setSlot(int16_t m, Fraction f) {
    gProbVal[size_t(2 * m + 9)] = f.num;
    gProbVal[size_t(2 * m + 10)] = f.den;
}

// "n/d" of choice slot m (1 to 4), without blanks.
std::string slotText(int16_t m) {
    return numbers::FractionText(slot(m));
}

// num/den reduced over the prime table, as the worked solution shows it.
Fraction reducedByTable(double num, double den) {
    Fraction f{num, den};
    numbers::ReduceByTable(f);
    return f;
}

double digits(double v) {
    return double(StrNoBlank(v).size());
}

// ---- Problem ----------------------------------------------------------------------------------

// Prints ProbVal(1)/ProbVal(2) and the operator ProbStr(0) at PrintCol, numerator on row.
void PrintTerm(double row) {
    // The column advance is the wider of numerator and denominator. Example: 12/7 then "+" at
    // PrintCol 2 puts the fraction at column 2, the "+" at 5, and leaves PrintCol at 7.
    const double w = std::max(digits(gProbVal[1]), digits(gProbVal[2]));
    LocateRC(row + 1, PrintCol);
    isPrintFraction(StrNoBlank(gProbVal[1]), StrNoBlank(gProbVal[2]));
    PrintCol += w + 1;
    LocateRC(row + 1, PrintCol);
    isPrints(gProbStr[0]);
    PrintCol += double(gProbStr[0].size()) + 1;
}

void printTerm(double row, double num, double den, const std::string& op) {
    // ProbVal 1, ProbVal 2 and ProbStr 0 act as scratch for PrintTerm, and each call overwrites
    // them.
    gProbVal[1] = num;
    gProbVal[2] = den;
    gProbStr[0] = op;
    PrintTerm(row);
}

void PrintProblem() {
    PrintCol = 2;
    printTerm(5, N1, D1, setup().Sign);
    printTerm(5, N2, D2, "=");
    // The "?" goes on the middle row, where PrintTerm also puts its fractions. PrintCol is not
    // advanced, so the worked line continues from the "?" column.
    PrintAt(6, PrintCol, "?");
}

// A random fraction num/den with den from 1 to num - 1 (improper) or num from 1 to den - 1
// (proper), reduced.
Fraction drawReduced(bool proper) {
    // a runs from 2 to 30 and b from 1 to a - 1. The improper form a/b can reduce to a whole
    // number, such as 6/1.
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
    // The exact result over D1 * D2. Example: 1/4 - 1/6 gives sum 6 - 4 = 2 over 24, stored
    // reduced as 1/12.
    const double sum = N1 * D2 + setup().SignFactor * N2 * D1;
    setSlot(1, reducedByTable(sum, D1 * D2));
    gCorrectAnswer = slotText(1);
    double wrongNum;
    numbers::DrawLimit limit("near miss above zero for a sum or difference of two fractions");
    do {
        limit.count();
        const double r = Rnd();
        // The offset is +2, +1, -1 or -2, each with chance one quarter; a numerator at or below
        // zero is drawn again.
        const double k = r > 0.75 ? 2 : r > 0.5 ? 1 : r > 0.25 ? -1 : -2;
        wrongNum = sum + k;
    } while (wrongNum <= 0);
    const Fraction nearMiss = reducedByTable(wrongNum, D1 * D2);
    // Nine times in ten, a near miss whose reduced denominator differs from the answer's discards
    // the whole problem. That keeps the near miss looking like the answer.
    if (Rnd() > 0.1 && nearMiss.den != slot(1).den) {
        GenerateProblem();
        return false;
    }
    setSlot(2, nearMiss);
    for (int16_t m = 3; m <= 4; ++m) {
        Fraction f;
        bool duplicate = true;
        // One draws counter covers both slot 3 and slot 4, so together they get at most
        // kDistinctDraws tries before the problem is replaced.
        for (; duplicate && draws <= kDistinctDraws; ++draws) {
            f = drawReduced(false);
            duplicate = false;
            for (int16_t j = 1; j < m; ++j)
                duplicate = duplicate || f == slot(j);
        }
        if (draws > kDistinctDraws) {
            GenerateProblem();
            return false;
        }
        setSlot(m, f);
    }
    CorrectChoice = 1;
    // With "None of the above" correct, slot 1 no longer holds the answer and gets a random proper
    // fraction instead. gCorrectAnswer still holds the true text for the check below.
    if (Rnd() <= setup().NoneChance) {
        CorrectChoice = 5;
        setSlot(1, drawReduced(true));
    }
    RandomPermutation(4, 4, Order);
    Order[5] = 5;
    // Text is compared rather than value, since the boxes show text. A false return retries the
    // same problem with fresh random draws.
    for (int16_t a = 1; a <= 4; ++a)
        for (int16_t b = a + 1; b <= 4; ++b)
            if (SlotText(a) == SlotText(b)) return false;
    if (CorrectChoice == 5)
        for (int16_t a = 1; a <= 4; ++a)
            if (SlotText(a) == gCorrectAnswer) return false;
    return true;
}

void boxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 14;
    picAnswerSetParameters(kFractionBoxes);
}

void fillOwnBoxes() {
    gChoiceCount = 5;
    picAnswerPrepare();
    for (int16_t i = 1; i <= 4; ++i) {
        const Fraction f = slot(Order[i]);
        picAnswerLocate(i, 2.2, 5.5);
        // Box i shows the slot that Order places there, so the correct slot's box depends on the
        // permutation.
        picAnswerisPrintMixedNumber(i, StrNoBlank(f.num), StrNoBlank(f.den), 0.3, 2);
    }
    PrintNoneOfTheAbove();
}

// ---- Worked solution --------------------------------------------------------------------------

void ShowComment(const std::string& text) {
    // The comment is written in black on the panel without erasing behind it. White and erasing
    // are restored afterwards for later output.
    SetDontEraseBackground();
    SetColor(vbBlack);
    LocateRC(4.7, 2);
    WordWrapIndentNarrow(text, 2, 38);
    SetColor(vbWhite);
    SetEraseBackground();
}

void ReplaceComment(const std::string& text) {
    // Blanks the comment area with a filled bar before the new text, so that no words of the old
    // comment remain.
    isDrawFilledBar(4.4f, 1.5f, 38, 3, 3, vbBlack, vbWhite);
    ShowComment(text);
}

void commentAndPause(const std::string& text) {
    ReplaceComment(text);
    StepPause();
}

// Brings converted fraction i (1 or 2) up into the problem line.
void moveConvertedUp(int16_t i, const fd::LcdResult& r) {
    // Fraction i sits at rows 4i+10 to 4i+12. Moving up by 4i+1 brings fraction 1 from row 14 and
    // fraction 2 from row 18 both to row 9, where printTerm redraws it.
    const double wl = digits(r.lcd);
    Anim(4 * i + 9, 1, 11, 1, kDown, 3, 130, kErase);
    const double top = 4 * i + 10;
    // The problem line may already reach past column 12: then the fraction moves right.
    if (PrintCol < 12) Anim(top, 12, wl + 1, 3, kLeft, 12 - PrintCol, 250, kErase);
    if (PrintCol > 12) Anim(top, 12, wl + 1, 3, kRight, PrintCol - 12, 250, kErase);
    Anim(top, PrintCol, wl + 1, 3, kUp, 4 * i + 1, 250, kErase);
    printTerm(9, i == 1 ? r.newN1 : r.newN2, r.lcd, i == 1 ? setup().Sign : "=");
}

// The sum over the LCD, reduced and turned into a mixed number as needed.
void finishSum(const fd::LcdResult& r) {
    commentAndPause(std::string("Now that we have two fractions with the same denominator we can") +
                    setup().OpWord + "the numerators.");
    const double s = r.newN1 + setup().SignFactor * r.newN2;
    Fraction low{s, r.lcd};
    // ReduceByTable reports the primes it cancelled, so an empty list means s/lcd was already in
    // lowest terms.
    const bool reducible = !numbers::ReduceByTable(low).empty();
    const double num = low.num, den = low.den;
    const bool proper = num < den;
    // The trailing "=" appears only when a reduced or mixed form follows. Example: 5/6 + 3/4 gives
    // 19/12, not reducible but improper, so "19/12 =" then "1 7/12".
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
        const double whole = Int(num / den), rest = num - whole * den;
        // Row 10 is the middle row of a fraction whose numerator is on row 9, so the whole part
        // lines up with the fraction's bar.
        PrintAt(10, PrintCol, StrNoBlank(whole));
        PrintCol += digits(whole) + 1;
        if (rest != 0) printTerm(9, rest, den, "");
        StepPause();
    }
    commentAndPause("This is our final answer.  We should always put our answers in simplest form.");
}

void workedSolution() {
    // BuildChoices can replace the problem, so it runs before the problem is printed. It also
    // installs the prime table the walkthrough needs when that table is empty.
    BuildChoices();
    PrintProblem();
    StepPause();
    // Moves problem rows 5 to 7 down four, to rows 9 to 11, the rows the worked line uses.
    Anim(5, 1, PrintCol, 3, kDown, 4, 150, kErase);
    isDrawBox3D(4.3f, 0.5f, 7.3f, 40, vbWhite);
    ShowComment(setup().FirstComment);
    StepPause();
    commentAndPause(setup().SecondComment);
    const fd::LcdResult r = fd::ShowLcdWalkthrough(gTables, N1, D1, N2, D2);
    moveConvertedUp(1, r);
    StepPause();
    moveConvertedUp(2, r);
    Anim(20, 1, 40, 1, kDown, 4, 70, kErase);
    wbHide();
    StepPause();
    finishSum(r);
}

} // namespace

void GenerateProblem() {
    numbers::DrawLimit limit("two fractions for a sum or difference");
    for (;;) {
        limit.count();
        D1 = Rand(3, 15);
        N1 = Rand(1, D1 - 1);
        D2 = Rand(3, 15);
        // Equal denominators can still yield a usable pair after reduction. Example: D = 12 with
        // 3/12 and 2/12 gives 1/4 and 1/6, LCM 12.
        if (Rnd() < 0.33f) D2 = D1;
        N2 = Rand(1, D2 - 1);
        // Reducing later does not change the value, so this check on the raw draws also holds for
        // the reduced fractions.
        if (N1 / D1 + setup().SignFactor * N2 / D2 <= 0) continue;
        ReduceFraction(N1, D1);
        ReduceFraction(N2, D2);
        // Requiring the LCM to exceed both denominators rejects equal denominators and any pair
        // where one divides the other.
        if (!LCMGreaterThanBoth(int16_t(D1), int16_t(D2))) continue;
        // 97 times in 100, coprime denominators are rejected, so most problems share a factor and
        // their LCD is smaller than the product.
        if (Rnd() < 0.97f && CountCommonPrimeFactors(int16_t(D1), int16_t(D2)) == 0) continue;
        return;
    }
}

void BuildChoices() {
    // The least-common-denominator walkthrough factors over this table.
    if (gProbStr[10].empty()) gProbStr[10] = fd::PrimeTable();
    numbers::DrawLimit limit("five distinct choices for a sum or difference of two fractions");
    do {
        limit.count();
    } while (!tryChoices());
}

std::string SlotText(int16_t m) {
    return slotText(m);
}

void Use(const TwoFractionSetup& s) {
    gSetup = &s;
}

LessonScript TwoFractionScript(const TwoFractionSetup& setup) {
    LessonScript s;
    s.title = setup.title;
    s.screens = setup.screens;
    // The lambda holds the setup by reference, which is why the setup must outlive the script.
    s.setUp = [&setup] {
        Use(setup);
        gProbStr[10] = fd::PrimeTable();
    };
    s.generate = GenerateProblem;
    s.buildChoices = BuildChoices;
    s.question = PrintProblem;
    s.boxLayout = boxLayout;
    s.fillOwnBoxes = fillOwnBoxes;
    s.workedSolution = workedSolution;
    return s;
}

} // namespace two_fractions

// Puts the pass's globals back to their values at start-up.
void two_fractions::ResetState() {
    state = State();
}

std::string two_fractions::DescribeProblem() {
    return DescribeValues({N1, D1, N2, D2});
}
