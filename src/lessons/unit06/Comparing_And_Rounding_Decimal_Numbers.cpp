/*
 * Runs one pass of the decimal ordering and rounding lesson: three concept screens, then problems
 * that MakeProblem draws either as a pair of digit strings to compare (kind 1) or as a number to
 * round (kind 2). The drawn Problem lives in the module State behind the gProblem reference, so
 * ProblemBody, the worked examples and DescribeProblem all read the problem that Generate last
 * drew. gPlaceStem must be filled by FillPlaceStems, the script's setUp, before any rounding text
 * is built. Choices go into the shared Choices array, and CorrectChoice is set to the true entry
 * before the answer boxes are shown.
 */
#include "lessons/unit06/Comparing_And_Rounding_Decimal_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "platform/stop.h"

#include <cmath>
#include <cstdlib>

namespace comparing_and_rounding_decimal_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    Problem gProblem{};
    std::string gPlaceStem[6]{};
};
// The single instance that the exported references below alias; ResetState assigns a fresh State
// into this same object, so the references stay bound and simply see the start values.
State state;

} // namespace

Problem& gProblem = state.gProblem;

using decimals::Decimal;

std::string (&gPlaceStem)[6] = state.gPlaceStem;

void FillPlaceStems() {
    // Entry 0 is empty because places count from 1; entry p followed by "ths" names decimal place
    // p, so entry 2 gives "hundredths".
    static const char* const kStems[6] = {"",         "ten",          "hundred",
                                          "thousand", "ten-thousand", "hundred-thousand"};
    for (int i = 0; i < 6; ++i)
        gPlaceStem[i] = kStems[i];
}

namespace {

char RandomDigit() {
    return char('0' + int(IntRnd(10)));
}

} // namespace

void MakeComparePair(Problem& p) {
    int LA, LB;
    // When Rnd() exceeds 0.75 the two whole parts get independent lengths. Otherwise they share
    // one length, so the comparison cannot be settled by counting digits.
    if (platform::Rnd() > 0.75f) {
        LA = int(IntRnd(3)) + 3;
        LB = int(IntRnd(3)) + 3;
    } else {
        LA = int(IntRnd(3)) + 3;
        LB = LA;
    }
    // D digits after the point, shared by both numbers, so numbers whose whole parts match also
    // have equal total length, which CompareDigitByDigit relies on to line up columns.
    const int D = int(IntRnd(3)) + 1;
    numbers::DrawLimit limit("two different decimal numbers to compare");
    // Whole parts are redrawn until they differ; a leading 0 becomes 1 so the digit count is the
    // true length of the whole part, and ordering by length is valid.
    do {
        limit.count();
        p.A.assign(size_t(LA), ' ');
        p.B.assign(size_t(LB), ' ');
        for (char& c : p.A)
            c = RandomDigit();
        for (char& c : p.B)
            c = RandomDigit();
        if (p.A[0] == '0') p.A[0] = '1';
        if (p.B[0] == '0') p.B[0] = '1';
    } while (p.A == p.B);
    // When Rnd() is below 0.75, A takes B's whole part, so the two numbers differ only after the
    // point.
    if (platform::Rnd() < 0.75f) {
        p.A = p.B;
        LA = LB;
    }
    // The point and D blanks are appended, and the loop below writes digits from index LA + 1 on;
    // e.g. LA 3 and D 2 give "472.  " with digits written at indexes 4 and 5.
    p.A += "." + std::string(size_t(D), ' ');
    p.B += "." + std::string(size_t(D), ' ');
    // Decimal digits are redrawn until the full texts differ, so A and B are never equal and the
    // digit-by-digit walk always reaches a differing column.
    do {
        limit.count();
        for (int i = 0; i < D; ++i)
            p.A[size_t(LA + 1 + i)] = RandomDigit();
        for (int i = 0; i < D; ++i)
            p.B[size_t(LB + 1 + i)] = RandomDigit();
    } while (p.A == p.B);
}

