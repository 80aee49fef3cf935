/*
 * Converts a number between decimal and scientific notation. GenerateProblem fills gProblem with
 * the number's decimal, mantissa and power-of-ten texts, picks the direction of conversion from
 * the size of kind, and draws four distinct wrong answers, all with exponents written as
 * raised-character glyphs. BuildChoices rewrites those into caret markup for the answer boxes, and
 * PoseProblem or WorkedConversion shows the question; the worked solutions animate a copy of the
 * question on row 7, with messages in rows 15 to 20 paced by gMessagePause. Both gProblem and
 * gMessagePause live in one State, so ResetState restores them together.
 */
#include "lessons/unit07/Scientific_Notation.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/finegrid.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace scientific_notation {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    Problem gProblem{};
    // The pause of the next message: above 0 it pauses after the message, and goes back to this
    // value after every message.
    double gMessagePause = 2000;
};
State state;

} // namespace

Problem& gProblem = state.gProblem;

namespace {

const std::string kCross(1, char(glyph::Times));
const std::string kTen = " " + kCross + " 10";

char RandomDigit() {
    // Codes start at 49, the character '1', so no drawn digit is 0; GenerateProblem's erase of '0'
    // from the mantissa would remove one.
    return char(int(IntRnd(9)) + 49);
}

bool AllDifferent(const std::string (&c)[6]) {
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (c[i] == c[j]) return false;
    return true;
}

void DecimalDistractors(Problem& p) {
    const int d = p.digits;
    // g is the significant digits: the last digits characters of a small decimal, after its zeros,
    // or the first ones of a large decimal, before them.
    const std::string g =
        p.kind < 0 ? p.decimal.substr(p.decimal.size() - size_t(d)) : p.decimal.substr(0, size_t(d));
    numbers::DrawLimit limit("distinct wrong decimals for a number in scientific notation");
    do {
        limit.count();
        int u[5] = {};
        RandomPermutation(10, 3, u);
        // The fourth zero count makes choice 5 a slip of the point: for a large 34000. (exponent
        // 4) it is 3, so choice 5 is .00034; for a small .000345 (exponent 4) it is 4, giving
        // .0000345, one zero too many.
        u[4] = p.kind < 0 ? p.exponent : p.exponent - 1;
        for (int i = 2; i <= 5; ++i) {
            const std::string zeros(size_t(u[i - 1]), '0');
            // Small numbers always take the leading-point form, large ones the digits, zeros and
            // trailing point except in choice 5; the loop repeats until all five, the correct
            // choice 1 included, differ.
            p.choices[i] = p.kind < 0 || i == 5 ? "." + zeros + g : g + zeros + ".";
        }
    } while (!AllDifferent(p.choices));
}

std::string WithExponent(const Problem& p, int x) {
    return p.mantissa + kTen + RaisedExponent(x);
}

int RandomSign() {
    return 2 * int(IntRnd(2)) - 1;
}

void ScientificDistractors(Problem& p) {
    const int e = p.exponent;
    numbers::DrawLimit limit("distinct wrong powers of ten for a number in scientific notation");
    do {
        limit.count();
        int w[6] = {};
        RandomPermutation(14, 5, w);
        // Choices 2 and 3 are, half the time, exponents one off the correct size with either sign;
        // choice 5 is, half the time, the exponent with its sign flipped: -e for a large number, e
        // for a small one, whose correct exponent is -e.
        int x = platform::Rnd() < 0.5 ? w[1] : e - 1;
        x *= RandomSign();
        p.choices[2] = WithExponent(p, x);
        x = platform::Rnd() < 0.5 ? w[2] : e + 1;
        x *= RandomSign();
        p.choices[3] = WithExponent(p, x);
        p.choices[4] = WithExponent(p, RandomSign() * w[3]);
        x = p.kind > 0 ? -e : e;
        if (platform::Rnd() < 0.5) x = RandomSign() * w[4];
        p.choices[5] = WithExponent(p, x);
    } while (!AllDifferent(p.choices));
}

} // namespace

