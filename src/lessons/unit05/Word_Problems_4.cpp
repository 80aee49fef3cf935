/*
 * Poses fraction word problems in six kinds of story and walks through how to solve them.
 * GenerateProblem draws a Story. Statement, BuildChoices and SentencesOf turn it into the
 * question, four answer texts and three solution sentences, each switching on StoryKind * 10 +
 * OperationKind. The script's hooks all read the one gStory that its generate hook writes, so
 * generate must run before the others. The worked solution prints the question, opens a wiper box
 * and hands over to the multiply or divide walkthrough, which draws stacked fractions at fixed
 * screen columns.
 */
#include "lessons/unit05/Word_Problems_4.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/stop.h"

namespace word_problems_4 {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    Story gStory{};
};
State state;

} // namespace

// This is a reference into state. ResetState assigns to state rather than replacing it, so this
// binding stays valid across resets.
Story& gStory = state.gStory;

namespace {
using namespace platform::colors;

// Entry 0 of each table is empty, so the 1-based StoreIndex and ThingIndex (drawn 1 to 3) index
// the tables directly.
const char* const kBottleStore[] = {"", "The McAdams Hobby Store", "The Crafts-For-All Shop",
                                    "Artie's Art Supplies"};
const char* const kBottleFinish[] = {"", "blue wood stain", "clear varnish", "metallic red enamel"};
// Entries 1 to 3 are singular names and entries 4 to 6 the matching plurals, each plural with a
// leading space; BuildChoices reaches a plural as ThingIndex + 3.
const char* const kLineItem[] = {"",       "paper clip", "nail", "miniature doll's shoe", " paper clips",
                                 " nails", " shoes"};
const char* const kLumberStore[] = {"", "The Barton Lumber Company", "The D-i-Y Center",
                                    "Hernandez Building Supplies"};
const char* const kSheetMaterial[] = {"", "plywood", "Formica", "Lucite"};

std::string num(int64_t v) {
    return std::to_string(v);
}

// Every switch below keys on StoryKind * 10 + OperationKind and sends any unmatched code to its
// default branch. Out-of-range kinds therefore stop the program here instead of being read as the
// kind 3 divide case.
void checkKinds(const Story& s) {
    if (s.StoryKind < 1 || s.StoryKind > 3 || s.OperationKind < 1 || s.OperationKind > 2)
        platform::stopProgram();
}

// Kinds 2 and 3 both take a lumber store name, but Statement leaves the store out for kind 2.
std::string storeName(const Story& s) {
    return s.StoryKind == 1 ? kBottleStore[s.StoreIndex] : kLumberStore[s.StoreIndex];
}

std::string thingName(const Story& s) {
    switch (s.StoryKind) {
    case 1:
        return kBottleFinish[s.ThingIndex];
    case 2:
        return kLineItem[s.ThingIndex];
    default:
        return kSheetMaterial[s.ThingIndex];
    }
}

// ---- Concept screen ---------------------------------------------------------------------------

void conceptScreen() {
    LocateRC(3, 1);
    WordWrapNarrow38(std::string("In this lesson we will practice solving word problems that involve ") +
                     "multiplication and division of fractions and mixed numbers.");
    StepPause();
    PrintAt(8, 1, "Let's look at some examples.");
    StepPause();
}

// ---- Problem ----------------------------------------------------------------------------------

void printProblem() {
    LocateRC(4, 1);
    WordWrapNarrow38(Statement(gStory));
}

// BuildChoices puts the right answer, offset 0, in slot 1.
void buildChoices() {
    Choices = BuildChoices(gStory);
    CorrectChoice = 1;
}

void boxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 15;
    picAnswerSetParameters({.font = "Times New Roman", .size = 18});
}

// ---- Worked solution --------------------------------------------------------------------------

// num over den with its bar in row, from col; returns the columns used. The shorter line moves
// one column right.
double PrintStackedFraction(double row, double col, int64_t n, int64_t d) {
    // Both numbers are positive, so the larger one has at least as many digits, and width is the
    // longer digit count. With n = 45 and d = 8, the bar spans two columns and the 8 sits at col +
    // 1.
    const double width = double(n >= d ? num(n).size() : num(d).size());
    isDrawHorizLine(float(row + 0.1), float(col), float(col + width - 1), 2);
    Locate(row - 1, double(num(n).size()) < width ? col + 1 : col);
    isPrints(num(n));
    Locate(row + 1, double(num(d).size()) < width ? col + 1 : col);
    isPrints(num(d));
    return width;
}

