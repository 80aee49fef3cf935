/*
 * Checks the Rnd and Randomize generator: exact values from a known state, restarts with a
 * negative argument, reseeding through seedRandom, repeats with zero, the range and balance of
 * values, how Randomize mixes a number into the state, and Randomize without an argument reading
 * an injected clock. The generator's state is shared, so each test sets it first through
 * setRndState, a negative Rnd or seedRandom.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Draws n values in order; comparing two vectors compares whole sequences.
std::vector<float> draw(int n) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i)
        v.push_back(Rnd());
    return v;
}

// The lessons' way of reseeding from a problem seed.
void seedRandom(int16_t seed) {
    // Rnd(-2) first resets the state from its argument, so the seed is mixed into a state that
    // doesn't depend on earlier draws; that is why the same seed repeats whatever came before.
    Rnd(-2);
    Randomize(seed);
}

} // namespace

TEST(Random, KnownValuesOfTheGenerator) {
    setRndState(0x50000); // the state at program start
    EXPECT_FLOAT_EQ(Rnd(), 0.7055475f);
    EXPECT_FLOAT_EQ(Rnd(-1), 0.224007f);
}

TEST(Random, NegativeArgumentRestartsTheSequence) {
    Rnd(-1);
    std::vector<float> a = draw(20);
    draw(7);
    Rnd(-1);
    EXPECT_EQ(draw(20), a);
    Rnd(-3);
    EXPECT_NE(draw(20), a);
}

TEST(Random, SameSeedSameSequenceWhateverCameBefore) {
    seedRandom(1234);
    std::vector<float> a = draw(50);
    draw(3);
    Randomize(99);
    seedRandom(1234);
    EXPECT_EQ(draw(50), a);
    seedRandom(1235);
    EXPECT_NE(draw(50), a);
}

TEST(Random, DistinctSeedsGiveDistinctSequences) {
    std::vector<std::vector<float>> seen;
    for (int16_t seed : {0, 1, 2, 100, 32766}) {
        seedRandom(seed);
        seen.push_back(draw(5));
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_NE(seen[i], seen[j]) << i << " " << j;
}

TEST(Random, ZeroRepeatsTheLastValue) {
    seedRandom(7);
    float last = Rnd();
    // Rnd(0) returns the last value without advancing, with an integer or a float zero; the next
    // plain Rnd moves on.
    EXPECT_EQ(Rnd(0), last);
    EXPECT_EQ(Rnd(0.0f), last);
    EXPECT_NE(Rnd(), last);
}

TEST(Random, ValuesLieInTheUnitInterval) {
    seedRandom(42);
    int low = 0;
    for (int i = 0; i < 100000; ++i) {
        float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        if (r < 0.5f) ++low;
    }
    // For a fair split of 100000 draws the standard deviation is about 158, so 1500 leaves a wide
    // margin.
    EXPECT_NEAR(low, 50000, 1500);
}

// Randomize keeps only the low byte of the state and puts a value taken from the number's bits
// above it: 0xAB12CD becomes 0x0000CD for 0.0, then 0x3FF0CD for 1.0.
TEST(Random, RandomizeKeepsTheLowByteOfTheState) {
    setRndState(0xAB12CD);
    Randomize(0.0);
    EXPECT_EQ(rndState(), 0x0000CDu);
    Randomize(1.0); // high word 0x3FF00000: its halves xor-ed give 0x3FF0
    EXPECT_EQ(rndState(), 0x3FF0CDu);
}

TEST(Random, RandomizeWithoutArgumentReadsTheClock) {
    setRandomizeClock([] { return 32400.25; });
    Rnd(-2);
    Randomize();
    std::vector<float> a = draw(10);
    Rnd(-2);
    // Randomize() must match Randomize with the clock's value rounded through float; another clock
    // value gives another sequence, and the empty function at the end resets the clock for later
    // tests.
    Randomize(double(float(32400.25)));
    EXPECT_EQ(draw(10), a);
    setRandomizeClock([] { return 32401.5; });
    Rnd(-2);
    Randomize();
    EXPECT_NE(draw(10), a);
    setRandomizeClock({});
}
