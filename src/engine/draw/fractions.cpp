/*
 * Prints stacked fractions, mixed numbers and reduced-fraction strings on the lesson panel, the
 * wiper box and the answer boxes. PrintSignedFraction holds the zero, sign and whole-part logic
 * once and reaches each surface through a FractionTarget of callbacks, which panelTarget and
 * signedTarget build. Panel fractions blank three rows before drawing their bar, while
 * printBoxFraction draws straight onto the wiper or an answer box. Each routine reads the
 * surface's cursor first and leaves it w columns to the right on the same row.
 */
#include "engine/draw/fractions.h"

#include "engine/draw/cells.h"
#include "engine/math/arith.h"
#include "engine/math/mathutil.h"
#include "engine/surfaces.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "platform/runtime.h"
#include "platform/stop.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t kBarThickness = 3;
constexpr double kBarDrop = 0.05; // rows below the middle of the bar row
constexpr int16_t kExpressionSize = 14;

struct PanelCell {
    double row;
    double col;
};

PanelCell panelCursor() {
    UpdateRowCol();
    return {gCurRow, gCurCol};
}

// The parts centred over and under the bar of width w at (r, c), then the cursor after it.
void printParts(const std::string& num, const std::string& den, PanelCell at, int16_t w, double tighten,
                void (*print)(const std::string&)) {
    // Each part is centred over the bar: with w 3, a two-character numerator starts half a column
    // in. tighten moves both parts towards the bar by the same amount.
    Locate(at.row - 1 + tighten, at.col + (w - FractionPartWidth(num)) / 2.0);
    print(num);
    Locate(at.row + 1 - tighten, at.col + (w - FractionPartWidth(den)) / 2.0);
    print(den);
    Locate(at.row, at.col + w);
}

FractionTarget panelTarget(int16_t minWidth, double barOffset) {
    FractionTarget t;
    t.cursor = [](double& row, double& col) {
        const PanelCell at = panelCursor();
        row = at.row;
        col = at.col;
    };
    t.locate = [](double row, double col) { Locate(row, col); };
    t.prints = [](const std::string& s) { isPrints(s); };
    // minWidth and barOffset are copied into the lambda, so the target keeps working after
    // panelTarget returns.
    t.printFraction = [minWidth, barOffset](const std::string& n, const std::string& d) {
        isPrintFraction(n, d, minWidth, barOffset);
    };
    return t;
}

} // namespace

int16_t FractionPartWidth(const std::string& part) {
    // Carets are left out of the width, so "x^2" counts as 2 columns.
    return int16_t(std::count_if(part.begin(), part.end(), [](char ch) { return ch != '^'; }));
}

int16_t FractionWidth(const std::string& num, const std::string& den, int16_t minWidth) {
    return std::max({FractionPartWidth(num), FractionPartWidth(den), minWidth});
}

double BarStartAfterWhole(double col) {
    // A digit's ink ends one pixel before its cell's right edge; with the bar three pixels into
    // the next cell the gap is four pixels, as wide as the one a 0.2-column gap gives.
    constexpr int kInsetPixels = 3;
    return col + double(kInsetPixels) / gCellWidth;
}

void isPrintFraction(const std::string& num, const std::string& den, int16_t minWidth, double barOffset,
                     double tighten) {
    const PanelCell at = panelCursor();
    const int16_t w = FractionWidth(num, den, minWidth);
    // The three rows are overwritten with w spaces, so earlier text under the numerator, bar and
    // denominator is cleared.
    for (double row : {at.row - 1, at.row, at.row + 1}) {
        Locate(row, at.col);
        isPrints(std::string(size_t(w), ' '));
    }
    // The bar runs from the cursor column through column at.col + w - 1, both inside it, 0.05 row
    // plus barOffset below the middle of the row.
    isDrawHorizLine(float(at.row + kBarDrop + barOffset), float(at.col), float(at.col + w - 1),
                    kBarThickness);
    printParts(num, den, at, w, tighten, WordWraps);
}

void isPrintFractionExpression(const std::string& num, const std::string& den, int16_t minWidth) {
    const PanelCell at = panelCursor();
    const int16_t w = FractionWidth(num, den, minWidth);
    // Only one space is printed and nothing is blanked; the cursor was read before it, so the bar
    // still starts at the original column.
    isPrints(" ");
    isDrawHorizLine(float(at.row + kBarDrop), float(at.col), float(at.col + w - 1), kBarThickness);
    printParts(num, den, at, w, 0,
               [](const std::string& s) { isPrintExponentExpression(s, kExpressionSize); });
}

std::string FractionString(double num, double den) {
    // The reduction and both texts work in single precision.
    float n = float(num), d = float(den);
    // The zero denominator is tested first, so 0/0 gives "undefined".
    if (d == 0) return "undefined";
    if (n == 0) return "0";
    ReduceFraction(n, d);
    // A minus appears when exactly one of numerator and denominator is negative; both texts use
    // absolute values.
    const std::string sign = (n < 0) != (d < 0) ? "-" : "";
    const std::string nText = StrNoBlank(std::fabs(n)), dText = StrNoBlank(std::fabs(d));
    // A denominator of 1 or -1 prints as a whole number.
    if (std::fabs(d) == 1) return sign + nText;
    if (nText != dText) return sign + nText + "/" + dText;
    return sign + "1";
}