// num/den as a whole number, a stacked proper fraction, or a whole part and the stacked fraction
// one column after it; returns the columns used.
double PrintMixedNumber(double row, double col, int64_t n, int64_t d) {
    // A whole quotient prints alone: 40/8 prints 5 and uses one column.
    if (n % d == 0) {
        Locate(row, col);
        isPrints(num(n / d));
        return double(num(n / d).size());
    }
    // For 75/8, w = 9 and r = 3. The 9 prints at col, the fraction starts at fc = col + 2, and the
    // call returns 3. With w = 0 the fraction starts at col itself.
    const int64_t w = n / d, r = n - d * w;
    double fc = col, barFrom = col;
    if (w > 0) {
        Locate(row, col);
        isPrints(num(w));
        fc = col + double(num(w).size()) + 1;
        barFrom = BarStartAfterWhole(fc);
    }
    const double dd = double(num(d).size());
    isDrawHorizLine(float(row + 0.1), float(barFrom), float(fc + dd - 1), 2);
    // Only the numerator can be narrower, since r < d; for 3/10 the 3 goes at fc + 1, over the
    // two-column bar.
    Locate(row - 1, double(num(r).size()) < dd ? fc + 1 : fc);
    isPrints(num(r));
    Locate(row + 1, fc);
    isPrints(num(d));
    return fc + dd - col;
}

void delay() {
    Delay(0.5);
}

void multiplyWalkthrough(const Story& s, const Sentences& t) {
    const bool items = s.StoryKind == 2;
    // Kind 2's unit fraction 9/10, drawn at column 10, takes one column more than 5/8 or 7/8, so
    // every later column moves right by one.
    const double a = items ? 13 : 12, b = items ? 16 : 15, c1 = items ? 15 : 14, c2 = items ? 19 : 18,
                 d = items ? 17 : 16, e = items ? 21 : 20, f = items ? 23 : 22;
    const std::string n = num(s.ItemCount);
    Locate(12, 5);
    isPrints(n);
    delay();
    isPrints(" " + std::string(1, char(glyph::Times)) + " ");
    delay();
    PrintMixedNumber(12, 10, s.UnitNum, s.UnitDen);
    StepPause();
    WipeAndSay("To multiply, let's show " + n + " as the fraction " + n + "/" + "1" + ".");
    PrintAt(15, 5, n);
    isDrawHorizLine(16, 5, 6, 2);
    PrintAt(17, 6, "1");
    StepPause();
    Anim(15, 5, 2, 3, kUp, 4, 100, kErase);
    StepPause();
    WipeAndSay("Now let's multiply the two fractions.");
    Locate(12, a);
    isPrints("=");
    delay();
    Locate(11, b);
    // The numerator is the product P. For example, 23 × 7/8 gives 161 over 8, which is shown below
    // as 20 1/8.
    isPrints(num(s.P()));
    isDrawHorizLine(12.1f, float(c1), float(c2), 2);
    Locate(13, d);
    isPrints(num(s.UnitDen));
    StepPause();
    WipeAndSay("Now let's show the answer as a mixed number.");
    Locate(12, e);
    isPrints("=");
    delay();
    PrintMixedNumber(12, f, s.P(), s.UnitDen);
    StepPause();
    WipeAndSay(t.closing);
}

// This reverses the multiplication: P/UnitDen ÷ UnitNum/UnitDen = P/UnitNum = ItemCount. For
// example, 20 1/8 ÷ 7/8 = 161/8 × 8/7 = 161/7 = 23.
void divideWalkthrough(const Story& s, const Sentences& t) {
    const bool items = s.StoryKind == 2;
    const double g = items ? 16 : 14, h = items ? 18 : 16, i = items ? 27 : 24, j = items ? 29 : 26,
                 k = items ? 33 : 30;
    const int32_t p = s.P();
    // w is the number of columns the dividend used; it places the division sign and the divisor
    // after it.
    const double w = PrintMixedNumber(12, 5, p, s.UnitDen);
    delay();
    Locate(12, 6 + w);
    isPrints(std::string(1, char(glyph::Division)));
    delay();
    PrintMixedNumber(12, 8 + w, s.UnitNum, s.UnitDen);
    delay();
    StepPause();
    WipeAndSay("Let's rewrite " + MixedNumberText(p, s.UnitDen) + " as an improper fraction.");
    // P is at least 75, wider than the denominator, so the stacked fraction is as wide as P's
    // digits, and this column makes it end where the mixed number above ends.
    PrintStackedFraction(16, 5 + w - double(num(p).size()), p, s.UnitDen);
    StepPause();
    Anim(15, 5, w, 3, kUp, 4, 100, kErase);
    StepPause();
    WipeAndSay("To divide the fractions, we should invert the divisor and multiply.");
    Locate(12, g);
    isPrints("= ");
    delay();
    const double w1 = PrintStackedFraction(12, h, p, s.UnitDen);
    delay();
    Locate(12, h + w1 + 1);
    isPrint(std::string(1, char(glyph::Times)) + " ");
    delay();
    PrintStackedFraction(12, h + w1 + 3, s.UnitDen, s.UnitNum);
    StepPause();
    WipeAndSay("When we multiply, we can cancel the " + num(s.UnitDen) + "'s.");
    // The slashes land on fixed columns. For kind 2, P runs from 135 to 441 and is always three
    // digits, so the first denominator 10 sits at columns 19–20 and the inverted numerator 10 at
    // 24–25. Otherwise the lone 8 of the first fraction is at h + 1 = 17 whatever P's width, and
    // the inverted 8 is at h + w1 + 3.
    if (items) {
        for (double col : {19.0, 20.0})
            isDrawSlash(13, col, vbCyan);
        for (double col : {24.0, 25.0})
            isDrawSlash(11, col, vbCyan);
    } else {
        isDrawSlash(13, 17, vbCyan);
        isDrawSlash(11, h + w1 + 3, vbCyan);
    }
    StepPause();
    Locate(12, i);
    isPrints("= ");
    delay();
    PrintStackedFraction(12, j, p, s.UnitNum);
    StepPause();
    // P is ItemCount × UnitNum, so this division is exact.
    WipeAndSay("The fraction " + num(p) + "/" + num(s.UnitNum) + " simplifies to " + num(s.ItemCount) + ".");
    Locate(12, k);
    isPrints("= ");
    delay();
    isPrint(num(s.ItemCount));
    StepPause();
    WipeAndSay(t.closing);
}

