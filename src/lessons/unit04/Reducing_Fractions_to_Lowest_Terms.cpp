/*
 * Poses a proper fraction built from small prime factors and works its reduction by the greatest
 * common factor. MakeReduceProblem draws a sorted list of prime indices for each side, multiplies
 * them out, and retries until the fraction meets its limits. countFactors then tallies each prime
 * per side, and findCommonFactors keeps the smaller count of each to form gCommonFactors and
 * gReduceGCF. Every product indexes gReducePrimes, which InitReducePrimes fills as the script's
 * setUp hook. The worked solution prints FactorLine for both sides, GCFLine and the division,
 * reading only what MakeReduceProblem left in the module's State.
 */
#include "lessons/unit04/Reducing_Fractions_to_Lowest_Terms.h"

#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/drawlimit.h"
#include "engine/math/fraction.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"

#include <algorithm>

namespace reducing_fractions {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::array<int16_t, 6> gReducePrimes{};
    std::array<int16_t, 11> gNumeratorFactors{};
    std::array<int16_t, 11> gDenominatorFactors{};
    int16_t gNumeratorFactorCount = 0;
    int16_t gDenominatorFactorCount = 0;
    std::array<std::array<int16_t, 3>, 6> gFactorCounts{};
    std::vector<int16_t> gCommonFactors{};
    int16_t gReduceGCF = 0;
    int16_t Numerator = 0;
    int16_t Denominator = 0;
    int16_t ReducedNumerator = 0;
    int16_t ReducedDenominator = 0;
    std::array<int16_t, 11> gSortWork{};
};
State state;

} // namespace

std::array<int16_t, 6>& gReducePrimes = state.gReducePrimes;
std::array<int16_t, 11>& gNumeratorFactors = state.gNumeratorFactors;
std::array<int16_t, 11>& gDenominatorFactors = state.gDenominatorFactors;
int16_t& gNumeratorFactorCount = state.gNumeratorFactorCount;
int16_t& gDenominatorFactorCount = state.gDenominatorFactorCount;
std::array<std::array<int16_t, 3>, 6>& gFactorCounts = state.gFactorCounts;
std::vector<int16_t>& gCommonFactors = state.gCommonFactors;
int16_t& gReduceGCF = state.gReduceGCF;
int16_t& Numerator = state.Numerator;
int16_t& Denominator = state.Denominator;
int16_t& ReducedNumerator = state.ReducedNumerator;
int16_t& ReducedDenominator = state.ReducedDenominator;

