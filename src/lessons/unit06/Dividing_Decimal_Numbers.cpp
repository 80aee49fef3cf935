/*
 * Runs one pass of the decimal division lesson. MakeProblem draws a quotient with no zero digits
 * and a divisor, multiplies them to get the dividend, and chooses where each number's point sits;
 * the digits, values and point positions are kept in the module State. QuotientText derives the
 * answer's point from those positions, and MakeChoices builds four distinct positive wrong answers
 * by putting a point into the quotient's digits or into nearby numbers. The worked solution copies
 * the problem, moves both points right in the drawing and in the point counts, then draws a long
 * division whose text skips the quotient point's column, and finally restores the counts.
 */
#include "lessons/unit06/Dividing_Decimal_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit06/Decimal_Values.h"
#include "platform/color.h"
#include "platform/random.h"
#include "shell/frmPR.h"

#include <cmath>

namespace dividing_decimal_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // The digits are held without a point; each point's position is the matching IntDigits count
    // of digits left of it.
    std::string gDivisorDigits{};
    std::string gDividendDigits{};
    // A nonzero start value keeps Quotient from dividing by zero before the first draw.
    int32_t gDivisorValue = 10;
    int32_t gDividendValue = 0;
    int16_t gDivisorIntDigits = 0;
    int16_t gDividendIntDigits = 0;
    // Screen column of the quotient's point, set by MovePoints and read by the drawing helpers
    // that keep that column empty.
    int16_t gQuotientPointCol = 0;
};
State state;

} // namespace

std::string& gDivisorDigits = state.gDivisorDigits;
std::string& gDividendDigits = state.gDividendDigits;
int32_t& gDivisorValue = state.gDivisorValue;
int32_t& gDividendValue = state.gDividendValue;
int16_t& gDivisorIntDigits = state.gDivisorIntDigits;
int16_t& gDividendIntDigits = state.gDividendIntDigits;
int16_t& gQuotientPointCol = state.gQuotientPointCol;

namespace {

int16_t Len(const std::string& s) {
    return int16_t(s.size());
}

int32_t Quotient() {
    // The division is exact, because MakeProblem makes the dividend a multiple of the divisor.
    return gDividendValue / gDivisorValue;
}

} // namespace

std::string InsertDecimalPoint(const std::string& s, int16_t n) {
    // n outside 0 to length - 1 leaves s as it is, so no point is placed after the last digit; n 0
    // gives a leading point, as in ".924".
    if (n < 0 || n >= Len(s)) return s;
    return s.substr(0, size_t(n)) + "." + s.substr(size_t(n));
}

int16_t QuotientIntDigits() {
    const int16_t L = Len(gDivisorDigits);
    // Moving both points right by L minus the divisor's whole digits makes the divisor whole. The
    // quotient's digits end above the dividend's last digit, so its whole digits are the
    // dividend's shifted whole digits less the dividend digits it does not span. E.g. .4 into 9.24
    // gives 1 + 1 - 0 - (3 - 3) = 2, so 23.1.
    return int16_t(gDividendIntDigits + L - gDivisorIntDigits -
                   (Len(gDividendDigits) - Len(StrNoBlank(Quotient()))));
}

std::string QuotientText() {
    return InsertDecimalPoint(StrNoBlank(Quotient()), QuotientIntDigits());
}

void MakeProblem() {
    numbers::DrawLimit limit("decimal division with a whole quotient");
    for (;;) {
        limit.count();
        if (platform::Rnd() < 0.5f)
            gDivisorValue = int(IntRnd(90)) + 10;
        else
            gDivisorValue = int(IntRnd(900)) + 100;
        const int32_t q = int(IntRnd(990)) + 10;
        gDividendValue = q * gDivisorValue;
        // A quotient containing a 0 digit, or a dividend over five digits, sends the draw back to
        // the start.
        if (StrNoBlank(q).find('0') != std::string::npos || gDividendValue > 99999) continue;
        gDivisorDigits = StrNoBlank(gDivisorValue);
        gDividendDigits = StrNoBlank(gDividendValue);
        const int16_t L = Len(gDivisorDigits);
        // Both points fall inside the divisor's length. A pair is kept only when the dividend has
        // at least as many digits after its point as the divisor, so the moved dividend point
        // stays within its digits. A pair is also refused when the divisor has one decimal digit
        // while the dividend starts with its point.
        do {
            limit.count();
            gDivisorIntDigits = int16_t(int(IntRnd(L)));
            gDividendIntDigits = int16_t(int(IntRnd(L)));
        } while (!(Len(gDividendDigits) - gDividendIntDigits >= L - gDivisorIntDigits &&
                   !(L - gDivisorIntDigits == 1 && gDividendIntDigits == 0)));
        // A negative count would put the quotient's point left of its first digit, so such a draw
        // starts over.
        if (QuotientIntDigits() >= 0) return;
    }
}

