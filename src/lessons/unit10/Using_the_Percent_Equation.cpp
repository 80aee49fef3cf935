/*
 * Teaches the percent equation PERCENT (as a decimal) × BASE = AMOUNT and how to tell its three
 * parts apart. gEquation lives in State; NewPercentEquationProblem fills it from
 * percent::DrawPercentProblem, and shared() turns it back into percent::PercentProblem for the
 * question, choice and answer helpers of the percent module. The worked solution copies the
 * equation down a row group, then knownPart slides each of the two known numbers under its word,
 * in the order kKnown gives for the kind, before the unknown is printed.
 */
#include "lessons/unit10/Using_the_Percent_Equation.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/mathutil.h"
#include "engine/math/percent.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit10/percent_problem.h"
#include "platform/color.h"

#include <initializer_list>

namespace percent_equation {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    PercentEquationProblem gEquation{};
};
State state;

} // namespace

// A reference into the single State object; it stays valid across ResetState because the object is
// assigned into, not replaced.
PercentEquationProblem& gEquation = state.gEquation;

namespace {
using namespace platform::colors;
const std::string kCross(1, char(glyph::Times));
// Index 0 is empty so that both the kind (1 to 3) and the Part values index the label directly.
const char* const kPartLabel[4] = {"", "AMOUNT", "PERCENT", "BASE"};

std::string num(float x) {
    return StrNoBlank(x);
}

// The problem in the form that the percent lessons share.
percent::PercentProblem shared(const PercentEquationProblem& p) {
    // Aggregate initialisation fills the members in declaration order, which must match the a, b,
    // p, k order that NewPercentEquationProblem reads back.
    return {p.a, p.b, p.P, p.kind};
}

void lines(std::initializer_list<std::string> texts) {
    for (const std::string& t : texts)
        isPrint(t);
}

void linesAt(double row, std::initializer_list<std::string> texts) {
    LocateRC(row, 1);
    lines(texts);
}

// ---- Concept screens --------------------------------------------------------------------------

// A white line at row 23 sweeps up to `row`, clearing the rows it passes, and is blanked there.
void wipeUpTo(double row) {
    // For example, wipeUpTo(13) draws the line at row 23, moves it up 10 rows while erasing, and
    // then overwrites row 13 with 40 spaces.
    isDrawHorizLine(23, 1, 40, 2);
    Anim(23, 1, 40, 1, kUp, 23 - row, 50, kErase);
    PrintAt(row, 1, std::string(40, ' '));
}

// Both arrows run from row 16.2 up to 13.5, from the labels printed at row 17 to the words of the
// question on row 13.
void upArrowsAt(double col1, double col2) {
    isDrawArrow1Segment(16.2, col1, 13.5, col1, platform::vbYellow, "NA", "A");
    isDrawArrow1Segment(16.2, col2, 13.5, col2, platform::vbYellow, "NA", "A");
}

void wordedExample(const std::string& question, double col1, double col2, const std::string& labels,
                   const std::string& find) {
    PrintAt(13, 1, question);
    upArrowsAt(col1, col2);
    linesAt(17, {labels, "", "", "   You have to find the " + find + "."});
    StepPause();
}

void screenThePercentEquation() {
    linesAt(3, {"In this lesson we will practice solving ", "problems involving percent.            "});
    StepPause();
    gFirstParagraph = 0;
    linesAt(6, {"Here are some examples of problems      ", "we will learn to solve:                 "});
    StepPause();
    PrintAt(9, 1, "   What is 8% of 200?                      ");
    StepPause();
    PrintAt(11, 1, "   2 is what percent of 135?               ");
    StepPause();
    PrintAt(13, 1, "   16 is 5% of what amount?                ");
    StepPause();
    linesAt(15, {"All of these problems can be solved     ", "using the percent equation.             "});
    StepPause();
    linesAt(19, {" The Percent Equation:                 ", "",
                 " PERCENT (as a decimal) " + kCross + " BASE = AMOUNT"});
    isDrawBox(18.4f, 1, 22, 39.5f, vbCyan, 2);
    StepPause();
    // Moves the five-row boxed equation from row 18 up 15 rows to row 3, clearing the example
    // questions it passes, so the explanation can fill rows 9 onward below it.
    Anim(18, 1, 40, 5, kUp, 15, 50, kErase);
    linesAt(9, {"Whenever we solve problems using        ", "the percent equation, we must identify  ",
                "the PERCENT, the BASE, and the AMOUNT   ", "in the problem.                         "});
    StepPause();
    linesAt(14, {"The PERCENT part is indicated           ",
                 "by the % sign or the word " + QuoteText("percent") + "."});
    StepPause();
    linesAt(17, {"The BASE part usually follows", "the word " + QuoteText("of") + "."});
    StepPause();
    linesAt(20,
            {"The " + QuoteText("amount") + " is the part that is related", "to the base by the percent."});
    StepPause();
    wipeUpTo(9);
    linesAt(9, {"Here are some examples of how percent", "problems may be worded."});
    StepPause();
    // In "     What is 30% of 82?" the text "30%" starts at column 14 and "82" at column 21, which
    // is why the arrows stand at 14.3 and 21.7.
    wordedExample("     What is 30% of 82?", 14.3, 21.7, "        PERCENT     BASE", "AMOUNT");
    wipeUpTo(13);
    wordedExample("     25 is what percent of 200?", 6.3, 28.7, "   AMOUNT                  BASE", "PERCENT");
    wipeUpTo(13);
    wordedExample("     18 is 50% of what number?", 6.3, 12.7, " AMOUNT    PERCENT", "BASE");
}

void screenExamples() {
    PrintAt(3, 1, "Now let's look at some examples!");
    StepPause();
    gFirstParagraph = 0;
}

// ---- Problem ----------------------------------------------------------------------------------

void question() {
    percent::ShowPercentQuestion(shared(gEquation));
}

void buildChoices() {
    Choices = PercentEquationChoices(gEquation);
    CorrectChoice = 1;
    // May move the right answer out and set CorrectChoice to 5, which is why it runs after
    // CorrectChoice = 1.
    ReplaceWithNoneOfTheAbove(Choices, CorrectChoice);
    choiceMode = kNoneOfTheAboveShuffled;
}

void boxLayout() {
    PassRow = 13;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example ---------------------------------------------------------------------------

void moveBlock(double row, double col, double wd, double ht, MoveDirection dr, double ds, double sp,
               MoveErase er) {
    // AnimSigned takes no position, so the block's corner travels through PassRow and PassCol,
    // overwriting whatever they held.
    PassRow = row;
    PassCol = col;
    AnimSigned(wd, ht, dr, ds, sp, er);
}

enum Part { kAmount = 1, kPercent = 2, kBase = 3 };

// The percent is shown as a decimal: P = 62.5 gives 0.625. The default case is kPercent.
std::string partText(const PercentEquationProblem& p, int part) {
    switch (part) {
    case kAmount:
        return num(p.a);
    case kBase:
        return num(p.b);
    default:
        return num(p.P / 100);
    }
}

// A copy of the number at (row, col) goes one row down, right to the panel's edge, then up and
// left under the part's word in the equation on row 14, which it then covers.
void slideIntoEquation(const PercentEquationProblem& p, int part, double row, double col) {
    // The rightward distance is chosen so that both start columns end at edge = 40 − w. For
    // example, with w = 4, from column 1 it moves 35 to column 36, and from column 28 it moves 8
    // to column 36. Only columns 1 and 28 line up this way.
    const double w = double(partText(p, part).size());
    moveBlock(row, col, w, 1, kDown, 1, 50, kCopy);
    moveBlock(row + 1, col, w, 1, kRight, (col == 1 ? 39 : 12) - w, 50, kErase);
    const double edge = 40 - w;
    struct Target {
        double row, col, coverCol, coverWidth, lift;
    };
    // The cover spans match the words in "         PERCENT × BASE = AMOUNT" on row 14: AMOUNT is
    // columns 27–32, BASE with its leading space is 19–23, and PERCENT with its trailing space is
    // 10–17. The lift brings each block up to row 14 over its word.
    const Target t = part == kAmount ? Target{15, 29, 27, 6, 1}
                     : part == kBase ? Target{16, 21, 19, 5, 2}
                                     : Target{16, 12, 10, 8, 2};
    moveBlock(row + 1, edge, w, 1, kUp, row + 1 - t.row, 50, kErase);
    moveBlock(t.row, edge, w, 1, kLeft, edge - t.col, 50, kErase);
    moveBlock(t.row, t.coverCol, t.coverWidth, 1, kUp, t.lift, 50, kErase);
}

// Identifies a known part at the current row, slides its number into the equation, and leaves
// the cursor where the next step starts.
void knownPart(const PercentEquationProblem& p, int part, const std::string& prefix) {
    // r is the row the text starts on, taken from PassRow after the caller's LocateRC.
    const double r = PassRow;
    if (part == kPercent) {
        // "expressed as a decimal, is " is 27 characters long, so the number begins at column 28,
        // the column slideIntoEquation is given.
        lines({prefix + "we know that the PERCENT,",
               "expressed as a decimal, is " + partText(p, kPercent) + "."});
        StepPause();
        slideIntoEquation(p, kPercent, r + 1, 28);
        StepPause();
        LocateRC(r + 2, 1);
        return;
    }
    const std::string text = partText(p, part);
    lines({prefix + "is " + text + " the AMOUNT or", "the BASE?"});
    StepPause();
    PrintAt(r + 2, 1, text + " is the " + kPartLabel[part] + ".");
    StepPause();
    slideIntoEquation(p, part, r + 2, 1);
    StepPause();
    LocateRC(r + 3, 1);
}

void workedSolution() {
    const PercentEquationProblem& p = gEquation;
    question();
    StepPause();
    PrintAt(8, 1, "Let's use the percent equation:");
    PrintAt(11, 1, "         PERCENT " + kCross + " BASE = AMOUNT");
    StepPause();
    moveBlock(11, 1, 40, 1, kDown, 3, 50, kCopy);
    StepPause();

    // Row 0 pads the table so the kind indexes it directly. For kind 1 (find the AMOUNT) the BASE
    // and PERCENT are known; for kind 2 the AMOUNT and BASE; for kind 3 the AMOUNT and PERCENT.
    static constexpr int kKnown[4][2] = {{0, 0}, {kBase, kPercent}, {kAmount, kBase}, {kAmount, kPercent}};
    LocateRC(17, 1);
    knownPart(p, kKnown[p.kind][0], "First, ");
    knownPart(p, kKnown[p.kind][1], "Next, ");
    isPrint(std::string("So, we are solving for ") + kPartLabel[p.kind] + ".");
    StepPause();
    isDrawLineFine(0, 123, 279, 123);
    StepPause();
    // The row-16 line travels down to row 23 and back up while erasing, which clears the
    // explanation rows before "Solving, we get:" is printed at row 17.
    moveBlock(16, 1, 40, 1, kDown, 7, 30, kErase);
    moveBlock(23, 1, 40, 1, kUp, 7, 30, kErase);

    PrintAt(17, 1, "Solving, we get:");
    LocateRC(19, 10);
    isPrints(std::string(kPartLabel[p.kind]) + " = ");
    // A found PERCENT is shown first as a decimal and then rewritten as a percent two rows lower,
    // so the answer marker goes lower than for the other kinds.
    if (p.kind == 2) {
        isPrint(num(p.P / 100) + " (as a decimal)");
        StepPause();
        PrintAt(21, 1, "Rewriting we get:");
        PrintAt(23, 10, "PERCENT = " + num(p.P) + "%");
        percent::ShowOurAnswer(23, 32, 22.8, 27);
    } else {
        isPrint(p.kind == 1 ? num(p.a) : num(p.b));
        percent::ShowOurAnswer(19, 32, 18.8, 27);
    }
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Using the Percent Equation";
    s.screens = {screenThePercentEquation, screenExamples};
    s.generate = NewPercentEquationProblem;
    s.buildChoices = buildChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

// Two decimals are told in single precision: a pair whose percent misses by a rounding error (12
// and 20 make 60.000004) is drawn again, so such percents are never posed here.
void NewPercentEquationProblem() {
    const percent::PercentProblem pr = percent::DrawPercentProblem(percent::TwoDecimals::SinglePrecision);
    // The order of members, a, b, p, k, follows the shared problem as shared() builds it.
    gEquation = {pr.a, pr.b, pr.p, pr.k};
}

ChoiceTexts PercentEquationChoices(const PercentEquationProblem& p) {
    return percent::PercentChoices(shared(p));
}

void ReplaceWithNoneOfTheAbove(ChoiceTexts& choices, int16_t& correct) {
    percent::HideRightAnswer(choices, correct, false);
}

std::string QuestionText(const PercentEquationProblem& p) {
    return percent::PercentQuestion(shared(p));
}

} // namespace percent_equation

void UsingThePercentEquationLesson() {
    RunLessonPass(percent_equation::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void percent_equation::ResetState() {
    state = State();
}

std::string percent_equation::DescribeProblem() {
    // P is left out because it follows from a and b.
    return DescribeValues({gEquation.a, gEquation.b, double(gEquation.kind)});
}