void PrintSignedFraction(const FractionTarget& target, double& num, double& den, double gap, bool mixed,
                         const MinusRule& minus) {
    double r = 0, c = 0;
    // The cursor is read once; every later placement is relative to r and c.
    target.cursor(r, c);
    ReduceFraction(num, den);
    const bool negative = (num < 0) != (den < 0);
    double n = std::fabs(num);
    const double d = std::fabs(den);
    // Zero prints as "0" with no sign or bar.
    if (n == 0) {
        target.locate(r, c);
        target.prints("0");
        return;
    }
    if (negative) {
        // The minus goes at c + offset, and advance then moves where the number starts. The panel
        // rules use advance 1; the answer-box rule uses advance 0, with the minus one column or
        // more to the left.
        target.locate(r, c + minus.offset(n, d));
        target.prints("-");
        c += minus.advance;
        target.locate(r, c);
    }
    if (d == 1) {
        target.locate(r, c);
        target.prints(StrNoBlank(n));
        return;
    }
    // For 7/3 with gap 0.2, the whole part "2" is printed, c moves 1.2 columns, and the remainder
    // 1/3 follows.
    if (mixed && n > d) {
        const std::string whole = StrNoBlank(std::floor(n / d));
        // The whole part prints at the current cursor, right after the minus or where the fraction
        // would have started.
        target.prints(whole);
        c += double(whole.size()) + gap;
        n = std::fmod(n, d);
        target.locate(r, c);
    }
    target.printFraction(StrNoBlank(n), StrNoBlank(d));
}

void isPrintReducedFractionAt(double& num, double& den, int16_t minWidth, double barOffset) {
    // The minus sits 0.1 column left when a bar follows, and the number starts one column after
    // the cursor.
    const MinusRule minus{[](double, double d) { return d != 1 ? -0.1 : 0.0; }, 1};
    PrintSignedFraction(panelTarget(minWidth, barOffset), num, den, 0, false, minus);
}

void isPrintMixedNumberAt(double& num, double& den, double gap, int16_t minWidth, double barOffset) {
    // Only a proper fraction pulls the minus 0.1 column left; with a whole part it stays at the
    // cursor.
    const MinusRule minus{[](double n, double d) { return d != 1 && n < d ? -0.1 : 0.0; }, 1};
    PrintSignedFraction(panelTarget(minWidth, barOffset), num, den, gap, true, minus);
}

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Per answer box index, the cursor row and column in fractional cells, filled by
    // picAnswerUpdateRowCol.
    float gpicAnswerCurRow[6] = {};
    float gpicAnswerCurCol[6] = {};
};
State state;

} // namespace

float (&gpicAnswerCurRow)[6] = state.gpicAnswerCurRow;
float (&gpicAnswerCurCol)[6] = state.gpicAnswerCurCol;

void ResetAnswerCursorState() {
    // Assignment overwrites the arrays in place, so the global references keep pointing at the
    // cleared values.
    state = State();
}

namespace {

constexpr double kBoxBarDrop = 0.1;

void fillBar(platform::PictureBox& p, double left, double top, float rp, float col1, float col2,
             int16_t thickness) {
    // y1 is the middle of row rp, x1 the left pixel of col1 and x2 the last pixel of col2. With
    // left 0 and cell width 10, columns 2 to 3 give pixels 10 to 29. The filled box grows
    // thickness pixels downwards.
    const int y1 = PixelRound(top + (rp - 1.0) * gCellHeight + gCellHeight / 2.0);
    const int x1 = PixelRound(left + (col1 - 1.0) * gCellWidth);
    const int x2 = PixelRound(left + (col2 - 1.0) * gCellWidth + gCellWidth - 1);
    p.Line(x1, y1, x2, y1 + thickness - 1, platform::LineKind::FilledBox);
}

// A stacked fraction without blanking on a target other than the panel.
struct BoxFraction {
    std::function<void(double& row, double& col)> cursor;
    std::function<void(double row, double col)> locate;
    std::function<void(const std::string&)> print;
    std::function<void(double row, double col, double endCol)> bar;
};

void printBoxFraction(const BoxFraction& t, const std::string& num, const std::string& den, int16_t minWidth,
                      double barRow, double numRise, double denDrop) {
    double r = 0, c = 0;
    t.cursor(r, c);
    const int16_t w = FractionWidth(num, den, minWidth);
    // Nothing is blanked. The bar is drawn first at barRow below the cursor row, then the
    // numerator numRise rows up and the denominator denDrop rows down.
    t.bar(r + barRow, c, c + w - 1);
    t.locate(r - numRise, c + (w - FractionPartWidth(num)) / 2.0);
    t.print(num);
    t.locate(r + denDrop, c + (w - FractionPartWidth(den)) / 2.0);
    t.print(den);
    t.locate(r, c + w);
}

BoxFraction wiperFraction() {
    return {
        [](double& r, double& c) {
            wbUpdateRowCol();
            r = gwbCurRow;
            c = gwbCurCol;
        },
        [](double r, double c) { wbLocate(r, c); },
        [](const std::string& s) { wbisPrintExponentExpression(s, kExpressionSize); },
        [](double r, double c, double e) { wbisDrawHorizLine(float(r), float(c), float(e), kBarThickness); }};
}

BoxFraction answerFraction(int16_t i) {
    return {[i](double& r, double& c) {
                picAnswerUpdateRowCol(i);
                r = gpicAnswerCurRow[i];
                c = gpicAnswerCurCol[i];
            },
            [i](double r, double c) { picAnswerLocate(i, r, c); },
            [i](const std::string& s) { picAnswerisPrintExponentExpression(i, s, kExpressionSize); },
            [i](double r, double c, double e) {
                picAnswerDrawHorizLine(i, float(r), float(c), float(e), kBarThickness);
            }};
}

FractionTarget signedTarget(const BoxFraction& box, std::function<void(const std::string&)> prints,
                            std::function<void(const std::string&, const std::string&)> fraction) {
    // The box's cursor and locate are shared; only the plain print and the fraction printer are
    // supplied separately.
    return {box.cursor, box.locate, std::move(prints), std::move(fraction)};
}

} // namespace