std::string RaisedExponent(int value) {
    // Each digit is kRaisedZero plus its value: 12 gives raised 1 then raised 2, -4 a raised minus
    // then raised 4, 0 a single raised 0.
    std::string s = value < 0 ? std::string(1, char(glyph::RaisedMinus)) : std::string();
    const int size = std::abs(value), tens = size / 10;
    if (tens != 0) s += char(kRaisedZero + tens);
    return s + char(kRaisedZero + size - 10 * tens);
}

void GenerateProblem() {
    Problem& p = gProblem;
    p = Problem{};
    // kind is 1 or 2 with a random sign: size 1 asks for scientific notation, size 2 for decimal;
    // a positive kind builds a large number, a negative one a small number.
    p.kind = int16_t(int(IntRnd(2)) + 1);
    if (platform::Rnd() < 0.5) p.kind = int16_t(-p.kind);
    p.zeros = int16_t(int(IntRnd(7)) + 1);
    std::string dec(size_t(p.zeros), '0');
    if (p.kind > 0) {
        p.digits = int16_t(int(IntRnd(5)) + 1);
        for (int i = 0; i < p.digits; ++i)
            dec = RandomDigit() + dec;
        dec += ".";
        // Digits, then zeros, then a point: digits 34 and 3 zeros give 34000., exponent 6 - 2 = 4,
        // and mantissa 3. plus 4000, which the erase of zeros below cuts to 3.4.
        p.exponent = int16_t(dec.size() - 2);
        p.mantissa = dec.substr(0, 1) + "." + dec.substr(1, dec.size() - 2);
    } else {
        // A small number's first digit sits zeros + 1 places after the point.
        p.exponent = int16_t(p.zeros + 1);
        p.digits = int16_t(int(IntRnd(5)) + 1);
        dec = "." + dec;
        for (int i = 0; i < p.digits; ++i)
            dec += RandomDigit();
        // The padding gives the mantissa a tail even with one digit. Zeros 3 and digits 45 give
        // .00045: 0004, a point, then the last two characters of .000450, 50, make 0004.50, which
        // the erase turns into 4.5; a lone digit 4 ends as 4.
        const std::string padded = dec + "0";
        p.mantissa = dec.substr(1, size_t(p.exponent)) + "." +
                     padded.substr(padded.size() - (dec.size() - size_t(p.exponent)));
    }
    std::erase(p.mantissa, '0');
    p.decimal = dec;
    const std::string exp = kCross + " 10" + RaisedExponent(p.kind < 0 ? -p.exponent : p.exponent);
    // Drops the cross and its space, leaving 10 and the raised exponent.
    p.tenPower = exp.substr(2);
    p.scientific = p.mantissa + " " + exp;
    const bool toScientific = std::abs(p.kind) == 1;
    p.choices[1] = toScientific ? p.scientific : p.decimal;
    p.question = toScientific ? p.decimal : p.scientific;
    if (toScientific)
        ScientificDistractors(p);
    else
        DecimalDistractors(p);
}

std::string RaiseExponentText(const std::string& text) {
    // Text without " × 10", such as a decimal, comes back unchanged; after it, raised minus and
    // digits become plain ones wrapped in carets, so a raised -4 becomes ^-4^.
    const size_t at = text.find(kTen);
    if (at == std::string::npos) return text;
    const size_t headEnd = at + kTen.size();
    std::string rest = text.substr(headEnd);
    for (char& ch : rest) {
        const auto code = static_cast<unsigned char>(ch);
        if (code == glyph::RaisedMinus) ch = '-';
        if (code >= kRaisedZero && code <= kRaisedZero + 9) ch = char('0' + (code - kRaisedZero));
    }
    return text.substr(0, headEnd) + "^" + rest + "^";
}

void BuildChoices() {
    Choices = {};
    for (size_t i = 1; i <= 5; ++i)
        Choices[i] = RaiseExponentText(gProblem.choices[i]);
    CorrectChoice = 1;
    choiceMode = kFiveShuffled;
}

} // namespace scientific_notation

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace scientific_notation;

