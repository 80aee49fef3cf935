// The fraction value: lowest terms, order, the four operations, mixed numbers and the reduction
// over the prime table.
#include "engine/math/fraction.h"

#include <gtest/gtest.h>

namespace {

using numbers::Fraction;

TEST(Fraction, ReducedAndCompared) {
    // Reduced moves the sign to the numerator and turns any zero into 0/1.
    EXPECT_EQ(numbers::Reduced({10, 4}), (Fraction{5, 2}));
    EXPECT_EQ(numbers::Reduced({6, -8}), (Fraction{-3, 4}));
    EXPECT_EQ(numbers::Reduced({0, 5}), (Fraction{0, 1}));
    // Equality compares the stored terms, while Compare compares the values and returns -1, 0 or
    // 1.
    EXPECT_NE((Fraction{1, 2}), (Fraction{2, 4})); // equal values, different terms
    struct Case {
        Fraction a, b;
        int order;
    };
    // Negative denominators count in the order: 1/-2 is below 1/3, and -1/-2 is above it.
    const Case cases[] = {
        {{1, 2}, {2, 4}, 0},   {{2, 3}, {3, 4}, -1},  {{5, 7}, {2, 3}, 1},
        {{1, -2}, {1, 3}, -1}, {{-1, -2}, {1, 3}, 1}, {{7, 1}, {14, 2}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers::Compare(c.a, c.b), c.order)
            << c.a.num << "/" << c.a.den << " " << c.b.num << "/" << c.b.den;
}

TEST(Fraction, OperationsKeepTheTermsAsWritten) {
    const Fraction a{1, 4}, b{1, 6};
    // Sums and differences go over the product of the denominators, 4 × 6 = 24, with numerators
    // 1·6 ± 1·4, and stay unreduced.
    EXPECT_EQ(a + b, (Fraction{10, 24}));
    EXPECT_EQ(a - b, (Fraction{2, 24}));
    EXPECT_EQ(b - a, (Fraction{-2, 24}));
    EXPECT_EQ(a * b, (Fraction{1, 24}));
    // Division multiplies by the flipped divisor: 1·6 over 4·1 gives 6/4.
    EXPECT_EQ(a / b, (Fraction{6, 4}));
    EXPECT_EQ(numbers::Reduced(a + b), (Fraction{5, 12}));
    EXPECT_DOUBLE_EQ((a / b).Value(), 1.5);
}

TEST(Fraction, MixedNumbersBothWays) {
    struct Case {
        Fraction improper;
        numbers::MixedNumber mixed;
    };
    // The conversion keeps the denominator unreduced both ways: 76/8 is 9 and 4/8 (9 × 8 + 4 =
    // 76), and 8/4 is 2 and 0/4.
    const Case cases[] = {
        {{11, 4}, {2, {3, 4}}},
        {{8, 4}, {2, {0, 4}}},
        {{3, 8}, {0, {3, 8}}},
        {{76, 8}, {9, {4, 8}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numbers::ToMixed(c.improper), c.mixed) << c.improper.num << "/" << c.improper.den;
        EXPECT_EQ(numbers::ToImproper(c.mixed), c.improper) << c.improper.num << "/" << c.improper.den;
    }
    EXPECT_TRUE((Fraction{8, 4}).IsWhole());
    EXPECT_FALSE((Fraction{9, 4}).IsWhole());
    EXPECT_EQ(numbers::FractionText({7, 12}), "7/12");
    EXPECT_EQ(numbers::FractionText({-3, 4}), "-3/4");
    struct Text {
        Fraction f;
        const char* text;
    };
    // A whole value prints as the whole number alone (34/2 as "17"), a value below one prints
    // without a whole part, and the fractional part is printed as stored, so 76/8 shows "9 4/8".
    const Text texts[] = {
        {{17, 1}, "17"}, {{34, 2}, "17"}, {{75, 8}, "9 3/8"}, {{5, 8}, "5/8"}, {{76, 8}, "9 4/8"}};
    for (const Text& t : texts)
        EXPECT_EQ(numbers::MixedNumberText(t.f), t.text) << t.text;
}

TEST(Fraction, ReduceByTableListsEachPrimeDividedOut) {
    struct Case {
        Fraction in, out;
        std::vector<int32_t> divided;
    };
    // The returned list holds one entry per division, in table order: 72/360 loses 2 three times
    // and 3 twice, ending at 1/5; a zero becomes 0/1 with nothing listed.
    const Case cases[] = {
        {{12, 36}, {1, 3}, {2, 2, 3}},
        {{16, 30}, {8, 15}, {2}},
        {{18, 24}, {3, 4}, {2, 3}},
        {{36, 12}, {3, 1}, {2, 2, 3}},
        {{72, 360}, {1, 5}, {2, 2, 2, 3, 3}},
        {{7, 12}, {7, 12}, {}},
        {{0, 7}, {0, 1}, {}},
        {{-6, 8}, {-3, 4}, {2}},
        // 101 is beyond the primes below 100: it stays.
        {{202, 303}, {202, 303}, {}},
    };
    for (const Case& c : cases) {
        Fraction f = c.in;
        EXPECT_EQ(numbers::ReduceByTable(f), c.divided) << c.in.num << "/" << c.in.den;
        EXPECT_EQ(f, c.out) << c.in.num << "/" << c.in.den;
    }
}

} // namespace
