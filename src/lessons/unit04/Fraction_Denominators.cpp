/*
 * Draws the least common denominator walk-through, and also computes the same numbers without
 * drawing. FactorDenominator turns a denominator into packed prime/exponent cells and a display
 * string. printFactored stores those cells in rows 1 and 2 of ProbStr, and BuildLcd scans them
 * against the prime table in row 10 to pick the highest power of each prime. The three Show stages
 * must run in order on the same DenominatorTables: the second reads the factor rows and ProbVal[8]
 * left by the first, and the third reads the LCD and end column in ProbVal[0] and ProbVal[1] left
 * by the second. ProbStr[10] must already hold PrimeTable(), as ComputeLcd sets it.
 */
#include "lessons/unit04/Fraction_Denominators.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/math/mathutil.h"
#include "engine/math/primes.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/runtime.h"

#include <cmath>

namespace fraction_denominators {

namespace {

using platform::Int;

using namespace platform::colors;

std::string chr(unsigned char c) {
    return std::string(1, char(c));
}

double digits(double v) {
    return double(StrNoBlank(v).size());
}

// A move along a row towards a column; none when it is already there.
void moveAlong(double row, double col, double wd, double toCol, double speed) {
    if (toCol > col) Anim(row, col, wd, 1, kRight, toCol - col, speed, kErase);
    if (toCol < col) Anim(row, col, wd, 1, kLeft, col - toCol, speed, kErase);
}

// Factors den into factor row `row`, where BuildLcd later reads it, and prints num over the
// factored denominator from column 10. Only row 2 records ProbVal[8], the display length plus 7,
// which ShowLcdLine uses as the column that first-denominator factors travel to on row 17.
void printFactored(DenominatorTables& t, int16_t row, double num, double den, double screenRow) {
    const Factorization f = FactorDenominator(t.ProbStr[10], den);
    t.ProbStr[size_t(row)] = f.packed;
    PrintAt(screenRow, 8, "=");
    LocateRC(screenRow, 10);
    if (row == 2) t.ProbVal[8] = double(f.display.size()) + 7;
    isPrintFractionExpression(StrNoBlank(num), CaretForm(f.display));
}

// Prints v centred in width columns from col (half a column off when the difference is odd).
void printCentred(double row, double col, double width, double v) {
    PrintAt(row, col + (width - digits(v)) / 2, StrNoBlank(v));
}

} // namespace

std::string PrimeTable() {
    return primes::PackedPrimeTable(primes::kPrimesBelow100, 2);
}

// Cells are 1-based: cell j holds its prime at character 2(j-1) and its exponent right after it.
// Both are read as unsigned so that codes above 127 keep their value, and .at throws when j runs
// past the row.
double DenominatorTables::FactorPrimeAt(double j) const {
    const std::string& row = ProbStr.at(size_t(FactorRow));
    return double(static_cast<unsigned char>(row.at(size_t(2 * (j - 1)))));
}

double DenominatorTables::FactorPowerAt(double j) const {
    const std::string& row = ProbStr.at(size_t(FactorRow));
    return double(static_cast<unsigned char>(row.at(size_t(2 * (j - 1) + 1))));
}

// Example: 12 gives packed codes 2, 2, 3, 1 and the display "2", the exponent 2 shifted to code
// 145, a dot, then "3". The shift of 95 puts '0' to '9' at codes 143 to 152, the range CaretForm
// rewrites. An exponent of 1 shows no digit.
Factorization FactorDenominator(const std::string& primeTable, double n) {
    Factorization f;
    const std::vector<primes::PrimePower> powers = primes::PrimePowers(n, primeTable);
    for (size_t i = 0; i < powers.size(); ++i) {
        const primes::PrimePower& pp = powers[i];
        f.packed += char(pp.prime);
        f.packed += char(pp.exponent);
        f.display += StrNoBlank(pp.prime);
        if (pp.exponent != 1)
            for (char d : StrNoBlank(pp.exponent))
                f.display += char(static_cast<unsigned char>(d) + 95);
        if (i + 1 < powers.size()) f.display += char(glyph::Dot);
    }
    return f;
}

std::string CaretForm(const std::string& display) {
    std::string out;
    for (char ch : display) {
        const int code = static_cast<unsigned char>(ch);
        if (code >= 143 && code <= 152) {
            out += '^';
            out += char('0' + code - 143);
            out += '^';
        } else
            out += ch;
    }
    return out;
}

// Only primes that divide d1 or d2 are used. For each one, both factor rows are scanned:
// ProbVal[4] and [5] walk the cell columns from 6, ProbVal[2] and [3] keep the column of the
// matching cell, and ProbVal[6] and [7] keep its exponent. Example, 12 = 2²·3 and 18 = 2·3²: 2
// carries from row 1 to column 7, 3 carries from row 2 to column 10, ProbVal[1] ends at 13 and the
// LCD at 36.
std::vector<LcdFactor> BuildLcd(DenominatorTables& t, double d1, double d2) {
    std::vector<LcdFactor> path;
    auto& v = t.ProbVal;
    v[0] = 1;
    v[1] = 7;
    const std::string& table = t.ProbStr[t.PrimeRow];
    for (size_t i = 0; i + 1 < table.size(); i += 2) {
        const double p = platform::Val(table.substr(i, 2));
        // Cleared on every prime, so a row that lacks this prime reads as exponent 0 rather than
        // keeping the previous prime's exponent.
        v[6] = v[7] = 0;
        if (d1 / p != Int(d1 / p) && d2 / p != Int(d2 / p)) continue;
        for (int k = 1; k <= 2; ++k) {
            t.FactorRow = k;
            v[k + 3] = 6;
            const size_t cells = t.ProbStr[k].size() / 2;
            for (size_t j = 1; j <= cells; ++j) {
                const double e = t.FactorPowerAt(double(j));
                if (t.FactorPrimeAt(double(j)) == p) {
                    v[k + 5] = e;
                    v[k + 1] = v[k + 3];
                }
                // A cell is the prime's digits, one column for the following dot and the
                // exponent's digits, less one when the exponent is 1 and no exponent is shown.
                v[k + 3] += digits(t.FactorPrimeAt(double(j))) + 1 + digits(e) - (e == 1 ? 1 : 0);
            }
        }
        // A prime dividing only d1 leaves ProbVal[7] at 0 and so carries from row 1. One dividing
        // only d2 carries from row 2, and so do equal exponents.
        const int16_t k = v[6] > v[7] ? 1 : 2;
        t.FactorRow = k;
        const double e = v[k + 5];
        const double width = digits(p) + (e != 1 ? digits(e) : 0);
        path.push_back({k, v[k + 1], width, v[1]});
        v[1] += width + 1;
        v[0] *= std::pow(p, e);
    }
    return path;
}

LcdResult ComputeLcd(double n1, double d1, double n2, double d2) {
    DenominatorTables t;
    t.ProbStr[10] = PrimeTable();
    t.ProbStr[1] = FactorDenominator(t.ProbStr[10], d1).packed;
    t.ProbStr[2] = FactorDenominator(t.ProbStr[10], d2).packed;
    BuildLcd(t, d1, d2);
    LcdResult r;
    r.lcd = t.ProbVal[0];
    r.m1 = r.lcd / d1;
    r.m2 = r.lcd / d2;
    r.newN1 = n1 * r.m1;
    r.newN2 = n2 * r.m2;
    return r;
}

void ShowFactoredDenominators(DenominatorTables& t, double n1, double d1, double n2, double d2,
                              const WalkLayout& layout) {
    const double w1 = digits(d1), w2 = digits(d2);
    const double first = layout.firstCol, second = w1 + layout.firstCol + 3;
    const std::string message =
        "To find the least common denominator (LCD), let's first factor each of the two denominators.";
    if (layout.ownMessageBox) {
        wbPrepare2(12.5, 22.5, 16, 8.5, kPaleCyan, vbBlack);
        wbShow();
        wbWordWrap(message);
    } else {
        WipeAndWrap(message);
    }
    StepPause();
    Anim(9, second, w2, 3, kDown, 9, 100, kCopy);
    Anim(18, second, w2, 3, kLeft, second - 1, 100, kErase);
    Anim(9, first, w1, 3, kDown, 5, 100, kCopy);
    Anim(14, first, w1, 3, kLeft, first - 1, 100, kErase);
    Anim(14, 1, 10, 7, kRight, 4, layout.gatherSpeed, kErase);
    StepPause();
    printFactored(t, 1, n1, d1, 15);
    printFactored(t, 2, n2, d2, 19);
    StepPause();
    Anim(14, 5, 15, 7, kLeft, 4, 130, kErase);
}

void ShowLcdLine(DenominatorTables& t, double d1, double d2) {
    WipeAndSay(std::string("To find the LCD we multiply the ") + "highest power of each factor.");
    PrintAt(22, 1, "LCD = ");
    StepPause();
    for (const LcdFactor& f : BuildLcd(t, d1, d2)) {
        // Each factor is first copied one row down from under its own denominator: from row 16 for
        // the first denominator, from row 20 for the second. A factor from the first denominator
        // then moves along row 17 to column ProbVal[8] and drops four rows to row 21. Every factor
        // then slides along row 21 to its LCD column and drops onto row 22.
        Anim(16 + 4 * (f.k - 1), f.fromCol, f.width, 1, kDown, 1, 250, kCopy);
        double col = f.fromCol;
        if (f.k == 1) {
            moveAlong(17, col, f.width, t.ProbVal[8], 250);
            col = t.ProbVal[8];
            Anim(17, col, f.width, 1, kDown, 4, 250, kErase);
        }
        moveAlong(21, col, f.width, f.toCol, 250);
        Anim(21, f.toCol, f.width, 1, kDown, 1, 250, kErase);
        if (f.toCol != 7) PrintAt(22, f.toCol - 1, chr(glyph::Dot));
    }
    StepPause();
    PrintAt(22, t.ProbVal[1], "= " + StrNoBlank(t.ProbVal[0]));
    StepPause();
}

LcdResult ShowConversion(DenominatorTables& t, double n1, double d1, double n2, double d2,
                         const WalkLayout& layout) {
    const double lcd = t.ProbVal[0];
    const double wl = digits(lcd);
    WipeAndSay(
        "Now we can convert each fraction to an equivalent fraction with this new denominator - the LCD.");
    Anim(14, 3, 1, 7, kRight, layout.sweepDistance, 100, kErase);
    for (double row : {15.0, 19.0}) {
        PrintAt(row, 4, chr(glyph::Times));
        isDrawHorizLineWithColor(float(row + 0.1), 6, 8, 3, vbWhite);
        PrintAt(row, 10, "=");
        isDrawHorizLineWithColor(float(row + 0.1), 12, float(12 + wl - 1), 3, vbWhite);
    }
    // The LCD digits start two columns right of ProbVal[1], after "= ". The LCD rises to row 21
    // and moves to column 16, is copied up to row 16, and then both copies slide left to column
    // 12, under the two new fraction bars.
    const double c = t.ProbVal[1] + 2;
    Anim(22, c, wl, 1, kUp, 1, 100, kCopy);
    moveAlong(21, c, wl, 16, 100);
    Anim(21, 16, wl, 1, kUp, 1, 100, kErase);
    Anim(20, 16, wl, 1, kUp, 4, 100, kCopy);
    Anim(20, 16, wl, 1, kLeft, 4, 100, kErase);
    Anim(16, 16, wl, 1, kLeft, 4, 100, kErase);
    StepPause();
    LcdResult r{lcd, lcd / d1, lcd / d2, n1 * lcd / d1, n2 * lcd / d2};
    WipeAndSay(
        "We'll fill in the values that the numerator and denominator of each fraction will be multiplied "
        "by.");
    for (double row : {14.0, 16.0})
        printCentred(row, 6, 3, r.m1);
    for (double row : {18.0, 20.0})
        printCentred(row, 6, 3, r.m2);
    StepPause();
    WipeAndSay("Notice that we're multiplying each fraction by 1, so we're not changing its value.");
    printCentred(14, 12, wl, r.newN1);
    printCentred(18, 12, wl, r.newN2);
    StepPause();
    return r;
}

LcdResult ShowLcdWalkthrough(DenominatorTables& t, double n1, double d1, double n2, double d2,
                             const WalkLayout& layout) {
    ShowFactoredDenominators(t, n1, d1, n2, d2, layout);
    ShowLcdLine(t, d1, d2);
    return ShowConversion(t, n1, d1, n2, d2, layout);
}

} // namespace fraction_denominators
