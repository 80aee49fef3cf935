// The unit tables of the conversion lesson: every factor agrees with the multipliers along its
// path, the path's units chain from the one unit to the other, the table read both ways gives
// reciprocal factors, and the readers and the quantity text behave on the lesson's cases.
#include "engine/math/conversion.h"

#include <cmath>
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

TEST(ConversionTables, EveryFactorIsTheProductOfItsPathAndItsUnitsChain) {
    const ConversionSets sets = BuildConversionTables();
    int pairs = 0;
    for (const NamedSet& named : kSets) {
        const MeasureTables t = LoadMeasureTables(sets, named.measure);
        for (int from = 1; from <= 8; ++from) {
            for (int to = 1; to <= 8; ++to) {
                const std::string& path = t.paths[from][to];
                SCOPED_TRACE(std::string(named.measure) + " " + std::to_string(from) + "->" +
                             std::to_string(to));
                if (path.empty()) {
                    EXPECT_TRUE(t.factors[from][to].empty());
                    EXPECT_TRUE(t.ranges[from][to].empty());
                    continue;
                }
                ++pairs;
                ASSERT_LE(from, named.units);
                ASSERT_LE(to, named.units);
                const std::vector<std::string> steps = SplitText(path, ',');
                ASSERT_TRUE(steps.size() == 1 || steps.size() == 2);
                double product = 1;
                std::string unit = t.units[from][2];
                for (const std::string& step : steps) {
                    const int m = int(LeadingNumber(step));
                    ASSERT_GE(m, 1);
                    ASSERT_LE(m, named.multipliers);
                    const auto parts = SplitUnitMultiplier(t.multipliers[m]);
                    ASSERT_TRUE(parts.has_value());
                    // Each multiplier cancels the unit the quantity is in and leaves its numerator's.
                    EXPECT_TRUE(SameUnit(SideUnit(parts->den), unit))
                        << t.multipliers[m] << " after " << unit;
                    unit = SideUnit(parts->num);
                    product *= LeadingNumber(parts->num) / LeadingNumber(parts->den);
                }
                EXPECT_TRUE(SameUnit(unit, t.units[to][2])) << unit;
                EXPECT_TRUE(Near(product, FactorValue(t.factors[from][to])))
                    << product << " vs " << t.factors[from][to];
                // The way back, where the table has it, multiplies by the reciprocal.
                if (!t.factors[to][from].empty()) {
                    EXPECT_TRUE(
                        Near(FactorValue(t.factors[from][to]) * FactorValue(t.factors[to][from]), 1.0));
                }
                // The range holds at least one quantity to ask about.
                const auto range = ParseRangeSpec(t.ranges[from][to]);
                ASSERT_TRUE(range.has_value());
                EXPECT_LE(range->lo, range->hi);
                bool any = false;
                for (int q = range->lo; q <= range->hi && !any; ++q)
                    any = q % range->step1 == 0 || q % range->step2 == 0;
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
            if (m > named.multipliers) {
                EXPECT_TRUE(t.multipliers[m].empty());
                continue;
            }
            const int partner = m % 2 == 1 ? m + 1 : m - 1;
            EXPECT_TRUE(
                Near(MultiplierNumber(t.multipliers[m]) * MultiplierNumber(t.multipliers[partner]), 1.0));
            const auto layout = ParseCancelLayout(t.layouts[m]);
            ASSERT_TRUE(layout.has_value()) << m;
            const auto parts = SplitUnitMultiplier(t.multipliers[m]);
            EXPECT_EQ(layout->numWidth, double(SideUnit(parts->num).size())) << t.multipliers[m];
            EXPECT_EQ(layout->denWidth, double(SideUnit(parts->den).size())) << t.multipliers[m];
            EXPECT_FALSE(t.chartLines[(m + 1) / 2].empty());
        }
        // Rows past the measure's last unit are empty: a later measure leaves nothing of LENGTH.
        for (int u = named.units + 1; u <= 8; ++u) {
            EXPECT_TRUE(t.units[u][1].empty());
            EXPECT_TRUE(t.units[u][2].empty());
        }
        for (int k = named.multipliers / 2 + 1; k <= 8; ++k)
            EXPECT_TRUE(t.chartLines[k].empty());
    }
    EXPECT_EQ(BuildConversionTables().weight.units[3][1], "tons");
    EXPECT_EQ(BuildConversionTables().weight.units[3][2], "tons");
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
        EXPECT_EQ(FormatQuantity(c.q * FactorValue(t.factors[c.from][c.to])), c.text)
            << c.measure << " " << c.from << "->" << c.to;
    }
}

TEST(ConversionTables, ReadersOfTheTableTexts) {
    EXPECT_DOUBLE_EQ(LeadingNumber(".946"), 0.946);
    EXPECT_DOUBLE_EQ(LeadingNumber("1 ft"), 1);
    EXPECT_DOUBLE_EQ(LeadingNumber("39.37 in"), 39.37);
    EXPECT_DOUBLE_EQ(LeadingNumber("ft"), 0);
    EXPECT_DOUBLE_EQ(LeadingNumber("1.2.3"), 1.2);
    EXPECT_DOUBLE_EQ(FactorValue(".946,2"), 0.473);
    EXPECT_DOUBLE_EQ(FactorValue("2,.946"), 2 / 0.946);

    const auto range = ParseRangeSpec("6000,15000,660,880");
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->lo, 6000);
    EXPECT_EQ(range->hi, 15000);
    EXPECT_EQ(range->step1, 660);
    EXPECT_EQ(range->step2, 880);
    const auto layout = ParseCancelLayout("2.5,2,3,2");
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->numOffset, 2.5);
    EXPECT_EQ(layout->denOffset, 3);
    const auto m = SplitUnitMultiplier("8 fl oz/1 c");
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->num, "8 fl oz");
    EXPECT_EQ(SideUnit(m->num), "fl oz");
    EXPECT_EQ(m->den, "1 c");
    // Texts with the wrong number of parts are refused, for the caller to stop on.
    EXPECT_FALSE(ParseRangeSpec("1,2,3").has_value());
    EXPECT_FALSE(ParseRangeSpec("1,2,3,4,5").has_value());
    EXPECT_FALSE(ParseCancelLayout("").has_value());
    EXPECT_FALSE(SplitUnitMultiplier("1 ft").has_value());
    EXPECT_FALSE(SplitUnitMultiplier("1/2/3").has_value());

    struct Case {
        double x;
        const char* text;
    };
    for (const Case& c : {Case{2, "2"}, Case{0.0005, "0.001"}, Case{12.7, "12.7"}, Case{2.5, "2.5"},
                          Case{1000, "1000"}, Case{0.0025, "0.003"}, Case{1981.2039624, "1981.204"}})
        EXPECT_EQ(FormatQuantity(c.x), c.text) << c.x;
    EXPECT_TRUE(LoadMeasureTables(BuildConversionTables(), "AREA").units[1][1].empty());
}

} // namespace
