/*
 * Teaches multiplying a two-digit number by a one-digit one. Five concept screens cover properties
 * of multiplication, then problems follow with a narrated, column-by-column worked solution.
 * GenerateProblem fills the gDigit grid and its texts. WorkColumns turns the grid into ColumnWork
 * records, ones column first, each carrying its carry into the next. WorkColumn then animates each
 * record. SetUp fills gPlaceName and gDot, which the screens and the narration read, and
 * ResetState empties them again by replacing the State.
 */
#include "lessons/unit02/Multiplying_By_1_Digit_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/globals.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"

#include <initializer_list>
#include <utility>

namespace multiplying_by_1_digit_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Index 0 is empty so that places 1 to 3 index directly.
    std::array<std::string, 4> gPlaceName{};
    // Indexed from 1; only rows 1 and 2, columns 1 and 2, are used.
    double gDigit[11][11]{};
    std::string gDigitText[11][11]{};
    // The dot of the example equations, joined with literal pieces of each equation.
    std::string gDot{};
};
State state;

} // namespace

std::array<std::string, 4>& gPlaceName = state.gPlaceName;
// Bound once to state's members, so they survive ResetState's assignment.
double (&gDigit)[11][11] = state.gDigit;
std::string (&gDigitText)[11][11] = state.gDigitText;

namespace {
constexpr int kRows = 2;
constexpr int kCols = 2;
constexpr int16_t kAnswerFirstCol = 17;
constexpr int16_t kAnswerLastCol = 21;

// Panel column of digit column c (1 tens, 2 ones): the digits stand in every other column.
int16_t DigitColumn(int c) {
    // Column 1 (tens) is at 19 and column 2 (ones) at 21.
    return int16_t(2 * c + 17);
}
} // namespace

void FillTables() {
    gPlaceName = {"", "ones", "tens", "hundreds"};
}

void GenerateProblem() {
    gDigit[1][1] = Rand(1, 9);
    gDigit[1][2] = Rand(1, 9);
    // The multiplier has no tens digit; DisplayProblem shows the times sign in this cell.
    gDigit[2][1] = 0;
    gDigit[2][2] = Rand(2, 9);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            gDigitText[r][c] = StrNoBlank(gDigit[r][c]);
}

int32_t Multiplicand() {
    return int32_t(10 * gDigit[1][1] + gDigit[1][2]);
}

int32_t Multiplier() {
    return int32_t(gDigit[2][2]);
}

int32_t Product() {
    return Multiplicand() * Multiplier();
}

ChoiceTexts BuildChoices() {
    const int32_t p = Product();
    // The three distractors p - 2, p - 1 and p + 1 differ from p and from each other, so no redraw
    // is needed. Slots 0 and 5 stay empty.
    return {"", StrNoBlank(p), StrNoBlank(p - 2), StrNoBlank(p - 1), StrNoBlank(p + 1), ""};
}

std::vector<ColumnWork> WorkColumns() {
    std::vector<ColumnWork> work;
    int32_t carry = 0;
    // The ones column comes first so that its carry feeds the tens column.
    for (int16_t c = kCols; c >= 1; --c) {
        ColumnWork w{};
        w.column = c;
        // Column 2 gives place 1 (ones) and column 1 gives place 2 (tens), used to index
        // gPlaceName.
        w.place = int16_t(3 - c);
        w.digitProduct = Multiplier() * int32_t(gDigit[1][c]);
        w.carryIn = carry;
        w.value = w.digitProduct + carry;
        // For 47 x 6, the ones give 42 with carry 4, and the tens give 24 + 4 = 28 with carry 2.
        w.carryOut = w.value > 9 ? w.value / 10 : 0;
        // A two-digit value starts one column left so that its last digit stays in the digit
        // column. For 42 in the ones, the value occupies columns 20 and 21.
        w.targetColumn = int16_t(DigitColumn(c) - (w.carryOut != 0 ? 1 : 0));
        carry = w.carryOut;
        work.push_back(w);
    }
    return work;
}

