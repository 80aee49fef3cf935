/*
 * Factors numbers and lays out a fixed-width table, both using the primes of kFirstPrimes in
 * order. FactorString divides its argument in place, so the caller is left with the cofactor that
 * remains.
 */
#include "lessons/unit03/Prime_Factors.h"

namespace Prime_Factors {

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
    // The x != 0 test stops the loop, because 0 % p is always 0 and the inner while would never
    // end. Example: x = 12 with "*" as separator gives "2*2*3" and leaves x = 1.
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

} // namespace Prime_Factors
