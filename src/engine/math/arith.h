#pragma once
// Greatest common factor, least common multiple, lowest terms and rounding, on the numbers
// the lessons compute with (whole numbers held in doubles).
#include <cstdint>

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

// x rounded to a multiple of unit (1, 0.1, 0.01, ...) with a half going up, and a hair below a
// half too, which absorbs the representation error of values such as 1.005.
double RoundHalfUp(double x, double unit);
double RoundWhole(double x);
namespace Routines_Supplementary1 {
double RoundHundredths(double x);
}
double RoundThousandths(double x);
// x rounded half up to a part of a whole, computed by multiplying: Int(x * parts + 0.5) / parts
// (parts 10 for tenths, 100 for hundredths).
double RoundToParts(double x, double parts);
