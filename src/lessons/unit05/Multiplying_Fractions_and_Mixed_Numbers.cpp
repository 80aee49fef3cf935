/*
 * Runs the Multiplying Fractions and Mixed Numbers lesson: the shared rules screen, then problems
 * of two mixed numbers. The worked solution copies the problem into a box at the top right and
 * turns each mixed number into an improper fraction with the shared steps. It then multiplies,
 * reduces if it can, and ends on a mixed number. BuildChoices spreads its own slips around the
 * whole part of the product, and the mutable data lives in one State that ResetState replaces.
 */
#include "lessons/unit05/Multiplying_Fractions_and_Mixed_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/draw/pictures.h"
#include "engine/globals.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit05/Mixed_Number_Steps.h"
#include "platform/random.h"

#include <cmath>

namespace multiplying_mixed {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    Problem gProblem{};
    fraction_choices::FiveChoices gChoices{};
    double PrintCol = 1;
};
State state;

} // namespace

Problem& gProblem = state.gProblem;

namespace {

constexpr int16_t kWipeSpeed = 75;

namespace fc = fraction_choices;
using namespace platform::colors;

const std::string kDot(1, char(glyph::Dot));

auto& gChoices = multiplying_mixed::state.gChoices;
auto& PrintCol = multiplying_mixed::state.PrintCol;

std::string num(int64_t v) {
    return std::to_string(v);
}

// ---- Concept screen ---------------------------------------------------------------------------

const mixed_number_steps::RulesScreen kRules = {
    "In this lesson we will practice multiplying fractions and mixed numbers.",
    "TO MULTIPLY TWO OR MORE MIXED NUMBERS",
    20,
    {
        {15, {"2. Multiply the numerators."}},
        {17, {"3. Multiply the denominators."}},
        {19, {"4. Simplify the answer."}},
    },
    21.5,
};

void conceptScreen() {
    mixed_number_steps::ShowRules(kRules);
}

// ---- Problem ----------------------------------------------------------------------------------

// One term at PrintCol with its numerator on row: the whole part (none when 0), the fraction at
// least two columns wide, then the trailing text.
void printTerm(double row, int32_t whole, int64_t n, int64_t d, const std::string& trailing) {
    const double c = PrintCol;
    // k is the one column the whole part takes; with no whole part it is 0 and the fraction starts
    // at c.
    const double k = whole != 0 ? 1 : 0;
    if (whole != 0) PrintAt(row + 1, c, num(whole));
    // The width is at least two columns, so single digits are centred on a two-column bar.
    // Example: whole 2 with 3/14 at column 1 puts 3 at column 2.5, 14 at column 2 and "=" at
    // column 5, leaving PrintCol 5.
    const double w = double(std::max<size_t>({num(n).size(), num(d).size(), 2}));
    PrintAt(row, c + k + (w - double(num(n).size())) / 2, num(n));
    PrintAt(row + 2, c + k + (w - double(num(d).size())) / 2, num(d));
    PrintCol = c + w + 1;
    const double barFrom = whole != 0 ? BarStartAfterWhole(c + k) : c;
    isDrawHorizLine(float(row + 1.1), float(barFrom), float(c + k + w - 1), 3);
    // The whole part's column k is not counted in PrintCol. When a whole part is present, trailing
    // text other than the dot moves one column right.
    PrintAt(row + 1, PrintCol + (trailing != kDot && whole != 0 ? 1 : 0), trailing);
    PrintCol += double(trailing.size());
    PassRow = row;
}

void printProblem() {
    const Problem& p = gProblem;
    PrintCol = 1;
    printTerm(6, p.Whole1, p.Num1, p.Den1, kDot);
    printTerm(6, p.Whole2, p.Num2, p.Den2, "=");
    Locate(7, PrintCol + 2);
    isPrints("?");
}

// Writes the improper fraction of whole num/den on row 10: its numerator worked out and moved to
// column 2, where it stands over den.
void rewriteAsFraction(int32_t whole, int32_t n, int32_t d) {
    const int32_t improper = mixed_number_steps::WorkImproperNumerator(10, whole, n, d);
    Locate(11, 2);
    isPrintFraction(num(improper), num(d));
    StepPause();
}

void workedSolution() {
    const Problem& p = gProblem;
    printProblem();
    StepPause();
    // Saved so the multiplication can resume after the original "=" once the improper fractions
    // have been worked below.
    const double problemEndCol = PrintCol;
    wbPrepare(16, 39, 9, kPaleYellow, vbBlack);
    wbShow();
    wbWordWrap("Let's make a copy of the problem for reference.");
    StepPause();
    // The copy spans PrintCol + 2 columns and slides right until it ends at column 39, then moves
    // up four rows into rows 2 to 4. Example: PrintCol 9 gives width 11, a slide of 28 and copyCol
    // 29.
    const double width = PrintCol + 2, copyCol = 40 - width;
    Anim(6, 1, width, 3, kRight, 39 - width, 75, kCopy);
    Anim(6, copyCol, width, 3, kUp, 4, 75, kErase);
    isDrawBoxInverse(1.9, copyCol - 0.2, 4.1, 39.2);
    StepPause();
    WipeAndSay("The first step in multiplying mixed numbers is to rewrite each mixed number as a fraction.");
    const std::string cr(1, '\r');
    WipeAndSay("To rewrite a mixed number as a fraction:" + cr + cr + kBullet +
               " Multiply the whole number part by" + cr + "  the denominator and add the numerator" + cr +
               "  to the result" + cr + kBullet + " Write this sum over the original" + cr + "  denominator");
    WipeAndSay("Let's rewrite the first mixed number as a fraction.");
    rewriteAsFraction(p.Whole1, p.Num1, p.Den1);
    // The first improper fraction, three columns by three rows starting at row 10, moves up four
    // rows onto rows 6 to 8.
    Anim(10, 1, 3, 3, kUp, 4, 100, kErase);
    StepPause();
    WipeAndSay("Let's rewrite the second mixed number as a fraction.");
    rewriteAsFraction(p.Whole2, p.Num2, p.Den2);
    Anim(10, 1, 3, 3, kRight, 4, 200, kErase);
    Anim(10, 5, 3, 3, kUp, 4, 200, kErase);
    Anim(6, 6, 6, 3, kLeft, 1, 200, kErase);
    Anim(6, 2, 12, 3, kLeft, 1, 200, kErase);
    StepPause();
    WipeAndWrap("The rule for multiplying fractions is shown above.", kWipeSpeed);
    picGalleryImagePrepare(1, 16, 11, 11, 1);
    picGalleryImageShow(1);
    StepPause();

    PrintCol = problemEndCol;
    const int32_t n1 = p.Num1 + p.Den1 * p.Whole1, n2 = p.Num2 + p.Den2 * p.Whole2;
    WipeAndSay(std::string("We will multiply the numerators to obtain the new fraction's ") +
               "numerator and then multiply the denominators to obtain the " + "new fraction's denominator.");
    const std::string top = num(n1) + kDot + num(n2), bottom = num(p.Den1) + kDot + num(p.Den2);
    LocateRC(6, PrintCol);
    Locate(7, PrintCol);
    isPrintFraction(top, bottom);
    PrintCol += 1 + double(std::max(top.size(), bottom.size()));
    PrintAt(7, PrintCol, "=");
    PrintCol += 2;
    StepPause();

    const int64_t n = int64_t(n1) * n2, d = int64_t(p.Den1) * p.Den2;
    const fc::Frac low = fc::Reduced(n, d);
    // If the terms are unchanged after Reduced, the fraction is already in lowest terms, so no "
    // =" follows it.
    const bool noReduce = low.num == n && low.den == d;
    printTerm(6, 0, n, d, noReduce ? "" : " =");
    WipeAndSay(std::string("Now we have our new numerator and denominator.  The next step ") +
               "is to see whether it can be reduced to a simpler fraction.");
    if (noReduce) {
        WipeAndSay("No, it can't.  After converting our fraction to a mixed number we will be done.");
        PrintAt(7, PrintCol, " =");
        Locate(7, PrintCol + 3);
        // Example: 1 1/2 . 1 1/4 is 3/2 . 5/4 = 15/8, already in lowest terms, shown as 1 7/8.
        double mn = double(n), md = double(d);
        isPrintMixedNumber(mn, md, 0.2);
        StepPause();
        return;
    }
    // The GCF is n / low.num. For 1 1/2 . 1 1/3 = 12/6, which reduces to 2/1, that is 12 / 2 = 6.
    WipeAndSay(GcfText(int32_t(n), int32_t(d), int32_t(n / low.num)));
    WipeAndSay("After reducing our answer to a simpler fraction, and converting to a mixed number, we will "
               "be done.");
    Locate(7, PrintCol + 1);
    double rn = low.num, rd = low.den;
    isPrintReducedFraction(rn, rd);
    isPrints(" = ");
    StepPause();
    isPrintMixedNumber(rn, rd, 0.2);
    StepPause();
}

void generate() {
    gProblem = GenerateProblem();
}

void buildChoices() {
    gChoices = BuildChoices(gProblem);
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Multiplying Fractions and Mixed Numbers";
    s.screens = {conceptScreen};
    s.generate = generate;
    s.buildChoices = buildChoices;
    s.question = printProblem;
    s.boxLayout = [] { fc::SetAnswerState(gChoices); };
    s.fillOwnBoxes = [] { fc::ShowFiveBoxes(gChoices, 4.5); };
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

fc::FiveChoices BuildChoices(const Problem& p) {
    fc::FiveChoices c;
    // Slot 1 is the true product of the two improper fractions, in lowest terms.
    const int64_t n = int64_t(p.Num1 + p.Den1 * p.Whole1) * (p.Num2 + p.Den2 * p.Whole2);
    const int64_t d = int64_t(p.Den1) * p.Den2;
    c.slot[1] = fc::Reduced(n, d);
    const int64_t whole = n / d;
    for (size_t j = 2; j <= 5; ++j) {
        const int64_t half = d / 2;
        // Slots 2 and 3 get m from -half to d - half - 1, and slots 4 and 5 get m from half to d +
        // half - 1. Example: 12/6 gives whole 2 and half 3, so slots 2 and 3 range from 9/6 to
        // 14/6 and slots 4 and 5 from 15/6 to 20/6 before reducing.
        const int64_t m = int64_t(std::floor(double(d) * platform::Rnd())) + (j <= 3 ? -half : half);
        c.slot[j] = fc::Reduced(whole * d + m, d);
    }
    // Any slip equal in value to an earlier slot, including the true product, is redrawn as a
    // random proper fraction.
    fc::MakeDistinct(c);
    fc::WithholdAndOrder(c);
    return c;
}

std::string GcfText(int32_t n, int32_t d, int32_t g) {
    // Called with g = n / low.num, so the sentence states the factor that Reduced divided out.
    return "Yes, it can.  The greatest common factor of " + num(n) + " and " + num(d) + " is " + num(g) +
           ".  So we divide " + "both numerator and denominator by " + num(g) + ".";
}

} // namespace multiplying_mixed

void MultiplyingFractionsAndMixedNumbersLesson() {
    RunLessonPass(multiplying_mixed::kScript);
}

// Puts this module's globals back to their values at start-up.
void multiplying_mixed::ResetState() {
    // Replacing the State resets gProblem, gChoices and PrintCol through the references bound to
    // it.
    state = State();
}

std::string multiplying_mixed::DescribeProblem() {
    const auto& p = gProblem;
    return DescribeValues(
        {double(p.Whole1), double(p.Num1), double(p.Den1), double(p.Whole2), double(p.Num2), double(p.Den2)});
}
