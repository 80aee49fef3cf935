/*
 * Teaches turning a decimal number into a percent and a percent into a decimal number by moving
 * the point two places. kScript hands RunLessonPass two concept screens, the generator, the choice
 * builder, the question, the box layout and the worked solution. NewPercentProblem writes the
 * single problem into gPercent through PercentProblemFor, and question, buildChoices,
 * workedSolution and DescribeProblem all read it, so a problem must be drawn before any of them
 * runs. ResetState puts back a fresh State.
 */
#include "lessons/unit10/Percents_and_Decimal_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/math/percent.h"
#include "engine/text/answers.h"
#include "engine/text/commentbox.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"

#include <cmath>

namespace percents_decimals {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    PercentProblem gPercent{};
};
State state;

} // namespace

// Binds to the member of the one State object; ResetState assigns into that same object, so this
// reference stays valid and afterwards reads the start values.
PercentProblem& gPercent = state.gPercent;

namespace {

using percent::BlankLed;

// ---- Concept screens --------------------------------------------------------------------------

void screenHundredths() {
    WrapAt(3, 1, "In earlier lessons we have studied decimals and fractions.");
    StepPause();
    gFirstParagraph = 0;
    isPrintBlankLines();
    WordWrap("In this lesson we will study \\cpercent\\z.");
    StepPause();
    isPrintBlankLines();
    WordWrap("The \\cdefinition of percent\\z is simple:");
    WordWrap("Percent means hundredths. The symbol for percent is " + QuoteText("%") + ".");
    StepPause();
    isPrintBlankLines();
    WordWrap("Let's write the fraction 50/100 as a percent.");
    StepPause();
    // The three prints stack 50 above 100 with "= 50 %" on the middle line; the horizontal line
    // drawn next is the fraction bar between them.
    LocateRC(14.5, 2.5);
    isPrint("50");
    isPrint("      = 50 %");
    isPrint(" 100");
    isDrawHorizLine(15.6f, 2, 4, 2);
    StepPause();
    isPrintBlankLines();
    isPrint("Here is another example:");
    StepPause();
    PrintAt(20, 1, "   3 = 1/2 of 6");
    StepPause();
    PrintAt(21, 1, "   3 = 50/100 of 6");
    StepPause();
    PrintAt(22, 1, "   3 = 50 % of 6");
    StepPause();
}

// Prints every line from column 1, starting at row, and pauses once for the whole group rather
// than once per line.
void linesAt(double row, std::initializer_list<const char*> lines) {
    LocateRC(row, 1);
    for (const char* line : lines)
        isPrint(line);
    StepPause();
}

void screenMovingThePoint() {
    WrapAt(3, 1, "To write a percent as a decimal number, do the following:");
    StepPause();
    gFirstParagraph = 0;
    linesAt(6, {"1. Divide the number by 100 by moving  ", "   the decimal point two places        ",
                "   to the left.                        "});
    linesAt(9, {"2. Drop the percent sign.              "});
    linesAt(12, {"To write a decimal number as a percent,", "do the following:                      "});
    linesAt(15, {"1. Multiply by 100 by moving the", "   decimal point two places", "   to the right."});
    linesAt(18, {"2. Add a percent sign."});
    linesAt(21, {"Now let's look at some examples!       "});
}

// ---- Problem ----------------------------------------------------------------------------------

void question() {
    const PercentProblem& p = gPercent;
    // Kind 1 shows a decimal number to be written as a percent; kind 2 shows a percent to be
    // written as a decimal number.
    WrapAt(5, 1,
           p.kind == 1 ? "Write the following decimal number as a percent:"
                       : "Write the following percent as a decimal number:");
    // In diagnostic-test mode the number appears only as a large heading, and the function returns
    // before the row-8 print that the worked example animates.
    if (gDiagnosticTest == 1) {
        PrintNiceHeading(0, p.display + (p.kind == 2 ? "%" : ""), 8, 14, "Arial", 1, 0, 24, platform::vbWhite,
                         platform::vbRed, 0, 0);
        return;
    }
    // The display starts at column 10, and PercentProblemFor sets p.column to where its decimal
    // point falls in this print.
    LocateRC(8, 10);
    isPrints(p.display);
    isPrint(p.kind == 2 ? "%" : "");
}

void buildChoices() {
    // PercentChoices always puts the right answer in entry 1, which is why CorrectChoice is 1.
    Choices = PercentChoices(gPercent);
    CorrectChoice = 1;
    choiceMode = kNoneOfTheAboveShuffled;
}

void boxLayout() {
    PassRow = 15;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example ---------------------------------------------------------------------------

void anim(double rp, double cp, MoveDirection dr, double ds, double sp, MoveErase er, double wd = 1) {
    // Passes wd as the width and 1 as the height of the moved block.
    Anim(rp, cp, wd, 1, dr, ds, sp, er);
}

void workedSolution() {
    const PercentProblem& p = gPercent;
    const bool toPercent = p.kind == 1;
    question();
    StepPause();
    OpenMessageBox(18, 38, 5);
    BoxSay("Let's bring the number down so we can work with it.");

    // Copies the 11-column block holding the number down three rows to row 11, where the point is
    // moved.
    anim(8, 10, kDown, 3, 100, kCopy, 11);
    // A whole percent has no point to move. The cell at column 19 is shifted two columns right,
    // and ".0" is written at 18, so a point stands at p.column, which is 18 for zero places.
    if (!toPercent && p.places == 0) {
        anim(11, 19, kRight, 2, 255, kErase);
        PrintAt(11, 18, ".0");
        BoxMessage("Notice that we have indicated the position of the decimal point.");
    }
    StepPause();

    BoxSay(toPercent ? "To write a decimal number as a percent, first multiply by 100 by moving the decimal "
                       "point two places to the right."
                     : "To write a percent as a decimal number, first divide by 100 by moving the decimal "
                       "point two places to the left.");

    // Each digit takes two columns, so four columns is two places. With two places the point
    // starts at column 14 (18 − 4), drops a row, travels to 18 (or to 10 going left) and rises
    // back.
    anim(11, p.column, kDown, 1, 255, kErase);
    if (toPercent) {
        anim(12, p.column, kRight, 4, 255, kErase);
        anim(12, p.column + 4, kUp, 1, 255, kErase);
    } else {
        anim(12, p.column, kLeft, 4, 255, kErase);
        anim(12, p.column - 4, kUp, 1, 255, kErase);
    }
    StepPause();

    BoxSay(toPercent ? "Now add a percent sign." : "Now drop the percent sign.");

    if (toPercent) {
        PrintAt(11, 19, p.places == 2 ? " %" : "%");
    } else {
        // Blanks the old percent sign: it was pushed from column 19 to 21 when ".0" was inserted,
        // and it stays at 19 otherwise.
        PrintAt(11, p.places == 0 ? 21 : 19, "  ");
    }
    StepPause();

    BoxSay("Our answer is:" + AnswerText(p));
}

// Built once at static initialisation by an immediately invoked lambda; its fields are the
// callbacks RunLessonPass calls.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Percents and Decimal Numbers";
    s.screens = {screenHundredths, screenMovingThePoint};
    s.generate = NewPercentProblem;
    s.buildChoices = buildChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

// value is n / 10^places. For example, n = 375 with 2 places gives 3.75, digits 3 and a point at
// column 14 (18 − 2·2).
PercentProblem PercentProblemFor(int16_t kind, int32_t n, int16_t places) {
    PercentProblem p;
    p.kind = kind;
    p.n = n;
    p.digits = int16_t(std::to_string(n).size());
    p.places = places;
    p.value = n / std::pow(10.0, places);
    p.display = percent::SpacedDigits(n, places);
    p.column = 18 - 2 * places;
    return p;
}

// Kind 1 shows a decimal number with 2 to 4 places (two digits give 0.47, four digits give 3 or 4
// places). Kind 2 shows a percent with 0 to 2 places (three digits give 375% or 37.5%).
void NewPercentProblem() {
    const int16_t kind = int16_t(Rand(1, 2));
    const int16_t digits = int16_t(Rand(2, 4));
    int16_t places = 0;
    if (kind == 1)
        places = digits == 2 ? 2 : int16_t(digits == 3 ? Rand(2, 3) : Rand(3, 4));
    else
        places = digits == 2 ? 0 : int16_t(digits == 3 ? Rand(0, 1) : Rand(1, 2));
    // lo = 10^(digits−1), so n always has exactly `digits` digits. Multiples of ten are drawn
    // again so that the shown number never ends in a zero digit, and each draw is counted against
    // the named limit.
    const double lo = std::pow(10.0, digits - 1);
    int32_t n = 0;
    numbers::DrawLimit limit("number that is not a multiple of ten");
    do {
        limit.count();
        n = int32_t(Rand(lo, lo * 10 - 1));
    } while (n % 10 == 0);
    gPercent = PercentProblemFor(kind, n, places);
}

// Entry 0 is left untouched. For kind 1 and 0.47 the entries are 47 %, 0.47 %, 0.047 % and 4.7 %.
// For kind 2 and 37.5 they are 0.375, 3750, 375 and 3.75. Entry 1 is right in both cases.
ChoiceTexts PercentChoices(const PercentProblem& p) {
    ChoiceTexts c;
    const double v = p.value;
    if (p.kind == 1) {
        const double factors[] = {100, 1, 0.1, 10};
        for (size_t k = 0; k < 4; ++k)
            c[k + 1] = BlankLed(v * factors[k]) + " %";
    } else {
        c[1] = BlankLed(v / 100);
        c[2] = BlankLed(v * 100);
        c[3] = BlankLed(v * 10);
        c[4] = BlankLed(v / 10);
    }
    return c;
}

// Uses the same formula as entry 1 of PercentChoices, so the worked example ends on the text of
// the right box.
std::string AnswerText(const PercentProblem& p) {
    return p.kind == 1 ? BlankLed(p.value * 100) + " %" : BlankLed(p.value / 100);
}

} // namespace percents_decimals

void PercentsAndDecimalNumbersLesson() {
    RunLessonPass(percents_decimals::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void percents_decimals::ResetState() {
    state = State();
}

// Joins the kind and the display text with a colon.
std::string percents_decimals::DescribeProblem() {
    return std::to_string(gPercent.kind) + ":" + gPercent.display;
}
