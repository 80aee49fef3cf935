#include "lessons/unit05/Dividing_Fractions_and_Mixed_Nos.h"

#include "engine/draw/anim.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/fractions.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit05/Mixed_Number_Steps.h"
#include "platform/random.h"

#include <cmath>

namespace dividing_mixed {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    Problem gProblem{};
    fraction_choices::FiveChoices gChoices{};
    double PrintCol = 1;
    double LastCol = 1;
};
State state;

} // namespace

Problem& gProblem = state.gProblem;

namespace {

namespace fc = fraction_choices;
using namespace platform::colors;

const std::string kDivide(1, char(glyph::Division));
const std::string kDot(1, char(glyph::Dot));

auto& gChoices = dividing_mixed::state.gChoices;
auto& PrintCol = dividing_mixed::state.PrintCol;
auto& LastCol = dividing_mixed::state.LastCol;

std::string num(int64_t v) {
    return std::to_string(v);
}

// ---- Concept screen ---------------------------------------------------------------------------

const mixed_number_steps::RulesScreen kRules = {
    "In this lesson we will practice dividing fractions and mixed numbers.",
    "   TO DIVIDE TWO MIXED NUMBERS",
    18,
    {{15, {"2. Proceed as in division of", "   fractions."}}},
    20,
};

void conceptScreen() {
    mixed_number_steps::ShowRules(kRules);
}

// ---- Problem ----------------------------------------------------------------------------------

// How far left of its cell an operator is drawn, in columns. The "÷" fills the cell between a
// fraction and the next term, so it stands a little early and its fraction's bar ends as early:
// the sign keeps clear of both, and a whole number after it does not read as "÷2". The "=" has a
// blank column before it and stands midway in it, clear of a whole number written right after it.
double OperatorLead(const std::string& op) {
    if (op == kDivide) return 3.0 / gCellWidth;
    return op == "=" ? 0.5 : 0;
}

// How much earlier than its last column a fraction's bar ends: before a "÷", by as much as the
// sign stands early.
double BarTrim(bool beforeDivide) {
    return beforeDivide ? OperatorLead(kDivide) : 0;
}

// One term at PrintCol with its numerator on row: the whole part (none when 0), the fraction
// right-aligned in at least two columns with a double bar, a blank column when the operator is
// "=" or empty, then the operator. A fraction written alone where a "÷" follows it is beforeDivide.
void printTerm(double row, int64_t whole, int64_t n, int64_t d, const std::string& op,
               bool beforeDivide = false) {
    const double c = PrintCol;
    const double h = whole != 0 ? 1 : 0;
    if (whole != 0) PrintAt(row + 1, c, num(whole));
    const double opGap = op.empty() || op == "=" ? 1 : 0;
    const size_t w = std::max<size_t>({num(n).size(), num(d).size(), 2});
    auto right = [w](int64_t v) {
        const std::string s = "   " + num(v);
        return s.substr(s.size() - w);
    };
    PrintAt(row, c + h, right(n));
    PrintAt(row + 2, c + h, right(d));
    PrintCol = c + double(w) + opGap;
    const double lead = OperatorLead(op);
    const double x1 = whole != 0 ? 7 * (BarStartAfterWhole(c + h) - 1) : 7 * (c - 1) + 1;
    const double x2 = 7 * (c + double(w) - 1) - 1 + 7 * h - 7 * BarTrim(beforeDivide || op == kDivide);
    isDrawLineFine(x1, 8 * row + 5, x2, 8 * row + 5, 1);
    isDrawLineFine(x1, 8 * row + 5.5, x2, 8 * row + 5.5, 1);
    PrintAt(row + 1, PrintCol + h - lead, op);
    PrintCol += double(op.size()) + h;
    LastCol = PrintCol;
    PassRow = row;
}

void printProblem() {
    const Problem& p = gProblem;
    PrintCol = 1;
    printTerm(5, p.Whole1, p.Num1, p.Den1, kDivide);
    printTerm(5, p.Whole2, p.Num2, p.Den2, "=");
}

// Turns whole n/d into the improper fraction on rows 9 to 11, columns 1 to 3.
void improperFraction(int32_t whole, int32_t n, int32_t d, bool beforeDivide) {
    const int32_t improper = mixed_number_steps::WorkImproperNumerator(9, whole, n, d);
    PrintCol = 2;
    printTerm(9, 0, improper, d, "", beforeDivide);
    PrintAt(10, 4, " ");
    StepPause();
}

void ruleBox() {
    picCommentBoxPrepare2(1, 10.5, 7, 28, 4.5, vbCyan, vbBlack, 15, 0);
    picCommentBoxShow(1);
    picCommentBoxLocate(1, 1, 4);
    PrintNiceHeading(1, "Rule For Dividing Fractions", 1, -1, "", -1, 0, 14, vbRed, vbWhite, 1, 1);
    picCommentBoxLocate(1, 2.1, 5);
    picCommentBoxWordWrap(1, "a   c   a   d   ad");
    picCommentBoxLocate(1, 3.9, 5);
    picCommentBoxWordWrap(1, "b   d   b   c   bc");
    picCommentBoxLocate(1, 3, 5);
    picCommentBoxWordWrap(1, "- " + kDivide + " - = - " + kDot + " - =");
    // The box prints in its own smaller font, so the bar of ad/bc is placed on the box's grid.
    picCommentBoxDrawFractionBar(1, 3, 21, 22, vbBlack);
}

void workedSolution() {
    const Problem& p = gProblem;
    printProblem();
    StepPause();
    const int32_t i1 = p.Whole1 * p.Den1 + p.Num1, i2 = p.Whole2 * p.Den2 + p.Num2;
    wbPrepare(17, 38, 6, vbWhite, vbBlack);
    wbShow();
    const double problemEndCol = PrintCol;
    wbWordWrap(std::string("The first step in dividing mixed numbers is to convert each ") +
               "mixed number into a fraction.");
    StepPause();
    WipeAndSay(std::string("We do this by multiplying the whole number part by the ") +
               "denominator and then adding the numerator.  This result " +
               "will replace the numerator of the mixed number.");
    improperFraction(p.Whole1, p.Num1, p.Den1, true);
    Anim(9, 1, 3, 3, kUp, 4, 100, kErase);
    StepPause();
    improperFraction(p.Whole2, p.Num2, p.Den2, false);
    Anim(9, 1, 3, 3, kRight, 4, 100, kErase);
    Anim(9, 5, 3, 3, kUp, 4, 100, kErase);
    Anim(5, 6, 4, 3, kLeft, 1, 100, kErase);
    Anim(5, 2, 8, 3, kLeft, 1, 100, kErase);
    StepPause();
    WipeAndWrap("The box above shows the general rule for dividing fractions.");
    ruleBox();
    StepPause();

    PrintCol = problemEndCol - 2;
    WipeAndSay(std::string("To divide the fractions above, multiply the 1st fraction by the ") +
               "reciprocal of the 2nd fraction.  Then numerators and denominators " +
               "can be multiplied to form the new fraction.");
    const double x1 = 7 * (PrintCol - 1);
    const std::string top = num(i1) + kDot + num(p.Den2), bottom = num(p.Den1) + kDot + num(i2);
    PrintAt(5, PrintCol, top);
    PrintAt(7, PrintCol, bottom);
    PrintCol += 1 + double(std::max(top.size(), bottom.size()));
    const double x2 = 7 * (PrintCol - 2);
    PrintAt(6, PrintCol, "=");
    PrintCol += 2;
    isDrawLineFine(x1, 45, x2, 45, 1);
    isDrawLineFine(x1, 45.5, x2, 45.5, 1);
    StepPause();

    const int64_t n = int64_t(p.Den2) * i1, d = int64_t(i2) * p.Den1;
    const fc::Frac low = fc::Reduced(n, d);
    const bool lowest = low.num == n && low.den == d;
    if (lowest && n <= d) {
        printTerm(5, 0, n, d, "");
    } else {
        printTerm(5, 0, n, d, "=");
        StepPause();
        if (!lowest) {
            WipeAndSay(std::string("Now we have our new numerator and denominator.  But now we ") +
                       "must check to see whether it can be reduced to a simpler fraction.");
            printTerm(5, 0, low.num, low.den, low.num >= low.den ? "=" : "");
        }
        if (low.num >= low.den) {
            const int32_t q = low.num / low.den;
            PrintAt(6, PrintCol, num(q));
            PrintCol += double(num(q).size()) + 1;
            if (low.num - q * low.den != 0) printTerm(5, 0, low.num - q * low.den, low.den, "");
        }
    }
    StepPause();
    lblNotesPrepare(1, 5.8f, float(LastCol + 5), " Final \r  Answer ", vbYellow, vbRed, "", -1, 0, 10);
    lblNotesShow(1);
    isDrawArrowPointingLeftWithColor(6, LastCol + 2, vbYellow, 5);
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Dividing Fractions and Mixed Nos.";
    s.screens = {conceptScreen};
    s.generate = [] { gProblem = GenerateProblem(); };
    s.buildChoices = [] { gChoices = BuildChoices(gProblem); };
    s.question = printProblem;
    s.boxLayout = [] { fc::SetAnswerState(gChoices); };
    // The five choices go into the answer boxes, where the student can click them.
    s.fillOwnBoxes = [] { fc::ShowFiveBoxes(gChoices, 5.5); };
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

fc::FiveChoices BuildChoices(const Problem& p) {
    return fc::ChoicesWithSlips(fc::Improper(p.Whole1, p.Num1, p.Den1),
                                fc::Improper(p.Whole2, p.Num2, p.Den2), fc::Operation::Divide);
}

} // namespace dividing_mixed

void DividingFractionsAndMixedNosLesson() {
    RunLessonPass(dividing_mixed::kScript);
}

// Puts this module's globals back to their values at start-up.
void dividing_mixed::ResetState() {
    state = State();
}

std::string dividing_mixed::DescribeProblem() {
    const auto& p = gProblem;
    return DescribeValues(
        {double(p.Whole1), double(p.Num1), double(p.Den1), double(p.Whole2), double(p.Num2), double(p.Den2)});
}
