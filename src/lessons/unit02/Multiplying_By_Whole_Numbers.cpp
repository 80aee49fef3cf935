/*
 * Poses a two- or three-digit number times a two-digit number and animates its worked solution
 * from plans computed here. GenerateProblem fills gTopNumber and gBottomNumber, which every other
 * function reads, so it must run first. PlanDigitSteps turns the factors into up to six digit
 * products with their carries and target cells, and PlanAddition turns them into the column sums
 * of the two partial products. The example functions in the anonymous namespace only print and
 * move what those plans hold, and PartialProductRow and SumRow rebuild the rows that the animation
 * leaves.
 */
#include "lessons/unit02/Multiplying_By_Whole_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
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
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/stop.h"

#include <vector>

namespace multiplying_by_whole_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gTopNumber{};
    std::string gBottomNumber{};
};
State state;

} // namespace

// These are references into state, not copies. ResetState assigns a fresh State into the same
// object, so these names stay bound.
std::string& gTopNumber = state.gTopNumber;
std::string& gBottomNumber = state.gBottomNumber;

namespace {

int32_t DigitValue(char d) {
    return d - '0';
}

// Accumulates digits left to right, multiplying by 10 each time: "347" gives 3, 34, 347. An empty
// string gives 0.
int32_t NumberValue(const std::string& digits) {
    int32_t v = 0;
    for (char d : digits)
        v = 10 * v + DigitValue(d);
    return v;
}

std::string Text(int32_t v) {
    return StrNoBlank(v);
}

// Where each of the six digit products comes from and goes to.
struct StepShape {
    // Steps 1 to 3 use the lower factor's ones digit, and steps 4 to 6 use its tens digit.
    bool lowerIsTens;
    int16_t upperFromRight; // 0 the ones digit, 1 the next, 2 the hundreds
    bool threeDigitsOnly;
    int16_t lift;
    // Steps 2, 3, 5 and 6 slide along the row below their own. This keeps them clear of the digits
    // already standing to the right in that row, and they move up at the end.
    int16_t lane;
    int16_t row;
    int16_t endColumn;
    // The last product of each row never carries and is written whole. checkNeedsThreeDigits makes
    // steps 2 and 5 carry only when a hundreds step follows them.
    bool checksCarry;
    bool checkNeedsThreeDigits;
};
// A two-digit upper factor takes its first digit in steps 2 and 5 (upperFromRight 1).
constexpr StepShape kSteps[7] = {
    {},
    {false, 0, false, 4, 13, 13, 20, true, false},
    {false, 1, false, 3, 14, 13, 19, true, true},
    {false, 2, true, 3, 14, 13, 18, false, false},
    {true, 0, false, 3, 14, 14, 19, true, false},
    {true, 1, false, 2, 15, 14, 18, true, true},
    {true, 2, true, 2, 15, 14, 17, false, false},
};

constexpr int16_t kFirstFigureCol = 15;
constexpr int16_t kLastFigureCol = 20;

std::string BlankFigureRow() {
    return std::string(kLastFigureCol - kFirstFigureCol + 1, ' ');
}

// Maps a panel column from 15 to 20 to its index in a six-cell figure row.
char& FigureCell(std::string& row, int16_t col) {
    return row[size_t(col - kFirstFigureCol)];
}

} // namespace

// Makes n + 3 draws in a fixed order: the digit count, the upper digits, then the two lower
// digits. The leading '0' fix comes afterwards, so it does not change the count of draws.
void GenerateProblem() {
    const int n = int(IntRnd(2)) + 2;
    gTopNumber = std::string(size_t(n), ' ');
    gBottomNumber = "  ";
    for (int i = 0; i < n; ++i)
        gTopNumber[size_t(i)] = char('0' + int(IntRnd(10)));
    for (int i = 0; i < 2; ++i)
        gBottomNumber[size_t(i)] = char('1' + int(IntRnd(9)));
    if (gTopNumber[0] == '0') gTopNumber[0] = '1';
}

int32_t Product() {
    return NumberValue(gTopNumber) * NumberValue(gBottomNumber);
}

// Index 1 holds the product. Indices 2 to 5 get product + 50 - k, and each is redrawn while it is
// not positive; all four are drawn again whenever AllStringsDifferent fails. For example, product
// 48 with k = 101 gives -3, which is redrawn.
ChoiceTexts BuildChoices() {
    const int32_t product = Product();
    ChoiceTexts choices{"", Text(product), "", "", "", ""};
    std::vector<std::string> list(6);
    numbers::DrawLimit limit("distinct wrong products above zero");
    do {
        limit.count();
        for (int i = 2; i <= 5; ++i) {
            int32_t candidate;
            do {
                limit.count();
                const int32_t k = int32_t(IntRnd(102));
                candidate = product - k + 50;
            } while (candidate <= 0);
            choices[size_t(i)] = Text(candidate);
        }
        list.assign(choices.begin(), choices.end());
    } while (!AllStringsDifferent(5, list));
    return choices;
}

