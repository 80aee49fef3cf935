/*
 * Teaches the GCF and LCM of two numbers through nine data-driven concept screens. A problem then
 * asks for either the LCM (w0 = 0) or the GCF (w0 = 1) of two drawn numbers; the wrong choices are
 * the other of the two values plus three random numbers, and the worked solution factors both
 * numbers on screen. StorePrimeTable must run first, because the size of the prime table in
 * Cell[30] bounds the primes that FactorStringStep and CommonPrimes use. Cell[0] is a scratch
 * factor string shared by the display functions: each FactorStringStep overwrites it, and
 * FactorizationDisplay consumes it. CommonPrimes derives Problem.g and Problem.m, which the
 * choices and the worked solution read.
 */
#include "lessons/unit03/Finding_the_GCF_and_LCM.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/math/primes.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/stop.h"

#include <utility>
#include <vector>

namespace {
const std::string kDot(1, char(glyph::Dot));
// Between two factors in the examples of the concept screens.
const std::string kTimes{' ', char(glyph::Dot), ' '};
} // namespace

namespace finding_the_gcf_and_lcm {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    GcfLcmProblem Problem{};
    std::array<std::string, 31> Cell{};
};
State state;

} // namespace

// Exported references into state, bound once; ResetState assigns into state itself, so they stay
// valid.
GcfLcmProblem& Problem = state.Problem;
std::array<std::string, 31>& Cell = state.Cell;

namespace {

// Distractors are drawn from 1 to this.
constexpr double kDistractorRange = 400;

int32_t DrawNumber(int16_t w0) {
    // With Rnd below 1, w0 = 0 gives 1 to 100 and w0 = 1 gives 201 to 300.
    return int32_t(platform::Int(double(platform::Rnd()) * 100 + 200.0 * w0)) + 1;
}

std::string DrawDistractor() {
    return StrNoBlank(IntRnd(kDistractorRange) + 1);
}

// The last choice after i that repeats choice i, or 0.
size_t LastRepeatOf(const ChoiceTexts& choices, size_t i) {
    // The scan runs from choice 5 down to i + 1, so the repeat found always lies above i and
    // choice 1 is never the one redrawn.
    for (size_t j = 5; j > i; --j)
        if (choices[j] == choices[i]) return j;
    return 0;
}

// Redraws repeated distractors until all five texts differ. A redraw starts the comparison
// again from the first choice, so a new value that repeats an earlier choice is caught too.
void MakeChoicesDistinct(ChoiceTexts& choices) {
    size_t i = 1;
    numbers::DrawLimit limit("distinct wrong choices for a GCF or LCM");
    while (i <= 4) {
        if (const size_t j = LastRepeatOf(choices, i)) {
            limit.count();
            choices[j] = DrawDistractor();
            i = 1;
        } else {
            ++i;
        }
    }
}

} // namespace

void StorePrimeTable() {
    Problem.w0 = 0;
    // w0 starts at 0. Cell[30] holds the primes below 100 in 2-character fields, so its size over
    // 2 is the number of primes that later steps may use.
    Cell[30] = primes::PackedPrimeTable(primes::kPrimesBelow100, 2);
}

int32_t FactorStringStep(int32_t x) {
    // The table's fields name the primes the factor string may use.
    Cell[0] = primes::FactorString(x, kDot, int(Cell[30].size() / 2));
    // Returns x unchanged; the factor string goes only to Cell[0], which every later call
    // overwrites.
    return x;
}

bool AcceptablePair(int16_t w0, int32_t a, int32_t b) {
    // The two numbers must differ and share at least two prime factors by CountCommonPrimeFactors.
    // For an LCM problem (w0 = 0) the LCM must equal neither number, so neither divides the other.
    if (CountCommonPrimeFactors(int16_t(a), int16_t(b)) < 2 || a == b) return false;
    const int32_t lcm = int32_t(LCM(a, b));
    return w0 != 0 || (lcm != a && lcm != b);
}

