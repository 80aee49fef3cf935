/*
 * Runs the pass shared by adding and subtracting two mixed numbers, driven by the MixedSetup that
 * a lesson hands to MixedScript. The setUp hook stores that setup, and every later step reads its
 * sign, texts, generator and choice builder through setup(), so setUp has to run before them.
 * generate fills gProblem; buildChoices copies the shuffled order into Order and marks choice 1 as
 * correct. workedSolution prints the problem line, walks through the least common denominator and
 * slides each converted fraction up into the line. It then combines the numerators, reduces them
 * and combines the whole parts, with PrintCol carrying the next free column from one printed term
 * to the next.
 */
#include "lessons/unit04/Mixed_Number_Pass.h"

#include "engine/draw/anim.h"
#include "engine/globals.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "lessons/frame/steps.h"
#include "lessons/unit04/Fraction_Denominators.h"

namespace mixed_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    MixedProblem gProblem{};
    AnswerChoices gChoices{};
    fraction_denominators::DenominatorTables gTables{};
    double PrintCol = 2;
    const MixedSetup* gSetup = nullptr;
};
State state;

} // namespace

MixedProblem& gProblem = state.gProblem;
AnswerChoices& gChoices = state.gChoices;

namespace {

namespace fd = fraction_denominators;
namespace sm = subtracting_mixed;
using namespace platform::colors;
constexpr double kLineRow = 9; // the problem line's numerator row once it has moved down

// Aliases into state, so ResetState's assignment clears them while these references stay bound to
// the same object.
auto& gSetup = state.gSetup;
auto& gTables = state.gTables;
auto& PrintCol = state.PrintCol;

// gSetup is null until setUp has run, and again after ResetState.
const MixedSetup& setup() {
    return *gSetup;
}

// Counts characters of the decimal text, including a minus sign, e.g. 24 gives 2 and -5 gives 2.
double digits(int32_t v) {
    return double(std::to_string(v).size());
}

// The next term of the problem line at PrintCol; PrintCol moves past it.
void printTerm(int32_t whole, int32_t num, int32_t den, const std::string& trailing, bool noBar) {
    const sm::TermLayout t = sm::LayoutTerm(PrintCol, whole, num, den, trailing, noBar);
    sm::PrintTerm(kLineRow, t, noBar);
    // The next term of the line starts where this one ended.
    PrintCol = t.nextCol;
}

void conceptScreen() {
    WrapAt(3, 1, setup().conceptText);
    StepPause();
}

void generate() {
    gProblem = setup().generate();
}

void buildChoices() {
    gChoices = setup().buildChoices(gProblem);
    Order = gChoices.order;
    // candidates[1] is always built as the right difference; Order only decides which box shows
    // it.
    CorrectChoice = 1;
}

void question() {
    PrintCol = PrintProblem(gProblem, setup().Sign);
}

void boxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 14;
    sm::MixedChoiceBoxLayout();
}

void fillOwnBoxes() {
    sm::FillMixedChoiceBoxes(gChoices);
}

// Converted fraction i (1 or 2) leaves the walk-through and takes its place in the problem line
// after its whole part.
void moveConvertedUp(int i, const fd::LcdResult& r) {
    // Width of the block that slides: the digits of the common denominator plus one, e.g. lcd 12
    // gives 3 columns.
    const double wl = digits(int32_t(r.lcd)) + 1;
    // Row of the converted fraction in the walk-through: 14 for the first, 18 for the second.
    const double top = 4 * i + 10;
    Anim(4 * i + 9, 1, 11, 1, kDown, 3, 130, kErase);
    // Horizontal slide from column 12 to PrintCol; when PrintCol is exactly 12 neither slide runs.
    if (PrintCol < 12) Anim(top, 12, wl, 3, kLeft, 12 - PrintCol, 100, kErase);
    if (PrintCol > 12) Anim(top, 12, wl, 3, kRight, PrintCol - 12, 100, kErase);
    // Moving up 4i+1 rows from row 4i+10 always lands on row 9, kLineRow, for either fraction.
    Anim(top, PrintCol, wl, 3, kUp, 4 * i + 1, 100, kErase);
    // The one-column shift leaves the whole part's cell in front of the fraction, matching the
    // term layout that printTerm rewrites next.
    Anim(kLineRow, PrintCol, wl, 3, kRight, 1, 100, kErase);
    const MixedProblem& p = gProblem;
    // The first converted term is followed by the operator and the second by "=". noBar draws no
    // new bar and blanks the cell before the trailing text.
    printTerm(i == 1 ? p.Whole1 : p.Whole2, int32_t(i == 1 ? r.newN1 : r.newN2), int32_t(r.lcd),
              i == 1 ? setup().Sign : "=", true);
    StepPause();
}

