// Least common denominators by prime factorization: factor cells and display texts, the prime
// powers carried and where they come from, and the LCD of every pair of denominators up to 20
// against std::lcm.
#include "lessons/unit04/Fraction_Denominators.h"

#include "engine/text/glyphs.h"

#include <gtest/gtest.h>
#include <numeric>

namespace fd = fraction_denominators;

namespace {

// Builds a string of raw character codes, the form the packed factor cells take.
std::string Cells(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes)
        s += char(c);
    return s;
}

const std::string kDot(1, char(glyph::Dot));

// Shifts the digit's character code by a fixed offset to get the raised digit the display text
// uses.
std::string Raised(char digit) {
    return std::string(1, char(static_cast<unsigned char>(digit) + 95));
}

// Row 10 holds the prime table, and rows 1 and 2 hold the packed factorizations of d1 and d2,
// ready for BuildLcd.
fd::DenominatorTables Factored(double d1, double d2) {
    fd::DenominatorTables t;
    t.ProbStr[10] = fd::PrimeTable();
    t.ProbStr[1] = fd::FactorDenominator(t.ProbStr[10], d1).packed;
    t.ProbStr[2] = fd::FactorDenominator(t.ProbStr[10], d2).packed;
    return t;
}

} // namespace

TEST(FractionDenominators, PrimeTableHoldsTheTwentyFivePrimesBelowAHundred) {
    // The 25 primes stand in two-character, right-aligned fields, 50 characters in all.
    EXPECT_EQ(fd::PrimeTable(), " 2 3 5 7111317192329313741434753596167717379838997");
}

TEST(FractionDenominators, FactorCellsAndDisplayTexts) {
    const struct {
        double n;
        std::string packed, display;
    } cases[] = {
        {12, Cells({2, 2, 3, 1}), "2" + Raised('2') + kDot + "3"},
        {7, Cells({7, 1}), "7"},
        {8, Cells({2, 3}), "2" + Raised('3')},
        {15, Cells({3, 1, 5, 1}), "3" + kDot + "5"},
        {16, Cells({2, 4}), "2" + Raised('4')},
    };
    for (const auto& c : cases) {
        const fd::Factorization f = fd::FactorDenominator(fd::PrimeTable(), c.n);
        EXPECT_EQ(f.packed, c.packed) << c.n;
        EXPECT_EQ(f.display, c.display) << c.n;
    }
    EXPECT_EQ(fd::CaretForm("2" + Raised('2') + kDot + "3"), "2^2^" + kDot + "3");
}

// Each carried entry names the denominator a prime power comes from and its start column. The
// first carried power always goes to LCD column 7. ProbVal[0] receives the LCD and ProbVal[1] the
// line end.
TEST(FractionDenominators, HighestPowersComeFromTheRightDenominator) {
    const struct {
        double d1, d2, lcd;
        std::vector<std::pair<int16_t, double>> carried; // denominator and start column
        double lineEnd;
    } cases[] = {
        // 2 squared from the first (column 6), 3 from the second (2 . 3 at 6: the 3 at 8).
        {4, 6, 12, {{1, 6}, {2, 8}}, 12},
        // Equal powers of 2: the second carries.
        {6, 10, 30, {{2, 6}, {1, 8}, {2, 8}}, 13},
        {9, 12, 36, {{2, 6}, {1, 6}}, 13},
        {7, 8, 56, {{2, 6}, {1, 6}}, 12},
    };
    for (const auto& c : cases) {
        fd::DenominatorTables t = Factored(c.d1, c.d2);
        const auto path = fd::BuildLcd(t, c.d1, c.d2);
        EXPECT_EQ(t.ProbVal[0], c.lcd) << c.d1 << " " << c.d2;
        ASSERT_EQ(path.size(), c.carried.size()) << c.d1 << " " << c.d2;
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_EQ(path[i].k, c.carried[i].first) << c.d1 << " " << c.d2 << " #" << i;
            EXPECT_EQ(path[i].fromCol, c.carried[i].second) << c.d1 << " " << c.d2 << " #" << i;
        }
        EXPECT_EQ(path.front().toCol, 7);
        EXPECT_EQ(t.ProbVal[1], c.lineEnd) << c.d1 << " " << c.d2;
    }
}

TEST(FractionDenominators, LcdOfEveryPairUpToTwentyIsTheLeastCommonMultiple) {
    for (int d1 = 2; d1 <= 20; ++d1)
        for (int d2 = 2; d2 <= 20; ++d2) {
            // The numerators are 1 and d2 - 1, so newN2 checks the second multiplier applied. For
            // 4 and 6: LCD 12, m1 = 3, m2 = 2, newN2 = 5 * 2 = 10.
            const fd::LcdResult r = fd::ComputeLcd(1, d1, d2 - 1, d2);
            const int lcd = std::lcm(d1, d2);
            ASSERT_EQ(r.lcd, lcd) << d1 << " " << d2;
            ASSERT_EQ(r.m1, lcd / d1);
            ASSERT_EQ(r.m2, lcd / d2);
            ASSERT_EQ(r.newN2, (d2 - 1) * (lcd / d2));
        }
}

TEST(FractionDenominators, CellReaders) {
    // FactorRow selects which packed row the readers index. For 12 = 2^2 * 3 the second prime is 3
    // and the first power is 2. For 10 = 2 * 5 the second prime is 5.
    fd::DenominatorTables t = Factored(12, 10);
    t.FactorRow = 1;
    EXPECT_EQ(t.FactorPrimeAt(2), 3);
    EXPECT_EQ(t.FactorPowerAt(1), 2);
    t.FactorRow = 2;
    EXPECT_EQ(t.FactorPrimeAt(2), 5);
}
