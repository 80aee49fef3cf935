/*
 * Teaches primes and prime factorization: six concept screens, then a problem whose number is the
 * product of 4 or 5 primes no larger than 13, posed with its correct factorization and four
 * generated wrong ones, and solved as a factor tree. A problem is held in FactorText[1], one
 * character per factor, whose code is a field number of the packed prime table in FactorText[10].
 * LoadFactorPrimes must therefore run before any lookup, and NewFactorProblem must run before the
 * choices or the tree. The arithmetic of drawing, parsing, checking choices, tree stages and
 * branch geometry is kept apart from the drawing code, which reads only FactorNumber and the
 * stages. All variables live in one State reached through exported references.
 */
#include "lessons/unit03/Factoring_Whole_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/math/primes.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/stop.h"

#include <algorithm>

namespace {
// A single dot character, used to find and count the separators in choice texts.
const std::string kDot(1, char(glyph::Dot));
// Between two factors of a factorization as the lessons write it.
const std::string kTimes{' ', char(glyph::Dot), ' '};
} // namespace

namespace factoring_whole_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::array<std::string, 48> FactorPrimes{};
    std::array<std::string, 31> FactorText{};
    int32_t FactorNumber = 0;
    int16_t FactorCount = 0;
    // The signed product of choice 1; the product of every wrong choice is compared against it.
    int32_t FactorCorrectProduct = 0;
    int32_t FactorChoiceProduct = 0;
    int16_t FactorChoicesValid = 0;
};
// The one instance that all the exported references below point into.
State state;

} // namespace

// These references bind once to fields of state; ResetState assigns a fresh State into that same
// object, so they stay valid and then show the start values.
std::array<std::string, 48>& FactorPrimes = state.FactorPrimes;
std::array<std::string, 31>& FactorText = state.FactorText;
int32_t& FactorNumber = state.FactorNumber;
int16_t& FactorCount = state.FactorCount;
int32_t& FactorCorrectProduct = state.FactorCorrectProduct;
int32_t& FactorChoiceProduct = state.FactorChoiceProduct;
int16_t& FactorChoicesValid = state.FactorChoicesValid;