namespace {

using namespace platform::colors;

// The multiplication dot with a blank on each side, used between factors.
const std::string kTimes = std::string(" ") + char(glyph::Dot) + " ";
const std::string kDivide = std::string(1, char(glyph::Division)) + " ";

// Scratch list shared by drawFactorIndices and SortFactorList, entries 1 to n.
auto& gSortWork = reducing_fractions::state.gSortWork;

// Exchange sort of gSortWork(1..n), ascending.
void SortFactorList(int16_t n) {
    // Pass i moves the largest remaining entry to position n-i+1; with n of 1 or less nothing
    // runs.
    for (int16_t i = 1; i <= n - 1; ++i)
        for (int16_t j = 1; j <= n - i; ++j)
            if (gSortWork[j + 1] < gSortWork[j]) Swap(gSortWork[j], gSortWork[j + 1]);
}

// Two or three different prime indices, or three with one of them taken twice; sorted.
int16_t drawFactorIndices(std::array<int16_t, 11>& factors) {
    // n is the factor count, 2 to 4, and only the first three entries come from the distinct draw.
    const int16_t n = int16_t(Rand(2, 4));
    std::array<int16_t, 4> distinct{};
    RandomPermutation(5, 3, distinct);
    for (int16_t i = 1; i <= std::min<int16_t>(n, 3); ++i)
        gSortWork[i] = distinct[i];
    // With four factors the fourth repeats one of the first three, e.g. {1, 2, 5} plus 5, sorted
    // to {1, 2, 5, 5}, gives 2·3·11·11 = 726.
    if (n == 4) gSortWork[4] = gSortWork[int16_t(Rand(1, 3))];
    SortFactorList(n);
    for (int16_t i = 1; i <= n; ++i)
        factors[i] = gSortWork[i];
    return n;
}

// The largest possible product, 11·11·7·5 = 4235, still fits in int16_t before the limit of 1000
// is applied.
int16_t productOf(const std::array<int16_t, 11>& factors, int16_t n) {
    int16_t product = 1;
    for (int16_t i = 1; i <= n; ++i)
        product = int16_t(product * gReducePrimes[factors[i]]);
    return product;
}

// Column 1 counts the numerator and column 2 the denominator; row 0 stays unused.
void countFactors() {
    gFactorCounts = {};
    for (int16_t i = 1; i <= gNumeratorFactorCount; ++i)
        ++gFactorCounts[gNumeratorFactors[i]][1];
    for (int16_t i = 1; i <= gDenominatorFactorCount; ++i)
        ++gFactorCounts[gDenominatorFactors[i]][2];
}

// The smaller count of each prime goes into the common factors, e.g. 18 = 2·3·3 and 30 = 2·3·5
// share 2 and 3, so the GCF is 6.
void findCommonFactors() {
    gCommonFactors.clear();
    gReduceGCF = 1;
    for (int16_t k = 1; k <= 5; ++k) {
        const int16_t shared = std::min(gFactorCounts[k][1], gFactorCounts[k][2]);
        for (int16_t m = 0; m < shared; ++m) {
            gCommonFactors.push_back(gReducePrimes[k]);
            gReduceGCF = int16_t(gReduceGCF * gReducePrimes[k]);
        }
    }
}

// An empty list gives an empty string.
std::string joinedWithDots(const std::vector<int16_t>& primes) {
    std::string s;
    for (size_t i = 0; i < primes.size(); ++i)
        s += (i ? kTimes : "") + StrNoBlank(primes[i]);
    return s;
}

std::string fractionText(int n, int d) {
    return numbers::FractionText({double(n), double(d)});
}

// Used to right-align numbers so that they end in a fixed column.
int16_t digits(int16_t n) {
    return int16_t(StrNoBlank(n).size());
}

// ---- Concept screen ---------------------------------------------------------------------------

void screenLowestTerms() {
    WrapAt(3, 1, "In this lesson we will learn to reduce fractions to \\ylowest terms\\z.");
    StepPause();
    WrapAt(6, 1, "A fraction in lowest terms is equivalent to the original fraction.");
    StepPause();
    WrapAt(9, 1,
           std::string("To reduce a fraction to lowest terms, divide the numerator and ") +
               "denominator by the greatest common factor larger than 1.  " +
               "If there is no common factor larger than 1, the fraction is " + "already in lowest terms.");
    StepPause();
}

// ---- Problem pass -----------------------------------------------------------------------------

void buildChoices() {
    MakeReduceChoices(Choices, CorrectChoice);
}

void ShowReduceProblem() {
    WrapAt(5, 1, "Reduce the fraction below to lowest terms.");
    LocateRC(10, 5);
    isPrintFraction(StrNoBlank(Numerator), StrNoBlank(Denominator));
}

void boxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 15;
    picAnswerSetParameters(kFractionBoxes);
}

void fillOwnBoxes() {
    gChoiceCount = 5;
    picAnswerPrepare();
    // Only Choices 1 to 4 are placed, in shuffled order, and the fifth box holds None of the
    // above.
    RandomPermutation(4, 4, Order);
    Order[5] = 0;
    for (int16_t k = 1; k <= 4; ++k) {
        picAnswerLocate(k, 2.2, 5.5);
        picAnswerisPrintFractionString(k, Choices[Order[k]], 2);
    }
    PrintNoneOfTheAbove();
}

// ---- Worked solution --------------------------------------------------------------------------

void printFactorLine(double row, int16_t number, const std::array<int16_t, 11>& factors, int16_t count) {
    // Column 8 minus the digit count makes every number end in column 7.
    PrintAt(row, 8 - digits(number), FactorLine(number, factors, count));
    StepPause();
}

void divideByTheGCF() {
    // The divided form starts at column 9 with "=", its bar spanning columns 11 to 19, with the
    // numbers ending in column 13 and "÷ g" from column 15.
    LocateRC(10, 9);
    isPrints("= ");
    isDrawHorizLineWithColor(10.1f, 11, 19, 3, vbWhite);
    PrintAt(9, 14 - digits(Numerator), StrNoBlank(Numerator));
    PrintAt(11, 14 - digits(Denominator), StrNoBlank(Denominator));
    StepPause();
    PrintAt(9, 15, kDivide + StrNoBlank(gReduceGCF));
    PrintAt(11, 15, kDivide + StrNoBlank(gReduceGCF));
    StepPause();
}

