/*
 * Poses one of two discount stories: story 0 asks what was paid after a percent discount, and
 * story 1 asks what percent a sale price saves. Prices are kept in whole cents as integers, and
 * the generator only accepts a price and discount whose saving is a whole number of cents, so
 * every dollar amount shown is exact. The word tables are filled by setUp, or by the generator
 * itself when they are empty. BuildDiscountChoices fills every box with the right answer,
 * makeDistinct redraws boxes 2 to 5 until all differ, and about one time in ten the right answer
 * moves to box 5.
 */
#include "lessons/unit10/Word_Problems_Involving_Percent.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <array>
#include <cmath>
#include <functional>

namespace percent_words {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    DiscountProblem gDiscount{};
    // Filled at every entry, before the activity mode is set.
    std::array<std::string, 5> gClothing{};
    std::array<std::string, 5> gElectronics{};
    std::array<std::string, 5> gBuyers{};
};
State state;

} // namespace

// A reference into the single State object, so it survives ResetState and then reads a default
// DiscountProblem.
DiscountProblem& gDiscount = state.gDiscount;

namespace {

// These aliases also point into State, so ResetState empties the tables, and NewDiscountProblem's
// empty check sees that.
auto& gClothing = percent_words::state.gClothing;
auto& gElectronics = percent_words::state.gElectronics;
auto& gBuyers = percent_words::state.gBuyers;

// Entry 0 stays empty so that draw1to4's 1 to 4 indexes each table directly.
void fillWordTables() {
    gClothing = {"", "jacket", "shirt", "sweater", "hat"};
    gElectronics = {"", "stereo", "television", "VCR", "camera"};
    gBuyers = {"", "Jenny", "Karen", "Jose", "Andrei"};
}

const std::string kCross(1, char(glyph::Times));
const std::string kQuote = "\"";

double dollars(int32_t cents) {
    return cents / 100.0;
}

std::string money(int32_t cents) {
    return FormatDollars(dollars(cents));
}

int32_t cents(double x) {
    // Rounds to hundredths before scaling, so 45.499999 dollars becomes 4550 cents.
    return int32_t(std::lround(Routines_Supplementary1::RoundHundredths(x) * 100));
}

// The floor of Rnd()·4, plus one, gives 1 to 4 when Rnd lies in [0, 1).
int draw1to4() {
    return int(std::floor(platform::Rnd() * 4)) + 1;
}

// Gives 5 to 50 in steps of 5 when Rnd lies in [0, 1).
int32_t drawDiscount() {
    return (int32_t(std::floor(platform::Rnd() * 10)) + 1) * 5;
}

// ---- Concept screens --------------------------------------------------------------------------

void para(const std::string& text) {
    isPrintBlankLines();
    WordWrap(text);
    StepPause();
}

void screenIntroduction() {
    WrapAt(3, 1, "In this lesson we will practice solving percent problems involving discounts and markups.");
    StepPause();
    gFirstParagraph = 0;
}

void screenDiscount() {
    WrapAt(3, 1,
           "It is very common for a store to advertise a reduction in price in terms of a DISCOUNT.  For "
           "example, here's how an advertisement might read:");
    StepPause();
    gFirstParagraph = 0;
    para(kQuote + "We have taken 30% off our prices!" + kQuote);
    para(kQuote + "30% off on all items!" + kQuote);
    isPrintBlankLines();
    WordWrap("This means:");
    WordWrap("Sale = Regular - 30% " + kCross + " Regular, or");
    WordWrap("Sale = Regular - (30/100) " + kCross + " Regular");
    StepPause();
    para("To find the amount of money saved, multiply the regular price by the discount.");
    para("Once you know the amount of money saved, subtract it from the regular price to find the sale "
         "price.");
}

void screenPercentSavings() {
    WrapAt(3, 1, "Sometimes a store may simply cross out the original price and write in the sale price.");
    StepPause();
    gFirstParagraph = 0;
    para("To find the percent savings given a base (original) price and the sale price we are being charged, "
         "we "
         "must first find the amount saved.");
    para("base price - sale price = amount saved");
    WrapAt(14, 1, "Then we use this percent equation:");
    LocateRC(17, 5);
    WordWraps("Percent (as decimal) = ");
    isPrintFraction("Amount", "Base");
    StepPause();
}

void screenExamples() {
    PrintAt(3, 1, "Now let's look at some examples.");
    StepPause();
    gFirstParagraph = 0;
}

// ---- Problem ----------------------------------------------------------------------------------

void question() {
    WrapAt(4, 1, DiscountQuestion(gDiscount));
}

void buildChoices() {
    BuildDiscountChoices(gDiscount, Choices, CorrectChoice);
    choiceMode = kNoneOfTheAboveShuffled;
}

void boxLayout() {
    PassRow = 10;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example ---------------------------------------------------------------------------

void slideUp(double row, double rows, double distance) {
    Anim(row, 1, 40, rows, kUp, distance, 50, kErase);
}

void explainPricePaid(const DiscountProblem& p) {
    const std::string d = StrNoBlank(p.discount), P = money(p.priceCents), S = money(p.savedCents);
    BoxSay("In order to solve this problem, we must first figure out how much " + p.name + " saved.");
    BoxSay("We want to find the amount that is " + d + "% of the base " + P + ".");
    PrintAt(11, 12, d + "%");
    StepPause();
    BoxSay("Convert the percent to a ratio.");
    // "30%" fills columns 12 to 14, so with d = "30" the cursor goes to column 16, one space after
    // the sign.
    LocateRC(11, 12 + double(d.size()) + 2);
    isPrints("= ");
    isPrintFraction(d, "100");
    StepPause();
    BoxSay(P + " is the base, and " + kQuote + "n" + kQuote +
           " is the unknown amount.  We set up a proportion.");
    LocateRC(15, 12);
    isPrintFraction(d, "100");
    isPrints(" = ");
    isPrintFraction("n", P);
    StepPause();
    slideUp(14, 3, 4);
    StepPause();
    BoxSay("Multiply both sides of the equation by " + P + " to remove it from the denominator.");
    // Moves the line left by the price's width so the longer equation fits. For example, "$45.50"
    // is six characters, which gives column 3.
    const double priceCol = 9 - double(P.size());
    LocateRC(15, priceCol);
    isPrints(P + " " + kCross + " ");
    isPrintFraction(d, "100");
    isPrints(" = " + P + " " + kCross + " ");
    isPrintFraction("n", P);
    StepPause();
    slideUp(14, 3, 4);
    StepPause();
    BoxSay("Now simplify.");
    PrintAt(15, 12, S + " = n");
    StepPause();
    slideUp(15, 1, 5);
    StepPause();
    BoxSay("We can subtract the amount saved from the original cost to find the amount " + p.name + " paid.");
    PrintAt(12, priceCol, P + " - " + S + " = Amount Paid");
    StepPause();
    // The price paid is computed in integer cents, so it matches the box answer with no rounding.
    const std::string paid = money(p.priceCents - p.savedCents);
    PrintAt(14, priceCol, P + " - " + S + " = " + paid);
    StepPause();
    BoxSay(p.name + " paid " + paid + " for the " + p.item + ".");
}

void explainPercentSaved(const DiscountProblem& p) {
    const std::string P = money(p.priceCents), sale = money(p.saleCents);
    const int32_t savedCents = p.priceCents - p.saleCents;
    const std::string saved = money(savedCents);
    BoxSay("Find the amount saved.");
    PrintAt(10, 8, P + " - " + sale + " = " + saved);
    StepPause();
    BoxSay("Use the values for the amount and base in the percent equation.");
    LocateRC(13, 1);
    isPrints("Percent saved (as decimal) = ");
    isPrintFraction(saved, P);
    StepPause();
    BoxSay("Divide the amount by the base.");
    // For example, a price of 8000 cents and a sale of 6000 give $20.00 saved, q = 0.25, and 25%
    // shown.
    const double q = dollars(savedCents) / dollars(p.priceCents);
    PrintAt(16, 1, "Percent saved (as decimal) = " + StrNoBlank(q));
    StepPause();
    // The line slides up over the fraction and stands whole on row 12; no erasing line is drawn
    // across it afterwards, which would cut through its letters.
    slideUp(16, 1, 4);
    StepPause();
    BoxSay("Convert the decimal into a percent.");
    PrintAt(14, 14, "Percent saved = " + StrNoBlank(q * 100) + "%");
    StepPause();
    BoxSay(p.name + " saved " + StrNoBlank(q * 100) + "% on the " + p.item + ".");
}

void workedSolution() {
    question();
    StepPause();
    OpenMessageBox(18, 37, 4);
    if (gDiscount.story == 0)
        explainPricePaid(gDiscount);
    else
        explainPercentSaved(gDiscount);
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Word Problems Involving Percent";
    s.screens = {screenIntroduction, screenDiscount, screenPercentSavings, screenExamples};
    // Fills the word tables at each entry, before any problem is drawn.
    s.setUp = fillWordTables;
    s.generate = NewDiscountProblem;
    s.buildChoices = buildChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    return s;
}();

// Entries 2 to 5 start equal to entry 1; each is drawn again until it differs from every entry
// before it.
void makeDistinct(ChoiceTexts& c, const std::function<std::string()>& wrong) {
    numbers::DrawLimit limit("distinct wrong answers to a percent word problem");
    for (size_t i = 2; i <= 5; ++i) {
        bool changed = true;
        while (changed) {
            changed = false;
            for (size_t j = 1; j < i; ++j) {
                if (c[i] == c[j]) {
                    limit.count();
                    c[i] = wrong();
                    changed = true;
                }
            }
        }
    }
}

} // namespace

// Pads StrNoBlank's text to two decimals: 12 gives "$12.00", 12.5 gives "$12.50", and 12.25 stays
// "$12.25".
std::string FormatDollars(double x) {
    const std::string t = StrNoBlank(x);
    const size_t point = t.find('.');
    if (point == std::string::npos) return "$" + t + ".00";
    if (point + 2 == t.size()) return "$" + t + "0";
    return "$" + t;
}

// The whole-cents test is made exactly: a price of c cents passes when c x d is a multiple of 100.
void NewDiscountProblem() {
    // Called outside a pass (by a test or a benchmark), the generator fills the tables itself.
    if (gBuyers[1].empty()) fillWordTables();
    DiscountProblem p;
    p.story = int16_t(Rand(0, 1));
    p.item = (p.story == 0 ? gClothing : gElectronics)[size_t(draw1to4())];
    p.name = gBuyers[size_t(draw1to4())];
    // Story 0 prices run from $25 up to $75 and story 1 prices from $100 up to $200.
    const double base = p.story == 0 ? 25 : 100, span = p.story == 0 ? 50 : 100;
    numbers::DrawLimit limit("price and discount in whole cents");
    do {
        limit.count();
        p.priceCents = cents(platform::Rnd() * span + base);
        p.discount = drawDiscount();
    } while (p.priceCents * p.discount % 100 != 0);
    // The division is exact because the loop only accepts products that are multiples of 100.
    p.savedCents = p.priceCents * p.discount / 100;
    p.saleCents = p.priceCents - p.savedCents;
    gDiscount = p;
}

void BuildDiscountChoices(const DiscountProblem& p, ChoiceTexts& c, int16_t& correct) {
    correct = 1;
    if (p.story == 0) {
        // Wrong prices are v + 1 shifted by up to 25% of v either way, rounded to hundredths. For
        // v = 31.85 they fall between about 24.89 and 40.81. All five are then reparsed and
        // formatted as dollars.
        const double v = dollars(p.priceCents - p.savedCents), w = 0.25 * v;
        c.fill(StrNoBlank(v));
        makeDistinct(c, [v, w] {
            return StrNoBlank(
                Routines_Supplementary1::RoundHundredths(v + 1 + w * (2 * platform::Rnd() - 1)));
        });
        for (size_t i = 1; i <= 5; ++i)
            c[i] = FormatDollars(platform::Val(c[i]));
    } else {
        const int32_t saved = p.priceCents - p.saleCents;
        c.fill(StrNoBlank(dollars(saved) / dollars(p.priceCents) * 100));
        // Wrong percents are drawn as discounts, multiples of 5 from 5 to 50.
        makeDistinct(c, [] { return StrNoBlank(drawDiscount()); });
        for (size_t i = 1; i <= 5; ++i)
            c[i] += "%";
    }
    c[0].clear();
    // About one time in ten the right answer trades places with box 5 and correct becomes 5; box 1
    // then shows the distractor from box 5.
    if (platform::Rnd() < 0.1f) {
        std::swap(c[1], c[5]);
        correct = 5;
    }
}

std::string DiscountQuestion(const DiscountProblem& p) {
    if (p.story == 0)
        return "A new " + p.item + " is usually priced at " + money(p.priceCents) + ".  But " + p.name +
               " bought it when it was marked " + StrNoBlank(p.discount) + "% off.  How much did " + p.name +
               " pay for it?";
    return p.name + " buys a " + p.item + " for the sale price of " + money(p.saleCents) + ".  The " +
           p.item + " normally costs " + money(p.priceCents) + ".  What percent is being saved?";
}

} // namespace percent_words

void WordProblemsInvolvingPercentLesson() {
    RunLessonPass(percent_words::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void percent_words::ResetState() {
    state = State();
}

// Prices are given in cents, alongside the drawn discount.
std::string percent_words::DescribeProblem() {
    return gDiscount.name + " " + gDiscount.item + " " +
           DescribeValues({double(gDiscount.priceCents), double(gDiscount.discount)});
}