void CommonPrimes() {
    int32_t x1 = Problem.a, x2 = Problem.b;
    // m starts at a · b and is divided by each common prime while g collects it, so at the end g
    // is the GCF and m = a · b / g is the LCM. Example for 12 and 18: 2 and then 3 are common, so
    // g = 6 and m = 216 / 6 = 36. Only primes from the table are tried.
    Problem.m = Problem.a * Problem.b;
    Problem.g = 1;
    for (int i = 0; i < int(Cell[30].size() / 2); ++i) {
        const int32_t p = primes::kFirstPrimes[size_t(i)];
        for (; x1 % p == 0 && x2 % p == 0; x1 /= p, x2 /= p) {
            Problem.m /= p;
            Problem.g *= p;
        }
    }
}

void NewGcfLcmProblem() {
    // w0 = 0 poses an LCM problem and w0 = 1 a GCF problem, as QuestionText words them.
    Problem.w0 = int16_t(IntRnd(2));
    numbers::DrawLimit limit("two numbers for a GCF and LCM problem");
    for (;;) {
        limit.count();
        Problem.a = DrawNumber(Problem.w0);
        if (FactorStringStep(Problem.a) != 1) continue;
        Problem.b = DrawNumber(Problem.w0);
        if (FactorStringStep(Problem.b) != 1) continue;
        if (AcceptablePair(Problem.w0, Problem.a, Problem.b)) break;
    }
    // The pair is fixed before CommonPrimes derives g and m from it.
    CommonPrimes();
}

ChoiceTexts BuildGcfLcmChoices(int16_t& correct) {
    ChoiceTexts choices{};
    // Both the LCM and the GCF appear; for a GCF problem they swap, so the right answer is choice
    // 1 and the other value serves as a distractor.
    choices[1] = StrNoBlank(Problem.m);
    choices[2] = StrNoBlank(Problem.g);
    if (Problem.w0 == 1) std::swap(choices[1], choices[2]);
    for (size_t k = 3; k <= 5; ++k)
        choices[k] = DrawDistractor();
    MakeChoicesDistinct(choices);
    correct = 1;
    // In about one problem in five, choice 5 is copied over choice 1, which removes the right
    // answer and marks choice 5 correct.
    if (platform::Rnd() < 0.2f) {
        correct = 5;
        choices[1] = choices[5];
    }
    return choices;
}

std::string QuestionText(int16_t w0, int32_t a, int32_t b, bool diagnostic) {
    const std::string numbers = StrNoBlank(a) + " and " + StrNoBlank(b) + ".";
    // The diagnostic test spells out the abbreviation. Any w0 other than 0 or 1 yields an empty
    // text, which Question treats as fatal.
    if (w0 == 0)
        return std::string("Find the LCM ") + (diagnostic ? "(least common multiple) " : "") + "of " +
               numbers;
    if (w0 == 1) return "Find the GCF of " + numbers;
    return "";
}

} // namespace finding_the_gcf_and_lcm

