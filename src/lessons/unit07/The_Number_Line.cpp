/*
 * Teaches the number line, opposites and absolute value, then poses a problem about five numbers
 * marked on a drawn line. GenerateProblem fills gProblem with a scale, a type, letters and five
 * distinct whole values. BuildChoices makes five letter choices for type 1 or five number choices
 * for type 2. ShowProblem draws the line with its letters and asks the question, and WorkedReading
 * explains the marks and reads the answer off. gProblem refers into a State that ResetState
 * replaces with a fresh one.
 */
#include "lessons/unit07/The_Number_Line.h"

#include "engine/draw/anim.h"
#include "engine/draw/graph.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/frmPR.h"

#include <cmath>

namespace the_number_line {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    Problem gProblem{};
};
State state;

} // namespace

// This is a reference into state, so it stays valid after ResetState's assignment.
Problem& gProblem = state.gProblem;

namespace {

double Int(double x) {
    return std::floor(x);
}

// A size from 1 to three times the scale.
double DrawSize(double scale) {
    // Example: scale 4 with Rnd 0.99 gives floor(11.88) + 1 = 12, the largest size.
    return Int(scale * (platform::Rnd() * 3)) + 1;
}

// Checks each of the ten pairs among entries 1 to 5; entry 0 is unused.
bool AnyOverlap(const std::array<double, 6>& v, double scale) {
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (LettersOverlap(v[size_t(i)], v[size_t(j)], scale)) return true;
    return false;
}

} // namespace

bool LettersOverlap(double v1, double v2, double scale) {
    // Scales the gap between the values to pixels, taking the line box's width to span 8 * scale
    // units, and counts two letters as overlapping when they would sit closer than the letter
    // spacing.
    return std::abs(v1 - v2) * kLineBoxWidthPx / (8 * scale) < kLetterSpacingPx;
}

void GenerateProblem() {
    Problem& p = gProblem;
    p.scale = IntRnd(4) * 2 + 2;
    p.type = int16_t(IntRnd(2) + 1);
    for (int i = 1; i <= 5; ++i)
        p.letters[size_t(i)] = std::string(1, char(64 + i));
    // Type 2 shows only letter 1, so that letter is replaced by a drawn one.
    if (p.type == 2) p.letters[1] = std::string(1, char(IntRnd(26) + 65));
    auto& v = p.values;
    v[5] = DrawSize(p.scale);
    // The asked number and its opposite start in entries 5 and 1.
    v[1] = -v[5];
    // A redraw keeps the first pair and draws the other three numbers afresh, then shuffles
    // the unshuffled set again, so the asked number keeps its opposite and all five differ.
    std::array<double, 6> drawn{};
    numbers::DrawLimit limit("five numbers apart on the number line");
    do {
        limit.count();
        do {
            limit.count();
            v[3] = DrawSize(p.scale);
            v[2] = -v[3];
        } while (v[3] == v[5]);
        do {
            limit.count();
            v[4] = DrawSize(p.scale);
        } while (v[4] == v[3] || v[4] == v[5]);
        // v[4]'s size differs from both pairs and its sign is drawn, so the five values are always
        // distinct.
        v[4] *= std::pow(-1.0, IntRnd(2));
        drawn = v;
        std::array<int16_t, 6> order{};
        // For each entry 1 to 5, order gives the drawn entry that moves there.
        RandomPermutation(5, 5, order);
        for (int i = 1; i <= 5; ++i) {
            v[size_t(i)] = drawn[size_t(order[size_t(i)])];
            // asked follows the asked number, drawn entry 5, to its shuffled place.
            if (order[size_t(i)] == 5) p.asked = int16_t(i);
        }
        // Overlap depends only on the set of values, so an overlapping shuffle means another
        // round; putting drawn back returns the kept pair to entries 1 and 5 before the rest is
        // redrawn.
        if (AnyOverlap(v, p.scale)) v = drawn;
    } while (AnyOverlap(v, p.scale));
}

void BuildChoices() {
    const Problem& p = gProblem;
    // For type 1, the choices are the letters A to E in order, and the right one is the asked
    // number's letter.
    if (p.type == 1) {
        for (int i = 1; i <= 5; ++i)
            Choices[size_t(i)] = p.letters[size_t(i)];
        choiceMode = kFiveInOrder;
        CorrectChoice = p.asked;
    } else {
        for (int i = 1; i <= 5; ++i) {
            const double value = p.values[size_t(i)];
            // A blank before each positive value lines it up with the minus sign of the negatives;
            // the values are whole and never 0, so the -0.5 test only splits them by sign.
            Choices[size_t(i)] = (value > -0.5 ? " " : "") + platform::Format(value);
        }
        choiceMode = kFiveShuffled;
        // For type 2, the right value is letter 1's, and the choices are shown shuffled.
        CorrectChoice = 1;
    }
}

} // namespace the_number_line

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace platform::colors;
using namespace the_number_line;

