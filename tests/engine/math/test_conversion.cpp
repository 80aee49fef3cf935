// The unit tables of the conversion lesson: every factor agrees with the multipliers along its
// path, the path's units chain from the one unit to the other, the table read both ways gives
// reciprocal factors, the numbers are the doubles their decimals read digit by digit, and the
// number reader and the quantity text behave on the lesson's cases.
#include "engine/math/conversion.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>

using namespace conversion;

namespace {

struct NamedSet {
    const char* measure;
    int units;
    int multipliers;
};
const NamedSet kSets[] = {{"LENGTH", 8, 16}, {"VOLUME", 7, 12}, {"WEIGHT", 5, 8}};

bool Near(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::fmax(std::fabs(a), std::fabs(b));
}

// The abbreviation a multiplier writes for a unit: the ton multipliers write "ton".
bool SameUnit(const std::string& written, const std::string& abbreviation) {
    return written == abbreviation || (written == "ton" && abbreviation == "tons");
}

// What a multiplier multiplies a quantity by: its value is 1 in units.
double numberOf(const UnitMultiplier& m) {
    return m.num.number / m.den.number;
}

TEST(ConversionTables, EveryFactorIsTheProductOfItsPathAndItsUnitsChain) {
    const ConversionSets sets = BuildConversionTables();
    int pairs = 0;
    for (const NamedSet& named : kSets) {
        const MeasureTables t = LoadMeasureTables(sets, named.measure);
        for (int from = 1; from <= 8; ++from) {
            for (int to = 1; to <= 8; ++to) {
                const UnitConversion& c = t.conversions[from][to];
                SCOPED_TRACE(std::string(named.measure) + " " + std::to_string(from) + "->" +
                             std::to_string(to));
                if (c.stepCount == 0) {
                    EXPECT_EQ(c.numerator, 0);
                    EXPECT_EQ(c.range.hi, 0);
                    continue;
                }
                ++pairs;
                ASSERT_LE(from, named.units);
                ASSERT_LE(to, named.units);
                ASSERT_TRUE(c.stepCount == 1 || c.stepCount == 2);
                EXPECT_EQ(c.multipliers[1] == 0, c.stepCount == 1);
                ASSERT_NE(c.denominator, 0);
                double product = 1;
                std::string unit = t.units[from].abbreviation;
                for (int k = 0; k < c.stepCount; ++k) {
                    const int m = c.multipliers[k];
                    ASSERT_GE(m, 1);
                    ASSERT_LE(m, named.multipliers);
                    const UnitMultiplier& multiplier = t.multipliers[m];
                    // Each multiplier cancels the unit the quantity is in and leaves its numerator's.
                    EXPECT_TRUE(SameUnit(multiplier.den.unit, unit)) << m << " after " << unit;
                    unit = multiplier.num.unit;
                    product *= numberOf(multiplier);
                }
                EXPECT_TRUE(SameUnit(unit, t.units[to].abbreviation)) << unit;
                const double factor = c.numerator / c.denominator;
                EXPECT_TRUE(Near(product, factor)) << product << " vs " << factor;
                // The way back, where the table has it, multiplies by the reciprocal.
                const UnitConversion& back = t.conversions[to][from];
                if (back.stepCount != 0) {
                    EXPECT_TRUE(Near(factor * back.numerator / back.denominator, 1.0));
                }
                // The range holds at least one quantity to ask about.
                EXPECT_LE(c.range.lo, c.range.hi);
                bool any = false;
                for (int q = c.range.lo; q <= c.range.hi && !any; ++q)
                    any = q % c.range.step1 == 0 || q % c.range.step2 == 0;
                EXPECT_TRUE(any);
            }
        }
    }
    EXPECT_EQ(pairs, 28 + 24 + 13);
}

TEST(ConversionTables, MultipliersComeInReciprocalPairsWithLayoutsAndChartLines) {
    const ConversionSets sets = BuildConversionTables();
    for (const NamedSet& named : kSets) {
        const MeasureTables t = LoadMeasureTables(sets, named.measure);
        SCOPED_TRACE(named.measure);
        EXPECT_EQ(ChartLineCount(named.measure), named.multipliers / 2);
        for (int m = 1; m <= 16; ++m) {
            const UnitMultiplier& multiplier = t.multipliers[m];
            if (m > named.multipliers) {
                EXPECT_TRUE(multiplier.num.numeral.empty());
                EXPECT_TRUE(multiplier.den.unit.empty());
                continue;
            }
            const int partner = m % 2 == 1 ? m + 1 : m - 1;
            EXPECT_TRUE(Near(numberOf(multiplier) * numberOf(t.multipliers[partner]), 1.0));
            EXPECT_EQ(multiplier.num.text(), t.multipliers[partner].den.text());
            EXPECT_EQ(multiplier.layout.numWidth, double(multiplier.num.unit.size())) << m;
            EXPECT_EQ(multiplier.layout.denWidth, double(multiplier.den.unit.size())) << m;
            EXPECT_FALSE(t.chartLines[(m + 1) / 2].empty());
        }
        // Rows past the measure's last unit are empty: a later measure leaves nothing of LENGTH.
        for (int u = named.units + 1; u <= 8; ++u) {
            EXPECT_TRUE(t.units[u].name.empty());
            EXPECT_TRUE(t.units[u].abbreviation.empty());
        }
        for (int k = named.multipliers / 2 + 1; k <= 8; ++k)
            EXPECT_TRUE(t.chartLines[k].empty());
    }
    EXPECT_EQ(BuildConversionTables().weight.units[3].name, "tons");
    EXPECT_EQ(BuildConversionTables().weight.units[3].abbreviation, "tons");
}

bool SameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// A multiplier shows its numerals and the lesson computes with its numbers: each number is the
// very double its numeral reads digit by digit, and so are the decimal factors, some of which
// are one unit in the last place away from the C++ literal of the same decimal.
TEST(ConversionTables, NumbersAreTheDoublesTheirDecimalsReadDigitByDigit) {
    const ConversionSets sets = BuildConversionTables();
    for (const NamedSet& named : kSets) {
        const MeasureTables t = LoadMeasureTables(sets, named.measure);
        for (int m = 1; m <= named.multipliers; ++m) {
            for (const MultiplierSide* side : {&t.multipliers[m].num, &t.multipliers[m].den})
                EXPECT_TRUE(SameBits(LeadingNumber(side->numeral), side->number))
                    << named.measure << " " << m << " " << side->text();
        }
    }
    struct Case {
        const char* measure;
        int from, to;
        const char *numerator, *denominator;
    };
    const Case cases[] = {
        {"LENGTH", 2, 6, "30.48", "1"},  {"LENGTH", 6, 2, "1", "30.48"},    {"LENGTH", 1, 6, "2.54", "1"},
        {"LENGTH", 2, 7, "12", "39.37"}, {"LENGTH", 5, 1, "39.37", "1000"}, {"VOLUME", 5, 7, "3.784", "1"},
        {"VOLUME", 7, 5, "1", "3.784"},  {"VOLUME", 3, 7, ".946", "2"},     {"VOLUME", 7, 3, "2", ".946"},
        {"VOLUME", 4, 7, ".946", "1"},   {"WEIGHT", 5, 1, "16", ".454"},    {"WEIGHT", 1, 5, ".454", "16"},
    };
    for (const Case& c : cases) {
        const MeasureTables t = LoadMeasureTables(sets, c.measure);
        const UnitConversion& u = t.conversions[c.from][c.to];
        EXPECT_TRUE(SameBits(u.numerator, LeadingNumber(c.numerator)))
            << c.measure << " " << c.from << "->" << c.to;
        EXPECT_TRUE(SameBits(u.denominator, LeadingNumber(c.denominator)))
            << c.measure << " " << c.from << "->" << c.to;
    }
}

TEST(ConversionTables, ConvertedQuantitiesAgainstIndependentArithmetic) {
    const ConversionSets sets = BuildConversionTables();
    struct Case {
        const char* measure;
        int from, to;
        double q;
        const char* text;
    };
    const Case cases[] = {
        {"LENGTH", 1, 7, 50, "1.27"},   // 50 / 39.37
        {"LENGTH", 1, 7, 1000, "25.4"}, // 1000 / 39.37 = 25.40005...
        {"LENGTH", 4, 2, 3, "15840"},   // 3 x 5280
        {"LENGTH", 2, 7, 20, "6.096"},  // 20 x 12 / 39.37
        {"LENGTH", 5, 1, 50, "1.969"},  // 50 x 39.37 / 1000 = 1.9685
        {"VOLUME", 3, 7, 5, "2.365"},   // 5 x .946 / 2
        {"VOLUME", 7, 3, 2, "4.228"},   // 2 x 2 / .946 = 4.2283...
        {"VOLUME", 6, 4, 946, "1"},     // 946 / 946
        {"WEIGHT", 3, 5, 2, "1816"},    // 2 x 908
        {"WEIGHT", 5, 1, 2, "70.485"},  // 2 x 16 / .454 = 70.4845...
        {"WEIGHT", 2, 3, 2500, "1.25"}, // 2500 / 2000
    };
    for (const Case& c : cases) {
        const MeasureTables t = LoadMeasureTables(sets, c.measure);
        const UnitConversion& u = t.conversions[c.from][c.to];
        EXPECT_EQ(FormatQuantity(c.q * (u.numerator / u.denominator)), c.text)
            << c.measure << " " << c.from << "->" << c.to;
    }
}

TEST(ConversionTables, LeadingNumbersAndQuantityTexts) {
    EXPECT_DOUBLE_EQ(LeadingNumber(".946"), 0.946);
    EXPECT_DOUBLE_EQ(LeadingNumber("1 ft"), 1);
    EXPECT_DOUBLE_EQ(LeadingNumber("39.37 in"), 39.37);
    EXPECT_DOUBLE_EQ(LeadingNumber("ft"), 0);
    EXPECT_DOUBLE_EQ(LeadingNumber("1.2.3"), 1.2);

    struct Case {
        double x;
        const char* text;
    };
    for (const Case& c : {Case{2, "2"}, Case{0.0005, "0.001"}, Case{12.7, "12.7"}, Case{2.5, "2.5"},
                          Case{1000, "1000"}, Case{0.0025, "0.003"}, Case{1981.2039624, "1981.204"}})
        EXPECT_EQ(FormatQuantity(c.x), c.text) << c.x;
    EXPECT_TRUE(LoadMeasureTables(BuildConversionTables(), "AREA").units[1].name.empty());
}

} // namespace
