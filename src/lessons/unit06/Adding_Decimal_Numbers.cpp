/*
 * Sets up an addition of two decimal numbers and works it in columns, from hundredths to ones,
 * with carries. MakeProblem draws the two addends and, through FillDigits, records each one's
 * ones, tenths and hundredths in DigitText and DigitValue. VerticalForm and AddColumn read only
 * those tables, so generation must come first. gProblem and the tables are references into one
 * State that ResetState overwrites in place, so they stay bound after a reset.
 */
#include "lessons/unit06/Adding_Decimal_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"

namespace adding_decimal_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    Problem gProblem{};
    // No brace initializer (the strings start empty all the same): Clang 14 crashes on one here.
    std::string DigitText[11][11];
    double DigitValue[11][11]{};
};
State state;

} // namespace

Problem& gProblem = state.gProblem;

using decimals::Decimal;

// These are reference bindings to the State arrays; only rows 1 to 2 and columns 1 to 3 are
// filled.
std::string (&DigitText)[11][11] = state.DigitText;
double (&DigitValue)[11][11] = state.DigitValue;

double RoundTenths(double x) {
    return decimals::ToDouble(decimals::RoundHalfUp(decimals::FromDouble(x), 1));
}

double RoundHundredths(double x) {
    return decimals::ToDouble(decimals::RoundHalfUp(decimals::FromDouble(x), 2));
}

namespace {

// An addend of `whole` whole digits and `places` decimal places, every digit 1 to 9.
Decimal DrawAddend(int16_t whole, int16_t places) {
    // Digits are pushed in from the left, so whole 1 and places 2 with draws 4, 7, 2 give units
    // 472 at two places, which is 4.72. Because every digit is 1 to 9, no drawn digit is 0.
    Decimal d{0, places};
    for (int k = whole + places; k >= 1; --k)
        d.units = d.units * 10 + int64_t(Rand(1, 9));
    return d;
}

void FillDigits(int i, Decimal d) {
    // Scaling to two places fills missing places with 0: 4.7 becomes 470, giving digits 4, 7, 0,
    // and entry 0 is unused. Addends stay below 10, so the hundreds digit of the hundredths count
    // is the ones digit.
    const int64_t hundredths = decimals::WithPlaces(d, 2).units;
    const int64_t digits[4] = {0, hundredths / 100 % 10, hundredths / 10 % 10, hundredths % 10};
    for (int j = 1; j <= 3; ++j) {
        DigitText[i][j] = std::string(1, char('0' + digits[j]));
        DigitValue[i][j] = double(digits[j]);
    }
}

} // namespace

// Redraws until the shape fits: each addend has some digit, the pair has at least one whole digit
// and one decimal place, and the two shapes differ. Whole digits are at most 1, so the check below
// forces the larger place count to be 2.
Problem MakeProblem() {
    Problem p;
    numbers::DrawLimit limit("decimal numbers for a sum");
    for (;;) {
        limit.count();
        do {
            limit.count();
            p.wa = int16_t(Rand(0, 1));
            p.da = int16_t(Rand(0, 2));
        } while (p.wa + p.da == 0);
        do {
            limit.count();
            p.wb = int16_t(Rand(0, 1));
            p.db = int16_t(Rand(0, 2));
        } while (p.wb + p.db == 0);
        // For example, 0.4 + 0.57 is redrawn because neither addend has a whole digit.
        if (p.wa + p.wb == 0 || p.da + p.db == 0 || (p.wa == p.wb && p.da == p.db)) continue;
        p.a = DrawAddend(p.wa, p.da);
        p.b = DrawAddend(p.wb, p.db);
        // One addend has two decimal places.
        if (MaxVar(p.wa, p.wb) + MaxVar(p.da, p.db) != 3) continue;
        FillDigits(1, p.a);
        FillDigits(2, p.b);
        // Sums below 2 are redrawn, which also keeps sum − 2 in MakeChoices from going negative.
        if (decimals::Compare(decimals::Add(p.a, p.b), Decimal{2, 0}) < 0) continue;
        return p;
    }
}

std::string AddendText(Decimal d) {
    const std::string t = decimals::Text(d);
    // For example, ".47" becomes "0.47".
    return t[0] == '.' ? "0" + t : t;
}

void MakeChoices(const Problem& p, ChoiceTexts& choices) {
    const Decimal S = decimals::Add(p.a, p.b);
    // The offsets are whole numbers, since Decimal{k, 0} is k: a sum of 6.19 gives 6.19, 4.19,
    // 5.19 and 7.19.
    const int64_t offsets[5] = {0, 0, -2, -1, 1};
    for (int i = 1; i <= 4; ++i)
        choices[size_t(i)] =
            decimals::Text(decimals::RoundHalfUp(decimals::Add(S, Decimal{offsets[i], 0}), 2));
}

} // namespace adding_decimal_numbers

