#pragma once
// Reducing Fractions to Lowest Terms: one concept screen, problems that pose a proper fraction
// whose numerator and denominator share at least two prime factors, and a worked reduction by
// the greatest common factor of the prime factorizations.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The lesson procedure: one pass.
void ReducingFractionsToLowestTermsLesson();

namespace reducing_fractions {

// 2, 3, 5, 7, 11 in entries 1 to 5.
extern std::array<int16_t, 6>& gReducePrimes;
// Prime indices (into gReducePrimes) of each number's factors, entries 1 to the count, ascending.
extern std::array<int16_t, 11>& gNumeratorFactors;
extern std::array<int16_t, 11>& gDenominatorFactors;
extern int16_t& gNumeratorFactorCount;
extern int16_t& gDenominatorFactorCount;
// How often prime index k (1 to 5) divides the numerator [k][1] and the denominator [k][2].
extern std::array<std::array<int16_t, 3>, 6>& gFactorCounts;
// The common primes with their multiplicity, ascending, and their product.
extern std::vector<int16_t>& gCommonFactors;
extern int16_t& gReduceGCF;
// The posed fraction and its lowest terms.
extern int16_t& Numerator;
extern int16_t& Denominator;
extern int16_t& ReducedNumerator;
extern int16_t& ReducedDenominator;

void InitReducePrimes();
// Draws the fraction from the seeded generator and works out its common factors.
void MakeReduceProblem();
// The five choice texts "n/d"; text 1 is the answer.
void MakeReduceChoices(std::array<std::string, 6>& texts, int16_t& correct);
// "n = p · q · r" with the multiplication dot, for a number and its factor indices 1..count.
std::string FactorLine(int16_t number, const std::array<int16_t, 11>& factors, int16_t count);
// "GCF = p · q = g".
std::string GCFLine();

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace reducing_fractions