constexpr double kSpeed = 250;
constexpr int16_t kExponentSize = 14;

const std::string kCross(1, char(glyph::Times));
const std::string kLessOrEqual(1, char(glyph::LessOrEqual));
const std::string kPowerForm = "a " + kCross + " 10" + std::string(1, char(kRaisedN));

// The lesson reaches into the module's State, so ResetState also puts the pause back to 2000.
auto& gMessagePause = scientific_notation::state.gMessagePause;

// Text whose raised characters are drawn raised by the exponent printer, each in its own cell.
void PrintRaiseds(const std::string& text) {
    isPrintExponentExpression(ExponentCharsToCarets(text), kExponentSize);
}

void PrintRaised(const std::string& text) {
    PrintRaiseds(text);
    isPrint();
}

// A block of one row moved with the lesson's speed: from (row, col), width cells.
void Move(double row, double col, double width, MoveDirection direction, double distance,
          MoveErase erase = kErase, double speed = kSpeed) {
    LocateRC(row, col);
    AnimSigned(width, 1, direction, distance, speed, erase);
}

// The message of a worked step in rows 15 to 20, blanks wiping what the one before left.
void Message(const std::string& text) {
    const double row = PassRow, col = PassCol;
    std::string shown = kBullet + " " + text;
    // 240 characters are six rows of 40.
    if (shown.size() < 240) shown += std::string(240 - shown.size(), ' ');
    PrintAt(15, 1, shown);
    // The pause is taken only above 0 and the value is reset after every message, so setting it to
    // -1 skips the pause of just the next message; both worked solutions do this for their last
    // one.
    if (gMessagePause > 0) StepPause();
    gMessagePause = 2000;
    // PassRow and PassCol are put back as they were before the print.
    PassRow = row;
    PassCol = col;
}

// ---- Concept screens -----------------------------------------------------------------------

void ScreenLargeAndSmall() {
    PrintLines(3, {"In science we sometimes see numbers", "that are very large or very small."});
    StepPause();
    PrintLines(7, {"The distance from the earth to the sun", "expressed in inches is an example of a",
                   "very large number."});
    PrintAt(12, 9, "5,892,500,000,000 inches");
    StepPause();
    PrintLines(16, {"The mass of a single molecule of water", "is an example of a very small number."});
    PrintAt(20, 4, "0.0000000000000000000000299 grams");
    StepPause();
}

void ScreenTheRescue() {
    PrintLines(3, {"Writing very large and very small", "numbers can be difficult.  One problem",
                   "is that the more zeroes you have, the", "more space it takes to write the number.",
                   "Another problem is that it is easy to", "make a mistake by writing down either",
                   "too few or too many zeroes."});
    StepPause();
    PrintLines(12, {"Science has come to the rescue!  We", "will now learn about 'scientific",
                    "notation'--a simple way of writing", "large and small numbers.  In fact, it",
                    "can be used to write any kind of number", "-- big, small, or in between."});
    StepPause();
}