namespace {

// Field k of the packed table occupies characters 3k - 2 to 3k of FactorText[10].
constexpr int kTableFields = 47;
constexpr int kFieldWidth = 3;
// Longest wrong factorization the answer boxes take, and most dots one may hold.
constexpr size_t kMaxChoiceLength = 34;
// More than 6 dots means more than 7 factors, and TooManyFactors rejects such a set.
constexpr long kMaxChoiceDots = 6;

std::string Digits(int32_t x) {
    return StrNoBlank(x);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The search resumes after the inserted text, so a replacement that contains from is not scanned
// again and cannot loop.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// One wrong factorization: each factor kept, swapped for its neighbour, repeated or dropped.
std::string WrongFactorization() {
    // A draw t of at most 5 keeps the factor; 6, 7 and 8 map to Neighbour, Repeat and Drop, since
    // the enum starts at 1.
    enum Action { Keep = 1, Neighbour, Repeat, Drop };
    std::string text;
    for (int16_t i = 1; i <= FactorCount; ++i) {
        const int t = int(IntRndSingle(8)) + 1;
        const Action action = t <= 5 ? Keep : Action(t - 4);
        // A dropped factor also skips its separator; dropping the last factor leaves a trailing
        // separator, which is removed after the loop. If every factor is dropped the text is
        // empty, and WrongChoicesValid rejects it for having no dot.
        if (action == Drop) continue;
        if (action == Neighbour) {
            // s is -1 or +1; the first factor can only borrow from the next one and the last only
            // from the one before, so the index stays within 1..FactorCount.
            int16_t s = int16_t(2 * IntRndSingle(2) - 1);
            if (i == 1) s = 1;
            if (i == FactorCount) s = -1;
            text += Digits(FactorTableLookup(int16_t(i + s)));
        } else {
            text += Digits(FactorTableLookup(i));
            // Stepping i back makes the loop visit the same factor again with a fresh draw, so one
            // factor may repeat several times; its separator is still added because i is no longer
            // FactorCount.
            if (action == Repeat) --i;
        }
        if (i != FactorCount) text += kTimes;
    }
    if (EndsWith(text, kTimes)) text.erase(text.size() - kTimes.size());
    return text;
}

void BuildWrongChoices(ChoiceTexts& choices) {
    // Each choice from 2 to 5 is redrawn until it fits the box and differs from every earlier
    // choice, including the correct one in choice 1; limit counts each draw.
    numbers::DrawLimit limit("distinct wrong factorizations that fit their box");
    for (size_t j = 2; j <= 5; ++j) {
        do {
            limit.count();
            choices[j] = WrongFactorization();
        } while (choices[j].size() > kMaxChoiceLength ||
                 std::find(choices.begin() + 1, choices.begin() + long(j), choices[j]) !=
                     choices.begin() + long(j));
    }
}

// A wrong set fails when one of its factorizations is a single number, is not ascending or
// is a second right answer.
bool WrongChoicesValid(const ChoiceTexts& choices) {
    // -1 marks a set that passed; 0 is left by the first failing choice. FactorChoiceProduct keeps
    // the product of the last choice parsed.
    FactorChoicesValid = -1;
    for (size_t j = 2; j <= 5; ++j) {
        FactorChoiceProduct = ParseFactorProduct(choices[j]);
        // A choice without a dot is a single number or empty; a negative product means its factors
        // are out of order, as "2 · 5 · 3" gives -30.
        if (choices[j].find(kDot) == std::string::npos || FactorChoiceProduct < 0 ||
            FactorChoiceProduct == FactorCorrectProduct) {
            FactorChoicesValid = 0;
            break;
        }
    }
    return FactorChoicesValid == -1;
}

bool TooManyFactors(const ChoiceTexts& choices) {
    return std::any_of(choices.begin() + 2, choices.end(), [](const std::string& c) {
        return std::count(c.begin(), c.end(), kDot[0]) > kMaxChoiceDots;
    });
}

} // namespace

void LoadFactorPrimes() {
    // Field numbers start at 1 like FactorPrimes, while kFirstPrimes is read from index 0.
    for (int i = 1; i <= kTableFields; ++i)
        FactorPrimes[size_t(i)] = Digits(primes::kFirstPrimes[size_t(i - 1)]);
    FactorText[10] = primes::PackedPrimeTable(kTableFields, kFieldWidth);
}

int32_t FactorTableValue(int16_t k) {
    // For example, k = 3 reads characters 7 to 9, the 3-character field that Val turns into the
    // prime.
    return int32_t(platform::Val(platform::Mid(FactorText[10], (k - 1) * kFieldWidth + 1, kFieldWidth)));
}

int32_t FactorTableLookup(int16_t i) {
    // The character code is the field number; casting through unsigned char keeps codes above 127
    // from turning negative. i must lie within 1..FactorText[1].size().
    return FactorTableValue(int16_t(static_cast<unsigned char>(FactorText[1][size_t(i - 1)])));
}

int16_t CountSmallPrimeFactors(int16_t n) {
    // Zero would divide by every prime for ever; it has no factorization to count.
    if (n == 0) return 99;
    int16_t count = 0;
    for (int16_t p : {2, 3, 5, 7, 11, 13})
        for (; n % p == 0; n = int16_t(n / p))
            ++count;
    // Once the six primes are divided out, a positive n is either 1 or has a prime factor of at
    // least 17, so n <= 13 holds only for 1. Example: 360 = 2·2·2·3·3·5 gives 6, and 34 leaves 17
    // and gives 99.
    return n <= 13 ? count : 99;
}

int32_t ParseFactorProduct(const std::string& text) {
    // Separators become blanks, and one blank is appended so the last factor also ends at a blank;
    // empty pieces from doubled blanks are skipped.
    std::string rest = platform::Trim(ReplaceAll(text, kTimes, " ")) + " ";
    int32_t product = 1, previous = 0;
    bool ascending = true;
    for (size_t blank = rest.find(' '); blank != std::string::npos; blank = rest.find(' ')) {
        const std::string factor = platform::Trim(rest.substr(0, blank));
        rest.erase(0, blank + 1);
        if (factor.empty()) continue;
        const int32_t value = int32_t(platform::Val(factor));
        // Ascending means non-decreasing; previous starts at 0, so the first factor always passes.
        // An empty text yields 1.
        if (value < previous) ascending = false;
        previous = value;
        product *= value;
    }
    return ascending ? product : -product;
}

void NewFactorProblem() {
    numbers::DrawLimit limit("factors whose product is at most 999");
    for (;;) {
        limit.count();
        // When the inner result fails the small-prime test, the outer loop redraws the count as
        // well.
        FactorCount = int16_t(Rand(4, 5));
        do {
            limit.count();
            FactorNumber = 1;
            FactorText[1].clear();
            for (int16_t i = 1; i <= FactorCount; ++i) {
                // With spread below 18, the i-th field number is at most int(i / FactorCount ·
                // spread) + 1, so later factors may reach further up the table, the last one up to
                // field 18.
                const double spread = double(18.0f * platform::Rnd());
                FactorText[1] += char(int(platform::Int(double(i) / FactorCount * spread)) + 1);
                // The product does not depend on order, so the unsorted index string is fine here.
                FactorNumber *= FactorTableLookup(i);
            }
        } while (FactorNumber > 999);
        // At most 5 factors are counted, so this passes exactly when every drawn prime is at most
        // 13; any larger prime makes the count 99.
        if (CountSmallPrimeFactors(int16_t(FactorNumber)) <= 6) break;
    }
    // Sorting the characters sorts the field numbers, so later lookups return factors in table
    // order, which BuildFactorChoices checks is ascending. Example: codes 3, 1, 2, 1 become 1, 1,
    // 2, 3, that is 2 · 2 · 3 · 5 = 60.
    std::sort(FactorText[1].begin(), FactorText[1].end());
}

std::string CorrectFactorization() {
    std::string text = Digits(FactorTableLookup(1));
    for (int16_t i = 2; i <= FactorCount; ++i)
        text += kTimes + Digits(FactorTableLookup(i));
    return text;
}

ChoiceTexts BuildFactorChoices(int16_t& correct) {
    ChoiceTexts choices{};
    choices[1] = CorrectFactorization();
    FactorCorrectProduct = ParseFactorProduct(choices[1]);
    // A negative product means choice 1 is not ascending, and the program stops rather than pose
    // the problem.
    if (FactorCorrectProduct < 0) platform::stopProgram();
    numbers::DrawLimit limit("set of wrong factorizations that are all wrong and short enough");
    // The whole wrong set is rebuilt until no choice is a single number, out of order, equal in
    // product to the right answer, or longer than 7 factors.
    do {
        limit.count();
        BuildWrongChoices(choices);
    } while (!WrongChoicesValid(choices) || TooManyFactors(choices));
    correct = 1;
    // In about one draw in five, the wrong text of choice 5 is copied over choice 1, so the right
    // factorization appears nowhere and choice 5 is marked correct; choices 1 and 5 then hold the
    // same text.
    if (platform::Rnd() <= 0.2f) {
        correct = 5;
        choices[1] = choices[5];
    }
    return choices;
}

std::vector<std::vector<int32_t>> FactorTreeStages(int32_t n) {
    std::vector<std::vector<int32_t>> stages{{n}};
    for (;;) {
        std::vector<int32_t> terms = stages.back();
        const int32_t rest = terms.back();
        int16_t j = 1;
        // j stops at the smallest table prime that divides the last term, or at field 47 when none
        // divides it.
        while (j < kTableFields && rest % FactorTableValue(j) != 0)
            ++j;
        const int32_t p = FactorTableValue(j);
        // The last split, a prime times 1, is never drawn; a rest the table cannot split ends too.
        if (rest % p != 0 || rest == p) return stages;
        // Example for 60: {60}, {2, 30}, {2, 2, 15}, {2, 2, 3, 5}, and the loop ends at rest 5,
        // which equals p. For n = 1 the result is only {1}.
        terms.back() = p;
        terms.push_back(rest / p);
        stages.push_back(terms);
    }
}

std::vector<Branch> TreeBranches(const std::vector<int32_t>& terms, int k, double prevRow) {
    std::vector<Branch> lines;
    // Branches start one row below the previous line and run 1.3 rows down.
    const double y1 = prevRow + 1, y2 = y1 + 1.3;
    const double splitWidth = double(Digits(terms[size_t(k - 1)] * terms[size_t(k)]).size());
    // a walks the terms of the previous line and b those of the new line, each term taking its
    // width plus 3 for the separator. a does not advance past term k - 1, because terms k - 1 and
    // k both hang from the one term of width splitWidth that was split.
    double a = 1, b = 1;
    for (int i = 0; i <= k; ++i) {
        const double Ln = double(Digits(terms[size_t(i)]).size());
        const double Lp = i < k - 1 ? Ln : splitWidth;
        // Terms before k - 1 sit at the same column in both lines and get a vertical branch; the
        // two new terms get diagonals from the centre of the split term to their own centres.
        if (k - i > 1) {
            const double x = a + Lp / 2 + 0.5;
            lines.push_back({y1, x, y2, x});
        } else {
            // Example for {2, 30} with k = 1: splitWidth is 2 (for "60"), so the branch to 2 runs
            // from column 2.6 to 2; then b = 5 and the branch to 30 runs from 2.6 to 6.5.
            lines.push_back({y1, a + Lp / 2 + 0.6, y2, b + Ln / 2 + 0.5});
        }
        b += Ln + 3;
        if (i != k - 1) a += Ln + 3;
    }
    return lines;
}

} // namespace factoring_whole_numbers

