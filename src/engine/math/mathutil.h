#pragma once
// Random numbers and the text helpers every lesson builds its problems with (the arithmetic
// itself lives beside it: fraction, primes, arith).
//
// Each random helper draws an exact number of values from the program-wide generator, in a
// fixed order: a lesson regenerates the same problem from the same seed only if that holds.
#include "engine/math/numtext.h"
#include "platform/runtime.h"

#include <cstdint>
#include <string>

// Results of RandDistinct, entries 1 to 50 (entry 0 unused).
extern int16_t gDistinctRand[51];

// Puts this module's globals back to their values at start-up.
void ResetMathUtilState();

// A random whole number from min(lo, hi) to max(lo, hi), both included; one draw. Non-integer
// ends show "Parameters for Rand() are not integers" and end the program.
double Rand(double lo, double hi);

// Int(Rnd * n) with the product in double precision: a whole number from 0 to n - 1 for a whole
// n; one draw.
double IntRnd(double n);
// The same with the product in single precision, where a lesson keeps its scale as a single:
// the rounded product can differ from the double one.
float IntRndSingle(float n);

// n different values of lo..hi, none equal to excluded, into gDistinctRand(1..n) in the order
// drawn; one draw per value plus one per excluded value hit.
void RandDistinct(double n, double lo, double hi, int16_t excluded);

namespace mathutil {
// One value of RandomPermutation: draws once, takes it out of the pool of the m values left.
int RandomPermutationValue(int n, int b, int* pool);
void RandomPermutationCheck(double n, double k);
} // namespace mathutil

// Fills arr(lbound) .. arr(lbound + k - 1) with k different values of 1..n in random order
// (k = n shuffles 1..n); exactly k draws. k > n stops the program.
template <class Array> void RandomPermutation(double n, double k, Array& arr, int lbound = 1) {
    mathutil::RandomPermutationCheck(n, k);
    int pool[42];
    for (int i = 1; i <= int(n); ++i)
        pool[i] = i;
    for (int b = 1; b <= int(k); ++b)
        arr[lbound + b - 1] = mathutil::RandomPermutationValue(int(n), b, pool);
}

template <class T> void Swap(T& a, T& b) {
    T t = a;
    a = b;
    b = t;
}
void SwapStr(std::string& a, std::string& b);

// Thousands separators for the digits of a non-negative whole number: "1234567" gives
// "1,234,567". More than 9 characters stops the program.
std::string AddCommas(const std::string& s);

// The text without every character that occurs in chars.
std::string RemoveChars(const std::string& s, const std::string& chars);