std::string AnswerRowAfterExample(const std::vector<ColumnWork>& work) {
    // Five cells, for panel columns 17 to 21.
    std::string row(kAnswerLastCol - kAnswerFirstCol + 1, ' ');
    auto cell = [&](int16_t col) -> char& { return row[size_t(col - kAnswerFirstCol)]; };
    for (const ColumnWork& w : work) {
        const std::string v = StrNoBlank(w.value);
        for (size_t i = 0; i < v.size(); ++i)
            cell(int16_t(w.targetColumn + i)) = v[i];
        if (w.carryOut == 0) continue;
        // A carry leaves the answer row for the top of the next column; the last column's
        // tens digit instead slides one column left into the hundreds.
        if (w.column > 1) {
            cell(w.targetColumn) = ' ';
        } else {
            // Tracing 47 x 6: the ones leave "    2", and the tens write 28 at columns 18 and 19.
            // The 2 then moves to 17, giving "2 8 2", which reads 282.
            cell(int16_t(w.targetColumn - 1)) = cell(w.targetColumn);
            cell(w.targetColumn) = ' ';
        }
    }
    return row;
}

} // namespace multiplying_by_1_digit_numbers

namespace {

using namespace multiplying_by_1_digit_numbers;

const std::string kCross(1, char(glyph::Times));

// Refers into the module's state, so ResetState empties it until SetUp runs again.
auto& gDot = multiplying_by_1_digit_numbers::state.gDot;

void SetUp() {
    FillTables();
    gDot = std::string(1, char(glyph::Dot));
}

// ---- Concept screens -------------------------------------------------------------------------

// The framed statements that close the property screens.
PropertyBox MultiplicationProperty(double top, double height, const char* name, const char* formula,
                                   double formulaRow, std::string where, double whereRow) {
    // The 38 and the 18 are the same for all four boxes.
    return {top, 38, height, name, 18, formula, formulaRow, std::move(where), whereRow};
}

const PropertyBox kCommutative =
    MultiplicationProperty(16, 6.7, "Commutative Property of Multiplication", "a ^.^ b = b ^.^ a", 3,
                           WhereLine({"a", "b"}, "", " and ", " are any numbers"), 5.8);
const PropertyBox kAssociative = MultiplicationProperty(
    16, 6.7, "Associative Property of Multiplication", "(a ^.^ b) ^.^ c = a ^.^ (b ^.^ c)", 3,
    WhereLine({"a", "b", "c"}, ", ", ", and ", " are any numbers"), 5.8);
const PropertyBox kIdentity =
    MultiplicationProperty(17, 5.7, "Multiplicative Identity Property", "a ^.^ 1 = a", 2.5,
                           WhereLine({"a"}, "", "", " is any number"), 5);
const PropertyBox kZero = MultiplicationProperty(17, 5.7, "Multiplicative Property of Zero", "a ^.^ 0 = 0",
                                                 2.5, WhereLine({"a"}, "", "", " is any number"), 5);

// An equation such as 4 . 5 = 20: the left factor, the dot, the rest.
void PrintEquation(double row, double col, const std::string& left, const std::string& rest) {
    // The left piece carries its own trailing space, so "4 " and " 5 = 20" print as "4 . 5 = 20"
    // with the dot glyph.
    PrintAt(row, col, left + gDot + rest);
}

void CommutativeScreen() {
    isPrint("Consider this multiplication problem:");
    PrintEquation(5, 16, "4 ", " 5 = 20");
    StepPause();
    LocateRC(8, 1);
    WordWrapNarrow("We can \\yswitch the order\\w of the two numbers being multiplied and the answer "
                   "remains the same.",
                   35);
    StepPause();
    // Three paired moves swap the 4 at column 16 and the 5 at column 20. The 4 goes down and the 5
    // up, then they pass each other across four columns, then each returns to row 5.
    Anim3(5, 16, 1, 1, kDown, 5, 20, 1, 1, kUp, 1, 100, kErase);
    Anim3(6, 16, 1, 1, kRight, 4, 20, 1, 1, kLeft, 4, 100, kErase);
    Anim3(6, 20, 1, 1, kUp, 4, 16, 1, 1, kDown, 1, 100, kErase);
    StepPause();
    PrintLines(13, {"This shows us an important fact about", "multiplication."});
    StepPause();
    ShowPropertyBox(kCommutative);
    StepPause();
}

void AssociativeScreen() {
    isPrint("Now let's multiply three numbers:");
    PrintAt(5, 15, "(2 " + gDot + " 3) " + gDot + " 4 = 24");
    StepPause();
    LocateRC(8, 1);
    WordWrapNarrow("We can change how we \\ygroup\\w the numbers being multiplied and the answer remains "
                   "the same.",
                   35);
    StepPause();
    RegroupToTheRight();
    StepPause();
    PrintLines(13, {"This leads us to another fact about", "multiplication."});
    StepPause();
    ShowPropertyBox(kAssociative);
    StepPause();
}

// Screens 3 and 4: two examples of multiplying by one number, what they show, and the rule.
struct ExamplesScreen {
    std::initializer_list<const char*> intro;
    const char* eightRest; // the equation after "8 " and the dot
    const char* threeRest; // the equation after "3 " and the dot
    std::initializer_list<const char*> lesson;
    std::initializer_list<const char*> lead;
    // Held by reference; the four property boxes it names are namespace-scope constants.
    const PropertyBox& box;
};

void ShowExamplesScreen(const ExamplesScreen& screen) {
    PrintLines(3, screen.intro);
    StepPause();
    // The equations go on rows 7 and 9, under the intro and above the lesson lines on row 11.
    PrintEquation(7, 16, "8 ", screen.eightRest);
    PrintEquation(9, 16, "3 ", screen.threeRest);
    StepPause();
    PrintLines(11, screen.lesson);
    StepPause();
    PrintLines(14, screen.lead);
    StepPause();
    ShowPropertyBox(screen.box);
    StepPause();
}

void IdentityScreen() {
    ShowExamplesScreen({{"Let's look at some more examples of", "multiplication."},
                        " 1 = 8",
                        " 1 = 3",
                        {"We see that multiplying a number by one", "leaves the number unchanged."},
                        {"This leads us to another important", "fact about multiplication."},
                        kIdentity});
}

void ZeroScreen() {
    ShowExamplesScreen(
        {{"The last rule we will look at tells", "us what happens when we multiply a", "number by zero."},
         " 0 = 0",
         " 0 = 0",
         {"We see that multiplying by zero results", "in a product of zero."},
         {"This gives us one more fact about", "multiplication."},
         kZero});
}

void BridgeScreen() {
    LocateRC(3, 1);
    WordWrap("Now let's look at examples of multiplication problems.");
    StepPause();
}

// ---- Problems and worked examples ------------------------------------------------------------

void BuildProblemChoices() {
    Choices = BuildChoices();
    CorrectChoice = 1;
}

void DisplayProblem() {
    PrintAt(5, 3, "Multiply these numbers:");
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            // Uses the same columns as DigitColumn. The multiplicand is on row 9 and the sign and
            // multiplier on row 11, under a bar on row 12 across columns 17 to 21.
            LocateRC(2 * r + 7, 2 * c + 17);
            isPrints(r == 2 && c == 1 ? kCross : gDigitText[r][c]);
        }
    isDrawHorizLine(12, 17, 21, 2);
}

void BoxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 15;
    picAnswerSetParameters({.row = 16});
}

constexpr double kSpeed = 255;

// The multiplier times the column's digit on row 16, the product from column 23.
void MultiplyDigit(const ColumnWork& w) {
    LocateRC(16, 15);
    // The pieces fill columns 15 to 22, so the product starts at column 23, where the animations
    // pick it up.
    PrintPieces({gDigitText[2][2] + " ", kCross + " ", gDigitText[1][w.column] + " ", "= "});
    isPrints(StrNoBlank(w.digitProduct));
    StepPause();
}

// A copy of the product goes down to row 18, where the carry is added to it.
void AddCarry(const ColumnWork& w) {
    // The carry came from the place one lower, so the tens column names "ones".
    BoxSay("Don't forget that we carried when we multiplied the " + gPlaceName[size_t(w.place - 1)] +
           " column.  We will add " + StrNoBlank(w.carryIn) + " to our product.");
    const double L = double(StrNoBlank(w.digitProduct).size());
    Anim(16, 23, L, 1, kDown, 2, kSpeed, kCopy);
    // The copy on row 18 slides L + 7 columns left, so its last digit ends at column 15 for one or
    // two digits. The "+ carry =" text then follows it from column 17.
    Anim(18, 23, L, 1, kLeft, L + 7, kSpeed, kErase);
    Delay(0.5);
    LocateRC(18, 17);
    PrintPieces({"+ ", StrNoBlank(w.carryIn) + " ", "= "});
    // The sum lands at column 23, as the product does on row 16.
    isPrint(StrNoBlank(w.value));
    StepPause();
}