namespace {

using namespace factoring_whole_numbers;

using namespace platform::colors;

// ---- Concept screens ---------------------------------------------------------------------------

void NarrowStep(double row, const std::string& text) {
    LocateRC(row, 1);
    WordWrapNarrow38(text);
    StepPause();
}

void PrintStep(double row, const std::string& text) {
    PrintAt(row, 1, text);
    StepPause();
}

// Row q of the list of primes: the primes right-aligned in two characters.
std::string PrimeLine(int q) {
    // Rows 11 to 17 take the seven 2-character fields in order: row 11 gives " 2" and row 17 gives
    // "17".
    const std::string f = platform::Mid(" 2 3 5 7111317", (q - 10) * 2 - 1, 2);
    return "  " + f + "   It's divisible only by " + f + " and 1.";
}

void PrimeScreen() {
    SayAt(3, 1, "In mathematics, there are two types of counting numbers:  \\yPRIME\\w and \\yCOMPOSITE\\w.");
    NarrowStep(6, "A \\yPRIME\\w number is a number that can only be divided by itself and 1.");
    WrapAt(9, 1, "  Here are some prime numbers:");
    for (int q = 11; q <= 17; ++q)
        PrintStep(q, PrimeLine(q));
    SayAt(19, 1, "Is 1 a prime number?  No.  So the smallest prime number is 2.");
}

// Row of the list of composites: the number, its first factor and its second factor field.
std::string CompositeLine(int row) {
    const int i = row - 8;
    // Rows 9 to 15 give i = 1 to 7. A one-digit second factor starts with a blank, which then
    // serves as the blank after "and". Example for row 9: "   4   It's divisible by 2 and 2."
    const std::string second = platform::Mid(" 2 3 5 4 511 7", 2 * i - 1, 2);
    return "  " + platform::Mid(" 4 61012153335", 2 * i - 1, 2) + "   It's divisible by " +
           platform::Mid("2223335", i, 1) + " an" + (second[0] == ' ' ? "d" : "d ") + second + ".";
}

void CompositeScreen() {
    SayAt(3, 1,
          "A \\yCOMPOSITE\\w number is a number that is divisible by numbers other than just 1 and itself.");
    WrapAt(8, 1, "Here are some composite numbers:");
    for (int row = 9; row <= 15; ++row)
        SayAt(row, 1, CompositeLine(row));
    NarrowStep(17, "An interesting fact about composite numbers is that all \\yEVEN\\w numbers "
                   "greater than 2 are composite, because they are all divisible by 2.  "
                   "Therefore, all the prime numbers, except for 2, are \\yODD\\w.");
}

// A factorization line: the number's text, then its factors joined by the dot.
std::string Product(const std::string& lead, std::initializer_list<const char*> factors) {
    // The first factor gets no separator; every later one is preceded by kTimes.
    std::string line = lead;
    std::string separator;
    for (const char* f : factors) {
        line += separator + f;
        separator = kTimes;
    }
    return line;
}

void FactorizationScreen() {
    NarrowStep(3, "When we write a number as the product of other numbers, this is "
                  "called \\yFACTORIZATION\\w.");
    SayAt(7, 1, "Let's look at a few examples:");
    PrintStep(9, Product("      20 = ", {"4", "5"}));
    PrintStep(10, Product("      50 = ", {"2", "25"}));
    NarrowStep(12, "When we write a number as the product of prime numbers, this is called "
                   "\\yPRIME FACTORIZATION\\w.");
    PrintStep(16, Product("      20 = ", {"2", "2", "5"}));
    PrintStep(17, Product("      50 = ", {"2", "5", "5"}));
    PrintStep(18, Product("   13860 = ", {"2", "2", "3", "3", "5", "7", "11"}));
    Anim(12, 1, 40, 7, kUp, 9, 100, kErase);
    SayAt(13, 1,
          "The first two examples of prime factorization above can easily be "
          "figured out mentally.  But the third example is much more difficult.  "
          "Is there a way to factor large numbers?");
}

void MethodScreen() {
    SayAt(3, 1,
          "Generally, the approach to factoring a number is trial and error.  "
          "However, there are a few hints that help in factoring a number.");
    SayAt(8, 1,
          "Begin checking for factors with small prime numbers, such as 2, 3, and 5.  "
          "After finding all such factors, work up the list of prime numbers.");
}

void RuleStep(double row, const std::string& first, const std::string& second) {
    // The first part is wrapped after a yellow bullet, and the second is printed below it before
    // the pause.
    WrapAt(row, 1, "\\y" + kBullet + "\\w " + first);
    isPrint(second);
    StepPause();
}

void RulesScreen() {
    SayAt(3, 1, "Remember divisibility rules:");
    RuleStep(5, "If a number is even, it is divisible", "  by two.");
    RuleStep(8, "If its digits sum to a multiple of 3,", "  it is divisible by three.");
    RuleStep(11, "If it ends in a 5 or a 0, it is", "  divisible by five.");
    SayAt(14, 1, "These rules will help factor the number quickly.");
    SayAt(17, 1,
          "After you finish with these, if the number is still not factored, "
          "try dividing by 7, then 11, and so on....");
}

void TransitionScreen() {
    SayAt(3, 1,
          "Now that you know a little bit about prime numbers and prime "
          "factorization, let's look at a few examples.");
}

// ---- Problems ----------------------------------------------------------------------------------

void BuildChoices() {
    // Sets the shared Choices and CorrectChoice that the answer boxes read.
    Choices = BuildFactorChoices(CorrectChoice);
}

void ShowFactorNumber(double row) {
    PrintAt(row, 1, "Factor: " + StrNoBlank(FactorNumber));
}

void Question() {
    ShowFactorNumber(4.5);
}

void BoxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 8;
    picAnswerSetParameters({.arrangement = kOneColumn, .row = 10, .width = 32.7});
}