platform::PictureBox& Line() {
    // The graph picture box on frmPR where the number line is drawn.
    return frmPR->picGraph2D(1);
}

void PrintOnLine(double x, double y, const std::string& text) {
    Line().setCurrentX(x);
    Line().setCurrentY(y);
    Line().Print(text);
}

void DottedMark(double x) {
    Line().setForeColor(vbBlack);
    Line().setDrawStyle(platform::vbDot);
    Line().Line(x, 3, x, 0.7);
    // Puts the solid style back so that later lines are not dotted.
    Line().setDrawStyle(platform::vbSolid);
}

void ConceptLine() {
    picGraph2DPrepare(1, 3, 0.5, 38.5, 2.9);
    // The axes get 2 as their third argument, where DrawProblemLine passes p.scale.
    picGraph2DDrawAxes(1, "arrows", 2);
}

// ---- Concept screens -----------------------------------------------------------------------

void ScreenOpposites() {
    ConceptLine();
    WrapAt(7, 1, "  This is a \\cnumber line\\z.  It is used to give a visual picture of numbers.");
    StepPause();
    PrintLines(10, {"  Notice how it is set up.  Any number", "is greater than the numbers to its left",
                    "and less than the numbers to its right."});
    StepPause();
    LocateRC(14, 1);
    isPrint("  The number line can be used to demon-");
    isPrints("strate the concept of ");
    isColorPrints("negative numbers", vbCyan);
    isPrint(".");
    for (const char* line : {"Each positive number has a correspond-", "ing negative number to the left of",
                             "zero, the same distance from zero as", "the positive number.  Each pair of"})
        isPrint(line);
    isPrints("such numbers are called ");
    isColorPrints("opposites", vbCyan);
    isPrint(".");
    StepPause();
    Line().setForeColor(vbRed);
    Line().setDrawWidth(1);
    // Red arrows from 0 to -6 and from 0 to 6, drawn at two heights with large heads and dotted
    // marks, show the opposites at the same distance from zero.
    Line().Line(-5.9, 1, 0, 1);
    Line().Line(0, 1.8, 5.95, 1.8);
    Line().setFontSize(14);
    PrintOnLine(-6, 2, "<");
    PrintOnLine(5.7, 2.8, ">");
    Line().setFontSize(8);
    DottedMark(-6);
    DottedMark(6);
    StepPause();
    PrintAt(21.6, 3, "From the above, we can see that -6");
    isPrint("is the opposite of 6.");
    StepPause();
}

void ScreenAbsoluteValue() {
    ConceptLine();
    WrapAt(7, 1,
           "  The number line can also be used to demonstrate the concept of absolute value.  The "
           "\\cabsolute value\\z of a number is equal to the distance from zero to that number.");
    StepPause();
    PrintAt(13, 1, "  Let's take the absolute value of -4.");
    StepPause();
    Line().setForeColor(vbBlue);
    Line().setDrawWidth(1);
    // A blue arrow from 0 to -4, labelled "4 units", shows the distance that the absolute value
    // measures.
    Line().Line(-3.9, 1.3, 0, 1.3);
    Line().setFontSize(14);
    PrintOnLine(-4, 2.3, "<");
    Line().setFontSize(8);
    PrintOnLine(-2.5, 2.9, "4 units");
    Line().setFontSize(12);
    DottedMark(-4);
    PrintLines(15, {"  We had to move a distance of 4 units", "so the absolute value of -4 is 4."});
    StepPause();
    PrintLines(18, {"  We use a special notation to", "designate absolute value.  The absolute",
                    "value of -4 is written this way:"});
    isPrint();
    isPrint(std::string(16, ' ') + "|-4|");
    StepPause();
}

void ScreenExamplesFollow() {
    PrintLines(3, {"  Now let's look at some examples", "involving the number line and positive",
                   "and negative numbers."});
    StepPause();
    gFirstParagraph = 0;
}

// ---- The problem ---------------------------------------------------------------------------

void DrawProblemLine() {
    const Problem& p = gProblem;
    Line().setVisible(false);
    picGraph2DPrepare(1, 4.2, 0.5, 38.5, 2.9);
    picGraph2DDrawAxes(1, "arrows", p.scale);
    // 9 - 4 * type puts five letters on the line for type 1 and only letter 1 for type 2.
    for (int i = 1; i <= 9 - 4 * p.type; ++i) {
        Line().setForeColor(vbRed);
        // Each letter is shifted left of its value by 0.05 * scale, which is 0.2 for scale 4.
        PrintOnLine((p.values[size_t(i)] / p.scale - 0.05) * p.scale, 2.9, p.letters[size_t(i)]);
        Line().setForeColor(vbBlack);
    }
}