void MakeRoundingNumber(Problem& p) {
    const int W = int(IntRnd(2)) + 3;
    p.P = int16_t(int(IntRnd(2)) + 3);
    const double scale = std::pow(10.0, p.P);
    // whole runs from 100 to just under 10^W, so it has at least three digits and ColumnText never
    // drops a leading 0.
    const double whole = std::floor(double(platform::Rnd()) * (std::pow(10.0, W) - 100)) + 100;
    // Adds a random fraction and scales to P places, rounding to the nearest unit; e.g. P 3, whole
    // 472 and fraction 0.3861 give 472386.1, then units 472386 and text "472.386".
    const double units = std::floor(scale * (whole + double(platform::Rnd())) + 0.5);
    std::string t = decimals::ColumnText({int64_t(units), p.P});
    // No 0 and no 9: rounding up never carries and a rounded number never ends in 0.
    for (char& c : t)
        if (c == '0' || c == '9') c = char('1' + int(IntRnd(8)));
    p.A = t;
    // value is parsed after the digit replacement, so it matches the text shown rather than the
    // units drawn.
    p.value = decimals::Parse(t);
    // In both branches the place stays left of the last decimal digit, so there is a digit to its
    // right to decide the rounding; the usual branch picks one or two places from the end.
    if (platform::Rnd() > 0.75f)
        p.place = int16_t(int(IntRnd(p.P - 1)) + 1);
    else
        p.place = int16_t(p.P - (int(IntRnd(2)) + 1));
}

Problem MakeProblem() {
    Problem p;
    p.k = int16_t(Rand(1, 2));
    if (p.k == 1)
        MakeComparePair(p);
    else
        MakeRoundingNumber(p);
    return p;
}

int16_t MakeCompareChoices(const Problem& p, ChoiceTexts& choices) {
    // Entry 1 is made the true statement: if A is the smaller value, the two texts swap.
    choices[1] = p.A + " > " + p.B;
    choices[2] = p.B + " > " + p.A;
    if (decimals::Compare(decimals::Parse(p.A), decimals::Parse(p.B)) < 0) SwapStr(choices[1], choices[2]);
    // A coin flip may then move the true statement to entry 2, and the return value follows it.
    if (platform::Rnd() < 0.5f) {
        SwapStr(choices[1], choices[2]);
        return 2;
    }
    return 1;
}

void MakeRoundingChoices(const Problem& p, ChoiceTexts& choices) {
    const Decimal x = p.value;
    // Rounded half up, and the other way: cut off, or cut off plus one unit.
    auto rounded = [&](int q) { return decimals::RoundHalfUp(x, q); };
    // otherWay gives the neighbour at q places on the other side of x. If the half-up rounding
    // went above x, that neighbour is the cut-off value; otherwise it is the cut-off plus one unit
    // of 10^-q. E.g. for x 3.467 and q 2, 3.47 is above x, so the result is 3.46; for x 3.462,
    // 3.46 is not above x, so the result is 3.46 + .01 = 3.47.
    auto otherWay = [&](int q) {
        const Decimal r = rounded(q);
        const Decimal cut = decimals::Floor(x, q);
        if (decimals::Compare(r, x) > 0) return cut;
        return decimals::Add(cut, Decimal{1, int16_t(q)});
    };
    choices[1] = decimals::Text(rounded(p.place));
    choices[2] = decimals::Text(otherWay(p.place));
    choices[3] = decimals::Text(rounded(p.place + 1));
    choices[4] = decimals::Text(otherWay(p.place + 1));
    numbers::DrawLimit limit("distinct rounding choices");
    // Each entry is checked against every later one. A later duplicate is moved by a whole number,
    // IntRnd(1000) + 1, which keeps its decimal digits, and the check repeats until no later entry
    // matches entry i.
    for (int i = 1; i <= 4; ++i) {
        bool replaced;
        do {
            limit.count();
            replaced = false;
            for (int j = i + 1; j <= 4; ++j)
                if (choices[size_t(j)] == choices[size_t(i)]) {
                    const Decimal moved{int(IntRnd(1000)) + 1, 0};
                    choices[size_t(j)] =
                        decimals::Text(decimals::Add(decimals::Parse(choices[size_t(j)]), moved));
                    replaced = true;
                }
        } while (replaced);
        // Entry i is rewritten only after every later entry has been compared with it, so all the
        // comparisons above are between texts in the same form.
        choices[size_t(i)] = InsertThousandsCommas(choices[size_t(i)], 0);
    }
}