namespace {

std::string NearNumber(int32_t q) {
    // A value within about 50 of q, which may come out zero or negative.
    return StrNoBlank(q - int(IntRnd(102)) + 50);
}

bool Acceptable(const ChoiceTexts& choices, int i) {
    // A choice must be positive and must differ from every earlier one both as text and as a
    // value, so "1.50" beside "1.5" is refused.
    const decimals::Decimal v = decimals::Parse(choices[size_t(i)]);
    if (v.units <= 0) return false;
    for (int j = 1; j < i; ++j)
        if (choices[size_t(j)] == choices[size_t(i)] ||
            decimals::Compare(decimals::Parse(choices[size_t(j)]), v) == 0)
            return false;
    return true;
}

} // namespace

void MakeChoices(ChoiceTexts& choices) {
    const int32_t q = Quotient();
    const std::string Q = StrNoBlank(q);
    // Entry 1 is the correct quotient. Entry 2 puts a point into the quotient's own digits, 3 into
    // a nearby number, 4 into the same digits as 3 at a newly drawn position, and 5 into one of
    // these or a fresh nearby number.
    choices[1] = QuotientText();
    std::string N3;
    numbers::DrawLimit limit("distinct wrong quotients with a decimal point");
    for (int i = 2; i <= 5; ++i) {
        for (;;) {
            limit.count();
            std::string digits;
            if (i == 2) {
                digits = Q;
            } else if (i == 3) {
                N3 = NearNumber(q);
                digits = N3;
            } else if (i == 4) {
                digits = N3;
            } else if (platform::Rnd() < 0.5f && Len(Q) >= 3) {
                digits = Q;
            } else if (platform::Rnd() < 0.5f && Len(N3) >= 3) {
                digits = N3;
            } else {
                digits = NearNumber(q);
            }
            // The point goes before digit p, so p 0 makes a value below 1.
            const int16_t p = int16_t(int(IntRnd(Len(digits))));
            choices[size_t(i)] = InsertDecimalPoint(digits, p);
            if (Acceptable(choices, i)) break;
            // Changed digits, the point where it was; drawn afresh if still not acceptable.
            for (int j = 1; j < i; ++j)
                if (choices[size_t(j)] == choices[size_t(i)] ||
                    decimals::Parse(choices[size_t(i)]).units <= 0)
                    digits = StrNoBlank(int(IntRnd(10)) + decimals::Parse(digits).units - 5);
            choices[size_t(i)] = InsertDecimalPoint(digits, p);
            if (Acceptable(choices, i)) break;
        }
    }
}

} // namespace dividing_decimal_numbers

