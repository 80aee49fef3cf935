#pragma once
// Comparing two fractions I and II: six concept screens, a worked example that builds the least
// common denominator from the prime powers of both denominators, and three fixed answers.
#include "lessons/unit04/Fraction_Denominators.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The lesson procedure: one pass.
void ComparingFractionsLesson();

namespace comparing_fractions {

// The factor tables, with the prime list in cell 0 (15 two-character cells, 2 to 47) and the
// packed factorizations of the two denominators in cells 1 and 2: per distinct prime its code
// and its exponent's code.
extern fraction_denominators::DenominatorTables& gTables;
extern std::array<std::string, 31>& gFactorTable;
extern double& gFactorRow;

// The pair: whole numbers held in single precision, as the generator combines them.
extern float& Num1;
extern float& Den1;
extern float& Num2;
extern float& Den2;
// 'A' fraction I greater, 'B' fraction II greater, 'C' equal.
extern char& AnswerLetter;
// Cell 20 the count of common divisors above 1, cells 21.. the divisors (largest first);
// cells 0 to 8 the bookkeeping of the LCD construction.
extern std::array<double, 31>& WorkCell;

void FillPrimeList();
// Draws the pair from the seeded generator until it is usable.
void MakeFractionPair();
void ListCommonDivisors();
// "I is greater.", "II is greater.", "I and II are equal." and the correct one's number.
void BuildFractionChoices();

double FactorPrimeAt(double j);
double FactorPowerAt(double j);

using fraction_denominators::Factorization;
using fraction_denominators::LcdFactor;
// The factorization of n over the prime list.
Factorization FactorDenominator(double n);
// The display with every raised digit turned into exponent marks.
inline std::string ExponentMarkup(const std::string& display) {
    return fraction_denominators::CaretForm(display);
}

// Runs the prime-by-prime choice over gFactorTable cells 1 and 2, filling WorkCell 0 to 7;
// WorkCell 0 ends as the LCD and WorkCell 1 as the column after the last factor.
std::vector<LcdFactor> BuildLcd();

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace comparing_fractions
