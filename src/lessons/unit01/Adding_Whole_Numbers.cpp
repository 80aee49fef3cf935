/*
 * Teaches column addition of two whole numbers. Concept screens on properties of addition come
 * first, then problems with two 2- or 3-digit addends, each offered with four answer choices and
 * an animated column-by-column worked solution. GenerateAddition draws the digits into gDigit and
 * gDigitText, which DisplayProblem, AdditionColumns and DescribeProblem all read, so a problem
 * must be generated before any of them runs. AdditionColumns turns the digits into one record per
 * column, from right to left, passing carries between them, and AddColumn plays each record out.
 * All module variables live in one State object, so ResetState restores them with a single
 * assignment.
 */
#include "lessons/unit01/Adding_Whole_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"

#include <cmath>

namespace adding_whole_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Indexed by place, 1 for ones through 3 for hundreds, and slot 0 is never set.
    // FillPlaceNames, the script's setUp, must run before any message reads these names.
    std::string gPlaceName[4]{};
    // Row 1 is the upper addend and row 2 the lower. Column j runs left to right from 1, so column
    // n holds the ones digit. Only rows 1–2 and columns 1–3 are used.
    double gDigit[11][11]{};
    std::string gDigitText[11][11]{};
    AdditionProblem gProblem{};
};
State state;

} // namespace

// Named references into state. ResetState assigns a new value to that same object, so these
// references see the reset values without being rebound.
std::string (&gPlaceName)[4] = state.gPlaceName;
double (&gDigit)[11][11] = state.gDigit;
std::string (&gDigitText)[11][11] = state.gDigitText;

void FillPlaceNames() {
    gPlaceName[1] = "ones";
    gPlaceName[2] = "tens";
    gPlaceName[3] = "hundreds";
}

namespace {

double ColumnDigits(int16_t j) {
    return gDigit[1][j] + gDigit[2][j];
}

} // namespace

// Keeps only problems that carry in the ones column or not at all, and column sums here ignore
// carries. A ones sum of exactly 10 is rejected. A ones sum of 11 or more is kept, whatever the
// other columns hold. Otherwise, any other column summing above 9 rejects the problem. For
// example, 47 + 38 (ones 15) is kept, while 52 + 63 (tens 11) and 46 + 34 (ones 10) are redrawn.
bool RejectAddition(int16_t n) {
    const double ones = ColumnDigits(n);
    if (ones == 10) return true;
    // Carrying is first taught on the ones column: a column further left may carry only when the
    // ones column does.
    if (ones >= 10) return false;
    for (int16_t j = 1; j < n; ++j)
        if (ColumnDigits(j) > 9) return true;
    return false;
}

// Digits come from Rand(1, 9), so no addend contains a zero. The whole problem is redrawn until
// RejectAddition passes, and each try is counted on limit.
AdditionProblem GenerateAddition() {
    AdditionProblem p{};
    numbers::DrawLimit limit("addends of an addition problem");
    do {
        limit.count();
        p.n = static_cast<int16_t>(Rand(2, 3));
        p.S = 0;
        for (int r = 1; r <= 2; ++r)
            for (int j = 1; j <= p.n; ++j) {
                gDigit[r][j] = Rand(1, 9);
                // S accumulates both addends together. For 47 and 38 it is 40 + 7 + 30 + 8 = 85.
                p.S += static_cast<int32_t>(gDigit[r][j] * std::pow(10.0, p.n - j));
            }
    } while (RejectAddition(p.n));
    for (int r = 1; r <= 2; ++r)
        for (int j = 1; j <= p.n; ++j)
            gDigitText[r][j] = StrNoBlank(gDigit[r][j]);
    return p;
}

// Choice 1 is S. The others shift it by d1 (±1), by d2 (±10, or ±100 as well when n is 3), and by
// both. For S = 85, d1 = −1 and d2 = 10, the choices are 85, 84, 95 and 94. Because d1 is ±1 and
// d2 is a nonzero multiple of 10, the four values always differ.
void BuildAdditionChoices(const AdditionProblem& p, ChoiceTexts& choices) {
    const int32_t d1 = Rand(1, 2) == 1 ? 1 : -1;
    static constexpr int32_t kTensOrHundreds[5] = {0, 10, -10, 100, -100};
    const int32_t d2 = kTensOrHundreds[static_cast<int>(Rand(1, p.n == 2 ? 2 : 4))];
    choices[1] = StrNoBlank(p.S);
    choices[2] = StrNoBlank(p.S + d1);
    choices[3] = StrNoBlank(p.S + d2);
    choices[4] = StrNoBlank(p.S + d2 + d1);
}