namespace {

using namespace adding_decimal_numbers;

void ConceptScreen() {
    WrapAt(3, 1, "Now let's practice addition problems involving decimal numbers.");
    StepPause();
}

void Generate() {
    gProblem = MakeProblem();
}

void BuildChoices() {
    MakeChoices(gProblem, Choices);
    CorrectChoice = 1;
    choiceMode = kNoneOfTheAboveShuffled;
}

void DisplayProblem() {
    PrintAt(5, 3, "Add: " + AddendText(gProblem.a) + " + " + AddendText(gProblem.b));
}

void BoxLayout() {
    PassRow = 15;
    picAnswerSetParameters(kTwoColumnBoxes);
}

void ClearWorkRows() {
    for (int r = 15; r <= 17; ++r)
        PrintAt(r, 1, std::string(40, ' '));
}

void VerticalForm() {
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) {
            // Addend i goes to row 9 or 11, and column j to column 19, 21 or 23; the points sit at
            // column 20, between ones and tenths.
            LocateRC(2 * i + 7, 2 * j + 17);
            isPrints(DigitText[i][j]);
        }
    PrintAt(9, 20, ".");
    PrintAt(11, 20, ".");
    LocateRC(11, 17);
    isPrints("+ ");
    isDrawHorizLineWithColor(12, 17, 23, 2, platform::vbWhite);
    StepPause();
}

// Column j (3 hundredths .. 1 ones); returns the carry out of it.
int AddColumn(int j, int carry) {
    ClearWorkRows();
    BoxSay(j == 3 ? "First, let's add the column on the right." : "Now let's add the next column.");
    if (carry != 0) BoxSay("Don't forget that we carried a 1 when we added the previous column.");
    double sum = 0;
    if (carry == 0) {
        // When carrying, the work line starts at column 11 with "1 + ", otherwise at column 15, so
        // the digits line up either way and the sum lands at column 23.
        LocateRC(17, 15);
    } else {
        sum = 1;
        LocateRC(17, 11);
        PrintPieces({"1 ", "+ "});
    }
    for (int i = 1; i <= 2; ++i) {
        PrintPieces({DigitText[i][j] + " "});
        sum += DigitValue[i][j];
        PrintPieces({i == 1 ? "+ " : "= "});
    }
    // The sum is at most 1 + 9 + 9 = 19, so the carry out is 0 or 1.
    carry = sum > 9 ? 1 : 0;
    isPrint(StrNoBlank(sum));
    StepPause();
    BoxSay("Let's put the sum in the proper column.");
    // A two-digit sum starts one column left so that its ones digit lands at column 2j + 17. For
    // example, 7 + 8 = 15 in the hundredths gives t = 22.
    const int t = 2 * j + 17 - carry;
    Anim(17, 23, 2, 1, kUp, 2, 255, kCopy);
    Anim(15, 23, 2, 1, kLeft, 23 - t, 255, kErase);
    Anim(15, t, 2, 1, kUp, 2, 255, kErase);
    StepPause();
    if (carry != 0 && j > 1) {
        BoxSay("Since the sum is greater than 9, we will have to carry.");
        CarryRoundTheFigure(t, 255);
        StepPause();
    }
    // Only the ones column keeps its 1 in the answer row instead of carrying it.
    if (carry != 0 && j == 1) {
        BoxSay(
            "The sum is greater than 9.  But since there are no more columns to the left we will not carry.");
        BoxSay("We will move the 1 over to the next column.");
        Anim(13, 18, 1, 1, kLeft, 1, 255, kErase);
        StepPause();
    }
    return carry;
}

void WorkedAddition() {
    DisplayProblem();
    StepPause();
    OpenMessageBox(20, 38, 4);
    BoxSay("To add these decimal numbers, let's rewrite the problem in vertical form with the decimal points "
           "lined up.");
    VerticalForm();
    int carry = 0;
    // Columns run right to left, from 3 (hundredths) to 1 (ones), each getting the carry out of
    // the one before.
    for (int j = 3; j >= 1; --j)
        carry = AddColumn(j, carry);
    ClearWorkRows();
    BoxSay("Let's show the decimal point in the answer in its proper position.");
    Locate(13, 20);
    isPrints(".");
    StepPause();
    // The final answer is printed from the exact Decimal sum, not from the drawn digits.
    BoxSay("The final answer is " + decimals::Text(decimals::Add(gProblem.a, gProblem.b)) + ".");
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Adding Decimal Numbers";
    s.screens = {ConceptScreen};
    s.generate = Generate;
    s.buildChoices = BuildChoices;
    s.question = DisplayProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedAddition;
    return s;
}();

} // namespace

void AddingDecimalNumbersLesson() {
    RunLessonPass(kScript);
}

std::string adding_decimal_numbers::DescribeProblem() {
    return AddendText(gProblem.a) + " + " + AddendText(gProblem.b);
}

void adding_decimal_numbers::ResetState() {
    state = State();
}
