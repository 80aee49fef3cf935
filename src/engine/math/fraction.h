#pragma once
// The fraction value the lessons build problems and answers from: whole-number terms held in
// doubles (as the lessons compute them), with lowest terms, comparison, the four operations,
// mixed numbers and the step-by-step reduction the fraction lessons show.
#include <cstdint>
#include <string>
#include <vector>

namespace numbers {

struct Fraction {
    double num = 0;
    double den = 1;

    // Equal terms, not equal values: 1/2 and 2/4 differ.
    bool operator==(const Fraction&) const = default;
    double Value() const { return num / den; }
    // The denominator divides the numerator.
    bool IsWhole() const;
};

// Lowest terms with the sign on the numerator (ReduceFraction).
Fraction Reduced(Fraction f);
// -1, 0 or 1 as a is below, equal to or above b in value; both denominators non-zero.
int Compare(Fraction a, Fraction b);

// The four operations on the terms as written, not reduced: a/b + c/d is (ad + cb)/bd, and
// a/b / c/d is ad/bc.
Fraction operator+(Fraction a, Fraction b);
Fraction operator-(Fraction a, Fraction b);
Fraction operator*(Fraction a, Fraction b);
Fraction operator/(Fraction a, Fraction b);

// A whole part and a proper fraction: 2 3/4.
struct MixedNumber {
    double whole = 0;
    Fraction part;
    bool operator==(const MixedNumber&) const = default;
};
// The whole part Int(num / den) and the remainder over the same denominator (not reduced):
// 11/4 is 2 3/4, 8/4 is 2 0/4. For a non-negative fraction with a positive denominator.
MixedNumber ToMixed(Fraction f);
// whole * den + num over den: 2 3/4 is 11/4.
Fraction ToImproper(MixedNumber m);

// "num/den" without blanks: "7/12".
std::string FractionText(Fraction f);
// The fraction as a mixed number in words of the statements: the quotient alone when the
// denominator divides the numerator ("17"), else "w r/den" ("9 3/8") or "r/den" when w is 0.
// The fraction part is not reduced: 76/8 gives "9 4/8". For num >= 0 and den > 0.
std::string MixedNumberText(Fraction f);

// The reduction the fraction lessons show: each prime below 100 in ascending order divided out
// of both terms as often as it divides both. Returns the primes divided out, in order (one
// entry per division). A zero numerator gets the denominator 1 and nothing is divided out.
std::vector<int32_t> ReduceByTable(Fraction& f);

} // namespace numbers
