#include "lessons/unit06/Subtracting_Decimal_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit06/Decimal_Values.h"
#include "platform/color.h"
#include "platform/random.h"
#include "shell/frmPR.h"

#include <cmath>
#include <cstdlib>

namespace subtracting_decimal_numbers {

using decimals::Decimal;

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gTopDigits{};
    std::string gBottomDigits{};
    int16_t gTopPointPos = 1;
    int16_t gBottomPointPos = 1;
};
State state;

} // namespace

std::string& gTopDigits = state.gTopDigits;
std::string& gBottomDigits = state.gBottomDigits;
int16_t& gTopPointPos = state.gTopPointPos;
int16_t& gBottomPointPos = state.gBottomPointPos;

namespace {

int64_t Value(const std::string& digits) {
    return decimals::FromDigits(digits, 0).units;
}

int Digit(const std::string& s, size_t i) {
    return s[i] - '0';
}

// The shift that lines up the points: 0 or 1 place.
int16_t Shift() {
    return int16_t(gTopPointPos - gBottomPointPos);
}

// The digits of the difference, without its point, and the places after the point.
int64_t DifferenceDigits() {
    return Value(gTopDigits + std::string(size_t(Shift()), '0')) - Value(gBottomDigits);
}

int16_t DifferencePlaces() {
    return int16_t(int(gTopDigits.size()) + Shift() - gTopPointPos + 1);
}

} // namespace

void MakeProblem() {
    const int n = int(IntRnd(2)) + 2;
    numbers::DrawLimit limit("decimal subtraction with its points close");
    for (;;) {
        limit.count();
        gTopDigits.assign(size_t(n), '0');
        gBottomDigits.assign(size_t(n), '0');
        for (char& c : gTopDigits)
            c = char('0' + int(IntRnd(10)));
        for (char& c : gBottomDigits)
            c = char('0' + int(IntRnd(10)));
        if (Value(gBottomDigits) >= Value(gTopDigits)) continue;
        for (std::string* s : {&gTopDigits, &gBottomDigits})
            if (s->front() == '0') s->front() = '1';
        for (std::string* s : {&gTopDigits, &gBottomDigits})
            if (s->back() == '0') s->back() = '1';
        // No column ever borrows from a 0, and the answer never starts with a 0.
        if (Digit(gTopDigits, 0) - Digit(gBottomDigits, 0) < 2) continue;
        if (n == 3 && Digit(gTopDigits, 1) - Digit(gBottomDigits, 1) < 2) continue;
        break;
    }
    do {
        limit.count();
        gTopPointPos = int16_t(int(IntRnd(n)) + 1);
        gBottomPointPos = int16_t(int(IntRnd(n)) + 1);
    } while (std::abs(gTopPointPos - gBottomPointPos) > 1 || gBottomPointPos > gTopPointPos);
}

std::string NumberInColumns(const std::string& s, int16_t p) {
    std::string text;
    for (size_t i = 0; i < s.size(); ++i) {
        if (int(i) + 1 == p) {
            if (!text.empty()) text.pop_back();
            text += ".";
        }
        text += s[i];
        text += " ";
    }
    return text;
}

std::string DifferenceText() {
    return decimals::Text({DifferenceDigits(), DifferencePlaces()});
}

namespace {

// The digit text x with its point j places from the right, j drawn from 1 to its length.
std::string PointPlacement(const std::string& x) {
    const int j = int(IntRnd(int(x.size()))) + 1;
    return decimals::Text({Value(x), int16_t(j)});
}

// The difference's digits moved by a whole number from 11 below to 10 above.
std::string NearMiss() {
    return StrNoBlank(DifferenceDigits() - int(IntRnd(22)) + 10);
}

// Whether choice i equals an earlier one.
bool EqualsEarlier(const ChoiceTexts& choices, int i) {
    for (int j = 1; j < i; ++j)
        if (choices[size_t(j)] == choices[size_t(i)]) return true;
    return false;
}

// A choice that equals an earlier one is moved by -.5 to +.4 at each match; a moved choice that
// still matches one, or fell below 0, is built afresh.
bool Settle(ChoiceTexts& choices, int i) {
    bool repeat = false;
    for (int j = 1; j < i; ++j)
        if (choices[size_t(j)] == choices[size_t(i)]) {
            repeat = true;
            const Decimal moved =
                decimals::Add(decimals::Parse(choices[size_t(i)]), Decimal{int(IntRnd(10)) - 5, 1});
            choices[size_t(i)] = decimals::Text(moved);
        }
    if (!repeat) return true;
    return !EqualsEarlier(choices, i) && decimals::Parse(choices[size_t(i)]).units >= 0;
}

} // namespace

