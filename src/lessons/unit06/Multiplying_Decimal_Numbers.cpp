/*
 * Builds and runs the lesson on multiplying decimals: a three-digit factor is multiplied by a
 * two-digit one, five answers are offered, and the worked solution animates long multiplication.
 * The generator fills the shared gProblem. The choice builder, the question display, the worked
 * solution and DescribeProblem all read it until the next draw. The worked solution first draws
 * the spaced-out problem, then calls Multiply for steps 1 to 6 in order, passing one carry string
 * through them, then runs AddPartialProducts and PlaceThePoint. The rows and columns in kSteps and
 * kCarryPaths assume the layout drawn at the start of WorkedMultiplication.
 */
#include "lessons/unit06/Multiplying_Decimal_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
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
#include "lessons/unit06/Decimal_Values.h"
#include "platform/color.h"
#include "platform/random.h"

#include <cmath>

namespace multiplying_decimal_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    Problem gProblem{};
};
State state;

} // namespace

// gProblem refers into state, so ResetState's assignment of a fresh State resets the problem
// without reseating the reference.
Problem& gProblem = state.gProblem;

using decimals::Decimal;

namespace {

Decimal Top(const Problem& p) {
    return decimals::FromDigits(p.t, p.dt);
}

Decimal Bottom(const Problem& p) {
    return decimals::FromDigits(p.b, p.db);
}

} // namespace

// Walks the digits left to right. The point goes in front of the digit that has exactly `places`
// digits from it to the end, and every other digit, the first included, gets `gap` blanks before
// it. With "123": places 1 and gap 0 give "12.3", places 1 and gap 1 give " 1 2.3", places 0 gives
// no point, and places 3 gives ".123".
std::string DigitsWithPoint(const std::string& s, int16_t places, int16_t gap) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (int(s.size() - i) == places)
            r += ".";
        else
            r += std::string(size_t(gap), ' ');
        r += s[i];
    }
    return r;
}

Problem MakeProblem() {
    Problem p;
    p.dt = int16_t(int(IntRnd(2)) + 1);
    p.db = int16_t(int(IntRnd(2)));
    p.t = "   ";
    for (char& c : p.t)
        c = char('0' + int(IntRnd(10)));
    p.b = "  ";
    for (char& c : p.b)
        c = char('0' + int(IntRnd(10)));
    // Leading digits raised from 0 to 1 make the factors' digits read 100 to 999 and 10 to 99 as
    // whole numbers.
    if (p.t[0] == '0') p.t[0] = '1';
    if (p.b[0] == '0') p.b[0] = '1';
    return p;
}

std::string ProductInColumns(const Problem& p) {
    // The digits are multiplied as whole numbers, then dt + db places are counted into the result.
    // The whole product is at least 100 × 10 = 1000, so it has at least four digits. Example:
    // "125" with 2 places times "40" with 1 place gives 5000 and three places, "5.000".
    const int64_t digits = decimals::FromDigits(p.t, 0).units * decimals::FromDigits(p.b, 0).units;
    return DigitsWithPoint(std::to_string(digits), int16_t(p.dt + p.db), 0);
}

std::string ProductText(const Problem& p) {
    return decimals::Text(decimals::Multiply(Top(p), Bottom(p)));
}

// Slot 1 starts as the product. Slots 2 and 5 get the product times 0.1 and times 10 in random
// order, slot 3 the product shifted by a whole number, and slot 4 the product with the top factor
// off by a tenth. The set is redrawn until each of slots 2 to 5 is above zero and differs from
// every earlier slot both as text and as value, so "5" against "5.000" is rejected.
int16_t MakeChoices(const Problem& p, ChoiceTexts& choices) {
    choices[1] = ProductInColumns(p);
    const Decimal product = decimals::Parse(choices[1]);
    const Decimal tenth = decimals::Multiply(product, Decimal{1, 1});
    const Decimal tenfold = decimals::Multiply(product, Decimal{10, 0});
    numbers::DrawLimit limit("distinct wrong products above zero");
    for (;;) {
        limit.count();
        if (platform::Rnd() < 0.5f) {
            choices[2] = decimals::Text(tenth);
            choices[5] = decimals::Text(tenfold);
        } else {
            choices[2] = decimals::Text(tenfold);
            choices[5] = decimals::Text(tenth);
        }
        // A shift of 0 here makes slot 3 equal the product; the value check rejects that set and
        // the loop draws again.
        choices[3] = decimals::Text(decimals::Add(product, Decimal{50 - int(IntRnd(102)), 0}));
        // The top factor off by a tenth.
        const Decimal offset{platform::Rnd() < 0.5f ? 1 : -1, 1};
        choices[4] = decimals::Text(decimals::Multiply(decimals::Add(Top(p), offset), Bottom(p)));
        bool valid = true;
        for (int i = 2; i <= 5; ++i) {
            const Decimal vi = decimals::Parse(choices[size_t(i)]);
            if (vi.units <= 0) valid = false;
            for (int j = 1; j < i; ++j)
                if (choices[size_t(j)] == choices[size_t(i)] ||
                    decimals::Compare(decimals::Parse(choices[size_t(j)]), vi) == 0)
                    valid = false;
        }
        if (valid) break;
    }
    // About one time in five the product is hidden: slot 1 takes slot 5's wrong value, and index 5
    // marks none of the above as correct.
    if (platform::Rnd() < 0.2f) {
        choices[1] = choices[5];
        return 5;
    }
    return 1;
}

} // namespace multiplying_decimal_numbers

