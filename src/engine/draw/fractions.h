#pragma once
// Stacked fractions: the numerator centred over a 3-pixel bar, the denominator under it, on
// the cell grid; and, on top of them, signed fractions printed reduced or as mixed numbers.
// The sign-and-whole-number logic is written once against a FractionTarget, so the wiper box
// and the answer boxes print mixed numbers through the same code as the lesson panel.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

// Cells a fraction part takes: its characters without the exponent marks.
int16_t FractionPartWidth(const std::string& part);
// Width of the bar: the wider part, or minWidth when that is wider still.
int16_t FractionWidth(const std::string& num, const std::string& den, int16_t minWidth);

// The column where the bar of a fraction whose first cell is col starts when a whole number stands
// in the cell before it: a few pixels into the cell, so that a clear gap parts the whole number's
// last digit from the bar.
double BarStartAfterWhole(double col);

void isPrintFraction(const std::string& num, const std::string& den, int16_t minWidth = 0,
                     double barOffset = 0, double tighten = 0);
void isPrintFractionExpression(const std::string& num, const std::string& den, int16_t minWidth = 0);

// The reduced fraction as text: "undefined", "0", a whole number or n/d with its sign.
std::string FractionString(double num, double den);

// A print target for signed fractions: its cursor in its own rows and columns, and its
// printers.
struct FractionTarget {
    std::function<void(double& row, double& col)> cursor;
    std::function<void(double row, double col)> locate;
    std::function<void(const std::string&)> prints;
    std::function<void(const std::string& num, const std::string& den)> printFraction;
};

// Where the minus sign goes, as a column offset from the cursor for the reduced n over d, and
// how many columns further on the number then starts.
struct MinusRule {
    std::function<double(double n, double d)> offset;
    double advance;
};

// Reduces num and den in place, then prints "0", the sign, and the whole number, the stacked
// fraction or (when mixed) the whole part followed, gap columns on, by the proper fraction.
void PrintSignedFraction(const FractionTarget& target, double& num, double& den, double gap, bool mixed,
                         const MinusRule& minus);

void isPrintReducedFractionAt(double& num, double& den, int16_t minWidth, double barOffset);
void isPrintMixedNumberAt(double& num, double& den, double gap, int16_t minWidth, double barOffset);

// The lesson-panel printers reduce the caller's variables in place, as the lessons expect.
template <class N>
requires std::is_arithmetic_v<N>
void isPrintReducedFraction(N& num, N& den, int16_t minWidth = 0, double barOffset = 0) {
    double n = double(num), d = double(den);
    isPrintReducedFractionAt(n, d, minWidth, barOffset);
    num = N(n);
    den = N(d);
}

template <class N>
requires std::is_arithmetic_v<N>
void isPrintMixedNumber(N& num, N& den, double gap, int16_t minWidth = 0, double barOffset = 0) {
    double n = double(num), d = double(den);
    isPrintMixedNumberAt(n, d, gap, minWidth, barOffset);
    num = N(n);
    den = N(d);
}

// ---- Wiper box and answer boxes ----

extern float (&gpicAnswerCurRow)[6];
extern float (&gpicAnswerCurCol)[6];

// Puts this module's globals back to their values at start-up.
void ResetAnswerCursorState();

void wbisDrawHorizLine(float rp, float col1, float col2, int16_t thickness);
void wbisPrintFraction(const std::string& num, const std::string& den, int16_t minWidth = 0,
                       double barOffset = 0, double tighten = 0);
// The parts dist rows above and below the bar row.
void wbisPrintFractionAt(const std::string& num, const std::string& den, double dist, int16_t minWidth = 0);
void wbisPrintMixedNumberAt(double& num, double& den, double gap, int16_t minWidth);

template <class N>
requires std::is_arithmetic_v<N>
void wbisPrintMixedNumber(N& num, N& den, double gap, int16_t minWidth = 0) {
    double n = double(num), d = double(den);
    wbisPrintMixedNumberAt(n, d, gap, minWidth);
    num = N(n);
    den = N(d);
}

void picAnswerUpdateRowCol(int16_t i);
void picAnswerDrawHorizLine(int16_t i, float rp, float col1, float col2, int16_t thickness);
void picAnswerisPrintFraction(int16_t i, const std::string& num, const std::string& den, int16_t minWidth = 0,
                              double barOffset = 0, double tighten = 0);
void picAnswerisPrintFractionString(int16_t i, const std::string& s, int16_t minWidth = 0);
void picAnswerisPrintMixedNumber(int16_t i, const std::string& num, const std::string& den, double gap,
                                 int16_t minWidth = 0);