void ScreenHowItWorks() {
    const std::string example = "2.718281 " + kCross + " 10" + std::string(1, char(kRaisedZero + 5));
    PrintLines(3, {"The following is an example of how", "scientific notation works."});
    LocateRC(7, 13);
    PrintRaiseds(example);
    isDrawHorizLine(12, 1, 40, 2);
    LocateRC(14, 1);
    isPrint(kBullet + " To convert this value into decimal");
    isPrint("  notation, the decimal needs to be");
    isPrint("  moved 5 places to the right.");
    StepPause();
    // The example is copied up a row, the original slid right to column 22 and the copy brought
    // back down at column 5, so row 7 holds one at each side of the "=" at column 20.
    Move(7, 13, 14, kUp, 1, kCopy);
    Move(7, 13, 14, kRight, 9);
    Move(6, 13, 14, kLeft, 8);
    Move(6, 5, 14, kDown, 1);
    PrintAt(7, 20, "=");
    StepPause();
    // Five passes, one per place: the point at column 23 + j drops, steps right, the digit after
    // it steps left into its place and the point rises, so the point moves one column right each
    // pass while the exponent at column 35 counts down from 4 to 0.
    for (int j = 0; j <= 4; ++j) {
        Move(7, 23 + j, 1, kDown, 1);
        Move(8, 23 + j, 1, kRight, 1);
        Move(7, 24 + j, 1, kLeft, 1);
        Move(8, 24 + j, 1, kUp, 1);
        LocateRC(7, 35);
        PrintRaised(std::string(1, char(kRaisedZero + 4 - j)));
    }
    LocateRC(18, 1);
    PrintRaised(kBullet + " Therefore, " + example + " is");
    isPrint("  equivalent to '271828.1'.");
    StepPause();
    PrintAt(9, 20, "= 271828.1");
    StepPause();
    Move(12, 1, 40, kDown, 11, kErase, 0);
    Move(23, 1, 40, kUp, 11, kErase, 0);
    PrintLines(14, {"From this example, we can see that in", "scientific notation, we write numbers",
                    "in this form:"});
    LocateRC(18, 17);
    PrintRaised(kPowerForm);
    isDrawRectFine(108, 132, 163, 146, 1);
    PrintAt(21, 1, "Where 1 " + kLessOrEqual + " a < 10, and n is an integer.");
    StepPause();
}

// ---- Worked example and explanation ----------------------------------------------------------

// The question on row 7 from column 2 is copied to the right of an "=".
void CopyQuestion(double l) {
    // The row 7 question, width l, goes down, right and back up, ending at column l + 5 after the
    // "=" at l + 3.
    Move(7, 2, l, kDown, 2, kCopy);
    Move(9, 2, l, kRight, l + 3);
    Move(9, l + 5, l, kUp, 2);
    PrintAt(7, l + 3, "=");
}

void IntoDecimal() {
    const Problem& p = gProblem;
    const double l = double(p.scientific.size()), pw = double(p.tenPower.size()),
                 d = double(p.decimal.size());
    Message("First, let's expand the power into itsdecimal equivalent.");
    CopyQuestion(l);
    Move(7, 2 * l + 5 - pw, pw, kDown, 2, kCopy);
    // The power of ten as a decimal, a 1 after exponent - 1 zeros for a small number: exponent 4
    // gives 10000 for a large number and .0001 for a small one.
    const std::string power = p.kind > 0 ? "1" + std::string(size_t(p.exponent), '0')
                                         : "." + std::string(size_t(p.exponent - 1), '0') + "1";
    const double lp = double(power.size());
    // c9 makes the power and its " = " end just before the ten power copied down to row 9, so the
    // line reads 10000 = 10 to the 4.
    const double c9 = 2 * l + 2 - pw - lp;
    PrintAt(9, c9, power + " = ");
    StepPause();
    // The decimal power then slides over the ten power and is lifted into row 7, replacing it in
    // the copied question.
    Move(9, c9, lp, kRight, lp + 3);
    LocateRC(9, c9 + 2 * lp + 3);
    isPrints("  ");
    Move(9, c9 + lp + 3, lp + 2 + (p.exponent < 3 ? 2 : 0), kUp, 2);
    Message("Now, let's use our multiplication     skills to find the product of these two factors.");
    Move(7, l + 5, l - pw + lp + 3, kDown, 2, kCopy);
    PrintAt(9, l + 3, "=");
    // m is how much longer the scientific text is than the decimal; row 9 is shifted by m when m
    // is not 0.
    const double m = l - d;
    double c = l + 3;
    if (m != 0) {
        Move(9, l + 3, 39 - (l + 3) - m, kLeft, m);
        c = l + 3 - m;
    }
    PrintAt(9, c - 1 - d, p.decimal);
    StepPause();
    Move(9, c - 1 - d, d, kRight, d + 3 + m);
    const double at = c + 2 + m;
    PrintAt(9, at + d, std::string(size_t(std::max(0.0, 39 - (at + d))), ' '));
    Move(9, at, 39 - at, kUp, 2);
    gMessagePause = -1;
    Message("Since this is in decimal notation,    This is our final answer.");
}

