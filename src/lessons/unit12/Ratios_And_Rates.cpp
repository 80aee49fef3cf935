/*
 * Runs one pass of the ratios and rates lesson: four concept screens, then a rate problem of one
 * of three kinds (grocery price per ounce, furniture pieces per day, miles per day).
 * NewRateProblem draws the kind, words from the word tables and the numbers n and r, and stores
 * them in gRate; RateQuestion, RateChoices and workedSolution all build their text from that
 * record. The word tables live in State and are filled by fillWordTables, through the script's
 * setUp or by NewRateProblem when still empty. The worked solution writes the total over n,
 * divides to r over 1, then moves and trims the unit words to read "per ounce" or "per day".
 */
#include "lessons/unit12/Ratios_And_Rates.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit12/Ratio_Answer_Boxes.h"
#include "platform/color.h"

#include <array>
#include <cmath>

namespace ratios_rates {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    RateProblem gRate{};
    // Filled at every entry, before the activity mode is set; index 0 is not used.
    std::array<std::string, 13> gFamilyName{};
    std::array<std::string, 5> gFurnitureItem{};
    std::array<std::string, 5> gTravelVerb{};
    std::array<std::string, 5> gTravelParticiple{};
    std::array<std::string, 12> gGroceryItem{};
};
State state;

} // namespace

// Bound to the one State object like the table references below, so ResetState's assignment leaves
// every reference valid.
RateProblem& gRate = state.gRate;

