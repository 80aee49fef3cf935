/*
 * Teaches percent problems through the proportion amount/base = percent/100. NewProportionProblem
 * fills gProportion, which the question, the choices, the worked solution and DescribeProblem all
 * read; k names the unknown (1 amount, 2 percent, 3 base). The worked solution keeps a text cursor
 * in R and C and a lead word in the shared state. Its animation helpers slide each known value
 * from the explanation into its place in the proportion before the equation is cross-multiplied
 * and solved.
 */
#include "lessons/unit10/Percent_Problems_Using_Proportions.h"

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
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"

#include <cmath>
#include <initializer_list>

namespace percent_proportions {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    ProportionProblem gProportion{};
    // The row and column of the worked example's text, and the word that starts its next question.
    double R = 0;
    double C = 0;
    std::string lead{};
};
State state;

} // namespace

ProportionProblem& gProportion = state.gProportion;

namespace {
using namespace platform::colors;
// Indexed by k, so entry 0 is unused.
const char* const kUnknownName[4] = {"", "AMOUNT", "PERCENT", "BASE"};

std::string num(float x) {
    return StrNoBlank(x);
}

void linesAt(double row, std::initializer_list<const char*> texts) {
    LocateRC(row, 1);
    for (const char* t : texts)
        isPrint(t);
}

// The texts of the amount, base and percent, the unknown one replaced by its name.
struct Texts {
    std::string a, b, p;
};
// Example: a 16, b 64, p 25 and k 2 give "16", "64" and "PERCENT".
Texts texts(const ProportionProblem& pr) {
    Texts t{num(pr.a), num(pr.b), num(pr.p)};
    (pr.k == 1 ? t.a : pr.k == 2 ? t.p : t.b) = kUnknownName[pr.k];
    return t;
}

// ---- Concept screens --------------------------------------------------------------------------

void screenTheProportion() {
    linesAt(3, {"In this lesson we will practice solving ", "percent problems using proportions.     "});
    StepPause();
    gFirstParagraph = 0;
    linesAt(6, {"To solve percent problems using         ", "proportions we must first identify the  ",
                "percent, base, and amount.              "});
    StepPause();
    linesAt(10, {"Then we can solve the problem using     ", "the following proportion:               "});
    StepPause();
    linesAt(14, {"           Amount     Percent           ", "                   =                    ",
                 "            Base        100             "});
    isDrawHorizLine(15.2f, 12, 17, 2);
    isDrawHorizLine(15.2f, 23, 29, 2);
    isDrawBox(13, 10, 17, 31, vbCyan, 2);
    StepPause();
}

void screenExamples() {
    PrintAt(3, 1, "Now let's look at some examples!");
    StepPause();
    gFirstParagraph = 0;
}

// ---- Problem ----------------------------------------------------------------------------------

void question() {
    percent::ShowPercentQuestion(gProportion);
}

void buildChoices() {
    Choices = percent::PercentChoices(gProportion);
    percent::HideRightAnswer(Choices, CorrectChoice, true);
    choiceMode = kNoneOfTheAboveShuffled;
}

void boxLayout() {
    PassRow = 8;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example ---------------------------------------------------------------------------

auto& R = state.R;
auto& C = state.C;
auto& lead = state.lead;

void move(double row, double col, double wd, MoveDirection dr, double ds, MoveErase er) {
    Anim(row, col, wd, 1, dr, ds, 50, er);
}

// Restores R to its value from before the pause and puts the cursor back at R, C, so printing
// continues on the tracked row.
void pauseInPlace() {
    const double row = R;
    StepPause();
    R = row;
    LocateRC(R, C);
}

// A copy of the value of step s (1 amount, 2 base, 3 percent) goes one row down, right to
// column 39, up to the lane above or below the proportion and left under its word, which the
// value then covers.
void placeKnownValue(int s, const Texts& t) {
    const double remembered = R;
    if (s == 1 || s == 2) {
        const double w = double((s == 1 ? t.a : t.b).size());
        move(R, 1, w, kDown, 1, kCopy);
        R += 1;
        move(R, 1, w, kRight, 39 - w, kErase);
        // The value started at column 1 and moved right 39 - w, so it now starts at column 40 - w
        // and ends at column 39.
        C = 40 - w;
        if (s == 1) {
            move(R, C, w, kUp, R - 13, kErase);
            move(13, C, w, kLeft, C - 13, kErase);
            move(13, 12, 6, kDown, 1, kErase);
        } else {
            move(R, C, w, kUp, R - 17, kErase);
            move(17, C, w, kLeft, C - 13, kErase);
            move(17, 13, 5, kUp, 1, kErase);
        }
    } else {
        const double w = double(t.p.size());
        move(R, 4, w, kDown, 1, kCopy);
        R += 1;
        move(R, 4, w, kRight, 36 - w, kErase);
        C = 40 - w;
        move(R, C, w, kUp, R - 13, kErase);
        // This lands the percent at column 25 - floor((w - 1) / 2), under "Percent". For "25", w
        // is 2 and C is 38, so it moves 13 left, to column 25.
        move(13, C, w, kLeft, C - (25 - std::floor((w - 1) / 2)), kErase);
        move(13, 21, 8, kDown, 1, kErase);
    }
    // Text resumes one row below where this step started, and any later question begins with
    // "Next, ".
    R = remembered + 1;
    StepPause();
    C = 1;
    LocateRC(R, C);
    lead = "Next, ";
}

// "First, is 16 the AMOUNT or" / "the BASE?", or one line after the first step; then the
// answer to it, and the value slides into the proportion.
void knownAmountOrBase(int s, const std::string& text, const Texts& t) {
    const char* name = s == 1 ? "AMOUNT" : "BASE";
    // Only the first question is split over two lines, so it advances R by two, and later ones by
    // one.
    if (lead == "First, ") {
        isPrint(lead + "is " + text + " the AMOUNT or");
        isPrint("the BASE?");
        pauseInPlace();
        R += 2;
    } else {
        isPrint(lead + "is " + text + " the AMOUNT or the BASE?");
        pauseInPlace();
        R += 1;
    }
    LocateRC(R, C);
    isPrint(text + " is the " + name + ".");
    pauseInPlace();
    placeKnownValue(s, t);
}

void workedSolution() {
    const ProportionProblem& pr = gProportion;
    const Texts t = texts(pr);
    question();
    StepPause();
    PrintAt(8, 1, "Let's use this formula:");
    PrintAt(10, 12, "Amount    Percent");
    PrintAt(11, 12, "       =");
    PrintAt(12, 12, " Base       100");
    isDrawHorizLine(11.2f, 12, 17, 2);
    isDrawHorizLine(11.2f, 22, 28, 2);
    StepPause();
    // The copy puts the formula on rows 14 to 16, between rows 13 and 17, the lanes
    // placeKnownValue slides values along.
    Anim(10, 12, 17, 3, kDown, 4, 50, kCopy);
    StepPause();

    R = 18;
    C = 1;
    LocateRC(R, C);
    lead = "First, ";
    // Two of the three steps run, and the unknown's step is skipped. Amount or base always runs
    // first, so the percent step never gets the lead "First, ".
    if (pr.k != 1) knownAmountOrBase(1, t.a, t);
    if (pr.k != 3) knownAmountOrBase(2, t.b, t);
    if (pr.k != 2) {
        isPrint(lead + "we know that the percent");
        R += 1;
        isPrint("is " + t.p + "%.");
        pauseInPlace();
        placeKnownValue(3, t);
    }
    isPrint(std::string("So, we are solving for ") + kUnknownName[pr.k] + ".");
    StepPause();
    isDrawLineFine(0, 131, 279, 131);
    StepPause();
    Anim(17, 1, 40, 1, kDown, 6, 50, kErase);
    Anim(23, 1, 40, 1, kUp, 6, 50, kErase);

    PrintAt(18, 1, "Manipulating our equation, we get:");
    PrintAt(20, 10, CrossMultiplied(pr));
    StepPause();
    // For k 2 and 3 the value is right-aligned to end at column 17, before the "=" at column 19;
    // "25" starts at column 16.
    if (pr.k == 1) {
        LocateRC(22, 10);
        isPrints("AMOUNT = ");
        isPrint(num(pr.a));
    } else if (pr.k == 2) {
        const std::string p = num(pr.p);
        LocateRC(22, 18 - double(p.size()));
        isPrints(p);
        PrintAt(22, 19, "= PERCENT");
    } else {
        const std::string b = num(pr.b);
        PrintAt(22, 18 - double(b.size()), b + " = BASE");
    }
    percent::ShowOurAnswer(22, 33, 21.8, 30);
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Percent Problems Using Proportions";
    s.screens = {screenTheProportion, screenExamples};
    s.generate = NewProportionProblem;
    s.buildChoices = buildChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

void NewProportionProblem() {
    gProportion = percent::DrawPercentProblem(percent::TwoDecimals::Exact);
}

// Example: a 16, b 64 and k 2 give "16 · 100 = 64 · PERCENT", where the dot is the dot glyph.
std::string CrossMultiplied(const ProportionProblem& pr) {
    const Texts t = texts(pr);
    const std::string dot(1, char(glyph::Dot));
    return t.a + " " + dot + " 100 = " + t.b + " " + dot + " " + t.p;
}

} // namespace percent_proportions

void PercentProblemsUsingProportionsLesson() {
    RunLessonPass(percent_proportions::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void percent_proportions::ResetState() {
    state = State();
}

// The description holds a, b and k but not p.
std::string percent_proportions::DescribeProblem() {
    return DescribeValues({gProportion.a, gProportion.b, double(gProportion.k)});
}
