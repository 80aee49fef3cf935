// Greatest common factor, least common multiple, lowest terms and rounding.
#include "engine/math/arith.h"

#include <gtest/gtest.h>

namespace {

TEST(Arith, FactorsAndMultiples) {
    EXPECT_EQ(GCFLong(12, 18), 6);
    // GCFLong keeps a sign (4 and -6 give -2) and gives 0 when either side is 0, whereas GCF hands
    // back the other argument for a zero, 7 for both (0, 7) and (7, 0).
    EXPECT_EQ(GCFLong(4, -6), -2);
    EXPECT_EQ(GCFLong(0, 5), 0);
    EXPECT_EQ(GCF(12, 18), 6);
    EXPECT_EQ(GCF(0, 7), 7);
    EXPECT_EQ(GCF(7, 0), 7);
    EXPECT_EQ(LCM(4, 6), 12);
    // The multiple comes out positive even with a negative argument.
    EXPECT_EQ(LCM(-4, 6), 12);
    // The result is -1 when the multiple, 12, exceeds both 4 and 6, and 0 when it equals the
    // larger one, as 6 does for 3 and 6.
    EXPECT_EQ(LCMGreaterThanBoth(4, 6), -1);
    EXPECT_EQ(LCMGreaterThanBoth(3, 6), 0);
    EXPECT_EQ(CountCommonPrimeFactors(12, 18), 2);
    // 8 = 2·2·2 and 12 = 2·2·3 share the 2 twice, so a repeated prime counts each time: 2, not 1.
    EXPECT_EQ(CountCommonPrimeFactors(8, 12), 2);
    EXPECT_EQ(CountCommonPrimeFactors(7, 9), 0);
    // 223 lies beyond the prime table: 446 and 669 share no counted factor.
    EXPECT_EQ(CountCommonPrimeFactors(446, 669), 0);
}

TEST(Arith, ReduceFractionPutsTheSignOnTheNumerator) {
    struct Case {
        double n, d, rn, rd;
    };
    const Case cases[] = {{10, 4, 5, 2}, {-10, -4, 5, 2}, {6, -8, -3, 4}, {-6, -8, 3, 4},
                          {3, 0, 0, 0},  {0, 5, 0, 1},    {7, 7, 1, 1}};
    for (const Case& c : cases) {
        double n = c.n, d = c.d;
        ReduceFraction(n, d);
        EXPECT_EQ(n, c.rn) << c.n << "/" << c.d;
        EXPECT_EQ(d, c.rd) << c.n << "/" << c.d;
    }
    int16_t n = 12, d = -16;
    ReduceFraction(n, d);
    EXPECT_EQ(n, -3);
    EXPECT_EQ(d, 4);
}

TEST(Arith, RoundingTakesAHalfAndAHairBelowItUpwards) {
    struct Case {
        double (*round)(double);
        double x, expected;
    };
    // Halves go toward plus infinity (-2.5 gives -2), and a value a hair below the half,
    // 2.4999999, still rounds up while 2.4999998 does not.
    const Case cases[] = {
        {RoundWhole, 2.5, 3},
        {RoundWhole, -2.5, -2},
        {RoundWhole, 2.4999999, 3},
        {RoundWhole, 2.4999998, 2},
        {Routines_Supplementary1::RoundHundredths, 1.005, 1.01},
        {Routines_Supplementary1::RoundHundredths, 3.14159, 3.14},
        {RoundThousandths, 2.71828, 2.718},
        {RoundThousandths, -0.0005, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.round(c.x), c.expected) << c.x;
    EXPECT_DOUBLE_EQ(RoundHalfUp(0.25, 0.1), 0.3);
    EXPECT_DOUBLE_EQ(RoundHalfUp(1234, 100), 1200);
    // Ten parts round to tenths: 2.25 is 22.5 tenths, which goes up to 23, giving 2.3; -2.25 goes
    // up to -2.2.
    EXPECT_DOUBLE_EQ(RoundToParts(2.25, 10), 2.3);
    EXPECT_DOUBLE_EQ(RoundToParts(2.24, 10), 2.2);
    EXPECT_DOUBLE_EQ(RoundToParts(1.995, 100), 2);
    EXPECT_DOUBLE_EQ(RoundToParts(-2.25, 10), -2.2);
}

} // namespace