// The exponent of the power of ten written after the raised plus-one: its sign, then its digits.
std::string RaisedCount(int a) {
    // Fits sizes 0 to 19: a raised 1 for 10 and up, then the last digit, so 12 gives raised 1 and
    // 2, and -7 a raised minus and 7.
    std::string s = a < 0 ? std::string(1, char(glyph::RaisedMinus)) : std::string();
    if (std::abs(a) > 9) s += char(kRaisedZero + 1);
    return s + char(kRaisedZero + std::abs(a) % 10);
}

void IntoScientific() {
    const Problem& p = gProblem;
    const double l = double(p.decimal.size()), mm = double(p.mantissa.size()), d = mm - 1;
    const bool large = p.kind > 0;
    Message("The idea behind scientific notation isthat any number is the product of a     power of ten and "
            "another number.");
    Message("Let's separate this number into a     power of ten and an integer.");
    CopyQuestion(l);
    // c is where the significant digits start in the copy: at its front for a large number, in its
    // last d columns for a small one.
    const double c = large ? l + 5 : 2 * l + 5 - d;
    Move(7, c, d, kUp, 1);
    // The lifted digits are replaced by d characters of this string ending in its 1: spaces then 1
    // for a large number, zeros then 1 for a small one, so the copy reads a power of ten. For
    // 34000. with d 2 it prints " 1", leaving 1000.; for .00045 it prints 01, leaving .00001.
    PrintAt(7, c, std::string("000001     1").substr(size_t((large ? 13 : 7) - d - 1), size_t(d)));
    // m is that power's exponent: the zeros after the digits for a large number, minus the places
    // after the point for a small one; 34000. gives 3, .00045 gives -5.
    const int m = large ? int(l - mm) : -int(l - 1);
    std::string ts = "10" + std::string(m < 0 ? 1 : 0, char(glyph::RaisedMinus));
    for (char digit : std::to_string(std::abs(m)))
        ts += char(kRaisedZero + (digit - '0'));
    const double lts = double(ts.size());
    // A small number's lifted digits are carried left to column l + 5, where a large number's
    // already are.
    if (!large && l - d != 0) Move(6, c, d, kLeft, l - d);
    // The power is pushed right to make room, the digits dropped back at column l + 5 and a point
    // and times sign put after them, so 34000. reads 34. × 1000.
    Move(7, l + 5, l, kRight, large ? 4 : 3 + d);
    Move(6, l + 5, d, kDown, 1);
    PrintAt(7, l + 6 + d, kCross);
    Move(7, l + 5 + d, 39 - (l + 5 + d), kRight, 1);
    PrintAt(7, l + 5 + d, ".");
    Message("Now, using our knowledge of powers of ten and exponential notation, let's     rename the "
            "rightmost factor.");
    const double start = l + 9 + d, width = large ? l - d + 1 : l;
    // The decimal power goes down to row 9, 10 with its exponent and " =" is printed to its left
    // and slid onto it, and the result rises back into row 7.
    Move(7, start, width, kDown, 2);
    LocateRC(9, start - 3 - lts);
    PrintRaised(ts + " =");
    StepPause();
    Move(9, start - 3 - lts, lts, kRight, lts + 3);
    PrintAt(9, start + lts, std::string(10, ' '));
    Move(9, start, lts, kUp, 2);
    int n = int(d), a = m;
    for (;;) {
        Message("We must now ask whether the left      factor is suitable for exponential      notation.  "
                "That is, "
                "it must be greater  than or equal to one and less than ten. " +
                std::string(53, ' ') + "( 1 " + kLessOrEqual + " n <10 )");
        // One digit before the point means the factor is at least 1 and below 10, since no drawn
        // digit is 0.
        if (n == 1) break;
        Message("It is greater than ten.  Therefore, wemust reduce it further.");
        Message(
            "If we divide the left factor by ten,  we must increase the exponent by one.   We do this so "
            "that "
            "the overall value    does not change.  (Remember that when   dividing a number by 10, move the "
            "      decimal point one place to the left.)");
        const double q = l + 5 + n;
        // The point swaps with the digit before it, moving one place left, and the exponent grows
        // by one to keep the value: 34. × 10 to the 3 becomes 3.4 × 10 to the 4.
        Move(7, q, 1, kDown, 1);
        Move(8, q, 1, kLeft, 1);
        Move(7, q - 1, 1, kRight, 1);
        Move(8, q - 1, 1, kUp, 1);
        --n;
        ++a;
        double col = l + 4 + mm + 4 + lts;
        if (std::abs(a) < 9 && lts == 5) col -= 1;
        if (a > 10) col += 1;
        LocateRC(7, col);
        // A raised +1 and the new exponent are printed on row 7, with two short level strokes
        // drawn between them.
        PrintRaised(std::string(1, char(glyph::RaisedPlus)) + char(kRaisedZero + 1) + " " + RaisedCount(a));
        const double c2 = col + 2;
        for (double y : {50.5, 52.0})
            isDrawLineFine(7 * c2 - 6, y, 7 * c2 - 2, y, 1);
        StepPause();
        const double more =
            (large ? 0 : 1) + ((large && std::abs(a) > 10) || (!large && std::abs(a) > 8) ? 1 : 0);
        // The new exponent slides left over the old one; more adds a column for a small number and
        // one for an exponent past 10 (large) or past 8 (small).
        Move(7, c2 + 1, 3, kLeft, 4 + more);
        // Raised characters ink above the cells the moves carry; the row above is blank.
        isDrawBoxFilled(6, float(c2 - 5), 6, float(c2 + 4), platform::vbBlue);
    }
    gMessagePause = -1;
    Message(
        "This, then, is our final answer since it fits the definition of a number in   scientific notation:");
    LocateRC(20, 17);
    PrintRaised(kPowerForm);
    PrintAt(22, 13, "where 1 " + kLessOrEqual + " a < 10");
    isDrawRectFine(80, 150, 200, 180, 1);
}