// Passes carry from each step into the next, except into steps 1 and 4, which start a row. Example
// 47 x 36: 6 x 7 = 42 carries 4; 6 x 4 + 4 = 28 is kept whole; 3 x 7 = 21 carries 2; 3 x 4 + 2 =
// 14.
std::vector<DigitStep> PlanDigitSteps() {
    const bool threeDigits = gTopNumber.size() == 3;
    std::vector<DigitStep> steps;
    std::string carry;
    for (int16_t s = 1; s <= 6; ++s) {
        const StepShape& shape = kSteps[s];
        if (shape.threeDigitsOnly && !threeDigits) continue;
        DigitStep step{};
        step.number = s;
        step.lowerDigit = gBottomNumber[shape.lowerIsTens ? 0 : 1];
        step.upperDigit = gTopNumber[gTopNumber.size() - 1 - size_t(shape.upperFromRight)];
        const int32_t p = DigitValue(step.lowerDigit) * DigitValue(step.upperDigit);
        step.product = Text(p);
        // Each row starts fresh: the first step of a row has nothing carried in.
        if (s != 1 && s != 4 && !carry.empty()) {
            step.carryIn = carry;
            step.sum = Text(p + NumberValue(carry));
        }
        step.result = step.sum.empty() ? step.product : step.sum;
        // This is where DigitProduct prints P (column 23) or where AddIncomingCarry prints S. For
        // "24 + 4 = 28", the 28 is placed at 2 + 22 = 24.
        step.startColumn = step.sum.empty() ? int16_t(23) : int16_t(int16_t(step.product.size()) + 22);
        step.lift = shape.lift;
        step.lane = shape.lane;
        step.row = shape.row;
        step.endColumn = shape.endColumn;
        const bool checks = shape.checksCarry && (!shape.checkNeedsThreeDigits || threeDigits);
        // A result is at most 81 + 8, so it has two digits at most, and the first one is the tens
        // digit.
        if (checks && NumberValue(step.result) > 9) step.carryOut = step.result.substr(0, 1);
        carry = step.carryOut;
        steps.push_back(step);
    }
    return steps;
}

std::string SecondPartialProduct() {
    return Text(DigitValue(gBottomNumber[0]) * NumberValue(gTopNumber) * 10);
}

// The lower tens digit is at least 1, so P2 is at least 10 times the upper factor, while the first
// product is at most 9 times it. P2 is therefore never shorter, and "000282" cut to P2's 4
// characters gives "0282".
std::string PaddedFirstPartialProduct() {
    const std::string p1 = "000" + Text(DigitValue(gBottomNumber[1]) * NumberValue(gTopNumber));
    return p1.substr(p1.size() - SecondPartialProduct().size());
}

// Each column goes to panel column 20 - size + i, so the last digit lands in column 20. The
// leftmost column never carries, and its sum stays whole. For 1410 + 0282, the sums 2, 9, 6, 1 go
// to columns 20 down to 17.
std::vector<AdditionColumn> PlanAddition() {
    const std::string p2 = SecondPartialProduct();
    const std::string q = PaddedFirstPartialProduct();
    const int16_t o = int16_t(20 - int16_t(p2.size()));
    std::vector<AdditionColumn> columns;
    char carry = '0';
    for (int16_t i = int16_t(p2.size()); i >= 1; --i) {
        AdditionColumn col{};
        col.index = i;
        col.panelColumn = int16_t(o + i);
        col.sum = int16_t(DigitValue(p2[size_t(i - 1)]) + DigitValue(q[size_t(i - 1)]) + DigitValue(carry));
        col.carryOut = (col.sum > 9 && i > 1) ? char('0' + col.sum / 10) : '0';
        carry = col.carryOut;
        columns.push_back(col);
    }
    return columns;
}

// Later steps overwrite earlier cells. For 47 x 36, row 13 first gets 42 in columns 19 and 20,
// then the 4 is blanked, then 28 goes into columns 18 and 19, so the row reads 282.
std::string PartialProductRow(const std::vector<DigitStep>& steps, int16_t row) {
    std::string cells = BlankFigureRow();
    for (const DigitStep& step : steps) {
        if (step.row != row) continue;
        const int16_t first = int16_t(step.endColumn - int16_t(step.result.size()) + 1);
        for (size_t i = 0; i < step.result.size(); ++i)
            FigureCell(cells, int16_t(first + i)) = step.result[i];
        // A carried digit travels up to the carry row; the other digit stays.
        if (!step.carryOut.empty()) FigureCell(cells, int16_t(step.endColumn - 1)) = ' ';
    }
    return cells;
}