// ---- Worked example: the factor tree -----------------------------------------------------------

// One line of the tree after a leading blank: the terms joined by the dot.
std::string StageText(const std::vector<int32_t>& terms) {
    // Example: {2, 30} gives " 2 · 30".
    std::string s = " ";
    for (size_t i = 0; i < terms.size(); ++i)
        s += (i > 0 ? kTimes : "") + StrNoBlank(terms[i]);
    return s;
}

std::string FactorComment(const std::vector<int32_t>& terms, int k) {
    if (k == 0) return "Let's analyze " + StrNoBlank(FactorNumber) + " and separate it into its factors.";
    // At stage k the prime just split off is term k - 1 and the cofactor is the last term, so
    // their product is the number split from the stage above.
    const int32_t prime = terms[size_t(k - 1)], rest = terms[size_t(k)];
    return "The number " + StrNoBlank(prime * rest) + " is equal to the product of the prime " +
           StrNoBlank(prime) + " and the number " + StrNoBlank(rest) + ".";
}

void DrawFactorStep(const std::vector<int32_t>& terms, int k) {
    if (k == 0) {
        // Stage 0 sets up and shows the wiper box, and later stages only wipe its text, so stages
        // must be drawn from k = 0 upward.
        wbPrepare2(4.5, 18, 20, 8, kLightCyan, vbBlack);
        wbShow();
    } else {
        wbWipe();
    }
    wbWordWrap(FactorComment(terms, k));
    // Stage lines are 3 rows apart starting at row 7, so prevRow = row - 3 is the line of stage k
    // - 1.
    const double row = 7 + 3 * k;
    PrintAt(row, 1, StageText(terms));
    if (k == 0) return;
    for (const Branch& line : TreeBranches(terms, k, row - 3))
        isDrawDiagonalLineWithColor(line.row1, line.col1, line.row2, line.col2, 2, vbWhite);
}