void AskQuestion() {
    const Problem& p = gProblem;
    LocateRC(8, 3);
    if (p.type == 1)
        isPrint("Which letter represents " + platform::Format(p.values[size_t(p.asked)]) + "?");
    else
        isPrint("Which number does " + p.letters[1] + " represent?");
}

void ShowProblem() {
    DrawProblemLine();
    AskQuestion();
}

void BoxLayout() {
    PassRow = 13;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example and explanation ----------------------------------------------------------

void ListLettersByValue() {
    const Problem& p = gProblem;
    PrintLines(11, {"  Since we know the distance between the", "marks, we can estimate that the above",
                    "letters correspond to"});
    isPrint("");
    double row = 15;
    // Stepping through every whole number of the axis range from left to right lists the letters
    // in increasing order; each value is whole, inside the range and distinct, so each letter
    // appears once.
    for (double x = -3 * p.scale; x <= 3 * p.scale; ++x)
        for (int i = 1; i <= 5; ++i) {
            const double v = p.values[size_t(i)];
            if (v != x) continue;
            LocateRC(row, 18);
            // A minus or a blank before the size keeps the digits in one column.
            isPrint(p.letters[size_t(i)] + " = " + (v < 0 ? "-" : " ") + StrNoBlank(std::abs(v)));
            row += 1;
            StepPause();
        }
    const double asked = p.values[size_t(p.asked)];
    PrintAt(21, 1,
            "  The letter which represents " + StrNoBlank(asked) + " is " + p.letters[size_t(p.asked)] + ".");
    StepPause();
}

void NameTheLetter() {
    const Problem& p = gProblem;
    PrintLines(11, {"  Since we know the distance between the", "marks, we can estimate which number"});
    isPrint("corresponds to " + p.letters[1] + ".");
    StepPause();
    LocateRC(15, 18);
    isPrints(p.letters[1] + " = ");
    if (p.values[1] < 0) isPrints("-");
    isPrint(StrNoBlank(std::abs(p.values[1])));
    StepPause();
}

void WorkedReading() {
    const Problem& p = gProblem;
    BuildChoices();
    ShowProblem();
    StepPause();
    PrintLines(11, {"  On a number line, every point", "corresponds to a unique number, and",
                    "every number occupies a unique place", "on the line."});
    StepPause();
    PrintLines(16, {"  By convention, all positive numbers", "are shown to the right of zero, while",
                    "all negative numbers are positioned to", "the left of zero."});
    StepPause();
    WipeAndErase("D", 10, 9, 100);
    PrintLines(
        11, {"  Although only a few numbers are", "labelled, the number line contains", "ALL real numbers."});
    StepPause();
    PrintLines(15, {"  On the above line, only seven points", "are labelled.  The distance between each"});
    isPrint("of the labelled marks is " + StrNoBlank(p.scale) + ".  Therefore,");
    isPrint("the distance between each mark is");
    // For example, scale 6 prints 6, the division sign and 2, then "or 3."
    isPrint(StrNoBlank(p.scale) + std::string(1, char(glyph::Division)) + "2 or " + StrNoBlank(p.scale / 2) +
            ".");
    StepPause();
    WipeAndErase("D", 10, 9, 100);
    PrintLines(11, {"  Because we know the distance between", "the marks, we can estimate where on the",
                    "number line a certain number should be."});
    StepPause();
    WipeAndErase("D", 10, 3, 100);
    // Type 1 lists every letter with its value; type 2 names only letter 1.
    if (p.type == 1)
        ListLettersByValue();
    else
        NameTheLetter();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "The Number Line";
    s.screens = {ScreenOpposites, ScreenAbsoluteValue, ScreenExamplesFollow};
    s.generate = GenerateProblem;
    s.buildChoices = BuildChoices;
    s.question = ShowProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedReading;
    s.problemHeadingRow = 1.8;
    return s;
}();

} // namespace

void TheNumberLineLesson() {
    RunLessonPass(kScript);
}

std::string the_number_line::DescribeProblem() {
    const auto& p = gProblem;
    // Letter 1 is included because type 2 draws it.
    return p.letters[1] +
           DescribeValues({p.scale, p.values[1], p.values[2], p.values[3], p.values[4], p.values[5]});
}

void the_number_line::ResetState() {
    state = State();
}
