/*
 * Turns the shared prime table into packed text and factors numbers against it. FactorString uses
 * trial division of an integer in place, and PrimePowers divides a double while the quotient stays
 * whole.
 */
#include "engine/math/primes.h"

#include "platform/runtime.h"

namespace primes {

std::string PackedPrimeTable(int count, int width) {
    std::string table;
    for (int i = 0; i < count; ++i) {
        const std::string digits = std::to_string(kFirstPrimes[size_t(i)]);
        table += std::string(size_t(width) - digits.size(), ' ') + digits;
    }
    return table;
}

std::string FactorString(int32_t& x, const std::string& separator, int count) {
    std::string factors;
    // The x != 0 test matters because zero divides evenly by every prime, so the inner loop would
    // never end.
    for (int i = 0; i < count && x != 0; ++i) {
        const int32_t p = kFirstPrimes[size_t(i)];
        while (x % p == 0) {
            if (!factors.empty()) factors += separator;
            factors += std::to_string(p);
            x /= p;
        }
    }
    return factors;
}

std::vector<PrimePower> PrimePowers(double n, const std::string& packedTable) {
    std::vector<PrimePower> powers;
    // Each field is two characters, so " 2" and "97" read as 2 and 97; a trailing half field is
    // skipped.
    for (size_t i = 0; i + 1 < packedTable.size(); i += 2) {
        const double p = platform::Val(packedTable.substr(i, 2));
        int e = 0;
        while (n / p == platform::Int(n / p)) {
            ++e;
            n /= p;
        }
        if (e > 0) powers.push_back({int32_t(p), e});
    }
    return powers;
}

} // namespace primes
