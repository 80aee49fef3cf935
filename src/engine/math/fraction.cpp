#include "engine/math/fraction.h"

#include "engine/math/arith.h"
#include "engine/math/numtext.h"
#include "engine/math/primes.h"
#include "platform/runtime.h"

namespace numbers {

namespace {

// A quotient counts as whole with a little room above it, so that a division that should come
// out even and lands a hair below still does.
bool isWholeQuotient(double q) {
    return platform::Int(q + 0.0001) == q;
}

} // namespace

bool Fraction::IsWhole() const {
    return den != 0 && num / den == platform::Int(num / den);
}

Fraction Reduced(Fraction f) {
    ReduceFraction(f.num, f.den);
    return f;
}

int Compare(Fraction a, Fraction b) {
    // Cross-multiplied with both denominators made positive, so the order is exact for whole
    // terms.
    if (a.den < 0) a = {-a.num, -a.den};
    if (b.den < 0) b = {-b.num, -b.den};
    const double left = a.num * b.den, right = b.num * a.den;
    return (left > right) - (left < right);
}

Fraction operator+(Fraction a, Fraction b) {
    return {a.num * b.den + b.num * a.den, a.den * b.den};
}

Fraction operator-(Fraction a, Fraction b) {
    return {a.num * b.den - b.num * a.den, a.den * b.den};
}

Fraction operator*(Fraction a, Fraction b) {
    return {a.num * b.num, a.den * b.den};
}

Fraction operator/(Fraction a, Fraction b) {
    return {a.num * b.den, a.den * b.num};
}

MixedNumber ToMixed(Fraction f) {
    const double whole = platform::Int(f.num / f.den);
    return {whole, {f.num - whole * f.den, f.den}};
}

Fraction ToImproper(MixedNumber m) {
    return {m.whole * m.part.den + m.part.num, m.part.den};
}

std::string FractionText(Fraction f) {
    return StrNoBlank(f.num) + "/" + StrNoBlank(f.den);
}

std::string MixedNumberText(Fraction f) {
    if (f.IsWhole()) return StrNoBlank(f.num / f.den);
    const MixedNumber m = ToMixed(f);
    const std::string part = FractionText(m.part);
    return m.whole > 0 ? StrNoBlank(m.whole) + " " + part : part;
}

std::vector<int32_t> ReduceByTable(Fraction& f) {
    std::vector<int32_t> divided;
    if (f.num == 0) {
        f.den = 1;
        return divided;
    }
    for (int i = 0; i < primes::kPrimesBelow100; ++i) {
        const double p = primes::kFirstPrimes[size_t(i)];
        while (isWholeQuotient(f.num / p) && isWholeQuotient(f.den / p)) {
            f.num /= p;
            f.den /= p;
            divided.push_back(int32_t(p));
        }
    }
    return divided;
}

} // namespace numbers
