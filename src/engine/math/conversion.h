#pragma once
// The unit tables of the US standard - metric conversion lesson, and the small readers of
// their texts. For each measure: the units, the unit multipliers (reciprocal pairs 2k - 1
// and 2k) with where their unit names stand, the chart lines, and for every convertible pair
// of units the multipliers to apply, the conversion factor and the quantities to ask about.
// All tables are 1-based, as the lesson indexes them; entries not filled are empty texts.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace conversion {

struct MeasureTables {
    std::array<std::array<std::string, 3>, 9> units{};   // (unit, 1) plural name, (unit, 2) abbreviation
    std::array<std::string, 17> multipliers{};           // "1 ft/12 in"
    std::array<std::string, 17> layouts{};               // "2.5,2,3,2"
    std::array<std::array<std::string, 9>, 9> paths{};   // (from, to): "1" or "1,3"
    std::array<std::array<std::string, 9>, 9> factors{}; // (from, to): "1,12"
    std::array<std::array<std::string, 9>, 9> ranges{};  // (from, to): "15,150,3,3"
    std::array<std::string, 9> chartLines{};             // "1 foot      =  12 inches"
};

// The three source sets, built fresh on every call.
struct ConversionSets {
    MeasureTables length, volume, weight;
};
ConversionSets BuildConversionTables();

// The set of "LENGTH", "VOLUME" or "WEIGHT"; any other measure gives empty tables.
MeasureTables LoadMeasureTables(const ConversionSets& sets, const std::string& measure);

// Number of chart lines of a measure: 8 LENGTH, 6 VOLUME, 4 WEIGHT (0 for anything else).
int ChartLineCount(const std::string& measure);

// The decimal number at the start of a text, read up to the first character that cannot
// continue it; 0 when the text starts with no number (".946" reads 0.946, "1 ft" reads 1).
double LeadingNumber(const std::string& s);

// Pieces of s between separators (an empty text gives one empty piece).
std::vector<std::string> SplitText(const std::string& s, char separator);

struct QuantityRange {
    int lo = 0, hi = 0, step1 = 0, step2 = 0;
};
struct UnitMultiplier {
    std::string num, den; // "1 ft", "12 in"
};
struct CancelLayout {
    double numOffset = 0, numWidth = 0, denOffset = 0, denWidth = 0;
};
// Each gives nothing when the text does not have exactly four (two) parts.
std::optional<QuantityRange> ParseRangeSpec(const std::string& rangeText);
std::optional<UnitMultiplier> SplitUnitMultiplier(const std::string& multiplier);
std::optional<CancelLayout> ParseCancelLayout(const std::string& layout);

// The unit abbreviation of one side of a multiplier: the text after its number and blank
// ("8 fl oz" gives "fl oz").
std::string SideUnit(const std::string& side);
// The value of a side's number over the other's: a multiplier's own value is 1 in units, this
// is the number it multiplies a quantity by ("1 ft/12 in" gives 1/12).
double MultiplierNumber(const std::string& multiplier);
// num / den of a factor text "num,den".
double FactorValue(const std::string& factor);
// A quantity as text: whole numbers as they are, others rounded to thousandths, in the
// general number form (2.5, 1000, 0.003, 1981.204).
std::string FormatQuantity(double x);

} // namespace conversion