// Produces one record per column, right to left, each column's carry-out becoming the next one's
// carry-in. For 47 + 38: column 2 sums to 15, carries 1 and has target 20. Column 1 sums 1 + 4 + 3
// = 8, with carryIn 1, startCol 11 and target 19.
std::vector<AdditionColumn> AdditionColumns(int16_t n) {
    std::vector<AdditionColumn> columns;
    int16_t k = 0;
    for (int16_t c = n; c >= 1; --c) {
        AdditionColumn col{};
        col.c = c;
        col.place = static_cast<int16_t>(n + 1 - c);
        col.carryIn = k;
        col.sum = static_cast<int16_t>(k + gDigit[1][c] + gDigit[2][c]);
        col.carryOut = col.sum > 9 ? 1 : 0;
        // The carry prefix "1 + " is four cells wide, so starting four columns earlier keeps the
        // sum at column 23 in both cases. MoveSumIntoAnswerRow picks it up from there.
        col.startCol = k == 1 ? 11 : 15;
        // The sum's last digit lands in the column of c.
        col.target = static_cast<int16_t>(2 * c + 17 - col.carryOut);
        k = col.carryOut;
        columns.push_back(col);
    }
    return columns;
}

std::string ColumnIntroMessage(const AdditionColumn& col, int16_t n) {
    return std::string(col.c == n ? "First, " : "Next, ") + "let's add the " + gPlaceName[col.place] +
           " column.";
}

// Called only when carryIn is 1, which the ones column never has, so place - 1 is always at least
// 1.
std::string CarryReminderMessage(const AdditionColumn& col) {
    return "Don't forget that we carried a 1 when we added the " + gPlaceName[col.place - 1] + " column.";
}

std::string PutSumMessage(const AdditionColumn& col) {
    return "Let's put the sum in the " + gPlaceName[col.place] + " column.";
}

std::string FinalAnswerMessage(int32_t S) {
    return "The final answer is " + StrNoBlank(S) + ".";
}

} // namespace adding_whole_numbers