namespace {

using namespace finding_the_gcf_and_lcm;

// ---- Concept screens ---------------------------------------------------------------------------

enum class Print { Wrap, Narrow, Plain, BlankThenNarrow };

// One step of a concept screen; row 0 goes on at the cursor.
struct ConceptStep {
    double row;
    Print how;
    std::string text;
    // Whether StepPause follows the text.
    bool pause;
};

using Screen = std::vector<ConceptStep>;

const std::vector<Screen> kScreens = {
    {
        {3, Print::Wrap,
         "When dealing with whole numbers and factoring, you must learn about the \\ygreatest common "
         "factor\\z.",
         true},
        {7, Print::Wrap,
         "The \\yGREATEST COMMON FACTOR (GCF)\\z of two or more numbers is the greatest number which is a "
         "common "
         "factor of all the numbers.",
         true},
        {12, Print::Plain, "Here's an example:", false},
        {14, Print::Plain, "   The GCF of 20 and 24 is 4.", true},
        {16, Print::Narrow,
         "4 is a factor of both 20 and 24.  Since there is no number larger than 4 that is a factor of both "
         "20 and "
         "24, 4 is the greatest common factor.",
         true},
    },
    {
        {3, Print::Wrap, "The number 2 is a common factor of the numbers 12, 18, and 30, but is it the GCF?",
         true},
        {7, Print::Wrap,
         "If we factor the 2 out of 12, 18, and 30, we get 6, 9, and 15.  We now notice that 3 is also a "
         "common "
         "factor.",
         true},
        {11, Print::Narrow,
         "If we factor the 3 out of 6, 9, and 15, we get 2, 3, and 5.  Since these are prime numbers, there "
         "is no "
         "common factor other than 1.",
         true},
    },
    {
        {3, Print::Wrap, "So the numbers 12, 18, and 30 have the common factors of 1, 2, and 3.", true},
        {6, Print::Wrap,
         "But there is another, larger number that is a factor of 12, 18, and 30 - the number 6.  Notice "
         "that 1" +
             kTimes + "2" + kTimes + "3 = 6.",
         true},
        {10, Print::Narrow,
         "The numbers 2 and 3 are the prime factors common to 12, 18, and 30.  The number 6 is the GCF of "
         "12, 18, and 30.",
         true},
    },
    {
        {3, Print::Narrow,
         "When you multiply together the prime factors that are common to a set of numbers, you arrive at "
         "the GCF.  "
         "This is the quickest way to find the GCF of large numbers.",
         true},
    },
    {
        {3, Print::Wrap,
         "First, find the prime factorization for each number in the set.  Then       compare them to find "
         "the prime "
         "factors that are common to all.  Multiply these common factors together to find the GCF.",
         true},
        {9, Print::Wrap,
         "Note: If a prime number occurs more than once in each number of the set, then you must include it "
         "more "
         "than once in calculating the GCF.  For example:",
         false},
        {15, Print::Plain, "  Let's find the GCF of 40 and 60.", true},
        {17, Print::Plain, " 40 = 2" + kTimes + "2" + kTimes + "2" + kTimes + "5", true},
        {18, Print::Plain, " 60 = 2" + kTimes + "2" + kTimes + "3" + kTimes + "5 ", true},
        {19, Print::Plain, "GCF = 2" + kTimes + "2" + kTimes + "5", true},
        {20, Print::Plain, "GCF = 20", true},
    },
    {
        {3, Print::Wrap,
         "The opposite of the GCF is the \\yLEAST COMMON MULTIPLE (LCM)\\z.  The LCM of a group of numbers "
         "is the "
         "smallest whole number that is a multiple of all the numbers.",
         true},
        {9, Print::Wrap, "For example,", false},
        {0, Print::Wrap, "\r     The LCM of 6 and 8 is 24.", true},
        {13, Print::Plain, "     6" + kTimes + "4 = 24    8" + kTimes + "3 = 24", true},
        {15, Print::Wrap,
         "The number 24 is a multiple of both 6 and 8.  Since there are no numbers smaller than 24 that are "
         "multiples of both 6 and 8, the least common multiple of 6 and 8 is 24.",
         true},
    },
    {
        {3, Print::Wrap, "The LCM of 3 and 4 is 12.", true},
        {5, Print::Wrap, "In this case the LCM is the product of the numbers.", true},
        {8, Print::Wrap,
         "The LCM of a set of numbers will never be larger than the product of those numbers, although it "
         "will "
         "often be smaller.",
         true},
    },
    {
        {3, Print::Plain, "What is the LCM of 4, 7, and 12?", true},
        {5, Print::Wrap,
         "One way to find the LCM of two numbers is to divide their product by their GCF.  With more "
         "numbers, take two at a time.",
         true},
        {9, Print::Wrap,
         "For 4 and 12, the product is 48 and the GCF is 4, so the LCM is 48 divided by 4, which is 12.  "
         "For 12 and 7, the GCF is 1, so the LCM is their product, 84.  84 is the LCM of 4, 7, and 12.",
         true},
    },
    {
        {3, Print::Wrap, "When working with a set of numbers, remember these hints:", true},
        {6, Print::Wrap, " " + kBullet + " the GCF is never GREATER than the SMALLEST number of the set.",
         true},
        {9, Print::Wrap, " " + kBullet + " the LCM is never LESS than the LARGEST number of the set.", true},
        {12, Print::Wrap,
         " " + kBullet + " the LCM is never GREATER than the product of the numbers in the set.", true},
        {0, Print::BlankThenNarrow, "Now let's look at some examples.", true},
    },
};

void RunConceptStep(const ConceptStep& step) {
    // With row 0 the text continues where the previous step left the cursor, as the line about the
    // LCM of 6 and 8 does, starting with a line break.
    if (step.row > 0) LocateRC(step.row, 1);
    switch (step.how) {
    case Print::Wrap:
        WordWrap(step.text);
        break;
    case Print::Narrow:
        WordWrapNarrow38(step.text);
        break;
    case Print::Plain:
        isPrint(step.text);
        break;
    case Print::BlankThenNarrow:
        isPrintBlankLines();
        WordWrapNarrow38(step.text);
        break;
    }
    if (step.pause) StepPause();
}

template <size_t n> void ConceptScreen() {
    // n counts from 1: ConceptScreen<1> shows kScreens[0].
    for (const ConceptStep& step : kScreens[n - 1])
        RunConceptStep(step);
}

// ---- Problems ----------------------------------------------------------------------------------

void Question() {
    const std::string text = QuestionText(Problem.w0, Problem.a, Problem.b, gDiagnosticTest == 1);
    if (text.empty()) platform::failWithMessage("Invalid value for w0: LCM-GCF lesson");
    LocateRC(5, 1);
    WordWrapNarrow38(text);
}

void BuildChoices() {
    Choices = BuildGcfLcmChoices(CorrectChoice);
}

void BoxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 10;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked solution ---------------------------------------------------------------------------

constexpr double kSlideSpeed = 230;

// The prime factorization of x built on its row factor by factor: each split slides the
// cofactor right and writes the prime split off into the gap. Cell 0 holds x's factor string
// and the cursor stands after "x = ".
void FactorizationDisplay(int32_t x, double row) {
    // A factor string that reads back as x itself has no split to show and is printed as it
    // stands.
    if (int32_t(platform::Val(Cell[0])) == x) {
        isPrint(Cell[0]);
        return;
    }
    // c is the column just before the start of x's text; each split moves it right by the length
    // of the factor text taken off.
    double c = GetCol() - 1;
    for (;;) {
        LocateRC(row, c + 1);
        isPrint(StrNoBlank(x) + " ");
        // head is the first factor with its dot, or the whole remainder when no dot is left.
        const size_t dot = Cell[0].find(kDot);
        const std::string head = dot == std::string::npos ? Cell[0] : Cell[0].substr(0, dot + 1);
        Cell[0].erase(0, head.size());
        const double width = double(StrNoBlank(x).size()) + 1, distance = double(head.size());
        x /= int32_t(platform::Val(head));
        const double previous = c;
        c += distance;
        // Example for 12 with "2·2·3": "12 " is printed and head "2·" leaves 6; the 12 slides
        // right by 2 and "2·" fills the gap; 6 then splits the same way, and once 3 is printed its
        // head leaves x = 1, which ends the loop.
        if (x == 1) return;
        StepPause();
        Anim(row, previous + 1, width, 1, kRight, distance, kSlideSpeed, kErase);
        PrintAt(row, previous + 1, head);
    }
}

void FactorNumberOnRow(int32_t x, double row) {
    LocateRC(row, 1);
    // FactorizationDisplay consumes Cell[0], so it must be filled for x just before.
    FactorStringStep(x);
    isPrints(StrNoBlank(x) + " = ");
    FactorizationDisplay(x, row);
}

void ShowCommonPrimes() {
    LocateRC(18, 1);
    FactorStringStep(Problem.g);
    isPrints("Common Primes = ");
    for (char ch : Cell[0])
        isPrints(ch == kDot[0] ? std::string(",") : std::string(1, ch));
    if (Cell[0].empty()) isPrints("1");
}

void GcfResult() {
    StepPause();
    LocateRC(20, 1);
    isPrints("GCF = ");
    FactorStringStep(Problem.g);
    // A factor string that differs from the plain number is shown with " = " and the value;
    // otherwise only the value is shown.
    if (!Cell[0].empty() && int32_t(platform::Val(Cell[0])) != Problem.g)
        isPrint(Cell[0] + " = " + StrNoBlank(Problem.g));
    else
        isPrint(StrNoBlank(Problem.g));
    StepPause();
}

// The LCM as the product of both numbers' primes over the common primes.
void LcmResult() {
    StepPause();
    PrintAt(21, 1, "LCM = ");
    // The numerator, the factor string of a · b, goes on row 20 over a bar on row 21 that is n + 6
    // long for an n-character numerator.
    FactorStringStep(Problem.a * Problem.b);
    PrintAt(20, 7, Cell[0]);
    const double n = double(Cell[0].size());
    isDrawHorizLine(21, 7, float(n + 6), 3);
    FactorStringStep(Problem.g);
    // The denominator, the factor string of g, is centred under the numerator: if it is d
    // characters shorter, it starts d / 2 columns right of column 7.
    LocateRC(22, platform::Int(7 + (n - double(Cell[0].size())) / 2));
    isPrints(Cell[0].empty() ? std::string("1") : Cell[0]);
    StepPause();
    // The result follows the bar, at column 8 + n past the numerator's width.
    PrintAt(21, 8 + n, "= " + StrNoBlank(Problem.m));
    StepPause();
}

void WorkedSolution() {
    Question();
    StepPause();
    // w0 = 0 takes "LCM" and w0 = 1 takes "GCF", three characters from position 3·w0 + 1.
    const std::string name = platform::Mid("LCMGCF", 3 * Problem.w0 + 1, 3);
    PrintAt(7, 1, "In order to find the " + name + ", we must obtain");
    isPrint("the prime factorization of each number.");
    StepPause();
    // Rows 10 and 12 hold the two factorizations, and each overwrites Cell[0].
    FactorNumberOnRow(Problem.a, 10);
    FactorNumberOnRow(Problem.b, 12);
    StepPause();
    LocateRC(14, 1);
    if (Problem.w0 == 0) {
        isPrint("To determine the LCM, we must multiply");
        isPrint("our two numbers and then divide by the");
        isPrint("common primes.");
    } else {
        isPrint("To determine the GCF, we must multiply");
        isPrint("all the common primes together.");
    }
    ShowCommonPrimes();
    if (Problem.w0 == 1)
        GcfResult();
    else
        LcmResult();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Finding the GCF and LCM";
    s.screens = {ConceptScreen<1>, ConceptScreen<2>, ConceptScreen<3>, ConceptScreen<4>, ConceptScreen<5>,
                 ConceptScreen<6>, ConceptScreen<7>, ConceptScreen<8>, ConceptScreen<9>};
    // setUp stores the prime table before generate draws and factors any number.
    s.setUp = StorePrimeTable;
    s.generate = NewGcfLcmProblem;
    s.buildChoices = BuildChoices;
    s.question = Question;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedSolution;
    return s;
}();

} // namespace

void FindingTheGCFAndLCMLesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void finding_the_gcf_and_lcm::ResetState() {
    state = State();
}

std::string finding_the_gcf_and_lcm::DescribeProblem() {
    // w0 comes first, so an LCM problem and a GCF problem on the same pair stay apart.
    return std::to_string(Problem.w0) + " " + std::to_string(Problem.a) + " " + std::to_string(Problem.b);
}