// The last line, all primes, inverted and labelled as the prime factorization.
void MarkFactorization(const std::vector<int32_t>& primes) {
    WipeAndWrap("Notice that all the factors in the last expression are prime.  "
                "Since they are all prime, the process of factoring is complete.");
    // A stage of n terms is stage n - 1, drawn at row 7 + 3·(n - 1) = 3n + 4.
    const double row = 3 * double(primes.size()) + 4;
    // The text as the tree leaves it still carries the undrawn split " . 1".
    const double length = double(StageText(primes).size()) + 4;
    isDrawBoxInverse(row - 0.1, 1, row, length - 3);
    lblNotesPrepare(1, float(row - 0.5), float(length + 2), "          PRIME\r  FACTORIZATION  ", vbWhite,
                    vbRed, "Times New Roman", 1, 1, 16);
    lblNotesShow(1);
    isDrawArrowPointingLeftWithColor(row, length - 1, vbCyan, 5);
    StepPause();
}

void FactorTree() {
    ShowFactorNumber(4);
    StepPause();
    // The stages are computed once from the FactorNumber that NewFactorProblem set.
    const auto stages = FactorTreeStages(FactorNumber);
    for (size_t k = 0; k < stages.size(); ++k) {
        DrawFactorStep(stages[k], int(k));
        StepPause();
    }
    MarkFactorization(stages.back());
}

void SetUp() {
    LoadFactorPrimes();
}

// The callbacks that RunLessonPass calls. setUp loads the prime table that generate and every
// later lookup read.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Factoring Whole Numbers";
    s.screens = {PrimeScreen,  CompositeScreen, FactorizationScreen,
                 MethodScreen, RulesScreen,     TransitionScreen};
    s.setUp = SetUp;
    s.generate = NewFactorProblem;
    s.buildChoices = BuildChoices;
    s.question = Question;
    s.boxLayout = BoxLayout;
    s.workedSolution = FactorTree;
    return s;
}();

} // namespace

void FactoringWholeNumbersLesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void factoring_whole_numbers::ResetState() {
    state = State();
}

std::string factoring_whole_numbers::DescribeProblem() {
    // The number alone identifies the problem, since its factors follow from it.
    return std::to_string(FactorNumber);
}
