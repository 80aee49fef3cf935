/*
 * Whole-number arithmetic for the lessons: two Euclid loops (32-bit in GCFLong, float remainders
 * in GCF), lowest terms and LCM built on them, shared prime factors counted over
 * primes::kFirstPrimes, and half-up rounding. Inputs pass through CLng or Int first, so fractional
 * values are converted before any remainder is taken.
 */
#include "engine/math/arith.h"

#include "engine/math/primes.h"
#include "platform/runtime.h"

#include <cmath>

using platform::CLng;
using platform::Int;

int32_t GCFLong(double a, double b) {
    if (a == 0 || b == 0) return 0;
    int32_t x = CLng(a), y = CLng(b);
    if (y == 0) return 0; // b rounded to 0 (|b| <= 0.5): no common factor to speak of
    // Example: (4, -6) gives remainders 4, -2, then 0 and returns -2, the sign coming from C++'s %
    // on the last divisor.
    for (;;) {
        const int32_t r = (y == -1) ? 0 : x % y;
        if (r == 0) return y;
        x = y;
        y = r;
    }
}

double GCF(double a, double b) {
    double x = a, y = b;
    // Euclid's loop would divide by zero on a zero second value; its factor is then the first.
    while (CLng(y) != 0) {
        const float r = float(CLng(x) % CLng(y));
        x = y;
        y = r;
    }
    return x;
}

void ReduceFraction(double& num, double& den) {
    if (den == 0) {
        num = 0;
        den = 0;
        return;
    }
    if (num == 0) {
        den = 1;
        return;
    }
    const int32_t g = GCFLong(num, den);
    if (g == 0) {
        num = 0;
        den = 0;
        return;
    }
    num /= g;
    den /= g;
    // g can be negative, so the sign is settled afterwards: (6, -8) gives g = -2, then (-3, 4),
    // and s puts the minus on the numerator whichever side held it.
    const double s = ((num < 0) != (den < 0)) ? -1 : 1;
    num = std::fabs(num) * s;
    den = std::fabs(den);
}

double LCM(double a, double b) {
    const double g = GCF(a, b);
    if (g == 0) return 0;
    return std::fabs(a * b / g);
}

namespace {

// At most 20 factors are listed; the numbers counted stay below 32768.
int primeFactors(int value, int16_t* list) {
    int n = 0;
    for (int16_t p : primes::kFirstPrimes) {
        // value != 0 stops an endless loop on zero, and n < 20 keeps the writes inside the
        // caller's 20-entry array.
        while (value != 0 && value % p == 0 && n < 20) {
            list[n++] = p;
            value /= p;
        }
    }
    return n;
}

} // namespace

int16_t CountCommonPrimeFactors(int16_t a, int16_t b) {
    int16_t listA[20], listB[20];
    const int na = primeFactors(a, listA), nb = primeFactors(b, listB);
    int16_t count = 0;
    for (int i = 0; i < na; ++i) {
        for (int j = 0; j < nb; ++j) {
            if (listB[j] == listA[i]) {
                ++count;
                // Zeroing a matched factor lets each of b's factors count once: 12 (2, 2, 3) and
                // 18 (2, 3, 3) share one 2 and one 3, so the count is 2.
                listB[j] = 0;
                break;
            }
        }
    }
    return count;
}

int16_t LCMGreaterThanBoth(int16_t a, int16_t b) {
    const int16_t m = platform::CInt(LCM(a, b));
    return (a < m && b < m) ? -1 : 0;
}

double RoundHalfUp(double x, double unit) {
    return Int(x / unit + 0.5000001) * unit;
}

double RoundWhole(double x) {
    return RoundHalfUp(x, 1);
}
namespace Routines_Supplementary1 {
double RoundHundredths(double x) {
    return RoundHalfUp(x, 0.01);
}
} // namespace Routines_Supplementary1
double RoundThousandths(double x) {
    return RoundHalfUp(x, 0.001);
}

double RoundToParts(double x, double parts) {
    return Int(x * parts + 0.5) / parts;
}