void workedSolution() {
    const Story& s = gStory;
    printProblem();
    StepPause();
    // The check runs before SentencesOf and before the branch below, which treats any
    // OperationKind other than 1 as divide.
    checkKinds(s);
    const Sentences t = SentencesOf(s);
    wbPrepare(19, 38, 5.8f, vbWhite, vbBlack);
    wbShow();
    wbWordWrap(t.T1);
    StepPause();
    WipeAndSay(t.T2);
    if (s.OperationKind == 1)
        multiplyWalkthrough(s, t);
    else
        divideWalkthrough(s, t);
}

// The script is built once during static initialization. Its generate hook writes the shared
// gStory that the other hooks read.
const LessonScript kScript = [] {
    LessonScript sc;
    sc.title = "Word Problems";
    sc.screens = {conceptScreen};
    sc.generate = [] { gStory = GenerateProblem(); };
    sc.buildChoices = buildChoices;
    sc.question = printProblem;
    sc.boxLayout = boxLayout;
    sc.workedSolution = workedSolution;
    return sc;
}();

} // namespace

Story GenerateProblem() {
    Story s;
    s.StoryKind = int16_t(Rand(1, 3));
    s.OperationKind = int16_t(Rand(1, 2));
    numbers::DrawLimit limit("numbers for a fraction story problem");
    for (;;) {
        limit.count();
        s.ItemCount = int16_t(Rand(15, 49));
        // ItemCount is odd, and 5, 7 and 9 are odd, so P is odd. Over 8 its remainder is therefore
        // odd, so the fraction part r/8 never reduces and is never 0.
        if (s.ItemCount % 2 == 0) continue;
        // Kind 2 keeps only counts whose product 9 × ItemCount ends in 3, 7 or 9, which are counts
        // ending in 7, 3 or 1. For example, 27 gives 243 and is kept, while 25 gives 225 and 29
        // gives 261, so both are drawn again. These remainders share no factor with 10, so r/10 is
        // in lowest terms.
        const int last = (9 * s.ItemCount) % 10;
        if (s.StoryKind == 2 && last != 3 && last != 7 && last != 9) continue;
        break;
    }
    if (s.StoryKind == 2) {
        s.UnitNum = 9;
        s.UnitDen = 10;
    } else {
        s.UnitNum = Rand(1, 2) == 1 ? 5 : 7;
        s.UnitDen = 8;
    }
    s.StoreIndex = int16_t(Rand(1, 3));
    s.ThingIndex = int16_t(Rand(1, 3));
    return s;
}

// For example, (75, 8) gives "9 3/8", (5, 8) gives "5/8" and (40, 8) gives "5".
std::string MixedNumberText(int32_t n, int32_t d) {
    if (n % d == 0) return num(n / d);
    const int32_t w = n / d, r = n - d * w;
    return (w > 0 ? num(w) + " " : "") + num(r) + "/" + num(d);
}

