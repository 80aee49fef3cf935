#pragma once
// Primes, composites and prime factorization: a number of four or five small prime factors is
// factored by splitting off the smallest prime, stage by stage, as a factor tree. The problem,
// its answer choices and the tree's stages are plain arithmetic here, checkable without a window.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void FactoringWholeNumbersLesson();

namespace factoring_whole_numbers {

// Elements 1..47: the first 47 primes as digits.
extern std::array<std::string, 48>& FactorPrimes;
// Element 10: the packed prime table (47 fields of 3 characters); element 1: the problem's
// factor index string, one character per prime factor whose code is the prime's field number.
extern std::array<std::string, 31>& FactorText;
// The problem number and its count of prime factors (4 or 5).
extern int32_t& FactorNumber;
extern int16_t& FactorCount;
// Check values of BuildFactorChoices.
extern int32_t& FactorCorrectProduct;
extern int32_t& FactorChoiceProduct;
extern int16_t& FactorChoicesValid;

// The set-up of every pass: FactorPrimes and the packed table FactorText(10).
void LoadFactorPrimes();
// The prime in field k (1..47) of the packed table.
int32_t FactorTableValue(int16_t k);
// The i-th prime factor of the current problem, ascending.
int32_t FactorTableLookup(int16_t i);
// Prime factors of n counted over 2..13; 99 when a larger factor remains.
int16_t CountSmallPrimeFactors(int16_t n);
// The product of a factorization written with blank, dot, blank between the factors; negated
// when the factors are not ascending.
int32_t ParseFactorProduct(const std::string& text);

// Draws FactorNumber, FactorCount and FactorText(1).
void NewFactorProblem();
// The correct factorization in choice 1 and four wrong ones; "None of the above" is right in
// about one problem in five. Returns the choices and sets correct (1 or 5).
ChoiceTexts BuildFactorChoices(int16_t& correct);
// The factorization of the current problem with the lesson's dot between the factors.
std::string CorrectFactorization();

// The terms of every stage of the factor tree: stage k holds the k primes split off so far
// and the cofactor still to be factored; the last stage drawn holds all the primes.
std::vector<std::vector<int32_t>> FactorTreeStages(int32_t n);

// A branch of the tree between two lines of text, in cell units (whole numbers are cell
// centres).
struct Branch {
    double row1, col1, row2, col2;
};
// The branches from the line of stage k - 1 (at row prevRow) to the line of stage k.
std::vector<Branch> TreeBranches(const std::vector<int32_t>& terms, int k, double prevRow);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace factoring_whole_numbers