// The value travels from the work line up into the answer row, its last digit in its column.
void MoveValueToAnswerRow(const ColumnWork& w, int16_t fromRow) {
    const double L = double(StrNoBlank(w.value).size());
    const int16_t t = w.targetColumn;
    // The value is on row 16 with no carry-in and on row 18 after AddCarry.
    if (fromRow == 16) {
        Anim(16, 23, L, 1, kUp, 2, kSpeed, kCopy);
        Anim(14, 23, L, 1, kLeft, 23 - t, kSpeed, kErase);
    } else {
        // From row 18, the value goes right to column 26 and up along it, passing around the work
        // line on row 16.
        Anim(18, 23, L, 1, kRight, 3, kSpeed, kCopy);
        Anim(18, 26, L, 1, kUp, 4, kSpeed, kErase);
        Anim(14, 26, L, 1, kLeft, 26 - t, kSpeed, kErase);
    }
    // The last step lifts it from row 14 into the answer row 13.
    Anim(14, t, L, 1, kUp, 1, kSpeed, kErase);
    StepPause();
}

void CarryToNextColumn(const ColumnWork& w) {
    BoxSay("Since the value is greater than 9, we will have to carry.");
    CarryRoundTheFigure(w.targetColumn, kSpeed);
    // Only the ones column reaches here, so the carry goes on row 8 over the tens digit at column
    // 19.
    LocateRC(8, 19);
    isColorPrint(StrNoBlank(w.carryOut), platform::vbCyan);
    StepPause();
}

void MoveTensIntoHundreds(const ColumnWork& w) {
    BoxSay("The value is greater than 9.  But since there are no more columns to the left we will not "
           "carry.");
    BoxSay("We will move the " + StrNoBlank(w.carryOut) + " over to the " + gPlaceName[3] + " column.");
    // For 28 in the tens with target 18, the 2 moves to column 17, the hundreds.
    Anim(13, w.targetColumn, 1, 1, kLeft, 1, kSpeed, kErase);
    StepPause();
}

void WorkColumn(const ColumnWork& w) {
    // Clears rows 15 to 17 of the previous column's work.
    isDrawBoxFilled(15, 1, 17, 40, platform::vbBlue);
    // The ones column, column 2, is always worked first.
    BoxSay(std::string(w.column == 2 ? "First, " : "Next, ") + "let's multiply the " + gDigitText[2][2] +
           " by the number in the " + gPlaceName[size_t(w.place)] + " column.");
    MultiplyDigit(w);
    if (w.carryIn != 0) AddCarry(w);
    BoxSay("Let's put the value in the " + gPlaceName[size_t(w.place)] + " column.");
    // Row 18 holds the value once a carry has been added.
    MoveValueToAnswerRow(w, w.carryIn != 0 ? 18 : 16);
    if (w.carryOut == 0) return;
    if (w.column > 1)
        CarryToNextColumn(w);
    else
        MoveTensIntoHundreds(w);
}

void WorkedMultiplication() {
    DisplayProblem();
    StepPause();
    OpenMessageBox(20.5, 36, 4);
    for (const ColumnWork& w : WorkColumns())
        WorkColumn(w);
    BoxSay("The final answer is \\r" + StrNoBlank(Product()) + "\\k.");
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Multiplying by One-Digit Whole Numbers";
    s.screens = {CommutativeScreen, AssociativeScreen, IdentityScreen, ZeroScreen, BridgeScreen};
    // SetUp fills gPlaceName and gDot, which the screens and the worked solution read.
    s.setUp = SetUp;
    s.generate = GenerateProblem;
    s.buildChoices = BuildProblemChoices;
    s.question = DisplayProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedMultiplication;
    return s;
}();

} // namespace

void MultiplyingBy1DigitNumbersLesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void multiplying_by_1_digit_numbers::ResetState() {
    // Also empties gPlaceName and gDot, which stay empty until SetUp runs again.
    state = State();
}

std::string multiplying_by_1_digit_numbers::DescribeProblem() {
    // Describes the problem by its product alone, for example "282".
    return std::to_string(Product());
}