void wbisDrawHorizLine(float rp, float col1, float col2, int16_t thickness) {
    // The wiper box's own margins place the bar, while the answer boxes use 0.
    fillBar(surfaces().picWiperBox, gwbLeftMargin, gwbTopMargin, rp, col1, col2, thickness);
}

void wbisPrintFraction(const std::string& num, const std::string& den, int16_t minWidth, double barOffset,
                       double tighten) {
    // Wiper-box fractions drop the bar 0.1 row, twice the panel's drop; tighten pulls both parts
    // equally towards it.
    printBoxFraction(wiperFraction(), num, den, minWidth, kBoxBarDrop + barOffset, 1 - tighten, 1 - tighten);
}

void wbisPrintFractionAt(const std::string& num, const std::string& den, double dist, int16_t minWidth) {
    // dist sets how many rows above and below the cursor the parts go.
    printBoxFraction(wiperFraction(), num, den, minWidth, kBoxBarDrop, dist, dist);
}

void wbisPrintMixedNumberAt(double& num, double& den, double gap, int16_t minWidth) {
    const MinusRule minus{[](double n, double d) { return d != 1 && n < d ? -0.1 : 0.0; }, 1};
    const auto target = signedTarget(
        wiperFraction(), [](const std::string& s) { wbisPrints(s); },
        [minWidth](const std::string& n, const std::string& d) { wbisPrintFraction(n, d, minWidth); });
    PrintSignedFraction(target, num, den, gap, true, minus);
}

void picAnswerUpdateRowCol(int16_t i) {
    // Pixel position to 1-based fractional cell: x 25 with cell width 10 gives column 3.5.
    gpicAnswerCurCol[i] = float(double(gpicAnswerX[i]) / gCellWidth + 1);
    gpicAnswerCurRow[i] = float(double(gpicAnswerY[i]) / gCellHeight + 1);
}

void picAnswerDrawHorizLine(int16_t i, float rp, float col1, float col2, int16_t thickness) {
    fillBar(surfaces().picAnswer[i], 0, 0, rp, col1, col2, thickness);
}

void picAnswerisPrintFraction(int16_t i, const std::string& num, const std::string& den, int16_t minWidth,
                              double barOffset, double tighten) {
    // Answer boxes use the panel's 0.05 drop, not the wiper box's 0.1.
    printBoxFraction(answerFraction(i), num, den, minWidth, kBarDrop + barOffset, 1 - tighten, 1 - tighten);
}

void picAnswerisPrintFractionString(int16_t i, const std::string& s, int16_t minWidth) {
    // Splits at the first slash and trims both sides, so " 3 / 4" gives "3" and "4"; a missing
    // slash or an empty side stops with a message.
    const size_t slash = s.find('/');
    const std::string num = slash == std::string::npos ? "" : platform::Trim(s.substr(0, slash));
    const std::string den = slash == std::string::npos ? "" : platform::Trim(s.substr(slash + 1));
    if (num.empty() || den.empty()) platform::failWithMessage("Fraction format incorrect: " + s);
    picAnswerisPrintFraction(i, num, den, minWidth);
}

void picAnswerisPrintMixedNumber(int16_t i, const std::string& num, const std::string& den, double gap,
                                 int16_t minWidth) {
    double n = platform::Val(num), d = platform::Val(den);
    // The minus goes one column left of the cursor for a whole number and 1.1 columns for a
    // fraction; advance 0 keeps the number at the cursor.
    const MinusRule minus{[](double, double dd) { return dd == 1 ? -1.0 : -1.1; }, 0};
    const auto target = signedTarget(
        answerFraction(i), [i](const std::string& s) { picAnswerisPrints(i, s); },
        [i, minWidth](const std::string& nn, const std::string& dd) {
            picAnswerisPrintFraction(i, nn, dd, minWidth);
        });
    PrintSignedFraction(target, n, d, gap, true, minus);
}
