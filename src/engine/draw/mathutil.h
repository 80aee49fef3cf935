#pragma once
// Random numbers and arithmetic helpers every lesson builds its problems with.
//
// Each random helper draws an exact number of values from the program-wide generator, in a
// fixed order: a lesson regenerates the same problem from the same seed only if that holds.
#include "platform/runtime.h"

#include <concepts>
#include <cstdint>
#include <string>

// Results of RandDistinct, entries 1 to 50 (entry 0 unused).
extern int16_t gDistinctRand[51];

// Puts this module's globals back to their values at start-up.
void ResetMathUtilState();

// A random whole number from min(lo, hi) to max(lo, hi), both included; one draw. Non-integer
// ends show "Parameters for Rand() are not integers" and end the program.
double Rand(double lo, double hi);

// n different values of lo..hi, none equal to excluded, into gDistinctRand(1..n) in the order
// drawn; one draw per value plus one per excluded value hit.
void RandDistinct(double n, double lo, double hi, int16_t excluded);

namespace draw {
// One value of RandomPermutation: draws once, takes it out of the pool of the m values left.
int RandomPermutationValue(int n, int b, int* pool);
void RandomPermutationCheck(double n, double k);
} // namespace draw

// Fills arr(lbound) .. arr(lbound + k - 1) with k different values of 1..n in random order
// (k = n shuffles 1..n); exactly k draws. k > n stops the program.
template <class Array> void RandomPermutation(double n, double k, Array& arr, int lbound = 1) {
    draw::RandomPermutationCheck(n, k);
    int pool[42];
    for (int i = 1; i <= int(n); ++i)
        pool[i] = i;
    for (int b = 1; b <= int(k); ++b)
        arr[lbound + b - 1] = draw::RandomPermutationValue(int(n), b, pool);
}

// A number as text without the blank a non-negative number gets in front.
std::string StrNoBlank(double x);
std::string StrNoBlank(float x);
template <std::integral T> std::string StrNoBlank(T x) {
    return StrNoBlank(static_cast<double>(x));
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

// Greatest common factor by Euclid on 32-bit integers; 0 when either is 0. The sign follows
// the inputs (GCFLong(4, -6) is -2).
int32_t GCFLong(double a, double b);
// Greatest common factor with the remainders kept in single precision; GCF(0, b) is b.
double GCF(double a, double b);

// Lowest terms with the sign on the numerator: (6, -8) gives (-3, 4). A zero denominator makes
// both 0 (undefined); a zero numerator over a non-zero denominator gives 0/1.
void ReduceFraction(double& num, double& den);
template <class T> void ReduceFraction(T& num, T& den) {
    double n = num, d = den;
    ReduceFraction(n, d);
    num = static_cast<T>(n);
    den = static_cast<T>(d);
}

double LCM(double a, double b);
// How many prime factors (with multiplicity, primes up to 211) a and b share.
int16_t CountCommonPrimeFactors(int16_t a, int16_t b);
// -1 when the least common multiple exceeds both numbers, else 0.
int16_t LCMGreaterThanBoth(int16_t a, int16_t b);

// Rounding with a half going up, and a hair below a half too, which absorbs the
// representation error of values such as 1.005.
double RoundWhole(double x);
namespace Routines_Supplementary1 {
double RoundHundredths(double x);
}
double RoundThousandths(double x);

// The text without every character that occurs in chars.
std::string RemoveChars(const std::string& s, const std::string& chars);