std::string InsertThousandsCommas(const std::string& s, int16_t& w) {
    // The whole part is everything before the first point, or all of s if there is none. The
    // decimal part is appended unchanged after the padding, so only the whole part counts toward
    // the width.
    const size_t point = s.find('.');
    std::string h = s.substr(0, point);
    // Commas are placed for up to nine whole digits; e.g. "12345.678" with w 10 gives "12,345",
    // padded to "    12,345", then ".678".
    if (w > 0) {
        const size_t n = h.size();
        if (n > 6)
            h = h.substr(0, n - 6) + "," + h.substr(n - 6, 3) + "," + h.substr(n - 3);
        else if (n > 3)
            h = h.substr(0, n - 3) + "," + h.substr(n - 3);
    }
    // A negative w asks for padding without commas; w is written back through the reference as its
    // absolute value.
    w = int16_t(std::abs(w));
    if (h.size() < size_t(w)) h.insert(0, size_t(w) - h.size(), ' ');
    return point == std::string::npos ? h : h + s.substr(point);
}

// Lets callers pass a literal width; inside, the named parameter is an lvalue, so the call goes to
// the reference overload above.
std::string InsertThousandsCommas(const std::string& s, int16_t&& w) {
    return InsertThousandsCommas(s, w);
}

} // namespace comparing_and_rounding_decimal_numbers

