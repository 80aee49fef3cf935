/*
 * Runs the ratio word-problem lesson through one LessonScript. NewCropProblem draws a crop pair
 * and numbers into gCrops. BuildCropChoices turns the answer and its distractors into paired
 * "crop1=… crop2=…" texts. A worked solution lays out the two ratios, slides them into a
 * cross-multiplied equation, solves for n and subtracts for the second crop. The module's
 * variables live in one State object, and gCrops and gCropName are references bound to its
 * members.
 */
#include "lessons/unit12/Word_Problems_Involving_Ratio_And_Proportion.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <array>
#include <cmath>

namespace ratio_words {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    CropProblem gCrops{};
    // Filled at every entry, before the activity mode is set.
    std::array<std::string, 13> gCropName{};
};
State state;

} // namespace

CropProblem& gCrops = state.gCrops;

namespace {

auto& gCropName = ratio_words::state.gCropName;

void fillCropTable() {
    gCropName = {"peas",    "beets",  "lettuce", "okra",   "beans", "corn",   "cabbage",
                 "carrots", "onions", "wheat",   "barley", "oats",  "alfalfa"};
}

// The one-character multiplication sign in the cross-multiplied line "(a + b)n = a · total".
const std::string kDot(1, char(glyph::Dot));

std::string num(int32_t n) {
    return StrNoBlank(n);
}

// A whole number from 0 to span - 1, given Rnd below 1: drawWhole(8) gives 0 to 7.
int32_t drawWhole(double span) {
    return int32_t(std::floor(platform::Rnd() * span));
}

// ---- Concept screen ---------------------------------------------------------------------------

void screenRatioWordProblems() {
    LocateRC(3, 1);
    WordWrapNarrow38("Ratio and proportion can be used to solve a variety of word problems.");
    StepPause();
    gFirstParagraph = 0;
    isPrintBlankLines();
    isPrint("Let's look at some examples.");
    StepPause();
}

// ---- Problem ----------------------------------------------------------------------------------

void question() {
    LocateRC(4, 1);
    WordWrapNarrow38(CropQuestion(gCrops));
}

void buildChoices() {
    BuildCropChoices(gCrops, Choices, CorrectChoice);
    choiceMode = kNoneOfTheAboveShuffled;
}

void boxLayout() {
    PassRow = 11;
    picAnswerSetParameters({.row = 16, .width = 19.5, .font = "Times New Roman", .size = 18});
}

// ---- Worked example ---------------------------------------------------------------------------

void fractionAt(double row, double col, const std::string& n, const std::string& d) {
    LocateRC(row, col);
    isPrintFraction(n, d);
    StepPause();
}

void moveBlock(double row, double col, double wd, double ht, MoveDirection dr, double ds, double sp) {
    PassRow = row;
    PassCol = col;
    AnimSigned(wd, ht, dr, ds, sp, kErase);
}

void workedSolution() {
    const CropProblem& p = gCrops;
    const std::string A = num(p.a), B = num(p.b), AB = num(p.a + p.b), T = num(p.total), X = num(p.x),
                      rest = num(p.total - p.x);
    // L is the width of the denominator text a + b, and the "=", the moved fraction and the
    // bracket are placed from it. With a + b = 10, L = 2: the first fraction stands at column 10,
    // "=" at column 13 and n / total ends at column 15.
    const double L = double(AB.size());
    question();
    StepPause();
    OpenMessageBox(18.5f, 38, 6);
    BoxSay("Because the ratio of " + p.crop1 + " to " + p.crop2 + " is " + A + " to " + B +
           ", the ratio of acres of " + p.crop1 + " to the total acres is " + A + " to " + AB +
           ".  (We get the " + AB + " by adding " + A + " and " + B + ".)");
    fractionAt(11, 10, A + " acres of " + p.crop1, AB + " acres of farm");
    BoxSay("This is our first ratio.");
    BoxSay("The second ratio must have " + T +
           " acres of farm in the denominator.  We do not know the number of "
           "acres of " +
           p.crop1 + ".");
    fractionAt(15, 10, "n acres of " + p.crop1, T + " acres of farm");
    BoxSay("We now set these ratios equal to each other, without the units, and cross-multiply.");
    // The unitless a / (a + b) is printed at column 33 and slid 23 columns left onto the first
    // ratio at column 10, erasing its trail. n / total later takes the same path from row 15.
    fractionAt(11, 33, A, AB);
    moveBlock(10, 33, 3, 3, kLeft, 23, 100);
    StepPause();
    LocateRC(15, 33);
    isPrintFraction("n", T);
    StepPause();
    moveBlock(14, 33, 3, 3, kLeft, 23, 150);
    // The n / total block moves right past the first fraction, then up four rows to stand beside
    // it, giving a / (a + b) = n / total.
    moveBlock(14, 10, 3, 3, kRight, L + 3, 150);
    moveBlock(14, 13 + L, 3, 3, kUp, 4, 150);
    PrintAt(11, 11 + L, "=");
    StepPause();
    PrintAt(14, 10, AB + "n = " + A + " " + kDot + " " + T);
    StepPause();
    // The a digit starts at column 14 + L, after "(a + b)n = ", because a is one digit (2 to 9).
    // So the bracket spans exactly "a · total", which is T.size() + 4 columns.
    Bracket(15, float(14 + L), float(T.size() + 4), 2);
    // The product a x total (3 x 150 = 450) goes under the bracket, then moves up two rows over
    // the bracketed factors and shifts two columns left.
    PrintAt(16, 16 + L, num(p.a * p.total));
    StepPause();
    moveBlock(16, 14 + L, double(T.size()) + 4, 1, kUp, 2, 150);
    Anim(14, 16 + L, 5, 1, kLeft, 2, 150, kErase);
    StepPause();
    PrintAt(16, 10, "n = " + X + " acres of " + p.crop1);
    StepPause();
    BoxSay("Thus, there are " + X + " acres of " + p.crop1 + ".");
    // Lifts the whole row "n = x acres" six rows to row 10, clearing the rows below for the
    // subtraction.
    moveBlock(16, 1, 40, 1, kUp, 6, 150);
    StepPause();
    BoxSay("To find the number of acres of " + p.crop2 + ", we just subtract " + X + " from " + T +
           ", the total number of acres.");
    PrintAt(12, 10, T + " - " + X + " = ?");
    StepPause();
    // The difference overwrites the "?": in "150 - 45 = ?" the "?" sits at column 10 + 3 + 2 + 6 =
    // 21, where 105 is printed.
    PrintAt(12, 10 + double(T.size() + X.size()) + 6, rest + " acres of " + p.crop2);
    StepPause();
    wbWipe();
    wbWordWrap("This is our final answer.  The farmer plants:");
    wbLocate(3.5, 1);
    wbWordWrap("\\r" + kBullet + " " + X + " acres of " + p.crop1 + "\\z");
    wbWordWrap("\\r" + kBullet + " " + rest + " acres of " + p.crop2 + "\\z");
    StepPause();
}

// Built once at static initialisation. The setUp hook refills the crop names at each entry, before
// a problem is drawn.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Word Problems";
    s.screens = {screenRatioWordProblems};
    s.setUp = fillCropTable;
    s.generate = NewCropProblem;
    s.buildChoices = buildChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

// The crops come from the first four rows of the table.
void NewCropProblem() {
    // Called outside a pass (by a test or a benchmark), the generator fills the table itself.
    if (gCropName[0].empty()) fillCropTable();
    CropProblem p;
    ChoiceOrder drawn{};
    // The drawn entries are 1-based row numbers, hence the - 1 below.
    RandomPermutation(4, 2, drawn);
    p.crop1 = gCropName[size_t(drawn[1] - 1)];
    p.crop2 = gCropName[size_t(drawn[2] - 1)];
    numbers::DrawLimit limit("numbers for a crop problem");
    for (;;) {
        limit.count();
        // a and b run from 2 to 9. An equal pair is thrown back four times in five, so a ratio
        // such as 4:4 stays rare.
        p.a = drawWhole(8) + 2;
        p.b = drawWhole(8) + 2;
        const float w = platform::Rnd();
        if (p.a == p.b && w < 0.8f) continue;
        // total is 110, 120, … 180. A draw is kept only when a x total divides evenly by a + b, so
        // x is whole: a = 3, b = 7, total = 150 gives 450 / 10 = 45 acres of crop1, leaving 105.
        p.total = 10 * (drawWhole(8) + 1) + 100;
        if (p.a * p.total % (p.a + p.b) != 0) continue;
        p.x = p.a * p.total / (p.a + p.b);
        break;
    }
    // gCrops changes only once a whole problem has been accepted.
    gCrops = p;
}

// A wrong acreage leaves both crops more than 0 acres: one that would give either crop none or
// less is drawn again.
void BuildCropChoices(const CropProblem& p, ChoiceTexts& c, int16_t& correct) {
    correct = 1;
    // Every entry starts as the right answer, so each of entries 2 to 5 equals entry 1 and is
    // forced into a redraw. Entry 0 stays empty.
    c.fill(num(p.x));
    c[0].clear();
    numbers::DrawLimit limit("distinct wrong crops between zero and the total");
    // Entry i is redrawn from x - 25 to x + 25 until it matches no earlier entry and lies strictly
    // between 0 and total. The scan over j repeats after any redraw because the new value must be
    // checked again. With x = 45 and total = 150, distractors come from 20 to 70 and are never 45.
    for (size_t i = 2; i <= 5; ++i) {
        bool changed = true;
        while (changed) {
            changed = false;
            for (size_t j = 1; j < i; ++j) {
                const double v = platform::Val(c[i]);
                if (c[i] == c[j] || v <= 0 || v >= p.total) {
                    limit.count();
                    c[i] = num(drawWhole(51) + p.x - 25);
                    changed = true;
                }
            }
        }
    }
    for (size_t i = 1; i <= 5; ++i) {
        const int32_t v = int32_t(platform::Val(c[i]));
        const std::string t = num(v);
        // Each number becomes a pair line: "peas=45" padded so the second crop's name starts 8
        // characters after the "=", then the second crop with total - v acres.
        c[i] = p.crop1 + "=" + t + std::string(8 - t.size(), ' ') + p.crop2 + "=" + num(p.total - v);
    }
    // One time in ten, entry 1 takes entry 5's wrong text, so none of entries 1 to 4 holds the
    // answer, and the right index becomes 5.
    if (platform::Rnd() < 0.1f) {
        c[1] = c[5];
        correct = 5;
    }
}

std::string CropQuestion(const CropProblem& p) {
    return "A farmer plants " + p.crop1 + " and " + p.crop2 + " in the ratio " + num(p.a) + ":" + num(p.b) +
           ".  How many acres of his " + num(p.total) + "-acre farm are planted with " + p.crop1 +
           " and how many acres with " + p.crop2 + "?";
}

} // namespace ratio_words

void WordProblemsInvolvingRatioAndProportionLesson() {
    RunLessonPass(ratio_words::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void ratio_words::ResetState() {
    // Assigns a fresh State into the same object, so gCrops and gCropName, which are bound to its
    // members, stay valid.
    state = State();
}

// The two crop names, then a, b and total; x and the second crop's acres follow from these.
std::string ratio_words::DescribeProblem() {
    return gCrops.crop1 + " " + gCrops.crop2 + " " +
           DescribeValues({double(gCrops.a), double(gCrops.b), double(gCrops.total)});
}