namespace {

using namespace multiplying_decimal_numbers;

// One multiplication of a digit of the bottom factor by a digit of the top factor.
struct Step {
    int bottomIndex, topIndex; // positions in b and t
    const char* leadIn;
    int arrowErased, arrowDrawn; // 0: no arrow erased
    // The step's result is printed in row 17, copied up `rise` rows, then slid left until its last
    // digit is in column `target`. With lastRise it climbs one more row. Each way it ends in
    // finalRow: step 2 goes to 17 − 3 = 14, then up to 13.
    int rise, target;
    bool lastRise;
    int finalRow;
};

constexpr const char* kNext = "Now let's perform the next multiplication.";
// Entry 0 is empty so steps index from 1. Steps 1 to 3 multiply the bottom ones digit by the top
// digits from right to left, and steps 4 to 6 do the same with the bottom tens digit. The tens
// row's targets sit one place, two columns, further left.
const Step kSteps[7] = {
    {},
    {1, 2, "Let's begin multiplying in the ones column.", 0, 20, 4, 20, false, 13},
    {1, 1, kNext, 20, 18, 3, 18, true, 13},
    {1, 0, kNext, 18, 16, 3, 16, true, 13},
    {0, 2, "Now let's multiply in the tens column.", 0, 20, 3, 18, false, 14},
    {0, 1, kNext, 20, 18, 2, 16, true, 14},
    {0, 0, kNext, 18, 16, 2, 14, true, 14},
};

// The carried digit's way round the left of the figure into the carry row: left, up, right.
struct CarryPath {
    int left, up, right;
};
// Only steps whose carry moves on (1, 2, 4 and 5) have a path, and each one ends in row 9 over the
// next top digit. Example, step 1: from row 13, column 19, it goes left 7, up 4 and right 6, to
// row 9, column 18.
const CarryPath kCarryPaths[7] = {{}, {7, 4, 6}, {5, 4, 4}, {}, {5, 5, 6}, {3, 5, 4}, {}};

void ConceptScreen() {
    WrapAt(3, 1, "In this lesson we will practice multiplying decimal numbers.");
    StepPause();
}

void Generate() {
    gProblem = MakeProblem();
}

void BuildChoices() {
    CorrectChoice = MakeChoices(gProblem, Choices);
    choiceMode = kNoneOfTheAboveShuffled;
}

const std::string kQuestion = "What is the result when we perform the multiplication below?";

// Gap 0 here; both factors are right-aligned to end in column 19.
void DisplayProblem() {
    WrapAt(4, 1, kQuestion);
    const std::string f = DigitsWithPoint(gProblem.t, gProblem.dt, 0);
    PrintAt(8, 20 - double(f.size()), f);
    PrintAt(9, 14, std::string(1, char(glyph::Times)) + " ");
    const std::string g = DigitsWithPoint(gProblem.b, gProblem.db, 0);
    PrintAt(9, 20 - double(g.size()), g);
    isDrawHorizLineWithColor(10, 14, 19, 2, platform::vbWhite);
}

void BoxLayout() {
    PassRow = 15;
    picAnswerSetParameters(kTwoColumnBoxes);
}

void ClearWorkingLine() {
    PrintAt(17, 15, std::string(11, ' '));
}

void StepArrow(int col, platform::Color colour) {
    // A short arrow from row 6.5 down to 8.5 over the given column marks the top digit in use.
    isDrawArrow1Segment(6.5, col, 8.5, col, colour, "NA", "A");
}

// Step n of the six multiplications; `carry` is the digit carried into it ("" for none) and
// becomes the digit it carries on.
void Multiply(int n, std::string& carry) {
    const Step& s = kSteps[n];
    const std::string y(1, gProblem.b[size_t(s.bottomIndex)]), x(1, gProblem.t[size_t(s.topIndex)]);
    BoxMessage(s.leadIn);
    // The first step of each row draws its arrow before pausing. Later steps pause first, then
    // redraw the previous arrow in blue and the new one in yellow.
    if (s.arrowErased == 0) {
        StepArrow(s.arrowDrawn, platform::vbYellow);
        StepPause();
    } else {
        StepPause();
        ClearWorkingLine();
        StepArrow(s.arrowErased, platform::vbBlue);
        StepArrow(s.arrowDrawn, platform::vbYellow);
    }
    PrintPieceAt(17, 15, y, 0.7);
    PrintPieceAt(17, 17, std::string(1, char(glyph::Times)), 0.7);
    PrintPieceAt(17, 19, x, 0.7);
    PrintPieceAt(17, 21, "=", 0.7);
    const std::string product = StrNoBlank((x[0] - '0') * (y[0] - '0'));
    PrintAt(17, 23, product);
    if (n == 4) Delay(0.7);
    // At step 4 the string still holds what step 2 carried, because step 3 returns before clearing
    // it, so each row starts without a carry.
    if (n == 1 || n == 4) carry.clear();
    std::string v = product;
    int a = 23;
    const bool carryAdded = !carry.empty();
    if (!carryAdded) {
        if (n != 4) StepPause();
    } else {
        StepPause();
        BoxSay("Now we have to add the " + carry + " that we carried from the last multiplication.");
        ClearWorkingLine();
        const int len = int(product.size());
        PrintPieceAt(17, 15, product, 0.7);
        PrintPieceAt(17, 16 + len, "+", 0.7);
        PrintPieceAt(17, 18 + len, carry, 0.7);
        PrintPieceAt(17, 20 + len, "=", 0.7);
        // With a carry, the sum replaces the bare product and the animation starts from its
        // column, 22 + len. Example: 7 × 6 = 42 plus a carried 3 gives 45, starting in column 24.
        v = StrNoBlank(std::stoi(product) + std::stoi(carry));
        PrintPieceAt(17, 22 + len, v, 0.7);
        a = 22 + len;
    }
    const int len = int(v.size());
    Anim(17, a, len, 1, kUp, s.rise, 125, kCopy);
    Anim(17 - s.rise, a, len, 1, kLeft, a + len - 1 - s.target, 125, kErase);
    if (s.lastRise) Anim(17 - s.rise, s.target - len + 1, len, 1, kUp, 1, 125, kErase);
    const int value = std::stoi(v);
    // The last step of a row writes its value whole. When that value has two digits, the leading
    // one moves one more column left so it stands two columns from its neighbour, like the other
    // digits.
    if ((n == 3 || n == 6) && value > 9) Anim(s.finalRow, s.target - 1, 1, 1, kLeft, 1, 125, kErase);
    if (!(n == 3 && carryAdded)) StepPause();
    // After the last step of a row, rows 6 to 9 of columns 16 to 21 are blanked, removing the step
    // arrows and the carried digits above the top factor.
    if (n == 3 || n == 6) {
        for (int r = 6; r <= 9; ++r)
            PrintAt(r, 16, std::string(6, ' '));
        if (n == 3) ClearWorkingLine();
        return;
    }
    carry.clear();
    // Only the tens digit is carried; the ones digit stays in the partial product. The carried
    // digit moves from the cell left of target along the step's kCarryPaths entry.
    if (value > 9) {
        carry = v.substr(0, 1);
        BoxSay("Since this value is greater than 9, we have to carry.");
        const CarryPath& path = kCarryPaths[n];
        const int row = s.finalRow, col = s.target - 1;
        Anim(row, col, 1, 1, kLeft, path.left, 125, kErase);
        Anim(row, col - path.left, 1, 1, kUp, path.up, 125, kErase);
        Anim(row - path.up, col - path.left, 1, 1, kRight, path.right, 125, kErase);
        StepPause();
    }
}

// The two partial products moved down and added column by column into row 18.
void AddPartialProducts() {
    ClearWorkingLine();
    BoxSay("Finally, let's add up each column to find the final answer.");
    BoxSay("Let's move down the numbers we are adding.  This will give us room in case we have to carry.");
    Anim(13, 12, 9, 2, kDown, 2, 125, kErase);
    PrintAt(16, 10, "+");
    isDrawHorizLineWithColor(17, 10, 20, 2, platform::vbWhite);
    StepPause();
    const int top = std::stoi(gProblem.t);
    // The column sum is recomputed from the factors rather than read from the screen. second is
    // the tens-row partial product with its trailing 0.
    const std::string second = StrNoBlank(top * (gProblem.b[0] - '0') * 10);
    // The ones row padded with zeros to the tens row's length: a bottom ones digit of 0 makes it
    // a lone 0 under a tens row of up to five digits.
    std::string first = std::string(second.size(), '0') + StrNoBlank(top * (gProblem.b[1] - '0'));
    first = first.substr(first.size() - second.size());
    // Digit i goes in column start + 2i, right to left. Example, 123 × 45: second is 4920, first
    // is 0615 and start is 12. Columns 20 and 18 get 5 and 3. Column 16 gets 15, written as 5 with
    // a carried 1 in row 14, column 14. Column 14 gets 0 + 4 + 1 = 5, so row 18 reads 5535.
    const int start = 20 - 2 * int(second.size());
    int carry = 0;
    for (int i = int(second.size()); i >= 1; --i) {
        const int sum = (first[size_t(i - 1)] - '0') + (second[size_t(i - 1)] - '0') + carry;
        // A sum above 9 in the leftmost column is written whole, from one column further left,
        // since there is no column to carry into.
        if (sum > 9 && i == 1) {
            PrintAt(18, start + 2 * i - 1, StrNoBlank(sum));
        } else if (sum > 9) {
            PrintAt(18, start + 2 * i, StrNoBlank(sum % 10));
            PrintAt(14, start + 2 * i - 2, StrNoBlank(sum / 10));
            carry = sum / 10;
        } else {
            PrintAt(18, start + 2 * i, StrNoBlank(sum));
            carry = 0;
        }
        Delay(0.7);
    }
    StepPause();
}

void PlaceThePoint() {
    const int dt = gProblem.dt, db = gProblem.db;
    BoxSay("To determine the placement of the decimal point, we add the numbers of decimal places in the two "
           "factors.");
    BoxSay(DigitsWithPoint(gProblem.t, int16_t(dt), 0) + " has " + StrNoBlank(dt) + " decimal place" +
           PluralS(dt) + " and " + DigitsWithPoint(gProblem.b, int16_t(db), 0) + " has " + StrNoBlank(db) +
           " decimal place" + PluralS(db) + ".");
    BoxSay(StrNoBlank(dt) + " + " + StrNoBlank(db) + " = " + StrNoBlank(dt + db) +
           ", so in our answer we count off " + StrNoBlank(dt + db) + " decimal place" + PluralS(dt + db) +
           " from the far right, moving left.");
    // Row 18's last digit is in column 20 and digits stand two apart, so k places put the point in
    // column 21 − 2k. For k = 3 that is column 15, between the digits in columns 14 and 16.
    PrintAt(18, 21 - 2 * (dt + db), ".");
    StepPause();
    BoxSay("So our final answer is " + ProductText(gProblem) + ".");
}

void WorkedMultiplication() {
    WrapAt(4, 1, kQuestion);
    // Gap 1 spreads the digits two columns apart. Starting at 21 − 2 × length puts each factor's
    // ones digit in column 20, which the step tables rely on.
    PrintAt(10, 21 - 2 * double(gProblem.t.size()), DigitsWithPoint(gProblem.t, gProblem.dt, 1));
    PrintAt(11, 14, std::string(1, char(glyph::Times)));
    PrintAt(11, 21 - 2 * double(gProblem.b.size()), DigitsWithPoint(gProblem.b, gProblem.db, 1));
    isDrawHorizLineWithColor(12, 14, 20, 2, platform::vbWhite);
    StepPause();
    OpenMessageBox(20.5f, 38, 4);
    BoxSay("First, let's make a copy of the problem.");
    // Rows 10 to 12 are copied four rows up and slid right into the cyan box, leaving a copy of
    // the problem beside the working.
    Anim(10, 14, 8, 3, kUp, 4, 125, kCopy);
    Anim(6, 14, 8, 3, kRight, 17, 125, kErase);
    isDrawBox(5.5f, 30.5f, 8.5f, 38.5f, platform::vbCyan, 2);
    std::string carry;
    for (int n = 1; n <= 6; ++n)
        Multiply(n, carry);
    AddPartialProducts();
    PlaceThePoint();
}

// The screens and callbacks are bound once, when the namespace's static objects are built.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Multiplying Decimal Numbers";
    s.screens = {ConceptScreen};
    s.generate = Generate;
    s.buildChoices = BuildChoices;
    s.question = DisplayProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedMultiplication;
    return s;
}();

} // namespace

void MultiplyingDecimalNumbersLesson() {
    RunLessonPass(kScript);
}

std::string multiplying_decimal_numbers::DescribeProblem() {
    // For example "12.3 x 45", with no blanks between digits.
    return DigitsWithPoint(gProblem.t, gProblem.dt, 0) + " x " + DigitsWithPoint(gProblem.b, gProblem.db, 0);
}

void multiplying_decimal_numbers::ResetState() {
    // A fresh State resets gProblem through its reference.
    state = State();
}
