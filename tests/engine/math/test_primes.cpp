// The prime table, its packed text forms and factorizations over it.
#include "engine/math/primes.h"

#include <gtest/gtest.h>

namespace {

TEST(Primes, PackedTablesRightAlignEachPrimeInItsField) {
    // Each prime takes a field of the given width, right-aligned, so 4 primes at width 2 make 8
    // characters, and two-digit primes touch with no gap.
    EXPECT_EQ(primes::PackedPrimeTable(4, 2), " 2 3 5 7");
    EXPECT_EQ(primes::PackedPrimeTable(primes::kPrimesBelow50, 2), " 2 3 5 71113171923293137414347");
    const std::string below100 = primes::PackedPrimeTable(primes::kPrimesBelow100, 2);
    EXPECT_EQ(below100, " 2 3 5 7111317192329313741434753596167717379838997");
    // 47 fields of width 3 make 141 characters, and the last field holds 211, the 47th prime.
    const std::string wide = primes::PackedPrimeTable(47, 3);
    EXPECT_EQ(wide.size(), 141u);
    EXPECT_EQ(wide.substr(0, 6), "  2  3");
    EXPECT_EQ(wide.substr(138), "211");
}

TEST(Primes, FactorStringListsThePrimesAndLeavesTheRest) {
    struct Case {
        int32_t x;
        int count;
        const char* factors;
        int32_t rest;
    };
    // FactorString divides the primes out of x in place and joins them with the separator;
    // whatever no listed prime divides is left in x, so 202 over the primes below 100 leaves 101,
    // while 47 primes reach it.
    const Case cases[] = {
        {20, primes::kPrimesBelow100, "2*2*5", 1},
        {1, primes::kPrimesBelow100, "", 1},
        {97, primes::kPrimesBelow100, "97", 1},
        {2 * 101, primes::kPrimesBelow100, "2", 101}, // 101 lies beyond the primes below 100
        {2 * 101, 47, "2*101", 1},
    };
    for (const Case& c : cases) {
        int32_t x = c.x;
        EXPECT_EQ(primes::FactorString(x, "*", c.count), c.factors) << c.x;
        EXPECT_EQ(x, c.rest) << c.x;
    }
}

TEST(Primes, PrimePowersFollowTheTableOrder) {
    const std::string table = primes::PackedPrimeTable(primes::kPrimesBelow50, 2);
    using PP = std::vector<primes::PrimePower>;
    // The powers are read from the packed text and come in table order; a prime missing from the
    // table, like 53, is left out.
    EXPECT_EQ(primes::PrimePowers(12, table), (PP{{2, 2}, {3, 1}}));
    EXPECT_EQ(primes::PrimePowers(7, table), (PP{{7, 1}}));
    EXPECT_EQ(primes::PrimePowers(360, table), (PP{{2, 3}, {3, 2}, {5, 1}}));
    EXPECT_EQ(primes::PrimePowers(1, table), PP{});
    // 53 is beyond the primes below 50.
    EXPECT_EQ(primes::PrimePowers(2 * 53, table), (PP{{2, 1}}));
}

} // namespace
