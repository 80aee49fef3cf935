/*
 * Runs the Multiplying Fractions lesson. A concept screen shades 2/3 of half a circle and animates
 * 2/3 . 1/2 = 2/6 into the general rule. kScript then names the hooks that draw a problem, build
 * and show the choices, and play the worked solution. The module's mutable data sits in one State
 * object that gProblem, gChoices and PrintCol alias, so ResetState restores all of them at once.
 * PrintCol carries the print column from printProblem into workedSolution.
 */
#include "lessons/unit05/Multiplying_Fractions.h"

#include "engine/draw/anim.h"
#include "engine/draw/cellgrid.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/fractions.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"

#include <cmath>

namespace multiplying_fractions {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    Problem gProblem{};
    fraction_choices::FiveChoices gChoices{};
    double PrintCol = 1;
};
State state;

} // namespace

// This is a reference to the member, so assigning a fresh State in ResetState resets what gProblem
// names without rebinding it.
Problem& gProblem = state.gProblem;

namespace {

constexpr int16_t kWipeSpeed = 75;

namespace fc = fraction_choices;
using namespace platform::colors;
constexpr double kPi = 3.14159265358979;

const std::string kDot(1, char(glyph::Dot));

auto& gChoices = multiplying_fractions::state.gChoices;
auto& PrintCol = multiplying_fractions::state.PrintCol;

std::string num(int64_t v) {
    return std::to_string(v);
}

// ---- Concept screen ---------------------------------------------------------------------------

// The circle of the screen; a pie when both angles are given (radians, counter-clockwise from
// the right), filled with the panel's fill style.
void circle(double start = platform::Surface::kNoAngle, double end = platform::Surface::kNoAngle) {
    auto& pnl = draw::panel();
    // The centre and radius are given in fine units and converted to pixels; the radius uses the x
    // scale.
    const double x = FineXToPixel(60), y = FineYToPixel(100), r = FineXToPixel(44);
    if (std::isnan(start))
        pnl.Circle(x, y, r, vbWhite);
    else
        pnl.Circle(x, y, r, vbWhite, -start, -end);
}

double wrapAngle(double a) {
    // Subtracts at most one turn, and the angles passed here stay below 4π. Example: π/2 + 5π/3 =
    // 13π/6 becomes π/6.
    return a > 2 * kPi ? a - 2 * kPi : a;
}

void fillStyle(int style) {
    draw::panel().setFillStyle(style);
}

void nextLine() {
    LocateRC(PassRow + 1, PassCol);
}

// One fraction bar from fine x1 to x2 (its end pixel left out, as a line's), solid from fine y
// down to y + 0.5: three pixels thick, as the bars of printed fractions, so that it never reads
// as an equals sign.
void fineBar(double x1, double x2, double y) {
    draw::panel().Line(FineXToPixel(x1), FineYToPixel(y), FineXToPixel(x2) - 1, FineYToPixel(y + 0.5),
                       platform::LineKind::FilledBox);
}

// The fraction bar under columns c1 to c2 of the row whose fine y is y.
void cellBar(double c1, double c2, double y) {
    // Column c spans fine x 7c - 7 to 7c - 1, so columns 24 to 25 give 161 to 174.
    fineBar(7 * c1 - 7, 7 * c2 - 1, y);
}

void productAnimation() {
    struct Move {
        double row, col;
        MoveDirection dir;
        double dist;
        MoveErase erase;
    };
    static const Move kDigits[] = {
        {9, 22, kUp, 1, kCopy},    {8, 22, kRight, 8, kErase},  {8, 30, kDown, 1, kErase},
        {9, 26, kUp, 1, kCopy},    {8, 26, kRight, 8, kErase},  {8, 34, kDown, 1, kErase},
        {11, 22, kDown, 1, kCopy}, {12, 22, kRight, 8, kErase}, {12, 30, kUp, 1, kErase},
        {11, 26, kDown, 1, kCopy}, {12, 26, kRight, 8, kErase}, {12, 34, kUp, 1, kErase},
    };
    // Moves the "= 2/6" block from columns 28 to 30 eight columns right, then reprints "=" at
    // column 28 so the products can sit between it and the result.
    Anim(9, 28, 3, 3, kRight, 8, 230, kErase);
    PrintAt(10, 28, "=");
    // Each factor digit is copied one row outward, slid eight columns right and dropped back. This
    // lands 2 and 1 at columns 30 and 34 of row 9, and 3 and 2 at columns 30 and 34 of row 11.
    for (const Move& m : kDigits)
        Anim(m.row, m.col, 1, 1, m.dir, m.dist, 230, m.erase);
    fineBar(203, 239, 76);
    PrintAt(9, 32, kDot);
    PrintAt(11, 32, kDot);
}

void conceptScreen() {
    LocateRC(3, 1);
    isPrint("  2   1               2    1");
    isPrint("  - " + kDot + " - means to take - of -.");
    isPrint("  3   2               3    2");
    StepPause();

    draw::panel().setFillColor(vbWhite);
    fillStyle(platform::vbFSTransparent);
    circle();
    fillStyle(platform::vbUpwardDiagonal);
    // Runs from 3π/2 round through 0 to π/2, which is one half of the circle.
    circle(3 * kPi / 2, kPi / 2);
    PrintAt(20, 1, "  We have shaded in 1/2 of the circle.");
    StepPause();

    fillStyle(platform::vbFSTransparent);
    for (int k = 1; k <= 5; ++k)
        circle(kPi / 2, wrapAngle(kPi / 2 + k * kPi / 3));
    PrintAt(22, 1, "  Now, let us shade in 2/3 of the 1/2.");
    StepPause();

    fillStyle(platform::vbDownwardDiagonal);
    // 11π/6 is where 2/3 of the shaded half begins. The half runs from 9π/6 to 15π/6, and m = 1
    // and 2 shade to 13π/6 and 15π/6, wrapped to π/6 and π/2, covering two sixths.
    const double from = kPi / 2 + 4 * kPi / 3;
    for (int m = 1; m <= 2; ++m)
        circle(from, wrapAngle(from + m * kPi / 3));
    StepPause();
    fillStyle(platform::vbFSTransparent);

    PrintAt(7, 20, "From the diagram,");
    isPrint("");
    PrintAt(9, 22, "2   1   2");
    nextLine();
    isPrint("- " + kDot + " - = -");
    nextLine();
    isPrint("3   2   6");
    StepPause();

    PrintAt(13, 22, "Can you see a");
    PassCol = 20;
    nextLine();
    isPrint("relationship between");
    nextLine();
    isPrint("the factors and the");
    nextLine();
    isPrint("product?");
    StepPause();

    productAnimation();
    StepPause();

    Anim(8, 20, 20, 4, kUp, 6, 75, kErase);
    Anim(2, 21, 20, 4, kLeft, 20, 75, kErase);
    Anim(6, 1, 40, 1, kDown, 17, 75, kErase);
    LocateRC(7, 1);
    isPrint("  From this example, we can create");
    isPrint("a general formula for fractional");
    isPrint("multiplication.");
    StepPause();

    LocateRC(11, 16);
    isPrint("a   c   ac");
    isPrint("");
    isPrint(std::string(15, ' ') + "b   d   bd");
    PrintAt(12, 18, kDot);
    PrintAt(12, 22, "=");
    // Bars go under column 16, column 20, and columns 24 to 25; the last is two columns wide for
    // "ac" and "bd".
    cellBar(16, 16, 92);
    cellBar(20, 20, 92);
    cellBar(24, 25, 92);
    StepPause();

    Anim(7, 1, 40, 7, kUp, 4, 220, kErase);
    PrintAt(
        11, 1,
        "  In fractional multiplication, the     numerator of the product is the product of the numerators "
        "of the factors.");
    StepPause();
    PrintAt(15, 1,
            "  Also, the denominator of the product  is the product of the denominators of   the factors.");
    StepPause();
    PrintAt(19, 1, "  Of course, after multiplying, reduce  the product to lowest terms.");
    StepPause();
}

// ---- Problem ----------------------------------------------------------------------------------

// One fraction of the problem line at PrintCol, then its sign; numerator on row.
void printTerm(double row, int32_t n, int32_t d, const std::string& sign) {
    // w is the wider of the two terms, so the sign starts one column past the fraction. Example:
    // 3/14 at column 1 gives w 2, puts the sign at column 4, and leaves PrintCol 6 after "=".
    const double w = double(std::max(num(n).size(), num(d).size()));
    LocateRC(row, PrintCol);
    Locate(row + 1, PrintCol);
    isPrintFraction(num(n), num(d));
    PrintCol += w + 1;
    LocateRC(row + 1, PrintCol);
    isPrint(sign);
    PrintCol += double(sign.size()) + 1;
    PassRow = row;
}

void printProblem() {
    const Problem& p = gProblem;
    PrintCol = 1;
    printTerm(5, p.Num1, p.Den1, kDot);
    printTerm(5, p.Num2, p.Den2, "=");
    Locate(6, PrintCol);
    isPrint("?");
}

void generate() {
    gProblem = GenerateProblem();
}

void buildChoices() {
    gChoices = BuildChoices(gProblem);
}

void fillOwnBoxes() {
    fc::ShowFiveBoxes(gChoices, 5.5);
}

void boxLayout() {
    fc::SetAnswerState(gChoices);
}

void workedSolution() {
    const Problem& p = gProblem;
    printProblem();
    StepPause();
    wbPrepare(11, 38, 7, vbWhite, vbBlack);
    wbShow();
    wbWordWrap(
        std::string("To multiply fractions we first multiply the numerators to obtain the new fraction's ") +
        "numerator.  Then we multiply the denominators to obtain the new fraction's denominator.");
    StepPause();
    WipeAndWrap("The rule for multiplying fractions is shown below.", kWipeSpeed);
    picGalleryImagePrepare(1, 16, 19, 11, 1);
    picGalleryImageShow(1);
    StepPause();
    WipeAndSay("Now let's carry out the multiplication.", kWipeSpeed);

    // PrintCol still points past the "=" of printProblem, so the working continues on the same
    // line.
    LocateRC(5, PrintCol);
    Locate(6, PrintCol);
    isPrintFraction(num(p.Num1) + kDot + num(p.Num2), num(p.Den1) + kDot + num(p.Den2));
    isPrints(" = ");
    StepPause();
    // Example: 2/3 . 3/4 gives 6/12, which Reduced turns into 1/2, while 1/2 . 1/3 gives 1/6,
    // already in lowest terms.
    const int64_t n = int64_t(p.Num1) * p.Num2, d = int64_t(p.Den1) * p.Den2;
    const fc::Frac low = fc::Reduced(n, d);
    isPrintFraction(num(n), num(d));
    StepPause();
    UpdateRowCol();
    WipeAndSay("We have found the product of the two fractions.  Is it reduced to lowest terms?", kWipeSpeed);
    // If the terms are unchanged after reducing, the product is already in lowest terms.
    if (low.num == n && low.den == d) {
        WipeAndSay("Yes it is!  This is our final answer.", kWipeSpeed);
    } else {
        WipeAndSay("No it isn't.  Let's reduce it to lowest terms.", kWipeSpeed);
        isPrints(" = ");
        isPrintFraction(num(low.num), num(low.den));
        StepPause();
        WipeAndSay("This is our final answer.", kWipeSpeed);
    }
    // gCurCol, refreshed here after the last fraction, places the note five columns past the
    // answer. It also places an arrow on row 6 from column gCurCol + 8 back to gCurCol + 1.
    UpdateRowCol();
    lblNotesPrepare(1, 5.7f, float(gCurCol + 5), " Our final \r\n answer ", vbWhite, vbBlue, "TNR", -1, 0, 14,
                    "C");
    lblNotesShow(1);
    isDrawArrow1Segment(6, gCurCol + 8, 6, gCurCol + 1, vbYellow, "NA", "A");
    StepPause();
}

void setUp() {}

// Built once at start-up by an immediately invoked lambda; the concept screen is the only screen.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Multiplying Fractions";
    s.screens = {conceptScreen};
    s.setUp = setUp;
    s.generate = generate;
    s.buildChoices = buildChoices;
    s.question = printProblem;
    s.boxLayout = boxLayout;
    s.fillOwnBoxes = fillOwnBoxes;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

Problem GenerateProblem() {
    const fc::Frac a = fc::RandomProperFraction();
    const fc::Frac b = fc::RandomProperFraction();
    return {a.num, a.den, b.num, b.den};
}

fc::FiveChoices BuildChoices(const Problem& p) {
    return fc::ChoicesWithSlips({double(p.Num1), double(p.Den1)}, {double(p.Num2), double(p.Den2)},
                                fc::Operation::Multiply);
}

} // namespace multiplying_fractions

void MultiplyingFractionsLesson() {
    RunLessonPass(multiplying_fractions::kScript);
}

// Puts this module's globals back to their values at start-up.
void multiplying_fractions::ResetState() {
    // Replacing the whole State resets gProblem, gChoices and PrintCol together through their
    // references.
    state = State();
}

std::string multiplying_fractions::DescribeProblem() {
    const auto& p = gProblem;
    return DescribeValues({double(p.Num1), double(p.Den1), double(p.Num2), double(p.Den2)});
}
