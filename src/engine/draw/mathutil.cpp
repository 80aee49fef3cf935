/*
 * Integer helpers for the lessons: random draws, distinct draws into gDistinctRand, and drawing
 * from a shrinking pool for permutations. Also number text without a leading blank and with
 * thousands commas, plus GCF, LCM and fraction reduction. Prime-factor counts use a fixed table of
 * primes, and rounding goes half up to whole units, hundredths or thousandths. Bad parameters end
 * the program through a message or stopProgram.
 */
#include "engine/draw/mathutil.h"

#include "engine/draw/stop.h"
#include "platform/msgbox.h"
#include "platform/random.h"

#include <cmath>
#include <cstdlib>

using platform::CLng;
using platform::Int;

// RandDistinct fills entries 1 to count; entry 0 is never written.
int16_t gDistinctRand[51] = {};

void ResetMathUtilState() {
    std::fill(std::begin(gDistinctRand), std::end(gDistinctRand), int16_t(0));
}

// The bounds must be whole numbers and are inclusive, in either order. Rand(3, 1) swaps them to
// 1..3, then returns Int(r * 3) + 1.
double Rand(double lo, double hi) {
    if (Int(lo) != lo || Int(hi) != hi) draw::failWithMessage("Parameters for Rand() are not integers");
    int32_t a = CLng(lo), b = CLng(hi);
    if (b < a) Swap(a, b);
    const double r = platform::Rnd();
    return Int(r * (double(b) - a + 1)) + a;
}

void RandDistinct(double n, double lo, double hi, int16_t excluded) {
    const int count = int(n), low = int(lo), high = int(hi);
    // The excluded value is drawn again until another comes up, so a range holding too few
    // other values would never finish.
    const int available = high - low + 1 - ((excluded >= low && excluded <= high) ? 1 : 0);
    if (n > hi - lo + 1 || count > available) {
        platform::MsgBox("Invalid parms", platform::vbOKOnly);
        draw::stopProgram();
    }
    // The pool is 1-based and holds at most 10000 values. Each pick is removed by shifting the
    // tail down, so no value comes out twice.
    static int16_t pool[10001];
    int m = 0;
    for (int v = low; v <= high && m < 10000; ++v)
        pool[++m] = int16_t(v);
    for (int k = 1; k <= count; ++k) {
        int l = int(Rand(1, m));
        int16_t c = pool[l];
        while (c == excluded) {
            l = int(Rand(1, m));
            c = pool[l];
        }
        gDistinctRand[k] = c;
        for (int i = l; i < m; ++i)
            pool[i] = pool[i + 1];
        --m;
    }
}

namespace draw {

void RandomPermutationCheck(double n, double k) {
    if (k > n) stopProgram();
}

// Draws from pool[1..m], where m = n - b + 1, and closes the gap. With b counting the draws from
// 1, the pool is one shorter each call: for n = 5 and b = 1, m is 5.
int RandomPermutationValue(int n, int b, int* pool) {
    const int m = n - b + 1;
    const float r = platform::Rnd();
    const int j = int(Int(r * float(m))) + 1;
    const int value = pool[j];
    for (int i = j; i < m; ++i)
        pool[i] = pool[i + 1];
    return value;
}

} // namespace draw

namespace {
std::string dropLeadingBlank(const std::string& s) {
    return (!s.empty() && s[0] == ' ') ? s.substr(1) : s;
}
} // namespace

std::string StrNoBlank(double x) {
    return dropLeadingBlank(platform::Str(x));
}
std::string StrNoBlank(float x) {
    return dropLeadingBlank(platform::Str(x));
}

void SwapStr(std::string& a, std::string& b) {
    Swap(a, b);
}

// Handles at most 9 characters. "1234567" becomes "1" + "," + AddCommas("234567"), which is
// "1,234,567".
std::string AddCommas(const std::string& s) {
    const size_t L = s.size();
    if (L > 9) draw::stopProgram();
    if (L >= 7) return s.substr(0, L - 6) + "," + AddCommas(s.substr(L - 6));
    if (L >= 4) return s.substr(0, L - 3) + "," + s.substr(L - 3);
    return s;
}

// Euclid on values rounded to int32. The result takes the sign of the last nonzero remainder, so
// GCFLong(4, -6) is -2; ReduceFraction evens the signs out afterwards.
int32_t GCFLong(double a, double b) {
    if (a == 0 || b == 0) return 0;
    int32_t x = CLng(a), y = CLng(b);
    if (y == 0) return 0; // b rounded to 0 (|b| <= 0.5): no common factor to speak of
    for (;;) {
        // Since x % -1 is 0 anyway, skipping it avoids the overflowing INT_MIN % -1.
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

// A zero denominator gives 0 / 0, and a zero numerator gives 0 / 1. Otherwise the sign ends up on
// the numerator. For -6 / -8, GCFLong gives -2, which leaves 3 / 4 with like signs, so the result
// is 3 / 4.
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
    const double s = ((num < 0) != (den < 0)) ? -1 : 1;
    num = std::fabs(num) * s;
    den = std::fabs(den);
}

double LCM(double a, double b) {
    const double g = GCF(a, b);
    if (g == 0) return 0;
    // The absolute value, so negative inputs still give a positive multiple.
    return std::fabs(a * b / g);
}

namespace {

// The primes up to 211; a factor larger than these is not counted.
constexpr int16_t kPrimes[47] = {2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,
                                 41,  43,  47,  53,  59,  61,  67,  71,  73,  79,  83,  89,
                                 97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
                                 157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211};

// Records at most 20 factors; a value of 0 yields none.
int primeFactors(int value, int16_t* list) {
    int n = 0;
    for (int16_t p : kPrimes) {
        while (value != 0 && value % p == 0 && n < 20) {
            list[n++] = p;
            value /= p;
        }
    }
    return n;
}

double roundTo(double x, double p) {
    // Rounds half up, with a small bias against binary error: 2.5 becomes Int(3.0000001), which is
    // 3.
    return Int(x / p + 0.5000001) * p;
}

} // namespace

// Counts the factors the two lists have in common, repeats included. Each matched entry of b is
// zeroed, so it counts only once. For 12 (2, 2, 3) and 18 (2, 3, 3), the count is 2.
int16_t CountCommonPrimeFactors(int16_t a, int16_t b) {
    int16_t listA[20], listB[20];
    const int na = primeFactors(a, listA), nb = primeFactors(b, listB);
    int16_t count = 0;
    for (int i = 0; i < na; ++i) {
        for (int j = 0; j < nb; ++j) {
            if (listB[j] == listA[i]) {
                ++count;
                listB[j] = 0;
                break;
            }
        }
    }
    return count;
}

int16_t LCMGreaterThanBoth(int16_t a, int16_t b) {
    const int16_t m = platform::CInt(LCM(a, b));
    // -1 for true, 0 for false.
    return (a < m && b < m) ? -1 : 0;
}

double RoundWhole(double x) {
    return roundTo(x, 1);
}
namespace Routines_Supplementary1 {
double RoundHundredths(double x) {
    return roundTo(x, 0.01);
}
} // namespace Routines_Supplementary1
double RoundThousandths(double x) {
    return roundTo(x, 0.001);
}

std::string RemoveChars(const std::string& s, const std::string& chars) {
    std::string kept;
    for (char ch : s)
        if (chars.find(ch) == std::string::npos) kept += ch;
    return kept;
}