void workedSolution() {
    const MixedProblem& p = gProblem;
    const int16_t sign = setup().SignFactor;
    question();
    StepPause();
    wbPrepare(4.3f, 38, 4, vbWhite, vbBlack);
    Anim(5, 1, PrintCol, 3, kDown, 4, 150, kErase);
    wbShow();
    wbWordWrap(setup().FirstComment);
    StepPause();
    WipeAndSay("The denominators are not equal. So we must first obtain a common denominator before we can" +
               setup().OpWord + "the fractions.");
    gTables.ProbStr[10] = fd::PrimeTable();
    const fd::LcdResult r = fd::ShowLcdWalkthrough(gTables, p.N1, p.D1, p.N2, p.D2, fd::kMixedNumbers);
    moveConvertedUp(1, r);
    moveConvertedUp(2, r);
    Anim(20, 1, 40, 1, kDown, 4, 130, kErase);
    WipeAndSay("Now that we have two fractions with the same denominator we can" + setup().OpWord +
               "the numerators.");

    const int32_t lcd = int32_t(r.lcd);
    // Numerators over the common denominator combined with the setup's sign, e.g. subtracting 8/12
    // from 9/12 gives 1.
    const int32_t combined = int32_t(r.newN1) + sign * int32_t(r.newN2);
    const sm::Reduction low = sm::ReduceByTable(combined, lcd);
    // A further step is shown when the table cancelled a factor, or when the result is zero,
    // negative or not below the denominator, e.g. 15/12 when adding.
    const bool reduces = !low.cancelled.empty() || combined <= 0 || combined >= lcd;
    // These track the last printed fraction and the column it started at, so the final step can
    // rewrite it there with the whole part.
    int32_t savedNum = combined, savedDen = lcd;
    double savedCol = PrintCol;
    printTerm(-1, combined, lcd, reduces ? "=" : "", false);
    StepPause();
    if (reduces) {
        WipeAndWrap(
            "Since we should not leave a fraction in a non-reduced form, let's simplify or reduce the "
            "fraction.");
        const bool proper = 0 < low.num && low.num < low.den;
        savedNum = low.num, savedDen = low.den, savedCol = PrintCol;
        // Another "=" follows only when the reduced fraction is not proper.
        printTerm(-1, low.num, low.den, proper ? "" : "=", false);
        StepPause();
    }
    WipeAndSay("Now all we have to do is" + setup().OpWord + "the whole number part of each mixed number.");
    // Going back to savedCol makes the final term overwrite the last fraction rather than follow
    // it.
    PrintCol = savedCol;
    // Whole parts combined with the same sign, e.g. 3 and 1 give 2 when subtracting.
    printTerm(p.Whole1 + sign * p.Whole2, savedNum, savedDen, "", false);
    StepPause();
    WipeAndSay("This is our final answer.  We should always put our answers in simplest form.");
}

} // namespace

// Numerators go on row 5, whole parts on row 6 and denominators on row 7; " ?" sits on the
// whole-part row after the second term.
double PrintProblem(const MixedProblem& p, const std::string& sign) {
    constexpr double kRow = 5;
    const sm::TermLayout first = sm::LayoutTerm(2, p.Whole1, p.N1, p.D1, sign, false);
    sm::PrintTerm(kRow, first, false);
    const sm::TermLayout second = sm::LayoutTerm(first.nextCol, p.Whole2, p.N2, p.D2, "=", false);
    sm::PrintTerm(kRow, second, false);
    Locate(kRow + 1, second.nextCol);
    isPrint(" ?");
    return second.nextCol;
}

// setUp captures the setup by reference, so the setup has to outlive every run of the script.
LessonScript MixedScript(const MixedSetup& s) {
    LessonScript script;
    script.title = s.title;
    script.screens = {conceptScreen};
    script.setUp = [&s] {
        gSetup = &s;
        gTables.ProbStr[10] = fd::PrimeTable();
    };
    script.generate = generate;
    script.buildChoices = buildChoices;
    script.question = question;
    script.boxLayout = boxLayout;
    script.fillOwnBoxes = fillOwnBoxes;
    script.workedSolution = workedSolution;
    return script;
}

} // namespace mixed_numbers

// Puts this module's globals back to their values at start-up.
void mixed_numbers::ResetState() {
    // Assigning a fresh State keeps the aliases valid and sets gSetup back to null, so setUp must
    // run again.
    state = State();
}

// Six values in the order Whole1, N1, D1, Whole2, N2, D2.
std::string mixed_numbers::DescribeProblem() {
    const auto& p = gProblem;
    return DescribeValues(
        {double(p.Whole1), double(p.N1), double(p.D1), double(p.Whole2), double(p.N2), double(p.D2)});
}