void WorkedConversion() {
    const Problem& p = gProblem;
    const bool toScientific = std::abs(p.kind) == 1;
    gMessagePause = 2000;
    // Below the example heading, which reaches down into row 3.
    PrintLines(
        4, {"Let's convert the following into", toScientific ? "scientific notation." : "decimal notation."});
    // CopyQuestion and both conversions take the question to start at row 7, column 2.
    LocateRC(7, 2);
    PrintRaised(p.question);
    LocateRC(13, 1);
    for (int i = 0; i < 40; ++i)
        isPrints("_");
    if (toScientific)
        IntoScientific();
    else
        IntoDecimal();
    StepPause();
}

// ---- The problem ---------------------------------------------------------------------------

void PoseProblem() {
    const Problem& p = gProblem;
    // p refers to gProblem, so it reads the newly generated problem.
    GenerateProblem();
    PrintLines(4, {"Convert the following into",
                   std::abs(p.kind) == 1 ? "scientific notation." : "decimal notation."});
    LocateRC(7, 20 - std::floor(double(p.question.size()) / 2));
    isPrintExponentExpression(RaiseExponentText(p.question), kExponentSize);
    BuildChoices();
    PassRow = 12;
    // Five boxes of twenty columns: room for sixteen characters after the letter.
    picAnswerSetParameters({.arrangement = kTwoColumnsCentred, .row = 13, .width = 20, .gap = 20});
    // The flag is cleared again once AnswerProblem returns, so it holds only for this problem's
    // boxes.
    gChoicesHaveExponents = 1;
    AnswerProblem();
    gChoicesHaveExponents = 0;
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Scientific Notation";
    s.screens = {ScreenLargeAndSmall, ScreenTheRescue, ScreenHowItWorks};
    s.generate = GenerateProblem;
    s.problemBody = PoseProblem;
    s.workedSolution = WorkedConversion;
    s.exampleHeadingRow = 1.8;
    return s;
}();

} // namespace

void ScientificNotationLesson() {
    RunLessonPass(kScript);
}

std::string scientific_notation::DescribeProblem() {
    return gProblem.question;
}

void scientific_notation::ResetState() {
    state = State();
}
