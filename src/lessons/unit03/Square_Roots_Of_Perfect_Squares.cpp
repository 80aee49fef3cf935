/*
 * Runs the perfect-square root lesson. It draws a two-digit root that is not a multiple of ten and
 * derives every field of the problem from it. The worked solution then walks through three steps
 * in order: bracket the root between tens, narrow its last digit through kRootLastDigits, then
 * square each candidate. The problem lives in one State that ResetState replaces wholesale.
 * gSquareRoot is bound to it, so the rest of the code never sees a stale copy.
 */
#include "lessons/unit03/Square_Roots_Of_Perfect_Squares.h"

#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"

#include <string>

namespace square_roots {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    SquareRootProblem gSquareRoot{};
};
State state;

} // namespace

// The reference is bound once to the member inside state. Assigning a fresh State in ResetState
// changes the values but leaves this binding pointing at the same storage.
SquareRootProblem& gSquareRoot = state.gSquareRoot;

namespace {

using namespace platform::colors;
// A one-character string holding the times glyph, used between the factors of each squared
// product.
const std::string kCross(1, char(glyph::Times));

// Last digits of a root whose square ends in the index digit (none for 0, 2, 3, 7, 8).
const std::vector<int16_t> kRootLastDigits[10] = {{}, {1, 9}, {}, {}, {2, 8}, {5}, {4, 6}, {}, {}, {3, 7}};

// ---- Concept screens --------------------------------------------------------------------------

struct ConceptLine {
    // The row the text is wrapped from, at column 1.
    double row;
    std::string text;
};

// Shows each line in turn and pauses after every one, so the screen builds up one sentence at a
// time.
void showLines(const std::vector<ConceptLine>& lines) {
    for (const ConceptLine& line : lines) {
        WrapAt(line.row, 1, line.text);
        StepPause();
    }
}

void screenPerfectSquares() {
    showLines({
        {3, "A number is a perfect square if its square root is a whole number."},
        {6, "256 is a perfect square because its square root is a whole number.  "
            "The square root of 256 is 16."},
        {10, "250 is not a perfect square because its square root is not a whole "
             "number.  The square root of 250 is between 15 and 16."},
    });
}

void screenMethod() {
    showLines({
        {3, "In this lesson we will practice ways to find the square root of a perfect square."},
        {7, "We will use this 3-step method:"},
        {9, "1. Find the two " + QuoteText("tens") + " the square root lies between."},
        {12, "2. Find the possible last digits of the root."},
        {15, "3. Test out the possible values."},
        {18, "Let's look at some examples."},
    });
}

// ---- Problem pass -----------------------------------------------------------------------------

std::string num(int32_t n) {
    return StrNoBlank(n);
}

void question() {
    WrapAt(5, 1, "Find the square root of " + num(gSquareRoot.square) + ".");
}

void buildChoices() {
    // The root goes into slot 1, so choice 1 is always the correct one before the
    // None-of-the-above shuffle is applied.
    Choices = SquareRootChoices(gSquareRoot.root);
    CorrectChoice = 1;
    choiceMode = kNoneOfTheAboveShuffled;
}

void boxLayout() {
    PassRow = 8;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example ---------------------------------------------------------------------------

// "1 or 9", or "5" for the one digit of a square ending in 5.
std::string digitChoices(const std::vector<int16_t>& digits) {
    // Assumes digits is not empty. That holds because roots that are multiples of ten are redrawn,
    // so the square never ends in 0, 2, 3, 7 or 8.
    std::string s = num(digits[0]);
    for (size_t k = 1; k < digits.size(); ++k)
        s += " or " + num(digits[k]);
    return s;
}

std::string squareSum(int32_t a) {
    // Example: squareSum(4) gives "4 × 4 = 16" with the times glyph.
    return num(a) + " " + kCross + " " + num(a) + " = " + num(a * a);
}

std::string reasonSentence(int16_t lastDigit, const std::vector<int16_t>& digits) {
    // Example: lastDigit 6 with digits {4, 6} gives "Why?  Because 4 × 4 = 16 and 6 × 6 = 36 and
    // no other digits have a square ending in 6." A single digit such as {5} switches to the
    // singular ending.
    std::string s = "Why?  Because " + squareSum(digits[0]);
    if (digits.size() > 1) s += " and " + squareSum(digits[1]);
    s += digits.size() > 1 ? " and no other digits have" : " and no other digit has";
    return s + " a square ending in " + num(lastDigit) + ".";
}

void bracketBetweenTens(const SquareRootProblem& p) {
    // Example: root 47 gives N = "2209", lo = "40" and hi = "50". The carets in "50^2^" mark a
    // raised 2, and the squares shown are 2500 and 1600.
    const std::string N = num(p.square), lo = num(p.lowerTen), hi = num(p.upperTen);
    SayInBox("We'll start by finding the two tens that the square root of " + N + " lies between.");
    WipeAndSay("The square root of " + N + " is smaller than " + hi + " because " + hi +
               "^2^ = " + num(p.upperTen * p.upperTen) + ".");
    // The summary lines stack at rows 8, 10 and 12 here, and at row 14 in narrowLastDigit, so each
    // step leaves its result on screen below the last.
    SayAt(8, 4, "The square root is \\ysmaller\\z than " + hi);
    WipeAndSay("The square root of " + N + " is larger than " + lo + " because " + lo +
               "^2^ = " + num(p.lowerTen * p.lowerTen) + ".");
    SayAt(10, 4, "The square root is \\ylarger\\z than " + lo);
    WipeAndSay("So the square root of " + N + " lies between " + lo + " and " + hi + ".");
    WipeAndSay("Since the square root lies between " + lo + " and " + hi + ", the first digit must be " +
               num(p.firstDigit) + ".");
    SayAt(12, 4, "The first digit is " + num(p.firstDigit));
}

void narrowLastDigit(const SquareRootProblem& p) {
    // Indexed by the square's last digit, which is always 1, 4, 5, 6 or 9 because of how the root
    // is drawn.
    const std::vector<int16_t>& digits = kRootLastDigits[p.lastDigit];
    const std::string L = num(p.lastDigit);
    WipeAndSay("The last digit of " + num(p.square) + " is " + L + ".  " +
               "So the last digit of the square root must be " + digitChoices(digits) + ".");
    SayAt(14, 4, "The last digit must be " + digitChoices(digits));
    WipeAndSay(reasonSentence(p.lastDigit, digits));
}

// The product typed out piece by piece on wiper-box row `row`.
void typeProduct(double row, int32_t c) {
    // Prints num(c), the times glyph, num(c) and " = " with half a second after each piece, then
    // the product on the same row. The product appears last, as if being worked out.
    wbLocate(row, 10);
    for (const std::string& piece : {num(c), " " + kCross + " ", num(c), std::string(" = ")}) {
        wbisPrints(piece);
        Delay(0.5);
    }
    wbisPrint(num(c * c));
    Delay(0.5);
}

void testCandidates(const SquareRootProblem& p) {
    // There are at most two candidates, since no entry of kRootLastDigits holds more than two
    // digits. Candidate k is typed on row 4 + k, so rows 4 and 5 are used.
    const std::vector<int32_t> candidates = RootCandidates(p);
    WipeAndSay(candidates.size() > 1 ? "Let's try both to see which is the right answer."
                                     : "Let's check to be sure we have found the right answer.");
    for (size_t k = 0; k < candidates.size(); ++k)
        typeProduct(4 + double(k), candidates[k]);
    StepPause();
    if (candidates.size() > 1) {
        // Example: square 2209 gives candidates 41 and 47. The root is 47, so row 4 gets "<-- No"
        // and row 5 gets "<-- Yes". With one candidate, such as 45 for a square ending in 5, no
        // marks are printed.
        const bool firstIsRoot = candidates[0] == p.root;
        wbLocate(4, 27);
        wbisPrint(firstIsRoot ? "<-- Yes" : "<-- No");
        wbLocate(5, 27);
        wbisPrint(firstIsRoot ? "<-- No" : "<-- Yes");
        StepPause();
    }
    WipeAndSay("We can see that the square root of " + num(p.square) + " is " + num(p.root) + ".");
}

void workedSolution() {
    // The question is shown and paused on before the message box opens, and the three steps must
    // run in this order because each one adds to the rows left by the one before.
    const SquareRootProblem& p = gSquareRoot;
    question();
    StepPause();
    OpenMessageBox(18, 36, 6.5f);
    bracketBetweenTens(p);
    narrowLastDigit(p);
    testCandidates(p);
}

// Built once by an immediately invoked lambda, wiring this lesson's screens, generator and
// callbacks into the shared pass runner.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Square Roots of Perfect Squares";
    s.screens = {screenPerfectSquares, screenMethod};
    s.generate = NewSquareRootProblem;
    s.buildChoices = buildChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

SquareRootProblem SquareRootProblemFor(int32_t root) {
    SquareRootProblem p;
    p.root = root;
    p.square = root * root;
    // Integer division drops the ones digit. Example: root 47 gives square 2209, lowerTen 40,
    // upperTen 50, lastDigit 9 and firstDigit 4.
    p.lowerTen = 10 * (root / 10);
    p.upperTen = p.lowerTen + 10;
    p.lastDigit = int16_t(p.square % 10);
    p.firstDigit = int16_t(root / 10);
    return p;
}

void NewSquareRootProblem() {
    int32_t root = 0;
    // limit.count() runs once before every draw, including redraws.
    numbers::DrawLimit limit("root that is not a multiple of ten");
    do {
        limit.count();
        root = int32_t(Rand(11, 69));
    } while (root % 10 == 0);
    gSquareRoot = SquareRootProblemFor(root);
}

ChoiceTexts SquareRootChoices(int32_t root) {
    // Neighbours go up when the root ends in 1 to 5 and down when it ends in 6 to 9. Example: 47
    // gives 47, 46, 45, 44, while 43 gives 43, 44, 45, 46.
    const int32_t step = root % 10 <= 5 ? 1 : -1;
    ChoiceTexts c;
    for (int32_t k = 0; k < 4; ++k)
        c[size_t(k + 1)] = num(root + k * step);
    return c;
}

std::vector<int32_t> RootCandidates(const SquareRootProblem& p) {
    std::vector<int32_t> roots;
    // Each last digit is added to the lower ten. Example: square 2209 ends in 9, whose digits {3,
    // 7} give 43 and 47. The table lists digits in rising order, so the candidates come out
    // smaller first.
    for (int16_t d : kRootLastDigits[p.lastDigit])
        roots.push_back(p.lowerTen + d);
    return roots;
}

} // namespace square_roots

void SquareRootsOfPerfectSquaresLesson() {
    RunLessonPass(square_roots::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void square_roots::ResetState() {
    // Replacing the whole State restores gSquareRoot to all zeros through its reference.
    state = State();
}

std::string square_roots::DescribeProblem() {
    // The square alone identifies the problem, since the root and the other fields are derived
    // from it.
    return std::to_string(gSquareRoot.square);
}