// Only the leftmost sum can exceed 9, and it takes two cells. The other columns show only their
// last digit, because their carry belongs to the carry row.
std::string SumRow(const std::vector<AdditionColumn>& columns) {
    std::string cells = BlankFigureRow();
    for (const AdditionColumn& col : columns) {
        const std::string s = Text(col.sum);
        if (col.sum > 9 && col.index == 1) {
            FigureCell(cells, int16_t(col.panelColumn - 1)) = s[0];
            FigureCell(cells, col.panelColumn) = s[1];
        } else {
            FigureCell(cells, col.panelColumn) = s.back();
        }
    }
    return cells;
}

} // namespace multiplying_by_whole_numbers

namespace {

using namespace multiplying_by_whole_numbers;

const std::string kCross(1, char(glyph::Times));
const std::string kQuestion = "What is the result when we perform the multiplication below?";
const std::string kClearWorkLine(11, ' ');
constexpr double kSpeed = 125;
constexpr double kWait = 0.8;

void ConceptScreen() {
    PrintAt(3, 1, "In this lesson we will practice");
    isPrint("multiplying larger numbers.");
    StepPause();
}

// ---- Problem pass ----------------------------------------------------------------------------

void BuildProblemChoices() {
    Choices = BuildChoices();
    CorrectChoice = 1;
}

void DisplayProblem() {
    WrapAt(4, 1, kQuestion);
    // Pads the upper factor to three columns so that both factors end in column 22, under the
    // lower factor's ones digit.
    PrintAt(7, 20, std::string(3 - gTopNumber.size(), ' ') + gTopNumber);
    PrintAt(8, 18, kCross + std::string(2, ' ') + gBottomNumber);
    isDrawHorizLine(9, 17, 22, 2);
}

void BoxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 12;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example --------------------------------------------------------------------------

void ShowColumnArrow(double col, platform::Color colr) {
    isDrawArrow1Segment(7, col, 9, col, colr, "NA", "A");
}

void DigitProduct(const DigitStep& step) {
    PrintPieceAt(kWorkRow, 15, std::string(1, step.lowerDigit), kWait);
    PrintPieceAt(kWorkRow, 17, kCross, kWait);
    PrintPieceAt(kWorkRow, 19, std::string(1, step.upperDigit), kWait);
    PrintPieceAt(kWorkRow, 21, "=", kWait);
    PrintAt(kWorkRow, 23, step.product);
}

void AddIncomingCarry(const DigitStep& step) {
    StepPause();
    BoxSay("Now we have to add the " + step.carryIn + " that we carried from the last multiplication.");
    const double L = double(step.product.size());
    PrintAt(kWorkRow, 15, kClearWorkLine);
    PrintPieceAt(kWorkRow, 15, step.product, kWait);
    // The pieces are placed by the product's length L. For "24 + 4 = 28", the + goes at 18, the
    // carry at 20, the = at 22, and the sum at 24, which is the column PlanDigitSteps stored as
    // startColumn.
    PrintPieceAt(kWorkRow, L + 16, "+", kWait);
    PrintPieceAt(kWorkRow, L + 18, step.carryIn, kWait);
    PrintPieceAt(kWorkRow, L + 20, "=", kWait);
    PrintPieceAt(kWorkRow, L + 22, step.sum, kWait);
}

// Lifted from the working line to its lane, slid left until it ends in its column, and
// dropped into its partial-product row when the lane lies below it.
void PlaceResult(const DigitStep& step) {
    const double L = double(step.result.size());
    const double a = step.startColumn;
    const double first = step.endColumn - L + 1;
    Anim(kWorkRow, a, L, 1, kUp, step.lift, kSpeed, kCopy);
    Anim(step.lane, a, L, 1, kLeft, a - first, kSpeed, kErase);
    if (step.lane != step.row) Anim(step.lane, first, L, 1, kUp, 1, kSpeed, kErase);
    StepPause();
}

// The three moves that take a carried digit from its row up to the carry cell above the upper
// digit of the next step.
struct CarryPath {
    int16_t step;
    double row, col, left;
    double upCol, up;
    double right;
    double carryCol;
};
// For step 1, the carried digit moves from row 13 column 19 left 4, up 4 to row 9, and right 4,
// landing at column 19 above the upper digit that step 2 multiplies. Steps 3 and 6 never carry and
// have no path.
constexpr CarryPath kCarryPaths[] = {
    {1, 13, 19, 4, 15, 4, 4, 19},
    {2, 13, 18, 3, 15, 4, 3, 18},
    {4, 14, 18, 4, 14, 5, 5, 19},
    {5, 14, 17, 3, 14, 5, 4, 18},
};

const CarryPath& CarryPathOf(int16_t step) {
    for (const CarryPath& path : kCarryPaths)
        if (path.step == step) return path;
    platform::stopProgram();
}

void CarryUp(const DigitStep& step) {
    BoxSay("Since " + step.result + " is greater than 9, we have to carry the " + step.carryOut + ".");
    const CarryPath& path = CarryPathOf(step.number);
    Anim(path.row, path.col, 1, 1, kLeft, path.left, kSpeed, kErase);
    Anim(path.row, path.upCol, 1, 1, kUp, path.up, kSpeed, kErase);
    Anim(9, path.upCol, 1, 1, kRight, path.right, kSpeed, kErase);
    LocateRC(9, path.carryCol);
    isColorPrint(step.carryOut, platform::vbCyan);
    StepPause();
}

void BeginTensRow() {
    // Clears the ones row's carries in row 9, columns 18 to 20, before the tens row starts.
    PrintAt(9, 18, "   ");
    PrintAt(kWorkRow, 15, kClearWorkLine);
    ShowColumnArrow(19, platform::vbCyan);
    BoxSay("Now let's multiply in the tens column.");
    ShowColumnArrow(19, platform::vbBlue);
}

void NextMultiplication() {
    BoxSay("Now let's perform the next multiplication.");
    PrintAt(kWorkRow, 15, kClearWorkLine);
}

void WorkDigitStep(const DigitStep& step) {
    if (step.number == 4)
        BeginTensRow();
    else if (step.number != 1)
        NextMultiplication();
    DigitProduct(step);
    if (step.carryIn.empty())
        Delay(kWait);
    else
        AddIncomingCarry(step);
    PlaceResult(step);
    if (!step.carryOut.empty()) CarryUp(step);
}

void AddPartialProducts() {
    PrintAt(8, 19, " ");
    PrintAt(9, 18, "   ");
    PrintAt(kWorkRow, 15, kClearWorkLine);
    BoxSay("Finally, let's add up each column to find the final answer.");
    BoxSay("Let's move down the numbers we are adding.  This will give us room in case we have to carry.");
    // Shifts rows 13 and 14, columns 16 to 20, down two rows to rows 15 and 16. This leaves row 14
    // free for carries and row 17 for the rule.
    Anim(13, 16, 5, 2, kDown, 2, kSpeed, kErase);
    PrintAt(16, 15, "+");
    isDrawHorizLine(17, 16, 20, 2);
    StepPause();
    for (const AdditionColumn& col : PlanAddition()) {
        const std::string s = StrNoBlank(col.sum);
        if (col.sum > 9 && col.index == 1) {
            PrintAt(kSumRow, col.panelColumn - 1, s);
        } else {
            PrintAt(kSumRow, col.panelColumn, s.substr(s.size() - 1));
            if (col.carryOut != '0') {
                LocateRC(kAdditionCarryRow, col.panelColumn - 1);
                isColorPrint(std::string(1, col.carryOut), platform::vbCyan);
            }
        }
        Delay(kWait);
    }
    StepPause();
}

void WorkedMultiplication() {
    WrapAt(4, 1, kQuestion);
    PrintAt(10, 18, std::string(3 - gTopNumber.size(), ' ') + gTopNumber);
    PrintAt(11, 17, kCross + " " + gBottomNumber);
    isDrawHorizLine(12, 16, 20, 2);
    StepPause();
    OpenMessageBox(20.5, 38, 4);
    BoxMessage("Let's begin multiplying in the ones column.");
    ShowColumnArrow(20, platform::vbCyan);
    StepPause();
    ShowColumnArrow(20, platform::vbBlue);
    for (const DigitStep& step : PlanDigitSteps())
        WorkDigitStep(step);
    AddPartialProducts();
    BoxSay("So our final answer is " + StrNoBlank(Product()) + ".");
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Multiplying by Whole Numbers";
    s.screens = {ConceptScreen};
    s.generate = GenerateProblem;
    s.buildChoices = BuildProblemChoices;
    s.question = DisplayProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedMultiplication;
    return s;
}();

} // namespace

void MultiplyingByWholeNumbersLesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void multiplying_by_whole_numbers::ResetState() {
    state = State();
}

std::string multiplying_by_whole_numbers::DescribeProblem() {
    return gTopNumber + " " + gBottomNumber;
}
