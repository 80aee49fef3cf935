#include "engine/math/conversion.h"

#include "engine/math/arith.h"
#include "platform/runtime.h"

#include <cctype>
#include <cmath>
#include <initializer_list>

namespace conversion {

namespace {

struct Unit {
    const char* name;
    const char* abbreviation;
};
struct Multiplier {
    const char* text;
    const char* layout;
};
struct Pair {
    int from, to;
    const char* path;
    const char* factor;
    const char* range;
};

MeasureTables fill(std::initializer_list<Unit> units, std::initializer_list<Multiplier> multipliers,
                   std::initializer_list<const char*> chart, std::initializer_list<Pair> pairs) {
    MeasureTables t;
    size_t i = 1;
    for (const Unit& u : units) {
        t.units[i][1] = u.name;
        t.units[i][2] = u.abbreviation;
        ++i;
    }
    i = 1;
    for (const Multiplier& m : multipliers) {
        t.multipliers[i] = m.text;
        t.layouts[i] = m.layout;
        ++i;
    }
    i = 1;
    for (const char* line : chart)
        t.chartLines[i++] = line;
    for (const Pair& p : pairs) {
        t.paths[p.from][p.to] = p.path;
        t.factors[p.from][p.to] = p.factor;
        t.ranges[p.from][p.to] = p.range;
    }
    return t;
}

MeasureTables lengthSet() {
    return fill({{"inches", "in"},
                 {"feet", "ft"},
                 {"yards", "yd"},
                 {"miles", "mi"},
                 {"millimeters", "mm"},
                 {"centimeters", "cm"},
                 {"meters", "m"},
                 {"kilometers", "km"}},
                {{"1 ft/12 in", "2.5,2,3,2"},
                 {"12 in/1 ft", "3,2,2.5,2"},
                 {"1 yd/3 ft", "2,2,2,2"},
                 {"3 ft/1 yd", "2,2,2,2"},
                 {"1 mi/5280 ft", "3.5,2,5,2"},
                 {"5280 ft/1 mi", "5,2,3.5,2"},
                 {"1 m/1000 mm", "4,1,5,2"},
                 {"1000 mm/1 m", "5,2,4,1"},
                 {"1 m/100 cm", "3.5,1,4,2"},
                 {"100 cm/1 m", "4,2,3.5,1"},
                 {"1 km/1000 m", "3,2,5,1"},
                 {"1000 m/1 km", "5,1,3,2"},
                 {"1 in/2.54 cm", "3.5,2,5,2"},
                 {"2.54 cm/1 in", "5,2,3.5,2"},
                 {"1 m/39.37 in", "4.5,1,6,2"},
                 {"39.37 in/1 m", "6,2,4.5,1"}},
                {"1 foot      =  12 inches", "1 yard      =  3 feet", "1 mile      =  5,280 feet",
                 "1 meter     =  1,000 mm", "1 meter     =  100 cm", "1 kilometer =  1,000 meters",
                 "1 inch      =  2.54 cm", "1 meter     =  39.37 inches"},
                {{1, 2, "1", "1,12", "15,150,3,3"},
                 {1, 3, "1,3", "1,36", "39,390,6,9"},
                 {1, 5, "15,8", "1000,39.37", "3,15,1,1"},
                 {1, 6, "14", "2.54,1", "3,15,1,1"},
                 {1, 7, "15", "1,39.37", "50,1000,1,1"},
                 {2, 1, "2", "12,1", "3,15,1,1"},
                 {2, 3, "3", "1,3", "5,29,1,1"},
                 {2, 4, "5", "1,5280", "6000,15000,660,880"},
                 {2, 6, "2,14", "30.48,1", "3,15,1,1"},
                 {2, 7, "2,15", "12,39.37", "5,20,1,1"},
                 {3, 1, "4,2", "36,1", "2,10,1,1"},
                 {3, 2, "4", "3,1", "5,60,1,1"},
                 {3, 4, "4,5", "3,5280", "3000,15000,220,220"},
                 {4, 2, "6", "5280,1", "2,7,1,1"},
                 {4, 3, "6,3", "5280,3", "2,8,1,1"},
                 {5, 1, "7,16", "39.37,1000", "50,5000,1,1"},
                 {5, 6, "7,10", "100,1000", "25,1000,1,1"},
                 {5, 7, "7", "1,1000", "1500,15000,1,1"},
                 {6, 1, "13", "1,2.54", "5,50,1,1"},
                 {6, 2, "13,1", "1,30.48", "60,600,1,1"},
                 {6, 5, "9,8", "1000,100", "5,20,1,1"},
                 {6, 7, "9", "1,100", "200,900,1,1"},
                 {7, 1, "16", "39.37,1", "2,9,1,1"},
                 {7, 2, "16,1", "39.37,12", "2,15,1,1"},
                 {7, 5, "8", "1000,1", "2,9,1,1"},
                 {7, 6, "10", "100,1", "2,15,1,1"},
                 {7, 8, "11", "1,1000", "1500,9000,1,1"},
                 {8, 7, "12", "1000,1", "2,9,1,1"}});
}

MeasureTables volumeSet() {
    return fill({{"fluid ounces", "fl oz"},
                 {"cups", "c"},
                 {"pints", "pt"},
                 {"quarts", "qt"},
                 {"gallons", "gal"},
                 {"milliliters", "mL"},
                 {"liters", "L"}},
                {{"1 c/8 fl oz", "4,1,2,5"},
                 {"8 fl oz/1 c", "2,5,4,1"},
                 {"1 pt/2 c", "2,2,2.5,1"},
                 {"2 c/1 pt", "2.5,1,2,2"},
                 {"1 qt/2 pt", "2,2,2,2"},
                 {"2 pt/1 qt", "2,2,2,2"},
                 {"1 gal/4 qt", "2,3,2.5,2"},
                 {"4 qt/1 gal", "2.5,2,2,3"},
                 {"1 L/1000 mL", "4,1,5,2"},
                 {"1000 mL/1 L", "5,2,4,1"},
                 {"1 qt/.946 L", "3,2,5,1"},
                 {".946 L/1 qt", "5,1,3,2"}},
                {"1 cup    = 8 fluid ounces", "1 pint   = 2 cups", "1 quart  = 2 pints",
                 "1 gallon = 4 quarts", "1 liter  = 1,000 milliliters", "1 quart  = .946 liters"},
                {{1, 2, "1", "1,8", "12,120,1,1"},
                 {1, 3, "1,3", "1,16", "20,200,2,2"},
                 {2, 1, "2", "8,1", "2,9,1,1"},
                 {2, 3, "3", "1,2", "3,30,1,1"},
                 {2, 4, "3,5", "1,4", "5,50,1,1"},
                 {3, 1, "4,2", "16,1", "2,9,1,1"},
                 {3, 2, "4", "2,1", "3,50,1,1"},
                 {3, 4, "5", "1,2", "3,50,1,1"},
                 {3, 5, "5,7", "1,8", "10,100,1,1"},
                 {3, 7, "5,12", ".946,2", "2,20,1,1"},
                 {4, 2, "6,4", "4,1", "2,15,1,1"},
                 {4, 3, "6", "2,1", "2,15,1,1"},
                 {4, 5, "7", "1,4", "5,75,1,1"},
                 {4, 6, "12,10", "946,1", "2,12,1,1"},
                 {4, 7, "12", ".946,1", "2,18,1,1"},
                 {5, 3, "8,6", "8,1", "2,11,1,1"},
                 {5, 4, "8", "4,1", "2,21,1,1"},
                 {5, 7, "8,12", "3.784,1", "2,18,1,1"},
                 {6, 4, "9,11", "1,946", "500,15000,1,1"},
                 {6, 7, "9", "1,1000", "500,15000,1,1"},
                 {7, 3, "11,6", "2,.946", "2,20,1,1"},
                 {7, 4, "11", "1,.946", "2,50,1,1"},
                 {7, 5, "11,7", "1,3.784", "5,50,1,1"},
                 {7, 6, "10", "1000,1", "2,9,1,1"}});
}

MeasureTables weightSet() {
    return fill({{"ounces", "oz"}, {"pounds", "lb"}, {"tons", "tons"}, {"grams", "g"}, {"kilograms", "kg"}},
                {{"1 lb/16 oz", "2.5,2,3,2"},
                 {"16 oz/1 lb", "3,2,2.5,2"},
                 {"1 ton/2000 lb", "3,3,5,2"},
                 {"2000 lb/1 ton", "5,2,3,3"},
                 {"1 kg/1000 g", "3,2,5,1"},
                 {"1000 g/1 kg", "5,1,3,2"},
                 {"1 lb/.454 kg", "3.5,2,5,2"},
                 {".454 kg/1 lb", "5,2,3.5,2"}},
                {"1 pound    = 16 ounces", "1 ton      = 2,000 pounds", "1 kilogram = 1,000 grams",
                 "1 pound    = .454 kilograms"},
                {{1, 2, "1", "1,16", "20,120,2,2"},
                 {1, 5, "1,8", ".454,16", "30,200,1,1"},
                 {2, 1, "2", "16,1", "2,9,1,1"},
                 {2, 3, "3", "1,2000", "2500,19000,250,250"},
                 {2, 4, "8,6", "454,1", "2,9,1,1"},
                 {2, 5, "8", ".454,1", "3,15,1,1"},
                 {3, 2, "4", "2000,1", "2,8,1,1"},
                 {3, 5, "4,8", "908,1", "2,8,1,1"},
                 {4, 2, "5,7", "1,454", "5,5000,1,1"},
                 {4, 5, "5", "1,1000", "1200,9000,1,1"},
                 {5, 1, "7,2", "16,.454", "2,9,1,1"},
                 {5, 2, "7", "1,.454", "2,20,1,1"},
                 {5, 4, "6", "1000,1", "2,9,1,1"}});
}

} // namespace

ConversionSets BuildConversionTables() {
    return {lengthSet(), volumeSet(), weightSet()};
}

MeasureTables LoadMeasureTables(const ConversionSets& sets, const std::string& measure) {
    if (measure == "LENGTH") return sets.length;
    if (measure == "VOLUME") return sets.volume;
    if (measure == "WEIGHT") return sets.weight;
    return {};
}

int ChartLineCount(const std::string& measure) {
    if (measure == "LENGTH") return 8;
    if (measure == "VOLUME") return 6;
    if (measure == "WEIGHT") return 4;
    return 0;
}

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

std::vector<std::string> SplitText(const std::string& s, char separator) {
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::optional<QuantityRange> ParseRangeSpec(const std::string& rangeText) {
    const std::vector<std::string> p = SplitText(rangeText, ',');
    if (p.size() != 4) return std::nullopt;
    auto whole = [](const std::string& t) { return int(std::lround(LeadingNumber(t))); };
    return QuantityRange{whole(p[0]), whole(p[1]), whole(p[2]), whole(p[3])};
}

std::optional<UnitMultiplier> SplitUnitMultiplier(const std::string& multiplier) {
    const std::vector<std::string> p = SplitText(multiplier, '/');
    if (p.size() != 2) return std::nullopt;
    return UnitMultiplier{p[0], p[1]};
}

std::optional<CancelLayout> ParseCancelLayout(const std::string& layout) {
    const std::vector<std::string> p = SplitText(layout, ',');
    if (p.size() != 4) return std::nullopt;
    return CancelLayout{LeadingNumber(p[0]), LeadingNumber(p[1]), LeadingNumber(p[2]), LeadingNumber(p[3])};
}

std::string SideUnit(const std::string& side) {
    const size_t blank = side.find(' ');
    return blank == std::string::npos ? std::string() : side.substr(blank + 1);
}

double MultiplierNumber(const std::string& multiplier) {
    const std::optional<UnitMultiplier> m = SplitUnitMultiplier(multiplier);
    if (!m) return 0;
    return LeadingNumber(m->num) / LeadingNumber(m->den);
}

double FactorValue(const std::string& factor) {
    const size_t comma = factor.find(',');
    const double num = LeadingNumber(factor);
    const double den = comma == std::string::npos ? 0 : LeadingNumber(factor.substr(comma + 1));
    return num / den;
}

std::string FormatQuantity(double x) {
    if (x == std::floor(x)) return platform::Format(x);
    return platform::Format(RoundThousandths(x));
}

} // namespace conversion
