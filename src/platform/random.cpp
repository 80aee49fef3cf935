/*
 * Keeps the generator's 24-bit state in one global: Rnd advances it, Randomize replaces its upper
 * 16 bits, and setRndState or resetRandom overwrite it. Randomize() seeds from a replaceable
 * clock.
 */
#include "platform/random.h"

#include "platform/clock.h"

#include <bit>

namespace platform {

namespace {

constexpr uint32_t kMask = 0xFFFFFF;
constexpr uint32_t kInitialState = 0x50000;

uint32_t gState = kInitialState;

double systemSecondsSinceMidnight() {
    return Timer();
}

std::function<double()>& randomizeClock() {
    static std::function<double()> c = systemSecondsSinceMidnight;
    return c;
}

} // namespace

float Rnd(float x) {
    if (x < 0) {
        uint32_t bits = std::bit_cast<uint32_t>(x);
        // Adding the top byte of the pattern folds the sign and exponent into the low bits before
        // the mask keeps 24.
        gState = (bits + (bits >> 24)) & kMask;
    }
    if (x != 0) gState = (gState * 0x43FD43FDu + 0xC39EC3u) & kMask;
    // The state is at most 0xFFFFFF, so the quotient stays below 1.
    return float(gState) / 16777216.0f;
}

void Randomize(double seed) {
    uint32_t high = uint32_t(std::bit_cast<uint64_t>(seed) >> 32);
    uint32_t mixed = ((high ^ (high >> 16)) & 0xFFFF) << 8;
    gState = (gState & 0xFF) | mixed;
}

void Randomize() {
    // Rounding through float first makes the seed bits those of the single-precision value.
    Randomize(double(float(randomizeClock()())));
}

void setRandomizeClock(std::function<double()> secondsSinceMidnight) {
    randomizeClock() = secondsSinceMidnight ? std::move(secondsSinceMidnight) : systemSecondsSinceMidnight;
}

uint32_t rndState() {
    return gState;
}

void setRndState(uint32_t state) {
    gState = state & kMask;
}

void resetRandom() {
    gState = kInitialState;
}

} // namespace platform