namespace {

using namespace dividing_decimal_numbers;

// ---- Drawing that leaves the quotient point's column empty -----------------------------------

// Prints s from the cursor, every character that would land in the quotient point's column or
// right of it one column further right.
void PrintSkipPointColumn(const std::string& s) {
    UpdateRowCol();
    // There are three cases. Text ending left of the column prints as it is; text starting right
    // of it prints one column further on; text crossing it goes character by character, stepping
    // over the column. E.g. with column 23, the cursor at 21 and "456": 4 at 21, 5 at 22, 6 at 24.
    if (gCurCol + float(s.size()) < gQuotientPointCol) {
        isPrints(s);
    } else if (gCurCol > gQuotientPointCol) {
        Locate(gCurRow, gCurCol + 1);
        isPrints(s);
    } else {
        for (char c : s) {
            UpdateRowCol();
            if (gCurCol == gQuotientPointCol) Locate(gCurRow, gCurCol + 1);
            isPrints(std::string(1, c));
        }
    }
}

// A line in eighths of a cell, shifted like the text past the quotient point's column.
void DrawEighthsLine(double x1, double y1, double x2, double y2) {
    // Column c spans eighths (c - 1) * 8 to c * 8. A line whose right end reaches the point column
    // is lengthened by one cell, and one whose right end is past it also has its left end moved,
    // matching the shifted digits.
    if (x2 >= (gQuotientPointCol - 1) * 8.0) {
        if (x2 > gQuotientPointCol * 8.0) x1 += 8;
        x2 += 8;
    }
    frmPR->pnlLesson.Line(EighthsToX(x1), EighthsToY(y1), EighthsToX(x2), EighthsToY(y2));
}

// The small division of the concept screens: the divisor ending in column col, the bracket, the
// dividend from column col + 2.
void DrawDivisionProblem(double row, double col, const std::string& divisor, int16_t divisorInt,
                         const std::string& dividend, int16_t dividendInt) {
    isDrawDivisionBracket(row, col + 1, 8);
    const std::string s = InsertDecimalPoint(divisor, divisorInt);
    PrintAt(row, col - double(s.size()) + 1, s);
    PrintAt(row, col + 2, InsertDecimalPoint(dividend, dividendInt));
}

// A point and the digit right of it change places in four one-cell moves.
void SwapPointRight(double row, double col, double speed) {
    // The point first drops a row so the digit can slide left into its cell, then the point moves
    // right and back up.
    Anim(row, col, 1, 1, kDown, 1, speed, kErase);
    Anim(row, col + 1, 1, 1, kLeft, 1, speed, kErase);
    Anim(row + 1, col, 1, 1, kRight, 1, speed, kErase);
    Anim(row + 1, col + 1, 1, 1, kUp, 1, speed, kErase);
}

// ---- Concept screens -------------------------------------------------------------------------

void WholeDivisorScreen() {
    WrapAt(3, 1, "In this lesson we will practice division problems using decimal numbers.");
    StepPause();
    WrapAt(6, 1,
           "When the divisor has no decimal point, the quotient's decimal point should be placed directly "
           "over the decimal point in the dividend.");
    StepPause();
    PrintAt(11, 1, "For example,");
    // "8" with 1 whole digit shows no point, and "176" with 2 shows 17.6 from column 17, so the
    // point copied up two rows is in column 19.
    DrawDivisionProblem(13, 15, "8", 1, "176", 2);
    StepPause();
    Anim(13, 19, 1, 1, kUp, 2, 80, kCopy);
    DrawDivisionProblem(13, 15, "8", 1, "176", 2);
    StepPause();
    PrintAt(11, 18, "2.2");
    StepPause();
}

void DecimalDivisorScreen() {
    WrapAt(3, 1, "But if the divisor does have a decimal point, then we should do this:");
    // ".4" takes columns 14 and 15, and "9.24" starts in column 17 with its point in 18, so the
    // swaps at columns 14 and 18 give 4 and 92.4.
    DrawDivisionProblem(21, 15, "4", 0, "924", 1);
    StepPause();
    LocateRC(6, 1);
    isPrint("1. Move the decimal point to the far");
    isPrint("   right of the divisor.");
    StepPause();
    SwapPointRight(21, 14, 80);
    StepPause();
    LocateRC(9, 1);
    for (const char* line : {"2. Move the decimal point in the", "   dividend to the right the same number",
                             "   of places as it was moved in the", "   divisor."})
        isPrint(line);
    StepPause();
    SwapPointRight(21, 18, 80);
    StepPause();
    PrintAt(14, 1, "3. Proceed to divide in the normal way.");
    StepPause();
    PrintAt(19, 19, ".");
    StepPause();
    PrintAt(19, 17, "23.1");
    StepPause();
    PrintAt(16, 1, "Now let's look at some examples!");
    StepPause();
}

// ---- Problems --------------------------------------------------------------------------------

void Generate() {
    MakeProblem();
}

void BuildChoices() {
    MakeChoices(Choices);
    // MakeChoices always puts the correct quotient in entry 1.
    CorrectChoice = 1;
    choiceMode = kFiveShuffled;
}

void DivisionLayout() {
    const double L = double(gDivisorDigits.size());
    // The divisor always has a point, so its L + 1 characters end in column 18. The dividend
    // starts in column 20, so its digit k is in column 19 + k.
    PrintAt(8, 18 - L, InsertDecimalPoint(gDivisorDigits, gDivisorIntDigits));
    PrintAt(8, 20, InsertDecimalPoint(gDividendDigits, gDividendIntDigits));
    isDrawLongDivisionBracket(7.65, 7.35, 20, 20.2 + double(gDividendDigits.size()));
}

void DisplayProblem() {
    WrapAt(4, 1, "What is the result when we perform the division below?");
    DivisionLayout();
}

void BoxLayout() {
    PassRow = 15;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example --------------------------------------------------------------------------

void MovePoints() {
    const int16_t L = int16_t(gDivisorDigits.size());
    // shift is the divisor's count of decimals. The divisor's point starts in column 18 - L plus
    // its whole digits, and each swap starts one column further right.
    const int16_t shift = int16_t(L - gDivisorIntDigits);
    BoxSay("First, we must move the decimal point of the divisor all the way to the right.");
    for (int i = 1; i <= shift; ++i)
        SwapPointRight(8, 17 - L + gDivisorIntDigits + i, 175);
    // The counts now describe the moved points, which the dividend swaps, the quotient point's
    // column and the final answer use; WorkedDivision restores them.
    gDivisorIntDigits = int16_t(gDivisorIntDigits + shift);
    StepPause();
    BoxSay("Since we moved the decimal point of the divisor" + platform::Str(double(shift)) + " place" +
           PluralS(shift) + ", we must also move the decimal point of the dividend" +
           platform::Str(double(shift)) + " place" + PluralS(shift) + " to the right.");
    for (int i = 1; i <= shift; ++i)
        SwapPointRight(8, gDividendIntDigits + 19 + i, 175);
    gDividendIntDigits = int16_t(gDividendIntDigits + shift);
    StepPause();
    BoxSay(
        "The decimal point in the answer will be directly above where the decimal point of the dividend is "
        "now.");
    BoxSay("Let's place it there.");
    // The dividend's point is now in column 20 plus its whole digits, and the quotient's point
    // goes directly above it.
    gQuotientPointCol = int16_t(gDividendIntDigits + 20);
    PrintAt(6.5, gQuotientPointCol, ".");
    StepPause();
}

void LongDivision() {
    const int32_t d = gDivisorValue;
    const std::string divisor = gDivisorDigits;
    // The first partial dividend is the shortest leading part that holds d: digits are dropped
    // from the right while the rest still holds d, and the last such value is kept. E.g. for 7488
    // by 32, 7488, 748 and 74 hold 32 and 7 does not, so P is 74.
    int32_t P = gDividendValue, kept = P;
    while (P / d >= 1) {
        kept = P;
        P /= 10;
    }
    P = kept;
    BoxSay("Let's begin by dividing " + divisor + " into " + StrNoBlank(P) + ".");
    // The first quotient digit goes above P's last dividend digit, in column 19 plus P's length.
    int qcol = Len(StrNoBlank(P)) + 19;
    Locate(6.5, qcol);
    PrintSkipPointColumn(StrNoBlank(P / d));
    ++qcol;
    std::string quotient = StrNoBlank(P / d);
    int wrow = 9;
    Locate(9, 20);
    int32_t product = P / d * d;
    // Products and remainders are right-aligned under the digits they come from. Each step takes
    // three rows: the product, its rule, and the remainder with the next digit brought down beside
    // it.
    std::string work =
        std::string(size_t(Len(StrNoBlank(P)) - Len(StrNoBlank(product))), ' ') + StrNoBlank(product);
    PrintSkipPointColumn(work);
    DrawEighthsLine(151, 76.8, Len(work) * 8 + 150, 76.8);
    DrawEighthsLine(151, 77, Len(work) * 8 + 150, 77);
    wrow += 3;
    BoxSay("Now let's subtract.");
    int32_t R = P - product;
    int wcol = Len(StrNoBlank(P)) + 20 - Len(StrNoBlank(R));
    Locate(11, wcol);
    PrintSkipPointColumn(StrNoBlank(R));
    wcol += Len(StrNoBlank(R));
    work = StrNoBlank(R);
    // next is the index in the dividend's digits of the next digit to bring down.
    size_t next = size_t(Len(StrNoBlank(P)));
    StepPause();
    // Each round brings down one more digit and adds one quotient digit. The loop ends when the
    // quotient digits so far, read as a number, equal the whole quotient, which happens once the
    // dividend's last digit has been used.
    while (std::stoi(quotient) != Quotient()) {
        const std::string digit = gDividendDigits.substr(next, 1);
        BoxSay("Now let's bring down the " + digit + ".");
        Locate(wrow - 1, wcol);
        PrintSkipPointColumn(digit);
        work += digit;
        ++wcol;
        StepPause();
        P = std::stoi(work);
        BoxSay("Now let's divide " + divisor + " into " + StrNoBlank(P) + ".");
        Locate(6.5, qcol);
        PrintSkipPointColumn(StrNoBlank(P / d));
        ++qcol;
        quotient += StrNoBlank(P / d);
        // wcol steps back to where P starts so the product lines up under it. After the
        // subtraction it moves to where the remainder starts, then past the remainder's end for
        // the next digit.
        wcol -= Len(StrNoBlank(P));
        Locate(wrow, wcol);
        product = P / d * d;
        work = std::string(size_t(Len(StrNoBlank(P)) - Len(StrNoBlank(product))), ' ') + StrNoBlank(product);
        PrintSkipPointColumn(work);
        for (double y : {wrow * 8 + 4.8, wrow * 8 + 5.0})
            DrawEighthsLine((wcol - 1) * 8, y, (wcol - 1) * 8 - 1 + Len(work) * 8, y);
        wrow += 3;
        BoxSay("Now let's subtract.");
        R = P - product;
        wcol += Len(StrNoBlank(P)) - Len(StrNoBlank(R));
        Locate(wrow - 1, wcol);
        PrintSkipPointColumn(StrNoBlank(R));
        wcol += Len(StrNoBlank(R));
        work = StrNoBlank(R);
        ++next;
        StepPause();
    }
}

void WorkedDivision() {
    // MovePoints changes the two point counts for the drawing. They are saved here and put back at
    // the end, so later reads such as DescribeProblem see the problem as posed.
    const int16_t divisorInt = gDivisorIntDigits, dividendInt = gDividendIntDigits;
    LocateRC(4, 1);
    WordWrap("What is the result of the");
    WordWrap("division problem below?");
    DivisionLayout();
    StepPause();
    OpenMessageBox(19.7f, 38, 5);
    BoxSay("Let's make a copy of the problem.");
    // The problem is copied 14 columns right and then moved up two rows, so the original stays in
    // view there while its points move in the working copy at row 8.
    Anim(7, 15, 11, 3, kRight, 14, 150, kCopy);
    Anim(7, 29, 11, 3, kUp, 2, 150, kErase);
    isDrawBoxInverse(5.2, 29, 6.8, 39.7);
    MovePoints();
    BoxSay(
        "Now we can ignore the decimal point and solve this division problem like we solved a standard whole "
        "number division problem.");
    LongDivision();
    // With the divisor's count now equal to L, this expression equals QuotientIntDigits for the
    // moved points, so the stated answer matches entry 1.
    BoxSay("So the final answer is " +
           InsertDecimalPoint(
               StrNoBlank(gDividendValue / gDivisorValue),
               int16_t(gDividendIntDigits - (Len(gDividendDigits) - Len(StrNoBlank(Quotient()))))) +
           ".");
    gDivisorIntDigits = divisorInt;
    gDividendIntDigits = dividendInt;
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Dividing Decimal Numbers";
    s.screens = {WholeDivisorScreen, DecimalDivisorScreen};
    s.generate = Generate;
    s.buildChoices = BuildChoices;
    s.question = DisplayProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedDivision;
    return s;
}();

} // namespace

void DividingDecimalNumbersLesson() {
    RunLessonPass(kScript);
}

std::string dividing_decimal_numbers::DescribeProblem() {
    // Dividend first, then divisor, each with its point as posed.
    return InsertDecimalPoint(gDividendDigits, gDividendIntDigits) + " / " +
           InsertDecimalPoint(gDivisorDigits, gDivisorIntDigits);
}

void dividing_decimal_numbers::ResetState() {
    // This also restores the divisor value of 10 and the zero point counts.
    state = State();
}
