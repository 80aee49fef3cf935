#pragma once
// The unit tables of the US standard - metric conversion lesson. For each measure: the units,
// the unit multipliers (reciprocal pairs 2k - 1 and 2k) with where their unit names stand, the
// chart lines, and for every convertible pair of units the multipliers to apply, the conversion
// factor and the quantities to ask about. All tables are 1-based, as the lesson indexes them;
// entries not filled keep their empty start values.
#include <array>
#include <string>

namespace conversion {

struct UnitNames {
    std::string name, abbreviation; // "inches", "in"
};

// One side of a unit multiplier: its number as written, the value the lesson computes with, and
// its unit ("12", 12, "in"; ".946", .946, "L").
struct MultiplierSide {
    std::string numeral;
    double number = 0;
    std::string unit;
    std::string text() const { return numeral + " " + unit; } // "12 in"
};

// Where the unit names of a multiplier stand, in columns from where its fraction starts, and
// how wide they are: what a cancelling stroke covers.
struct CancelLayout {
    double numOffset = 0, numWidth = 0, denOffset = 0, denWidth = 0;
};

struct UnitMultiplier {
    MultiplierSide num, den; // "1 ft" over "12 in"
    CancelLayout layout;
};

// The quantities asked about: lo to hi, those divisible by step1 or by step2.
struct QuantityRange {
    int lo = 0, hi = 0, step1 = 0, step2 = 0;
};

// Converting a quantity from one unit to another: the one or two multipliers applied in turn,
// and q x numerator / denominator. stepCount 0: the table has no conversion for the pair.
struct UnitConversion {
    int stepCount = 0;
    std::array<int, 2> multipliers{};
    double numerator = 0, denominator = 0;
    QuantityRange range;
};

struct MeasureTables {
    std::array<UnitNames, 9> units{};
    std::array<UnitMultiplier, 17> multipliers{};
    std::array<std::array<UnitConversion, 9>, 9> conversions{}; // (from, to)
    std::array<std::string, 9> chartLines{};                    // "1 foot      =  12 inches"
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

// The decimal number at the start of a text, read digit by digit up to the first character that
// cannot continue it; 0 when the text starts with no number (".946" reads 0.946, "1 ft" reads 1).
double LeadingNumber(const std::string& s);

// A quantity as text: whole numbers as they are, others rounded to thousandths, in the
// general number form (2.5, 1000, 0.003, 1981.204).
std::string FormatQuantity(double x);

} // namespace conversion
