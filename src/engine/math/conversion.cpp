/*
 * Builds and serves the unit-conversion tables for length, volume and weight. Each set is written
 * once as lists of unit names, multipliers, chart lines and convertible pairs; fill copies them
 * into a MeasureTables from index 1 and files each pair under conversions[from][to].
 * BuildConversionTables makes all three sets, and LoadMeasureTables returns a copy of one by its
 * upper-case name. LeadingNumber reads a multiplier's text digit by digit, the same way the exact
 * decimal constants were chosen to match, and FormatQuantity prints results with at most three
 * decimals.
 */
#include "engine/math/conversion.h"

#include "engine/math/arith.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>

namespace conversion {

namespace {

// The decimal factors are the doubles that reading their digits one by one gives (LeadingNumber:
// .946 is 9 x 0.1 + 4 x 0.01 + 6 x 0.001), the value the multiplier texts read. For these three
// that double is one unit in the last place away from the decimal literal's, and a difference in
// the last bit can turn the thousandths digit of a shown answer, so they are written exactly. The
// other decimals (2.54, 39.37, .454) give the same double either way.
constexpr double kQuartInLiters = 0x1.e45a1cac08313p-1;     // .946
constexpr double kGallonInLiters = 0x1.e45a1cac08313p+1;    // 3.784
constexpr double kFootInCentimeters = 0x1.e7ae147ae147ap+4; // 30.48

// A convertible pair: the multiplier numbers of its path (the second 0 for one step), the factor
// numerator / denominator and the quantities to ask about.
struct Pair {
    int from, to;
    // These are 1-based positions in the set's multiplier list; feet to centimeters uses {2, 14},
    // that is 12 in over 1 ft and then 2.54 cm over 1 in, whose product 30.48 is the pair's
    // factor.
    std::array<int, 2> path;
    // The factor is numerator / denominator, held as a fraction: inches to meters is 1 / 39.37,
    // taken from the multiplier 1 m over 39.37 in.
    double numerator, denominator;
    QuantityRange range;
};

// Index 0 of every array keeps its default, so units, multipliers and chart lines are numbered
// from 1, as the pairs' from, to and path values expect; std::copy does no bounds check, so each
// list must fit its array after that slot.
MeasureTables fill(std::initializer_list<UnitNames> units, std::initializer_list<UnitMultiplier> multipliers,
                   std::initializer_list<const char*> chart, std::initializer_list<Pair> pairs) {
    MeasureTables t;
    std::copy(units.begin(), units.end(), t.units.begin() + 1);
    std::copy(multipliers.begin(), multipliers.end(), t.multipliers.begin() + 1);
    std::copy(chart.begin(), chart.end(), t.chartLines.begin() + 1);
    for (const Pair& p : pairs)
        t.conversions[size_t(p.from)][size_t(p.to)] = {p.path[1] == 0 ? 1 : 2, p.path, p.numerator,
                                                       p.denominator, p.range};
    return t;
}

// Units are numbered 1 (inches) to 8 (kilometers) in the order listed, and multipliers come in
// turned-over couples (1 and 2 are 1 ft over 12 in and its inverse). A two-step example: inches to
// yards, path {1, 3}, is 1 ft over 12 in and then 1 yd over 3 ft, a factor of 1 / 36.
MeasureTables lengthSet() {
    return fill({{"inches", "in"},
                 {"feet", "ft"},
                 {"yards", "yd"},
                 {"miles", "mi"},
                 {"millimeters", "mm"},
                 {"centimeters", "cm"},
                 {"meters", "m"},
                 {"kilometers", "km"}},
                {{{"1", 1, "ft"}, {"12", 12, "in"}, {2.5, 2, 3, 2}},
                 {{"12", 12, "in"}, {"1", 1, "ft"}, {3, 2, 2.5, 2}},
                 {{"1", 1, "yd"}, {"3", 3, "ft"}, {2, 2, 2, 2}},
                 {{"3", 3, "ft"}, {"1", 1, "yd"}, {2, 2, 2, 2}},
                 {{"1", 1, "mi"}, {"5280", 5280, "ft"}, {3.5, 2, 5, 2}},
                 {{"5280", 5280, "ft"}, {"1", 1, "mi"}, {5, 2, 3.5, 2}},
                 {{"1", 1, "m"}, {"1000", 1000, "mm"}, {4, 1, 5, 2}},
                 {{"1000", 1000, "mm"}, {"1", 1, "m"}, {5, 2, 4, 1}},
                 {{"1", 1, "m"}, {"100", 100, "cm"}, {3.5, 1, 4, 2}},
                 {{"100", 100, "cm"}, {"1", 1, "m"}, {4, 2, 3.5, 1}},
                 {{"1", 1, "km"}, {"1000", 1000, "m"}, {3, 2, 5, 1}},
                 {{"1000", 1000, "m"}, {"1", 1, "km"}, {5, 1, 3, 2}},
                 {{"1", 1, "in"}, {"2.54", 2.54, "cm"}, {3.5, 2, 5, 2}},
                 {{"2.54", 2.54, "cm"}, {"1", 1, "in"}, {5, 2, 3.5, 2}},
                 {{"1", 1, "m"}, {"39.37", 39.37, "in"}, {4.5, 1, 6, 2}},
                 {{"39.37", 39.37, "in"}, {"1", 1, "m"}, {6, 2, 4.5, 1}}},
                {"1 foot      =  12 inches", "1 yard      =  3 feet", "1 mile      =  5,280 feet",
                 "1 meter     =  1,000 mm", "1 meter     =  100 cm", "1 kilometer =  1,000 meters",
                 "1 inch      =  2.54 cm", "1 meter     =  39.37 inches"},
                {{1, 2, {1, 0}, 1, 12, {15, 150, 3, 3}},
                 {1, 3, {1, 3}, 1, 36, {39, 390, 6, 9}},
                 {1, 5, {15, 8}, 1000, 39.37, {3, 15, 1, 1}},
                 {1, 6, {14, 0}, 2.54, 1, {3, 15, 1, 1}},
                 {1, 7, {15, 0}, 1, 39.37, {50, 1000, 1, 1}},
                 {2, 1, {2, 0}, 12, 1, {3, 15, 1, 1}},
                 {2, 3, {3, 0}, 1, 3, {5, 29, 1, 1}},
                 {2, 4, {5, 0}, 1, 5280, {6000, 15000, 660, 880}},
                 {2, 6, {2, 14}, kFootInCentimeters, 1, {3, 15, 1, 1}},
                 {2, 7, {2, 15}, 12, 39.37, {5, 20, 1, 1}},
                 {3, 1, {4, 2}, 36, 1, {2, 10, 1, 1}},
                 {3, 2, {4, 0}, 3, 1, {5, 60, 1, 1}},
                 {3, 4, {4, 5}, 3, 5280, {3000, 15000, 220, 220}},
                 {4, 2, {6, 0}, 5280, 1, {2, 7, 1, 1}},
                 {4, 3, {6, 3}, 5280, 3, {2, 8, 1, 1}},
                 {5, 1, {7, 16}, 39.37, 1000, {50, 5000, 1, 1}},
                 {5, 6, {7, 10}, 100, 1000, {25, 1000, 1, 1}},
                 {5, 7, {7, 0}, 1, 1000, {1500, 15000, 1, 1}},
                 {6, 1, {13, 0}, 1, 2.54, {5, 50, 1, 1}},
                 {6, 2, {13, 1}, 1, kFootInCentimeters, {60, 600, 1, 1}},
                 {6, 5, {9, 8}, 1000, 100, {5, 20, 1, 1}},
                 {6, 7, {9, 0}, 1, 100, {200, 900, 1, 1}},
                 {7, 1, {16, 0}, 39.37, 1, {2, 9, 1, 1}},
                 {7, 2, {16, 1}, 39.37, 12, {2, 15, 1, 1}},
                 {7, 5, {8, 0}, 1000, 1, {2, 9, 1, 1}},
                 {7, 6, {10, 0}, 100, 1, {2, 15, 1, 1}},
                 {7, 8, {11, 0}, 1, 1000, {1500, 9000, 1, 1}},
                 {8, 7, {12, 0}, 1000, 1, {2, 9, 1, 1}}});
}

// Quarts to milliliters, path {12, 10}, multiplies .946 L per quart by 1000 mL per liter, stored
// directly as 946; gallons to liters, path {8, 12}, is 4 x .946 = 3.784, hence kGallonInLiters.
MeasureTables volumeSet() {
    return fill({{"fluid ounces", "fl oz"},
                 {"cups", "c"},
                 {"pints", "pt"},
                 {"quarts", "qt"},
                 {"gallons", "gal"},
                 {"milliliters", "mL"},
                 {"liters", "L"}},
                {{{"1", 1, "c"}, {"8", 8, "fl oz"}, {4, 1, 2, 5}},
                 {{"8", 8, "fl oz"}, {"1", 1, "c"}, {2, 5, 4, 1}},
                 {{"1", 1, "pt"}, {"2", 2, "c"}, {2, 2, 2.5, 1}},
                 {{"2", 2, "c"}, {"1", 1, "pt"}, {2.5, 1, 2, 2}},
                 {{"1", 1, "qt"}, {"2", 2, "pt"}, {2, 2, 2, 2}},
                 {{"2", 2, "pt"}, {"1", 1, "qt"}, {2, 2, 2, 2}},
                 {{"1", 1, "gal"}, {"4", 4, "qt"}, {2, 3, 2.5, 2}},
                 {{"4", 4, "qt"}, {"1", 1, "gal"}, {2.5, 2, 2, 3}},
                 {{"1", 1, "L"}, {"1000", 1000, "mL"}, {4, 1, 5, 2}},
                 {{"1000", 1000, "mL"}, {"1", 1, "L"}, {5, 2, 4, 1}},
                 {{"1", 1, "qt"}, {".946", kQuartInLiters, "L"}, {3, 2, 5, 1}},
                 {{".946", kQuartInLiters, "L"}, {"1", 1, "qt"}, {5, 1, 3, 2}}},
                {"1 cup    = 8 fluid ounces", "1 pint   = 2 cups", "1 quart  = 2 pints",
                 "1 gallon = 4 quarts", "1 liter  = 1,000 milliliters", "1 quart  = .946 liters"},
                {{1, 2, {1, 0}, 1, 8, {12, 120, 1, 1}},
                 {1, 3, {1, 3}, 1, 16, {20, 200, 2, 2}},
                 {2, 1, {2, 0}, 8, 1, {2, 9, 1, 1}},
                 {2, 3, {3, 0}, 1, 2, {3, 30, 1, 1}},
                 {2, 4, {3, 5}, 1, 4, {5, 50, 1, 1}},
                 {3, 1, {4, 2}, 16, 1, {2, 9, 1, 1}},
                 {3, 2, {4, 0}, 2, 1, {3, 50, 1, 1}},
                 {3, 4, {5, 0}, 1, 2, {3, 50, 1, 1}},
                 {3, 5, {5, 7}, 1, 8, {10, 100, 1, 1}},
                 {3, 7, {5, 12}, kQuartInLiters, 2, {2, 20, 1, 1}},
                 {4, 2, {6, 4}, 4, 1, {2, 15, 1, 1}},
                 {4, 3, {6, 0}, 2, 1, {2, 15, 1, 1}},
                 {4, 5, {7, 0}, 1, 4, {5, 75, 1, 1}},
                 {4, 6, {12, 10}, 946, 1, {2, 12, 1, 1}},
                 {4, 7, {12, 0}, kQuartInLiters, 1, {2, 18, 1, 1}},
                 {5, 3, {8, 6}, 8, 1, {2, 11, 1, 1}},
                 {5, 4, {8, 0}, 4, 1, {2, 21, 1, 1}},
                 {5, 7, {8, 12}, kGallonInLiters, 1, {2, 18, 1, 1}},
                 {6, 4, {9, 11}, 1, 946, {500, 15000, 1, 1}},
                 {6, 7, {9, 0}, 1, 1000, {500, 15000, 1, 1}},
                 {7, 3, {11, 6}, 2, kQuartInLiters, {2, 20, 1, 1}},
                 {7, 4, {11, 0}, 1, kQuartInLiters, {2, 50, 1, 1}},
                 {7, 5, {11, 7}, 1, kGallonInLiters, {5, 50, 1, 1}},
                 {7, 6, {10, 0}, 1000, 1, {2, 9, 1, 1}}});
}

// Units run 1 (ounces) to 5 (kilograms); tons to kilograms, path {4, 8}, is 2000 lb x .454 = 908,
// and ounces to kilograms, path {1, 8}, is .454 / 16.
MeasureTables weightSet() {
    return fill({{"ounces", "oz"}, {"pounds", "lb"}, {"tons", "tons"}, {"grams", "g"}, {"kilograms", "kg"}},
                {{{"1", 1, "lb"}, {"16", 16, "oz"}, {2.5, 2, 3, 2}},
                 {{"16", 16, "oz"}, {"1", 1, "lb"}, {3, 2, 2.5, 2}},
                 {{"1", 1, "ton"}, {"2000", 2000, "lb"}, {3, 3, 5, 2}},
                 {{"2000", 2000, "lb"}, {"1", 1, "ton"}, {5, 2, 3, 3}},
                 {{"1", 1, "kg"}, {"1000", 1000, "g"}, {3, 2, 5, 1}},
                 {{"1000", 1000, "g"}, {"1", 1, "kg"}, {5, 1, 3, 2}},
                 {{"1", 1, "lb"}, {".454", 0.454, "kg"}, {3.5, 2, 5, 2}},
                 {{".454", 0.454, "kg"}, {"1", 1, "lb"}, {5, 2, 3.5, 2}}},
                {"1 pound    = 16 ounces", "1 ton      = 2,000 pounds", "1 kilogram = 1,000 grams",
                 "1 pound    = .454 kilograms"},
                {{1, 2, {1, 0}, 1, 16, {20, 120, 2, 2}},
                 {1, 5, {1, 8}, 0.454, 16, {30, 200, 1, 1}},
                 {2, 1, {2, 0}, 16, 1, {2, 9, 1, 1}},
                 {2, 3, {3, 0}, 1, 2000, {2500, 19000, 250, 250}},
                 {2, 4, {8, 6}, 454, 1, {2, 9, 1, 1}},
                 {2, 5, {8, 0}, 0.454, 1, {3, 15, 1, 1}},
                 {3, 2, {4, 0}, 2000, 1, {2, 8, 1, 1}},
                 {3, 5, {4, 8}, 908, 1, {2, 8, 1, 1}},
                 {4, 2, {5, 7}, 1, 454, {5, 5000, 1, 1}},
                 {4, 5, {5, 0}, 1, 1000, {1200, 9000, 1, 1}},
                 {5, 1, {7, 2}, 16, 0.454, {2, 9, 1, 1}},
                 {5, 2, {7, 0}, 1, 0.454, {2, 20, 1, 1}},
                 {5, 4, {6, 0}, 1000, 1, {2, 9, 1, 1}}});
}

} // namespace

// Each call builds all three sets afresh.
ConversionSets BuildConversionTables() {
    return {lengthSet(), volumeSet(), weightSet()};
}

// The name must match exactly in upper case; any other name gives a default MeasureTables with
// nothing filled in.
MeasureTables LoadMeasureTables(const ConversionSets& sets, const std::string& measure) {
    if (measure == "LENGTH") return sets.length;
    if (measure == "VOLUME") return sets.volume;
    if (measure == "WEIGHT") return sets.weight;
    return {};
}

// These counts equal the lengths of the chart lists given to fill (8, 6 and 4), so a chart line
// added there must be counted here too; unknown names give 0.
int ChartLineCount(const std::string& measure) {
    if (measure == "LENGTH") return 8;
    if (measure == "VOLUME") return 6;
    if (measure == "WEIGHT") return 4;
    return 0;
}

// Reads digits up to the first character that is neither a digit nor the first point, adding each
// decimal digit times its place value: ".946" gives 9 x 0.1, then 4 x 0.01, then 6 x 0.001. A
// second point, a sign, a comma or a space ends the number, so "5,280" reads as 5, and a text with
// no leading digit gives 0.
double LeadingNumber(const std::string& s) {
    double value = 0;
    double scale = 0; // 0 before the point, then 0.1, 0.01, ...
    for (char c : s) {
        if (c == '.' && scale == 0) {
            scale = 0.1;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10;
            }
        } else {
            break;
        }
    }
    return value;
}

// Whole numbers go to platform::Format as they are; others are first rounded half up to
// thousandths, so 2.54 / 3 = 0.84666... is formatted as 0.847.
std::string FormatQuantity(double x) {
    if (x == std::floor(x)) return platform::Format(x);
    return platform::Format(RoundThousandths(x));
}

} // namespace conversion
