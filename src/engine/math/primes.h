#pragma once
// The prime table the factoring and fraction lessons share, its packed text forms, and
// factorizations over it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace primes {

// The first 47 primes, 2 to 211.
inline constexpr std::array<int16_t, 47> kFirstPrimes = {
    2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,
    59,  61,  67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131,
    137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211};
// How many of them lie below 50 and below 100.
inline constexpr int kPrimesBelow50 = 15;
inline constexpr int kPrimesBelow100 = 25;

// The first count primes packed into fields of width characters, each right-aligned with
// blanks: PackedPrimeTable(4, 2) is " 2 3 5 7".
std::string PackedPrimeTable(int count, int width);

// The prime factors of x over the first count primes, ascending, joined by separator
// (for instance "2" + dot + "2" + dot + "5" for 20); empty for 1. x is left holding the part
// with no prime factor among them: 1 when it factors completely.
std::string FactorString(int32_t& x, const std::string& separator, int count = kPrimesBelow100);

// One prime of a factorization and how often it divides the number.
struct PrimePower {
    int32_t prime;
    int exponent;
    bool operator==(const PrimePower&) const = default;
};
// The prime powers of n over the primes of a packed table (two-character fields), in the
// table's order; empty for 1. Primes beyond the table are left out.
std::vector<PrimePower> PrimePowers(double n, const std::string& packedTable);

} // namespace primes
