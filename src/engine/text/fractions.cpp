/*
 * Prints fractions and mixed numbers on the lesson panel's character grid, and also builds reduced
 * fraction strings. Each printer reads the panel cursor first and draws the bar as a horizontal
 * line. It then centres the numerator one row above the bar and the denominator one row below,
 * leaving the cursor just right of the fraction. PrintSignedFraction holds the sign, zero and
 * whole-part logic. It reaches the panel only through a FractionTarget's callbacks, which
 * panelTarget fills with the panel writers and the caller's minWidth and barOffset.
 */
#include "engine/text/fractions.h"

#include "engine/draw/cells.h"
#include "engine/draw/mathutil.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"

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

// Refreshes gCurRow and gCurCol with UpdateRowCol before reading them, so the fraction is placed
// at the current cursor.
PanelCell panelCursor() {
    UpdateRowCol();
    return {gCurRow, gCurCol};
}

// The parts centred over and under the bar of width w at (r, c), then the cursor after it.
void printParts(const std::string& num, const std::string& den, PanelCell at, int16_t w, double tighten,
                void (*print)(const std::string&)) {
    // Centring allows half-cell offsets: with w 3 and numerator "1" the numerator starts 1.0
    // column right of the bar's start; tighten moves both parts toward the bar row.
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
    t.printFraction = [minWidth, barOffset](const std::string& n, const std::string& d) {
        isPrintFraction(n, d, minWidth, barOffset);
    };
    return t;
}

} // namespace

// A caret takes no cell, so "x^2" counts as two cells.
int16_t FractionPartWidth(const std::string& part) {
    return int16_t(std::count_if(part.begin(), part.end(), [](char ch) { return ch != '^'; }));
}

// For example "12" over "345" with minWidth 2 gives 3.
int16_t FractionWidth(const std::string& num, const std::string& den, int16_t minWidth) {
    return std::max({FractionPartWidth(num), FractionPartWidth(den), minWidth});
}

void isPrintFraction(const std::string& num, const std::string& den, int16_t minWidth, double barOffset,
                     double tighten) {
    const PanelCell at = panelCursor();
    const int16_t w = FractionWidth(num, den, minWidth);
    // Overwrites the w cells of the numerator, bar and denominator rows with blanks before the bar
    // and parts are drawn over them.
    for (double row : {at.row - 1, at.row, at.row + 1}) {
        Locate(row, at.col);
        isPrints(std::string(size_t(w), ' '));
    }
    isDrawHorizLine(float(at.row + kBarDrop + barOffset), float(at.col), float(at.col + w - 1),
                    kBarThickness);
    printParts(num, den, at, w, tighten, WordWraps);
}

void isPrintFractionExpression(const std::string& num, const std::string& den, int16_t minWidth) {
    const PanelCell at = panelCursor();
    const int16_t w = FractionWidth(num, den, minWidth);
    // Only one blank is written at the cursor, so unlike isPrintFraction the rows above and below
    // are not overwritten.
    isPrints(" ");
    isDrawHorizLine(float(at.row + kBarDrop), float(at.col), float(at.col + w - 1), kBarThickness);
    printParts(num, den, at, w, 0,
               [](const std::string& s) { isPrintExponentExpression(s, kExpressionSize); });
}

std::string FractionString(double num, double den) {
    // Works in float, so both values are rounded to float first; the zero denominator is tested
    // before the zero numerator, so 0 over 0 gives "undefined".
    float n = float(num), d = float(den);
    if (d == 0) return "undefined";
    if (n == 0) return "0";
    ReduceFraction(n, d);
    // The sign comes from comparing the two signs after ReduceFraction, and both parts are then
    // printed as magnitudes: 3 over -4 gives "-3/4".
    const std::string sign = (n < 0) != (d < 0) ? "-" : "";
    const std::string nText = StrNoBlank(std::fabs(n)), dText = StrNoBlank(std::fabs(d));
    if (std::fabs(d) == 1) return sign + nText;
    // Equal magnitude texts collapse to "1" with the sign kept.
    if (nText != dText) return sign + nText + "/" + dText;
    return sign + "1";
}

void PrintSignedFraction(const FractionTarget& target, double& num, double& den, double gap, bool mixed,
                         const MinusRule& minus) {
    double r = 0, c = 0;
    // The cursor is read once before anything is printed; every later position is an offset from
    // it.
    target.cursor(r, c);
    ReduceFraction(num, den);
    const bool negative = (num < 0) != (den < 0);
    double n = std::fabs(num);
    const double d = std::fabs(den);
    if (n == 0) {
        target.locate(r, c);
        target.prints("0");
        return;
    }
    // The minus goes minus.offset columns from the start, then the start moves minus.advance
    // columns right for the rest.
    if (negative) {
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
    // Only an improper fraction is split: with 7 over 2 and gap 0.5 the whole part "3" is printed,
    // the start moves 1.5 columns, and 1 over 2 follows.
    if (mixed && n > d) {
        const std::string whole = StrNoBlank(std::floor(n / d));
        target.prints(whole);
        c += double(whole.size()) + gap;
        n = std::fmod(n, d);
        target.locate(r, c);
    }
    target.printFraction(StrNoBlank(n), StrNoBlank(d));
}

void isPrintReducedFractionAt(double& num, double& den, int16_t minWidth, double barOffset) {
    // A fraction's minus sits a tenth of a column to the left; a whole number's sits at the
    // cursor.
    const MinusRule minus{[](double, double d) { return d != 1 ? -0.1 : 0.0; }, 1};
    PrintSignedFraction(panelTarget(minWidth, barOffset), num, den, 0, false, minus);
}

void isPrintMixedNumberAt(double& num, double& den, double gap, int16_t minWidth, double barOffset) {
    // Only a proper fraction's minus is pulled left; a mixed number's minus stays at the cursor,
    // before its whole part.
    const MinusRule minus{[](double n, double d) { return d != 1 && n < d ? -0.1 : 0.0; }, 1};
    PrintSignedFraction(panelTarget(minWidth, barOffset), num, den, gap, true, minus);
}