namespace {

auto& gFamilyName = ratios_rates::state.gFamilyName;
auto& gFurnitureItem = ratios_rates::state.gFurnitureItem;
auto& gTravelVerb = ratios_rates::state.gTravelVerb;
auto& gTravelParticiple = ratios_rates::state.gTravelParticiple;
auto& gGroceryItem = ratios_rates::state.gGroceryItem;

// Entry 0 of each table stays empty so Rand(1, n) picks an entry directly; gTravelVerb and
// gTravelParticiple share their indexes, so one draw gives matching forms such as "drove" and
// "driven".
void fillWordTables() {
    gFamilyName = {"",      "Baker",   "Atkins", "Becker",     "Santos",   "Yang",   "Cohen",
                   "Singh", "Makassa", "Nguyen", "Al-Shirawi", "Hironaka", "Vernier"};
    gFurnitureItem = {"", "sofas", "recliners", "beds", "love seats"};
    gTravelVerb = {"", "drove", "canoed", "cycled", "hiked"};
    gTravelParticiple = {"", "driven", "canoed", "cycled", "hiked"};
    // Entries 1 to 4 are cans; NewRateProblem prices those at 20 to 25 cents per ounce and the
    // rest at 20 to 40.
    gGroceryItem = {"",
                    "can of fruit cocktail",
                    "can of tomatoes",
                    "can of carrots",
                    "can of kidney beans",
                    "can of chow mein",
                    "can of organic dog food",
                    "bottle of barbecue sauce",
                    "bottle of Greek olives",
                    "bottle of mango juice",
                    "bag of nachos",
                    "bag of potato chips"};
}

const std::string kQuote = "\"";

std::string num(double x) {
    return StrNoBlank(x);
}

void narrowAt(double row, const std::string& text) {
    LocateRC(row, 1);
    WordWrapNarrow38(text);
}

// A white horizontal line from column c1 to c2, used as every fraction bar of the worked example.
void bar(double row, double c1, double c2) {
    isDrawHorizLineWithColor(float(row), float(c1), float(c2), 2, platform::vbWhite);
}

// ---- Concept screens --------------------------------------------------------------------------

void screenRatiosAndRates() {
    narrowAt(3, "In this lesson we will discuss \\yratios\\z and \\yrates\\z.");
    gFirstParagraph = 0;
    StepPause();
}

// A copy of "4 to 7" rises from the sentence on row 19 and moves right, ready for its form.
void liftFourToSeven() {
    Anim(19, 27, 6, 1, kUp, 1, 100, kCopy);
    Anim(18, 27, 6, 1, kRight, 5, 100, kErase);
}

void screenRatio() {
    narrowAt(3, "A \\yRATIO\\z is a comparison of two numbers or measurements which have the same units.");
    gFirstParagraph = 0;
    StepPause();
    isPrintBlankLines();
    WordWrap("Ratios can be written in three ways: ");
    StepPause();
    PrintAt(11, 1, "1) Using the word " + kQuote + "to" + kQuote + ".");
    StepPause();
    PrintAt(13, 1, "2) Using a fraction.");
    StepPause();
    PrintAt(17, 1, "3) Using a colon.");
    StepPause();
    narrowAt(19, "  Let's take the ratio of 4 to 7 and write it using each of the three methods.");
    StepPause();
    // The lifted "4 to 7" stands at row 18, columns 32 to 37; each of the three forms starts from
    // a fresh copy, and this one rises seven rows to row 11, beside form 1.
    liftFourToSeven();
    Anim(18, 32, 6, 1, kUp, 7, 100, kErase);
    StepPause();
    liftFourToSeven();
    // Form 2: the copy rises to row 13, then the 7 at column 37 walks left three, down two and
    // left two, to stand under the 4 at column 32 on row 15, with a bar drawn on row 14 between
    // them.
    Anim(18, 32, 6, 1, kUp, 5, 100, kErase);
    Anim(13, 37, 1, 1, kLeft, 3, 100, kErase);
    Anim(13, 34, 1, 1, kDown, 2, 100, kErase);
    Anim(15, 34, 1, 1, kLeft, 2, 100, kErase);
    isDrawHorizLineWithColor(14, 31.5f, 32.5f, 3, platform::vbWhite);
    StepPause();
    liftFourToSeven();
    Anim(18, 32, 6, 1, kUp, 1, 100, kErase);
    // Form 3 at row 17: ": " overwrites "to" in columns 34 and 35 and the 7 steps left to column
    // 36, giving "4 : 7".
    PrintAt(17, 34, ": ");
    Anim(17, 37, 1, 1, kLeft, 1, 100, kErase);
    StepPause();
}

void screenUnitRates() {
    narrowAt(3, "A \\yRATE\\z is a ratio in which the numbers have different units.");
    gFirstParagraph = 0;
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38(
        "We usually re-write rates so that the numerator or denominator is a 1.  When we do this the "
        "rates are called \\yUNIT RATES\\z.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("When we show unit rates, we often insert the word " + kQuote + "per" + kQuote +
                     " between the two units.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("To write two measures as a \\yUNIT RATE\\z, do the following:");
    StepPause();
    isPrintBlankLines();
    isPrint("1. Write a fraction showing the first ");
    isPrint("   measurement over the second        ");
    isPrint("   measurement.");
    StepPause();
    isPrintBlankLines();
    isPrint("2. Simplify the fraction so the");
    isPrint("   denominator is 1.");
    StepPause();
}

void screenExamples() {
    SayAt(3, 1, "Let's look at some examples.");
}

// ---- Problem ----------------------------------------------------------------------------------

void question() {
    narrowAt(4.5, RateQuestion(gRate));
}

void buildChoices() {
    PoseFourChoices(RateChoices(gRate));
}

void boxLayout() {
    FourChoiceBoxes(19);
}

// ---- Worked example ---------------------------------------------------------------------------

void workedSolution() {
    const RateProblem& p = gRate;
    // Trace for kind 3, n 7, r 43: "301 miles" over "7 days" at rows 11 to 13, then 301 / 7 = 43 /
    // 1 below, and finally "43 miles per day". price selects the ounce wording and the one-cell
    // offset w.
    const bool price = p.k == 1;
    const double L = double(p.u.size());
    const std::string T = num(p.t), N = num(p.n), R = num(p.r);
    question();
    StepPause();
    OpenMessageBox(19.5f, 38, 5.5f);
    if (price) {
        BoxSay("We want to find the unit price for a " + p.item + ".");
        BoxSay("Let's show the price and weight as a fraction.");
        BoxSay("The price will be in the numerator and the weight will be in the denominator.");
    } else if (p.k == 2) {
        BoxSay("We want to find the unit rate for " + T + " " + p.u + " produced in " + N + " days.");
        BoxSay("Let's show the number of " + p.u + " and the number of days as a fraction.");
        BoxSay("The number of " + p.u +
               " will be in the numerator and the number of days will be in the "
               "denominator.");
    } else {
        BoxSay("We want to find the unit rate for " + T + " miles " + p.participle + " in " + N + " days.");
        BoxSay("Let's show the number of miles and the number of days as a fraction.");
        BoxSay("The number of miles will be in the numerator and the number of days will be in the "
               "denominator.");
    }
    // The widths of the total (4 or 3 cells) set where the fraction's parts stand.
    const double w = price ? 1 : 0;
    // The total starts at column 15; the bar runs to 18 + w + L so it covers the total, a space
    // and the unit word.
    PrintAt(11, 15, T + " " + p.u);
    bar(12, 15, 18 + w + L);
    PrintAt(13, 17 + w, N + (price ? " ounces" : " days"));
    StepPause();
    // Parks the unit words of both rows nine cells to the right, leaving the bare numbers as a
    // fraction; the number of the lower row then steps one cell left, nearer the middle of the
    // total.
    Anim(11, 18 + w, price ? 8 : 16, 3, kRight, 9, 0, kErase);
    Anim(13, 17 + w, 1, 1, kLeft, 1, 0, kErase);
    StepPause();
    BoxSay("Let's divide.");
    // The division is written at rows 16 to 18: T over N, "=" at column 19 + w, then R over 1 from
    // column 21 + w.
    PrintAt(16, 15, T);
    bar(17.025, 15, 17 + w);
    PrintAt(18, 16 + w, N);
    Delay(0.5);
    PrintAt(17, 19 + w, "= ");
    Delay(0.5);
    PrintAt(16, 21 + w, R);
    bar(17.025, 21 + w, 22 + 2 * w);
    PrintAt(18, 22 + w, "1");
    StepPause();
    // Lifts the whole division five rows onto rows 11 to 13, over the bare numbers; the parked
    // unit words start further right and stay untouched.
    Anim(16, 15, 8 + 2 * w, 3, kUp, 5, 50, kErase);
    StepPause();
    // Moves T over N left by L + 1 to column c = 14 - L and reprints the unit words beside them;
    // for "miles" (L 5) the fraction starts at column 9 and its bar runs from 9 to 17.
    Anim(11, 15, 3 + w, 3, kLeft, L + 1, 10, kErase);
    const double c = 14 - L;
    PrintAt(11, c + 4 + w, p.u);
    PrintAt(13, c + 4 + w, price ? "ounces" : "days");
    bar(12, c, c + 3 + w + L);
    StepPause();
    // Slides the parked unit words left by 4 - w, right after R over 1, and the blank removes the
    // last letter of the lower word: for kind 3 "days" ends at column 27 and becomes "day", for
    // kind 1 "ounces" ends at column 31 and becomes "ounce".
    Anim(11, 27 + w, 11, 3, kLeft, 4 - w, 10, kErase);
    PrintAt(13, 27 + 4 * w, " ");
    StepPause();
    BoxSay("Let's write the two units, putting the word " + kQuote + "per" + kQuote + " between them.");
    const std::string per = price ? " per ounce" : " per day";
    const std::string s = R + " " + p.u + per;
    // Centres the answer line on column 20: "43 miles per day" is 16 characters, so it starts at
    // column 12.
    const double col = std::floor(20 - double(s.size()) / 2);
    PrintAt(17, col, R);
    StepPause();
    PrintAt(17, col + double(R.size()), " " + p.u + per);
    StepPause();
    // r holds dollars, so 100 × r rounded gives whole cents: 0.23 is shown as 23 cents per ounce.
    if (price) BoxSay("This can also be written as " + num(std::round(100 * p.r)) + " cents per ounce.");
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Ratios and Rates";
    s.screens = {screenRatiosAndRates, screenRatio, screenUnitRates, screenExamples};
    // setUp fills the word tables that generate then draws from.
    s.setUp = fillWordTables;
    s.generate = NewRateProblem;
    s.buildChoices = buildChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    // The last screen keeps its first paragraph, so BACK there returns to the screen before.
    s.ownFirstParagraph = -1;
    return s;
}();

} // namespace

void NewRateProblem() {
    // Called outside a pass (by a test or a benchmark), the generator fills the tables itself.
    if (gFamilyName[1].empty()) fillWordTables();
    RateProblem p;
    p.k = int16_t(Rand(1, 3));
    int32_t i = 0;
    if (p.k == 1) {
        i = int32_t(Rand(1, 11));
        p.item = gGroceryItem[size_t(i)];
        p.u = "dollars";
    } else if (p.k == 2) {
        p.piece = gFurnitureItem[size_t(Rand(1, 4))];
        p.u = p.piece;
    } else {
        p.family = gFamilyName[size_t(Rand(1, 12))];
        const size_t v = size_t(Rand(1, 4));
        p.verb = gTravelVerb[v];
        p.participle = gTravelParticiple[v];
        p.u = "miles";
    }
    numbers::DrawLimit limit("numbers for a rate problem");
    for (;;) {
        limit.count();
        do {
            limit.count();
            // n is 5, 6, 7 or 9; 8 is drawn again, and each try counts against the limit.
            p.n = int32_t(Rand(5, 9));
        } while (p.n == 8);
        // r in cents for a price (20 to 25 for the cans, items 1 to 4, otherwise 20 to 40) or a
        // whole 30 to 49 per day; a multiple of 10 restarts the outer loop, so n is drawn again
        // too.
        const int32_t r = int32_t(p.k == 1 ? (i <= 4 ? Rand(20, 25) : Rand(20, 40)) : Rand(30, 49));
        if (r % 10 == 0) continue;
        p.r = r;
        p.t = double(p.n * r);
        if (p.k == 1) {
            // Turns cents into dollars rounded to hundredths and the total likewise, and rejects a
            // total whose cents end in 0: n 5 with r 0.22 gives 1.10 and is redrawn, n 7 with r
            // 0.23 gives 1.61 and is kept.
            p.r = Routines_Supplementary1::RoundHundredths(r / 100.0);
            p.t = Routines_Supplementary1::RoundHundredths(p.n * p.r);
            if (num(std::round(p.t * 100)).back() == '0') continue;
        }
        break;
    }
    gRate = p;
}

ChoiceTexts RateChoices(const RateProblem& p) {
    ChoiceTexts c;
    const std::string R = num(p.r);
    if (p.k == 1) {
        // The wrong price is one cent more, or two cents when R ends in 9: 0.23 gives 0.24, 0.29
        // gives 0.31.
        const std::string R2 = num(p.r + (R.back() == '9' ? 0.02 : 0.01));
        // Each kind pairs the right number with the right units (1), the units swapped (2), and
        // the same two forms for the wrong number (3, 4).
        c[1] = R + " dollars per ounce";
        c[2] = R + " ounces per dollar";
        c[3] = R2 + " dollars per ounce";
        c[4] = R2 + " ounces per dollar";
    } else if (p.k == 2) {
        // The singular drops the last letter of the plural: "sofas" gives "sofa", "love seats"
        // gives "love seat".
        const std::string one = p.piece.substr(0, p.piece.size() - 1), R1 = num(p.r + 1);
        c[1] = R + " " + p.piece + " per day";
        c[2] = R + " days per " + one;
        c[3] = R1 + " " + p.piece + " per day";
        c[4] = R1 + " days per " + one;
    } else {
        const std::string R1 = num(p.r + 1);
        c[1] = R + " miles per day";
        c[2] = R + " days per mile";
        c[3] = R1 + " miles per day";
        c[4] = R1 + " days per mile";
    }
    return c;
}

std::string RateQuestion(const RateProblem& p) {
    const std::string T = num(p.t), N = num(p.n);
    if (p.k == 1)
        return "The price of a " + N + " ounce " + p.item + " is $" + T +
               ".  Write this as a price per ounce.";
    if (p.k == 2)
        return "A furniture company produced " + T + " " + p.piece + " in " + N + " days.  Write this as " +
               p.piece + " per day.";
    return "The " + p.family + " family " + p.verb + " " + T + " miles in " + N +
           " days.  Write this as miles per day.";
}

} // namespace ratios_rates

void RatiosAndRatesLesson() {
    RunLessonPass(ratios_rates::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void ratios_rates::ResetState() {
    // Also empties the word tables; NewRateProblem refills them when it finds entry 1 of the
    // family names empty.
    state = State();
}

std::string ratios_rates::DescribeProblem() {
    // Only the words of the drawn kind are non-empty, so this joins the item, the piece, or the
    // family and verb, followed by n and r.
    return gRate.item + gRate.piece + gRate.family + gRate.verb + " " +
           DescribeValues({double(gRate.n), gRate.r});
}