namespace {

using namespace comparing_and_rounding_decimal_numbers;

// ---- Concept screens -------------------------------------------------------------------------

void OrderingScreen() {
    WrapAt(3, 1,
           "It is sometimes important to be able to determine which of two decimal numbers is \\ygreater\\z, "
           "and which is \\yless\\z.");
    StepPause();
    WrapAt(8, 1,
           "When we determine which of two numbers is greater or less, this is called \\yordering\\z the "
           "numbers.");
    StepPause();
}

void SymbolsScreen() {
    WrapAt(3, 1, "Before we begin practice in the ordering of numbers, let's review two symbols.");
    StepPause();
    PrintAt(7, 1, "  " + QuoteText(">") + " means " + QuoteText("greater than"));
    StepPause();
    PrintAt(9, 1, "  " + QuoteText("<") + " means " + QuoteText("less than"));
    StepPause();
    PrintAt(11, 1, "Here are some examples:");
    StepPause();
    PrintAt(13, 1, "  8.2 > 5.9     8.2 is greater than 5.9");
    StepPause();
    PrintAt(15, 1, "  3.7 < 7.1     3.7 is less than 7.1");
    StepPause();
}

void RoundingScreen() {
    WrapAt(3, 1, "In this lesson we'll also practice rounding decimal numbers.");
    StepPause();
    PrintAt(6, 1, "Let's look at some examples.");
    StepPause();
}

// ---- Worked examples -------------------------------------------------------------------------

// The statement that the larger number is greater, printed under the two numbers.
void Conclude(const std::string& larger, const std::string& smaller, bool inCyan) {
    BoxSay("Let's write this using the \">\" symbol.");
    const std::string s = larger + " > " + smaller;
    // The statement is centred on column 20 of row 17 by starting half its length to the left.
    Locate(17, 20 - int(s.size() / 2));
    if (inCyan)
        isColorPrint(s, platform::vbCyan);
    else
        isPrint(s);
    StepPause();
    BoxSay("So " + larger + " is greater than " + smaller + ".");
}

void DigitArrows(double col, platform::Color colour) {
    // One arrow points down toward row 10, where the top number sits, and one points up toward row
    // 12, where the bottom number sits, both at column col.
    isDrawArrow1Segment(7.1, col, 9.1, col, colour, "NA", "A");
    isDrawArrow1Segment(14.8, col, 12.8, col, colour, "NA", "A");
}

void CompareDigitByDigit(const std::string& A, const std::string& B) {
    // Both numbers end in column 26, so character i (counted from 1) of either one is in column 26
    // - L + i. They have the same length L because their whole parts and decimal counts match.
    const int L = int(A.size());
    BoxSay("Since both numbers have the same number of digits to the left of the decimal point, we have to "
           "compare the digits one by one.");
    BoxMessage("We start with the digit in the highest place value position and work our way down to the "
               "lowest place value position.");
    DigitArrows(27 - L, platform::vbYellow);
    StepPause();
    int i = 1;
    // Walks right while the digits match, stepping over the point; the loop ends because A and B
    // differ. Each step repaints the two columns left of the new one in blue, two so that the
    // previous digit is covered when the point was skipped, and marks the new column in yellow.
    while (A[size_t(i - 1)] == B[size_t(i - 1)]) {
        BoxSay("Since these digits are the same, we have to compare the digits in the next lower place value "
               "position.");
        ++i;
        if (A[size_t(i - 1)] == '.') ++i;
        DigitArrows(25 - L + i, platform::vbBlue);
        DigitArrows(24 - L + i, platform::vbBlue);
        DigitArrows(26 - L + i, platform::vbYellow);
    }
    // After the moves in ComparisonExample, A is the bottom number, so a larger digit in A means
    // the bottom number is greater.
    if (A[size_t(i - 1)] > B[size_t(i - 1)]) {
        BoxSay(
            "Since the digit in the bottom number is greater, we know that the bottom number is greater than "
            "the top number.");
        Conclude(A, B, false);
    } else {
        BoxSay(
            "Since the digit in the top number is greater, we know that the top number is greater than the "
            "bottom number.");
        Conclude(B, A, true);
    }
}

void ComparisonExample() {
    const std::string& A = gProblem.A;
    const std::string& B = gProblem.B;
    WrapAt(4, 1, "Which of the two numbers below is larger?");
    // Each number is right-justified in nine columns, so A ends at column 18 and B at column 33.
    // The longest number MakeComparePair makes (five whole digits, the point and three decimals)
    // just fits.
    PrintAt(10, 10, std::string(9 - A.size(), ' ') + A);
    PrintAt(10, 25, std::string(9 - B.size(), ' ') + B);
    StepPause();
    OpenMessageBox(19.7f, 38, 5);
    BoxSay("First, let's put the numbers one above the other.");
    // A moves down two rows and right eight, to row 12 in columns 18 to 26. B moves left seven on
    // row 10 above it. Both are right-justified with the same count of decimals, so their points
    // line up.
    Anim(10, 10, 9, 1, kDown, 2, 200, kErase);
    Anim(12, 10, 9, 1, kRight, 8, 200, kErase);
    Anim(10, 25, 9, 1, kLeft, 7, 200, kErase);
    StepPause();
    BoxSay("Let's compare the lengths of the 2 numbers to the left of the decimal point.");
    // The point's index is the count of whole digits. With a nonzero first digit, a later point
    // means more whole digits and so the greater value.
    const size_t a = A.find('.'), b = B.find('.');
    if (a > b) {
        BoxSay(
            "Since the bottom number has more digits to the left of the decimal point than the top number, "
            "we know that the bottom number is greater.");
        Conclude(A, B, true);
    } else if (b > a) {
        BoxSay(
            "Since the top number has more digits to the left of the decimal point than the bottom number, "
            "we know that the top number is greater.");
        Conclude(B, A, true);
    } else {
        CompareDigitByDigit(A, B);
    }
}

void RoundingExample() {
    const std::string& A = gProblem.A;
    const int p = gProblem.place;
    const std::string place = gPlaceStem[p] + "ths place";
    WrapAt(4, 1, "Round the number below to the nearest " + gPlaceStem[p] + "th.");
    // Width 10 puts the whole part in columns 4 to 13 and the point in column 14, so the digit at
    // decimal place p is in column 14 + p, which c uses below.
    PrintAt(10, 4, InsertThousandsCommas(A, 10));
    StepPause();
    OpenMessageBox(18.7f, 38, 5);
    BoxSay("Let's bring the number down so we can work with it.");
    // The number is copied five rows down to row 15, and the arrows below point at that copy.
    Anim(10, 4, 16, 1, kDown, 5, 100, kCopy);
    StepPause();
    BoxSay("Let's locate the " + place + ".");
    int c = p + 14;
    PrintAt(13, c + 4, place);
    isDrawArrow2Segment(13, c + 3, 14.5, c, platform::vbCyan, "NA", "A", "H");
    StepPause();
    BoxSay("Look at the digit in the position to the right of the " + place + ".");
    c = c + 1;
    PrintAt(17, c + 4, "examine this");
    isDrawArrow2Segment(17.2, c + 3, 15.7, c, platform::vbCyan, "NA", "A", "H");
    StepPause();
    BoxSay("If it is 5 or greater, then we will round up.  If it is less than 5, we round down.");
    const size_t point = A.find('.');
    // Both digits are indexed from the point in the comma-free A. Because MakeRoundingNumber
    // leaves no 9 in A, ++digit stays a digit.
    const char g = A[point + size_t(p) + 1];
    char digit = A[point + size_t(p)];
    if (g >= '5') {
        BoxSay("The digit is greater than or equal to 5, so round up.");
        ++digit;
    } else {
        BoxSay("The digit is less than 5, so round down.");
    }
    isDrawArrow2Segment(17.2, c + 3, 15.7, c, platform::vbBlue, "NA", "A", "H");
    // Blanks the label row from the examined column to column 40, then writes the new place digit
    // in the place's column there.
    PrintAt(17, c, std::string(size_t(41 - c), ' '));
    PrintAt(17, p + 14, std::string(1, digit));
    StepPause();
    // Moves a P-wide block, starting at the new digit, up two rows onto the copy while erasing.
    // The new digit replaces the place digit, and the blanks beside it cover the digits to its
    // right.
    Anim(17, p + 14, gProblem.P, 1, kUp, 2, 100, kErase);
    StepPause();
}

void Generate() {
    gProblem = MakeProblem();
}

void WorkedExample() {
    // Any kind other than 1 or 2 stops the program.
    if (gProblem.k == 1)
        ComparisonExample();
    else if (gProblem.k == 2)
        RoundingExample();
    else
        platform::stopProgram();
}

// ---- Problems --------------------------------------------------------------------------------

void ComparisonProblem() {
    CorrectChoice = MakeCompareChoices(gProblem, Choices);
    Order[1] = 1;
    Order[2] = 2;
    Locate(4, 1);
    isPrint("Examine the following two numbers:");
    Locate(6, 5);
    isPrint(gProblem.A);
    // B is printed three columns after A ends, whatever A's length.
    Locate(6, double(gProblem.A.size()) + 8);
    isPrint(gProblem.B);
    Locate(8, 1);
    isPrint("Which statement below is correct:");
    // Two boxes in a fixed order, filled here; the wait starts at row 8.
    gChoiceCount = 2;
    picAnswerSetParameters({.arrangement = kOneColumn, .row = 12, .width = 27});
    picAnswerPrepare();
    for (int16_t j = 1; j <= 2; ++j) {
        // Box j is given the answer font for its print, and restored afterwards, only when that
        // font is something other than Courier New at size 20.
        const bool ownFont = gpicAnswerFontSize != 20 || gpicAnswerFontName != "Courier New";
        if (ownFont) picAnswerSetFont(j, gpicAnswerFontName, -1, int16_t(gpicAnswerFontSize));
        picAnswerSetXY(j, 10, 55);
        picAnswerisPrint(j, Choices[size_t(j)]);
        if (ownFont) picAnswerRestoreFont(j);
    }
    AnswerAwait();
}

void RoundingProblem() {
    MakeRoundingChoices(gProblem, Choices);
    // MakeRoundingChoices always puts the half-up rounding in entry 1.
    CorrectChoice = 1;
    WrapAt(4, 1,
           "Round " + InsertThousandsCommas(gProblem.A, 0) + " to the nearest " + gPlaceStem[gProblem.place] +
               "th.");
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 7;
    picAnswerSetParameters(kTwoColumnBoxes);
    AnswerProblem();
}

void ProblemBody() {
    PassRow = 2;
    Generate();
    if (gProblem.k == 1)
        ComparisonProblem();
    else if (gProblem.k == 2)
        RoundingProblem();
    else
        platform::stopProgram();
}

// Built once at static initialisation. It ties this module's functions into the lesson frame:
// FillPlaceStems as setUp, plus Generate, ProblemBody and WorkedExample.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Comparing and Rounding Decimal Numbers";
    s.screens = {OrderingScreen, SymbolsScreen, RoundingScreen};
    s.setUp = FillPlaceStems;
    s.generate = Generate;
    s.problemBody = ProblemBody;
    s.workedSolution = WorkedExample;
    return s;
}();

} // namespace

void ComparingAndRoundingDecimalNumbersLesson() {
    RunLessonPass(kScript);
}

std::string comparing_and_rounding_decimal_numbers::DescribeProblem() {
    // For a comparison, place keeps its default of 1; for a rounding problem, B is empty.
    return gProblem.A + " " + gProblem.B + " " + std::to_string(gProblem.place);
}

void comparing_and_rounding_decimal_numbers::ResetState() {
    // The stems are empty again until FillPlaceStems runs.
    state = State();
}