void MakeChoices(ChoiceTexts& choices) {
    const std::string R = StrNoBlank(DifferenceDigits());
    choices[1] = DifferenceText();
    numbers::DrawLimit limit("distinct wrong differences with a decimal point");
    do {
        limit.count();
        choices[2] = PointPlacement(R);
    } while (!Settle(choices, 2));
    std::string W;
    do {
        limit.count();
        W = NearMiss();
        choices[3] = PointPlacement(W);
    } while (!Settle(choices, 3));
    do {
        limit.count();
        choices[4] = PointPlacement(W);
    } while (!Settle(choices, 4));
    do {
        limit.count();
        if (platform::Rnd() < 0.5f && R.size() >= 3)
            choices[5] = PointPlacement(R);
        else if (platform::Rnd() < 0.5f && W.size() >= 3)
            choices[5] = PointPlacement(W);
        else
            choices[5] = PointPlacement(NearMiss());
    } while (!Settle(choices, 5));
}

} // namespace subtracting_decimal_numbers

namespace {

using namespace subtracting_decimal_numbers;

// Start columns of the numbers of n digits: their last digits stand in column 22.
int16_t TopStart(size_t n) {
    return n == 3 ? 18 : 20;
}

int16_t BottomStart(size_t n) {
    return n == 3 ? 16 : 18;
}

// The problem in columns, the top number at row `top`, the line under the bottom number.
void ShowInColumns(double top) {
    const size_t n = gTopDigits.size();
    Locate(top, TopStart(n) - (gTopPointPos == 1 ? 1 : 0));
    isPrints(NumberInColumns(gTopDigits, gTopPointPos));
    Locate(top + 1, BottomStart(n));
    isPrints("- ");
    if (gBottomPointPos == 1) Locate(top + 1, BottomStart(n) + 1);
    isPrints(NumberInColumns(gBottomDigits, gBottomPointPos));
    isDrawHorizLineWithColor(float(top + 2), 16, 22, 2, platform::vbWhite);
}

void ConceptScreen() {
    WrapAt(3, 1, "In this lesson we will practice subtraction problems involving decimal numbers.");
    StepPause();
}

void Generate() {
    MakeProblem();
}

void BuildChoices() {
    MakeChoices(Choices);
    CorrectChoice = 1;
    choiceMode = kFiveShuffled;
}

void DisplayProblem() {
    WrapAt(4, 1, "What is the result when we perform the subtraction below?");
    ShowInColumns(8);
}

void BoxLayout() {
    PassRow = 15;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// The size of the raised font that exponents use.
constexpr int16_t kBorrowMarkSize = 14;
// How far below the top of row 9 a mark stands: its smaller letters then sit inside the row's
// band, just above the digit they belong to.
constexpr double kBorrowMarkDrop = 0.2;

// A borrowed value over the digit of column col: in the smaller font and centred on the digit,
// so that a value of two digits stays over its own digit, clear of the marks beside it, and
// reads as one number. Its room in row 9 is the digit's column and half of each blank column
// beside it, cleared first, so a value replaced by a longer one leaves nothing behind; the slash
// through the digit is drawn after its mark, so that clearing never cuts the slash's top.
void BorrowMark(double col, const std::string& value) {
    isDrawBoxFilled(9, float(col - 0.5), 9, float(col + 0.5), platform::vbBlue);
    SetFontSize(kBorrowMarkSize);
    const double widthInCells = frmPR->pnlLesson.TextWidth(value) / gCellWidth;
    Locate(9 + kBorrowMarkDrop, col + (1 - widthInCells) / 2);
    SetDontEraseBackground();
    isPrints(value);
    SetEraseBackground();
    RestoreFontSize();
}

void ColumnArrow(double col, platform::Color colour) {
    isDrawArrow1Segment(6.3, col, 8.3, col, colour, "NA", "A");
}

// The side computation of row 17, a piece at a time.
void SideComputation(const std::string& top, double topCol, const std::string& bottom, int value) {
    PrintPieceAt(17, topCol, top, 0.7);
    PrintPieceAt(17, 18, "-", 0.7);
    PrintPieceAt(17, 20, bottom, 0.7);
    PrintPieceAt(17, 22, "=", 0.7);
    PrintPieceAt(17, 24, StrNoBlank(value), 0.7);
}

void WorkedSubtraction() {
    const std::string topCopy = gTopDigits, bottomCopy = gBottomDigits;
    const size_t n = gTopDigits.size();
    PrintAt(5, 1, "Subtract:");
    ShowInColumns(10);
    StepPause();
    OpenMessageBox(19.5f, 38, 5);
    BoxSay("First, let's make a copy of the problem.");
    Anim(10, 16, 7, 3, kUp, 4, 125, kCopy);
    Anim(6, 16, 7, 3, kRight, 15, 125, kErase);
    isDrawBox(5.5f, 30.5f, 8.5f, 37.5f, platform::vbCyan, 2);
    BoxSay(
        "In order to subtract two decimal numbers, we must first make sure the decimal points are lined up.");
    const int s = gTopPointPos - gBottomPointPos, m = 2 * s;
    if (s == 0) {
        BoxSay("Since the decimal points are already lined up, we can go ahead and subtract.");
    } else {
        BoxSay("We need to slide the bottom number to the right until the decimal points line up.");
        Anim(11, BottomStart(n) + 1, 6, 1, kRight, m, 200, kErase);
        isDrawHorizLineWithColor(12, 16, float(m + 22), 2, platform::vbWhite);
        StepPause();
        BoxSay("Now just fill in the empty columns of the top number with zeros.");
        PrintAt(10, 2 * double(n) + 2 + BottomStart(n), std::string("0 0 0 ").substr(0, size_t(m)));
        gTopDigits += std::string(size_t(s), '0');
        gBottomDigits.insert(0, size_t(s), '0');
        StepPause();
    }
    BoxMessage("Let's begin by subtracting the digits in the rightmost column.");
    ColumnArrow(m + 22, platform::vbYellow);
    StepPause();
    const int L = int(gTopDigits.size());
    for (int i = 1; i <= L; ++i) {
        const int x = m + 22 - 2 * (i - 1);
        const size_t k = size_t(L - i);
        const char t = gTopDigits[k], b = gBottomDigits[k];
        if (t < b) {
            const int u = gTopDigits[k - 1] - '0';
            BoxSay(std::string("Since we can't subtract ") + b + " from " + t +
                   " we will have to borrow from the column to the left.");
            BorrowMark(x - 2, StrNoBlank(u - 1));
            isDrawSlash(10, x - 2, platform::vbCyan);
            gTopDigits[k - 1] = char('0' + u - 1);
            Delay(1);
            BorrowMark(x, std::string("1") + t);
            isDrawSlash(10, x, platform::vbCyan);
            StepPause();
            BoxSay("Now we can subtract.");
            SideComputation(std::string("1") + t, 15, std::string(1, b), 10 + (t - '0') - (b - '0'));
        } else {
            SideComputation(std::string(1, t), 16, std::string(1, b), (t - '0') - (b - '0'));
        }
        const int d = (2 - m) + 2 * (i - 1);
        if (i == 1) {
            Anim(17, 24, 1, 1, kUp, 4, 125, kCopy);
            Anim(13, 24, 1, 1, kLeft, d, 125, kErase);
        } else {
            Anim(17, 24, 1, 1, kUp, 3, 125, kCopy);
            Anim(14, 24, 1, 1, kLeft, d, 125, kErase);
            Anim(14, 24 - d, 1, 1, kUp, 1, 125, kErase);
        }
        StepPause();
        PrintAt(17, 15, std::string(10, ' '));
        if (i < L) {
            ColumnArrow(x, platform::vbBlue);
            ColumnArrow(x - 2, platform::vbYellow);
            BoxSay("Now let's subtract the digits in the next column to the left.");
        }
    }
    ColumnArrow(m + 22 - 2 * (L - 1), platform::vbBlue);
    BoxSay("Now just drop the decimal point down into the answer at the spot just below where it is in the "
           "problem.");
    PrintAt(13, 2 * gTopPointPos + (TopStart(n) - 3), ".");
    StepPause();
    gTopDigits = topCopy;
    gBottomDigits = bottomCopy;
    BoxSay("So the final answer is " + DifferenceText() + ".");
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Subtracting Decimal Numbers";
    s.screens = {ConceptScreen};
    s.generate = Generate;
    s.buildChoices = BuildChoices;
    s.question = DisplayProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedSubtraction;
    return s;
}();

} // namespace

void SubtractingDecimalNumbersLesson() {
    RunLessonPass(kScript);
}

std::string subtracting_decimal_numbers::DescribeProblem() {
    return gTopDigits + " " + gBottomDigits + " " +
           DescribeValues({double(gTopPointPos), double(gBottomPointPos)});
}

void subtracting_decimal_numbers::ResetState() {
    state = State();
}