namespace {

using namespace adding_whole_numbers;

// ---- Concept screens -------------------------------------------------------------------------

// The property box of screens 1 to 3, its letters listed as "a, b and c".
PropertyBox AdditionProperty(double top, double height, double whereRow, const char* name,
                             const char* formula, const std::vector<std::string>& letters) {
    // The where-line ends with the singular phrase for a single letter and with the plural phrase
    // for two or more.
    return {top,
            36,
            height,
            name,
            20,
            formula,
            3,
            WhereLine(letters, ", ", " and ", letters.size() == 1 ? " is any number" : " are any numbers"),
            whereRow};
}

void CommutativeScreen() {
    PrintAt(2, 1, "Consider the addition problem below.");
    PrintAt(5, 16, "6 + 3 = 9");
    StepPause();
    WrapAt(8, 1,
           "We can \\yswitch the order\\w of the two numbers being added, and the answer remains the "
           "same.");
    StepPause();
    Anim3(5, 16, 1, 1, kDown, 5, 20, 1, 1, kUp, 1, 100, kErase);
    Anim3(6, 16, 1, 1, kRight, 4, 20, 1, 1, kLeft, 4, 100, kErase);
    Anim3(4, 16, 1, 1, kDown, 6, 20, 1, 1, kUp, 1, 100, kErase);
    StepPause();
    PrintLines(12, {"This demonstrates an important fact", "about addition."});
    StepPause();
    ShowPropertyBox(
        AdditionProperty(16, 6.7, 5.8, "Commutative Property of Addition", "a + b = b + a", {"a", "b"}));
    StepPause();
}

void AssociativeScreen() {
    PrintAt(2, 1, "Here is another example of addition.");
    PrintAt(5, 15, "(6 + 3) + 7 = 16");
    StepPause();
    WrapAt(8, 1,
           "We can change \\yhow we group\\w the numbers being added, and the answer remains the same.");
    StepPause();
    RegroupToTheRight();
    StepPause();
    PrintLines(13, {"This leads to another fact about", "addition."});
    StepPause();
    ShowPropertyBox(AdditionProperty(16, 6.7, 5.8, "Associative Property of Addition",
                                     "(a + b) + c = a + (b + c)", {"a", "b", "c"}));
    StepPause();
}

void IdentityScreen() {
    PrintLines(3, {"Here are some more examples of", "addition."});
    StepPause();
    PrintAt(6, 16, "8 + 0 = 8");
    PrintAt(8, 16, "3 + 0 = 3");
    StepPause();
    WrapAt(10, 1, "When we add \\yzero\\w to a number, the number stays the same.");
    StepPause();
    PrintLines(14, {"This leads to another important fact", "about addition."});
    StepPause();
    ShowPropertyBox(AdditionProperty(17, 5.7, 5, "Additive Identity Property", "a + 0 = a", {"a"}));
    StepPause();
}

void BridgeScreen() {
    WrapAt(3, 1, "Next, we'll look at some examples of adding whole numbers.");
    StepPause();
}

// ---- Problems and worked examples ------------------------------------------------------------

auto& gProblem = adding_whole_numbers::state.gProblem;

void Generate() {
    gProblem = GenerateAddition();
}

void BuildChoices() {
    BuildAdditionChoices(gProblem, Choices);
    CorrectChoice = 1;
}

void DisplayProblem() {
    PrintAt(5, 3, "Add these numbers:");
    for (int r = 1; r <= 2; ++r)
        for (int j = 1; j <= gProblem.n; ++j) {
            // Digit j prints at column 2j + 17, the upper addend on row 9 and the lower on row 11.
            // The rule sits on row 12 and the answers on row 13. AdditionColumns computes its
            // target with the same column formula.
            Locate(2 * r + 7, 2 * j + 17);
            isPrints(gDigitText[r][j]);
        }
    Locate(11, 17);
    isPrints("+ ");
    isDrawHorizLine(12, 17, 2 * gProblem.n + 17, 2);
}

void BoxLayout() {
    choiceMode = kFourShuffled;
    PassRow = 15;
    picAnswerSetParameters({.row = 17});
}

// The work line of row 17: (carried 1 +) upper digit + lower digit = column sum.
void WorkLine(const AdditionColumn& col) {
    Locate(17, col.startCol);
    if (col.carryIn == 1) PrintPieces({"1 ", "+ "});
    PrintPieces({gDigitText[1][col.c] + " ", "+ ", gDigitText[2][col.c] + " ", "= "});
    isPrint(StrNoBlank(col.sum));
    StepPause();
}

// The column sum, two cells wide, travels round the work area into the answer row.
void MoveSumIntoAnswerRow(const AdditionColumn& col) {
    // Starts at row 17, column 23, where WorkLine always leaves the sum. The path then runs down,
    // right, up past the work area to row 15, left to the target column, and finally up to answer
    // row 13.
    Anim(17, 23, 2, 1, kDown, 1, 100, kCopy);
    Anim(18, 23, 2, 1, kRight, 4, 100, kErase);
    Anim(18, 27, 2, 1, kUp, 3, 100, kErase);
    Anim(15, 27, 2, 1, kLeft, 27 - col.target, 100, kErase);
    Anim(15, col.target, 2, 1, kUp, 2, 100, kErase);
    StepPause();
}

void CarryToNextColumn(const AdditionColumn& col) {
    BoxSay("Since the sum is greater than 9, we will have to carry.");
    CarryRoundTheFigure(col.target, 100);
    StepPause();
}

void MoveFinalCarry(const AdditionColumn& col) {
    BoxSay("The sum is greater than 9.  But since there are no more columns to the left we will not carry.");
    BoxSay("We will move the 1 over to the next column.");
    Anim(13, col.target, 1, 1, kLeft, 1, 100, kErase);
    StepPause();
}

void AddColumn(const AdditionColumn& col) {
    // Repaints rows 15–17, the work area, before each column so the previous work line does not
    // linger.
    isDrawBoxFilled(15, 1, 17, 40, platform::vbBlue);
    BoxSay(ColumnIntroMessage(col, gProblem.n));
    if (col.carryIn == 1) BoxSay(CarryReminderMessage(col));
    WorkLine(col);
    BoxSay(PutSumMessage(col));
    MoveSumIntoAnswerRow(col);
    if (col.carryOut == 1 && col.c > 1) CarryToNextColumn(col);
    if (col.carryOut == 1 && col.c == 1) MoveFinalCarry(col);
}

void WorkedAddition() {
    DisplayProblem();
    StepPause();
    OpenMessageBox(20, 38, 4);
    for (const AdditionColumn& col : AdditionColumns(gProblem.n))
        AddColumn(col);
    BoxSay(FinalAnswerMessage(gProblem.S));
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Adding Whole Numbers";
    s.screens = {CommutativeScreen, AssociativeScreen, IdentityScreen, BridgeScreen};
    s.setUp = FillPlaceNames;
    s.generate = Generate;
    s.buildChoices = BuildChoices;
    s.question = DisplayProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedAddition;
    return s;
}();

} // namespace

void AddingWholeNumbersLesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void adding_whole_numbers::ResetState() {
    // Assigning a fresh State clears every field, including gProblem through its alias.
    state = State();
}

// Appends each addend's digit texts followed by a space, giving "47 38 " for 47 + 38. It reads
// gDigitText, so it always describes the most recently generated problem.
std::string adding_whole_numbers::DescribeProblem() {
    std::string s;
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= gProblem.n; ++j)
            s += gDigitText[i][j];
        s += " ";
    }
    return s;
}
