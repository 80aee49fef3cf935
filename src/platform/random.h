#pragma once
// The program-wide random generator: a 24-bit linear congruential generator,
// state' = (state * 0x43FD43FD + 0xC39EC3) mod 2^24, each value being state / 2^24. So
// Rnd(-2) followed by Randomize(seed) always yields the same sequence for the same seed.
#include <cstdint>
#include <functional>

namespace platform {

// x > 0: the next value in [0, 1). x == 0: the last value again. x < 0: the state is first
// set from the bit pattern of x alone (so Rnd(-1) always starts the same sequence), then
// the next value is drawn.
float Rnd(float x = 1.0f);

// Sets bits 8 to 23 of the state from the high 32 bits of the number's double bit pattern
// (their two 16-bit halves xor-ed); the low 8 bits of the state stay.
void Randomize(double seed);

// Randomize with the clock's seconds since midnight, taken as a single-precision value.
void Randomize();

// The clock that Randomize() reads: seconds since midnight. An empty function restores
// the program's clock, Timer() (which tests may already have made virtual).
void setRandomizeClock(std::function<double()> secondsSinceMidnight);

// The generator's 24-bit state, for tests and for saving and restoring a sequence.
uint32_t rndState();
void setRndState(uint32_t state);

// Puts the generator back into its state at start-up, as if Rnd had never been called.
void resetRandom();

} // namespace platform