std::string Statement(const Story& s) {
    checkKinds(s);
    // Kind 2 stories name no store.
    const std::string store = s.StoryKind == 2 ? "" : storeName(s), thing = thingName(s);
    const std::string n = num(s.ItemCount), per = MixedNumberText(s.UnitNum, s.UnitDen);
    const std::string total = MixedNumberText(s.P(), s.UnitDen);
    // The tens digit is the story kind and the units digit the operation: 11 is bottles
    // multiplied, and 32, the default, is sheets divided.
    switch (s.StoryKind * 10 + s.OperationKind) {
    case 11:
        return store + " has " + n + " bottles of " + thing + " on its shelf. " + "Each bottle contains " +
               num(s.UnitNum) + "/" + num(s.UnitDen) + " ounce of " + thing + ".  " + "How many ounces of " +
               thing + " does it have all together?";
    case 12:
        return store + " has a supply of " + total + " ounces of " + thing + ".  " +
               "How many small bottles can it fill if each holds " + per + " ounce?";
    case 21:
        // The plural here is the kLineItem singular with an s appended.
        return "A " + thing + " is 9/10 inch long. " + "If " + n + " " + thing +
               "s are placed end to end, how far will they reach?";
    case 22:
        return "A " + thing + " is 9/10 inch long. " + "If " + thing +
               "s are placed end to end, how many will it take to reach " + total + " inches?";
    case 31:
        return store + " stacked " + n + " sheets of " + thing + ". " + "Each sheet is " + per +
               " inches thick.  " + "How high is the stack of " + thing + "?";
    default:
        return store + " has a stack of " + thing + " sheets that is " + total + " inches high.  " +
               "If each sheet is " + per + " inches thick, how many sheets are in the stack?";
    }
}

ChoiceTexts BuildChoices(const Story& s) {
    checkKinds(s);
    // Entry 0 is unused. Totals step by one unit of 1/UnitDen and counts by one whole. For P = 161
    // over 8, the slots hold 20 1/8, 20 2/8, 20 3/8 and 20.
    static constexpr int kOffset[] = {0, 0, 1, 2, -1};
    ChoiceTexts c{};
    for (int k = 1; k <= 4; ++k) {
        const int d = kOffset[k];
        const std::string total = MixedNumberText(s.P() + d, s.UnitDen), count = num(s.ItemCount + d);
        switch (s.StoryKind * 10 + s.OperationKind) {
        case 11:
            c[size_t(k)] = total + " ounces";
            break;
        case 12:
            c[size_t(k)] = count + " bottles";
            break;
        case 21:
        case 31:
            c[size_t(k)] = total + " inches";
            break;
        case 22:
            c[size_t(k)] = count + kLineItem[s.ThingIndex + 3];
            break;
        default:
            c[size_t(k)] = count + " sheets";
        }
    }
    return c;
}

// Multiply stories close on the total as a mixed number, and divide stories close on ItemCount.
Sentences SentencesOf(const Story& s) {
    checkKinds(s);
    const std::string f = thingName(s), n = num(s.ItemCount);
    const std::string total = MixedNumberText(s.P(), s.UnitDen);
    switch (s.StoryKind * 10 + s.OperationKind) {
    case 11:
        return {"We want to find how many ounces of " + f + " there are all together.",
                "To find the total ounces of " + f +
                    ", we should multiply the total number of bottles by the amount in each bottle.",
                "All together there are " + total + " ounces of " + f + "."};
    case 12:
        return {"We want to find how many small bottles of " + f +
                    " can be filled from the total supply of " + total + " ounces.",
                "To find this, we should divide the total supply of " + f +
                    " by the amount each bottle can hold.",
                n + " small bottles can be produced."};
    case 21:
        return {"We want to find how far the " + f + "s will reach if they are placed end to end.",
                "To find how far the " + f + "s will reach we should multiply the total number of " + f +
                    "s by the length of each one.",
                "The line of " + f + "s reached " + total + " inches."};
    case 22:
        return {"We want to find how many " + f + "s will be needed to reach " + total + " inches.",
                "To find this, we should divide the total length by the length of each " + f + ".",
                n + " " + f + "s will be needed."};
    case 31:
        return {"We want to find how high the stack of " + f + " sheets is.",
                "To find the height of the stack we should multiply the total number of sheets by the "
                "thickness of "
                "each sheet.",
                "The stack is " + total + " inches high."};
    default:
        return {
            "We want to find the number of sheets of " + f + " in a stack that is " + total + " inches high.",
            "To find the number of sheets we should divide the height of the stack by the thickness of each "
            "sheet.",
            "There are " + n + " sheets of " + f + " in the stack."};
    }
}

} // namespace word_problems_4

void WordProblems4Lesson() {
    RunLessonPass(word_problems_4::kScript);
}

// Puts this module's globals back to their values at start-up.
void word_problems_4::ResetState() {
    // Assigns a fresh State in place, so gStory keeps referring to the live story, now back at its
    // defaults.
    state = State();
}

std::string word_problems_4::DescribeProblem() {
    return Statement(gStory);
}
