/*
 * Dividing Fractions lesson: five concept screens, then problems dividing one proper fraction by
 * another, solved by multiplying by the reciprocal. The lesson hands the drawing of problems and
 * the five answer choices to fraction_choices. The script's generate step stores gProblem; its
 * buildChoices step reads gProblem and stores gChoices; the box steps and worked solution read
 * these afterwards. Both live in one State object that ResetState replaces.
 */
#include "lessons/unit05/Dividing_Fractions.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/fractions.h"
#include "engine/draw/pictures.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"

namespace dividing_fractions {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    Problem gProblem{};
    fraction_choices::FiveChoices gChoices{};
};
State state;

} // namespace

// Bound to the state member, so it stays valid after ResetState reassigns state.
Problem& gProblem = state.gProblem;

namespace {

// Speed passed to every WipeAndWrap and WipeAndSay of the worked solution.
constexpr int16_t kWipeSpeed = 75;

namespace fc = fraction_choices;
using namespace platform::colors;

// One-character strings of the division, times and dot glyphs, so they can be joined with other
// text.
const std::string kDivide(1, char(glyph::Division));
const std::string kCross(1, char(glyph::Times));
const std::string kDot(1, char(glyph::Dot));

auto& gChoices = dividing_fractions::state.gChoices;

// Takes int64_t so the cross products of the worked solution print without narrowing.
std::string num(int64_t v) {
    return std::to_string(v);
}

// ---- Concept screens --------------------------------------------------------------------------

// The pause, then the comment rows 19 to 22 cleared for the next comment.
void pauseClearBottom() {
    StepPause();
    LocateRC(19, 1);
    // 160 blanks cover four 40-column rows, 19 to 22. The cursor is then put back at row 19 for
    // the next WrapAt.
    isPrint(std::string(160, ' '));
    LocateRC(19, 1);
}

void moveCell(double row, double col, MoveDirection dir, double dist, MoveErase erase) {
    Anim(row, col, 1, 1, dir, dist, 250, erase);
}

void screenWhy() {
    WrapAt(
        3, 1,
        "Any operation that can be carried out on integers can be carried out on       fractions.  You have "
        "already learned how to add, subtract, and multiply fractions.");
    StepPause();
    WrapAt(9, 1, "In order to learn how to divide fractions, let's take a close look at integer division.");
    StepPause();
}

void screenNineByFour() {
    LocateRC(3, 1);
    isPrint("  Let's examine the statement below:");
    isPrint("");
    isPrint(std::string(13, ' ') + "9 divided by 4");
    isDrawLineFine(0, 139, 279, 139, 1);
    pauseClearBottom();
    WrapAt(19, 1,
           "We have learned that a fraction is a way of expressing division.  Let's apply this to our "
           "statement.");
    StepPause();
    // Copies the "9" from row 5 to row 7 and the "4" to row 9, then slides the "4" left from
    // column 27 to column 14. Together with the "-" on row 8, this forms 9 over 4.
    moveCell(5, 14, kDown, 2, kCopy);
    moveCell(5, 27, kDown, 4, kCopy);
    moveCell(9, 27, kLeft, 13, kErase);
    PrintAt(8, 14, "-");
    pauseClearBottom();
    WrapAt(
        19, 1,
        "From our knowledge of fractional multiplication, we can express this     fraction as the product of "
        "two other fractions.");
    StepPause();
    PrintAt(7, 18, "9   1");
    PrintAt(9, 18, "1   4");
    PrintAt(8, 16, "= - " + kCross + " -");
    pauseClearBottom();
    PrintAt(19, 1, "Let us simplify the first factor.");
    StepPause();
    // Erases the denominator 1 and drops the 9 onto the middle row, leaving "9 × 1/4".
    PrintAt(9, 18, " ");
    moveCell(7, 18, kDown, 1, kErase);
    pauseClearBottom();
    WrapAt(19, 1, "Notice that dividing by a number is the same as multiplying by its reciprocal (1/n).");
    pauseClearBottom();
    WrapAt(19, 1, "Here, dividing by 4 is the same as multiplying by 1/4.");
    pauseClearBottom();
}

void screenReciprocals() {
    PrintAt(3, 8, "Number          Reciprocal");
    // Each number is paired with its reciprocal: 2 with 1/2, 8 with 1/8, 3/4 with 4/3.
    const std::pair<double, const char*> rows[] = {
        {5, "                     1"},  {6, "  2                  -"},  {7, "                     2"},
        {9, "                     1"},  {10, "  8                  -"}, {11, "                     8"},
        {13, "  3                  4"}, {14, "  -                  -"}, {15, "  4                  3"},
    };
    for (const auto& [row, text] : rows)
        PrintAt(row, 8, text);
    isDrawHorizLineWithColor(18, 1, 40, 2, vbWhite);
    WrapAt(19, 1,
           "The \\yreciprocal\\z of a number is another number whose denominator and numerator are switched "
           "with "
           "those of the original number.");
    pauseClearBottom();
}

void screenWholeByFraction() {
    PrintAt(3, 13, "    5       6");
    PrintAt(4, 13, "4 " + kDivide + " - = 4 " + kDot + " -");
    PrintAt(5, 13, "    6       5");
    WrapAt(19, 1, "To divide a number by a fraction, just multiply it by the fraction's reciprocal.");
    StepPause();
}

void screenToExamples() {
    WrapAt(3, 1, "Now let's look at some examples.");
    StepPause();
}

// ---- Problem ----------------------------------------------------------------------------------

void printProblem() {
    const Problem& p = gProblem;
    Locate(5, 1);
    isPrintFraction(num(p.Num1), num(p.Den1), 2);
    isPrints(" " + kDivide + " ");
    isPrintFraction(num(p.Num2), num(p.Den2), 2);
    // The line ends in "?", which atQuestionMark finds so that each later step replaces it.
    isPrints(" = ?");
}

// The cursor onto the question mark that ends the line, for the next expression to replace it.
void atQuestionMark() {
    UpdateRowCol();
    // After printing, the cursor stands just past the "?", so one column back lands on it.
    Locate(gCurRow, gCurCol - 1);
}

void workedSolution() {
    const Problem& p = gProblem;
    printProblem();
    StepPause();
    wbPrepare(11, 38, 7, vbWhite, vbBlack);
    wbShow();
    wbWordWrap(
        "To divide two fractions we multiply the first fraction by the reciprocal of the second fraction.");
    StepPause();
    WipeAndWrap("The rule for dividing fractions is shown below.", kWipeSpeed);
    picGalleryImagePrepare(1, 17, 19, 8, 1);
    picGalleryImageShow(1);
    StepPause();
    WipeAndSay("So let's multiply the first fraction by the reciprocal of the second fraction.", kWipeSpeed);
    atQuestionMark();
    isPrintFraction(num(p.Num1), num(p.Den1));
    isPrints(" " + kDot + " ");
    // The reciprocal: Den2 over Num2.
    isPrintFraction(num(p.Den2), num(p.Num2), 2);
    isPrints(" = ?");
    StepPause();
    WipeAndSay("Let's carry out the multiplication.", kWipeSpeed);
    // Products are formed in int64_t so that two int32 factors cannot overflow. Example: 3/4 ÷ 2/5
    // gives n = 15 and d = 8, shown finally as 1 7/8.
    const int64_t n = int64_t(p.Num1) * p.Den2, d = int64_t(p.Den1) * p.Num2;
    atQuestionMark();
    isPrintFraction(num(p.Num1) + kDot + num(p.Den2), num(p.Den1) + kDot + num(p.Num2));
    isPrints(" = ?");
    StepPause();
    atQuestionMark();
    isPrintFraction(num(n), num(d));
    isPrints(" = ?");
    StepPause();
    WipeAndSay("We should simplify the fraction and rewrite as a mixed number if necessary.", kWipeSpeed);
    atQuestionMark();
    double mn = double(n), md = double(d);
    isPrintMixedNumber(mn, md, 0.2);
    StepPause();
    WipeAndSay("This is our final answer.", kWipeSpeed);
}

// Built once at static initialisation. buildChoices depends on the problem stored by generate, so
// the frame must call them in that order.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Dividing Fractions";
    s.screens = {screenWhy, screenNineByFour, screenReciprocals, screenWholeByFraction, screenToExamples};
    s.generate = [] { gProblem = GenerateProblem(); };
    s.buildChoices = [] { gChoices = BuildChoices(gProblem); };
    s.question = printProblem;
    s.boxLayout = [] { fc::SetAnswerState(gChoices); };
    s.fillOwnBoxes = [] { fc::ShowFiveBoxes(gChoices, 5.5); };
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

Problem GenerateProblem() {
    numbers::DrawLimit limit("fractions for a quotient");
    for (;;) {
        limit.count();
        const fc::Frac a = fc::RandomProperFraction();
        const fc::Frac b = fc::RandomProperFraction();
        const Problem p{a.num, a.den, b.num, b.den};
        const int64_t top = int64_t(p.Num1) * p.Den2, bottom = int64_t(p.Den1) * p.Num2;
        // Rejects equal denominators, whole quotients (top divisible by bottom, including a
        // quotient of 1) and quotients below 1. Example: 1/2 ÷ 1/4 has top 4 and bottom 2 and is
        // rejected; 3/4 ÷ 2/5 has 15 and 8 and is kept.
        if (p.Den1 == p.Den2 || top % bottom == 0 || top < bottom) continue;
        return p;
    }
}

fc::FiveChoices BuildChoices(const Problem& p) {
    // The fractions go in as doubles, with Divide selecting the quotient and its slips as the
    // choices.
    return fc::ChoicesWithSlips({double(p.Num1), double(p.Den1)}, {double(p.Num2), double(p.Den2)},
                                fc::Operation::Divide);
}

} // namespace dividing_fractions

void DividingFractionsLesson() {
    RunLessonPass(dividing_fractions::kScript);
}

// Puts this module's globals back to their values at start-up.
void dividing_fractions::ResetState() {
    state = State();
}

std::string dividing_fractions::DescribeProblem() {
    const auto& p = gProblem;
    return DescribeValues({double(p.Num1), double(p.Den1), double(p.Num2), double(p.Den2)});
}