void workedSolution() {
    ShowReduceProblem();
    OpenMessageBox(19.5f, 38, 5);
    wbWordWrap("To reduce the fraction to lowest terms, we first find the greatest common factor of the "
               "numerator and denominator.");
    StepPause();
    WipeAndSay("First factor the numerator and denominator.");
    printFactorLine(13.5, Numerator, gNumeratorFactors, gNumeratorFactorCount);
    printFactorLine(15.5, Denominator, gDenominatorFactors, gDenominatorFactorCount);
    WipeAndSay("The \\rgreatest common factor\\z (GCF) is the product of the factors that both numerator and "
               "denominator have in common.");
    PrintAt(17.5, 5, GCFLine());
    StepPause();
    WipeAndSay("Let's divide numerator and denominator of our fraction by the GCF.");
    divideByTheGCF();
    WipeAndSay("Let's simplify the numerator and the denominator of our fraction.");
    // The reduced fraction follows at column 21, to the right of the divided form.
    LocateRC(10, 21);
    isPrints("= ");
    isPrintFraction(StrNoBlank(ReducedNumerator), StrNoBlank(ReducedDenominator), 2);
    StepPause();
    WipeAndSay("Our fraction is now in lowest terms.");
}

// setUp fills gReducePrimes, which MakeReduceProblem, FactorLine and productOf index.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Reducing Fractions to Lowest Terms";
    s.screens = {screenLowestTerms};
    s.setUp = InitReducePrimes;
    s.generate = MakeReduceProblem;
    s.buildChoices = buildChoices;
    s.question = ShowReduceProblem;
    s.boxLayout = boxLayout;
    s.fillOwnBoxes = fillOwnBoxes;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

void InitReducePrimes() {
    // Entry 0 is a placeholder so that the prime indices run from 1 to 5.
    gReducePrimes = {0, 2, 3, 5, 7, 11};
}

void MakeReduceProblem() {
    numbers::DrawLimit limit("fraction to reduce by two common prime factors");
    for (;;) {
        // Called once per try of the loop below.
        limit.count();
        gNumeratorFactorCount = drawFactorIndices(gNumeratorFactors);
        gDenominatorFactorCount = drawFactorIndices(gDenominatorFactors);
        Numerator = productOf(gNumeratorFactors, gNumeratorFactorCount);
        Denominator = productOf(gDenominatorFactors, gDenominatorFactorCount);
        // The fraction must be proper, with a denominator of at most 1000, e.g. 18/30 passes.
        if (Numerator >= Denominator || Denominator > 1000) continue;
        if (CountCommonPrimeFactors(Numerator, Denominator) < 2) continue;
        countFactors();
        findCommonFactors();
        ReducedNumerator = int16_t(Numerator / gReduceGCF);
        ReducedDenominator = int16_t(Denominator / gReduceGCF);
        // The reduced numerator is at least 2 and at least 2 below the denominator, so the wrong
        // choices rN-1 and rN+1 stay between 1 and rD-1. For example 18/30 reduces to 3/5 and
        // passes, while 12/18 reduces to 2/3 and is redrawn.
        if (ReducedNumerator < 2 || ReducedDenominator - ReducedNumerator < 2) continue;
        return;
    }
}

void MakeReduceChoices(std::array<std::string, 6>& texts, int16_t& correct) {
    // The answer and its four neighbours, differing by one in the numerator or the denominator,
    // e.g. for 3/5 the pairs are 3/5, 2/5, 4/5, 3/4 and 3/6.
    const int rN = ReducedNumerator, rD = ReducedDenominator;
    texts = {"",
             fractionText(rN, rD),
             fractionText(rN - 1, rD),
             fractionText(rN + 1, rD),
             fractionText(rN, rD - 1),
             fractionText(rN, rD + 1)};
    correct = 1;
}

// E.g. 18 with indices {1, 2, 2} gives "18 = 2 · 3 · 3".
std::string FactorLine(int16_t number, const std::array<int16_t, 11>& factors, int16_t count) {
    std::vector<int16_t> primes;
    for (int16_t i = 1; i <= count; ++i)
        primes.push_back(gReducePrimes[factors[i]]);
    return StrNoBlank(number) + " = " + joinedWithDots(primes);
}

// E.g. common factors {2, 3} give "GCF = 2 · 3 = 6".
std::string GCFLine() {
    return "GCF = " + joinedWithDots(gCommonFactors) + " = " + StrNoBlank(gReduceGCF);
}

} // namespace reducing_fractions

void ReducingFractionsToLowestTermsLesson() {
    RunLessonPass(reducing_fractions::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void reducing_fractions::ResetState() {
    state = State();
}

// The posed numerator and denominator, in that order.
std::string reducing_fractions::DescribeProblem() {
    return DescribeValues({double(Numerator), double(Denominator)});
}
