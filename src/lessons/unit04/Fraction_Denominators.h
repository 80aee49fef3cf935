#pragma once
// The least common denominator of two fractions, found by factoring both denominators into prime
// powers and carrying the highest power of each prime down to an "LCD = " line. Shared by the
// lessons that add and subtract fractions; each lesson keeps its own DenominatorTables.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fraction_denominators {

// Factor cells (per prime: the character with its code, then the one with its exponent's code)
// and the display text (digits, raised exponent digits, multiplication dots: one grid cell each).
struct Factorization {
    std::string packed;
    std::string display;
};
// One prime power carried to the LCD line: its denominator k (1 or 2), the column of the factor
// there, its width, and the column it lands on.
struct LcdFactor {
    int16_t k;
    double fromCol;
    double width;
    double toCol;
};

// The 25 primes below 100, each right-aligned in two characters (50 characters).
std::string PrimeTable();

// Where the prime table (index PrimeRow) and the two factor rows (1 and 2) live, the row the cell
// readers look at, and the numbers of the LCD construction (index 0 the LCD, 1 the next column
// of the LCD line, 2 to 7 the scan of the factored denominators, 8 the column right of the
// factored second denominator).
struct DenominatorTables {
    std::array<std::string, 31> ProbStr;
    size_t PrimeRow = 10;
    double FactorRow = 1;
    std::array<double, 31> ProbVal{};

    double FactorPrimeAt(double j) const;
    double FactorPowerAt(double j) const;
};

// The factor cells and display text of n (at least 2) over the given prime table.
Factorization FactorDenominator(const std::string& primeTable, double n);
// The display text with every raised digit turned into the text engine's exponent marks.
std::string CaretForm(const std::string& display);
// The highest power of each prime of the prime table over t.ProbStr rows 1 and 2 (already factored), in the
// order they are carried; on equal exponents the second denominator carries. t.ProbVal(0) ends
// as the LCD, t.ProbVal(1) as the column after the last factor.
std::vector<LcdFactor> BuildLcd(DenominatorTables& t, double d1, double d2);

// What the walk-through leaves for the rest of a worked solution.
struct LcdResult {
    double lcd = 1;
    double m1 = 1, m2 = 1;       // LCD/D1, LCD/D2
    double newN1 = 0, newN2 = 0; // N1*M1, N2*M2
};
// The arithmetic of the walk-through without drawing.
LcdResult ComputeLcd(double n1, double d1, double n2, double d2);

// Where the walk-through finds the two fractions and how it moves them. Two plain fractions
// stand from column 2 and column W1 + 5 (W1 the digits of the first denominator); two mixed
// numbers have a whole part in front of each, so their fractions stand one column further right,
// and the walk-through writes into the message box the example already shows.
struct WalkLayout {
    double firstCol = 2;       // the first fraction's column; the second is W1 + 3 further
    bool ownMessageBox = true; // opens its own cyan box for the messages
    double gatherSpeed = 100;  // the two copies moving right beside each other
    double sweepDistance = 18; // the empty column clearing the factored fractions
};
inline constexpr WalkLayout kPlainFractions{};
inline constexpr WalkLayout kMixedNumbers{3, false, 130, 11};

// The on-screen walk-through, in three stretches a lesson may run apart. Before it the two
// fractions stand at rows 9 to 11 as the layout says. Each pause is StepPause (BEGIN/END leave
// through PassEnd).
// Shows the first message, copies both fractions down and factors their denominators (rows
// 14-20).
void ShowFactoredDenominators(DenominatorTables& t, double n1, double d1, double n2, double d2,
                              const WalkLayout& layout = kPlainFractions);
// Carries the highest prime powers to the "LCD = " line (row 22) and prints "= LCD".
void ShowLcdLine(DenominatorTables& t, double d1, double d2);
// Lays out the multiplier fractions and the new fractions over the LCD and fills them in.
LcdResult ShowConversion(DenominatorTables& t, double n1, double d1, double n2, double d2,
                         const WalkLayout& layout = kPlainFractions);
// All three in order.
LcdResult ShowLcdWalkthrough(DenominatorTables& t, double n1, double d1, double n2, double d2,
                             const WalkLayout& layout = kPlainFractions);

} // namespace fraction_denominators
