#pragma once
// The module state of the US standard - metric conversion lesson: the measure and kind of the
// current problem, the unit tables of its measure with the module variables read from them
// (stopping the program on a pair the tables cannot convert), and the chart box of a measure's
// relationships beside the problem.
#include "engine/draw/choices.h"
#include "engine/math/conversion.h"
#include "platform/color.h"

#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void USStandardMetricConversionLesson();

namespace us_metric {

// "LENGTH", "VOLUME" or "WEIGHT"; "IMPERIAL", "METRIC" or "MIXED".
extern std::string& gMeasure;
extern std::string& gConversionKind;
// The three source sets, rebuilt at every entry, and the copy of the current measure's set.
extern conversion::ConversionSets& gSourceSets;
extern conversion::MeasureTables& gCurrent;

extern int16_t& gRangeLo;
extern int16_t& gRangeHi;
extern int16_t& gRangeStep1;
extern int16_t& gRangeStep2;
extern std::string& gMultiplierNum;
extern std::string& gMultiplierDen;
extern double& gNumUnitOffset;
extern double& gNumUnitWidth;
extern double& gDenUnitOffset;
extern double& gDenUnitWidth;

// One conversion problem: the pair of units, the quantity q in the from unit and the answer
// q x numerator / denominator (up to 36960, 7 miles in feet), with the one or two unit
// multipliers that convert it.
struct ConversionProblem {
    int16_t from = 0, to = 0;
    std::string fromName, fromAbbrev, toName, toAbbrev;
    int32_t q = 0;
    double numerator = 0, denominator = 1, answer = 0;
    int16_t stepCount = 0;
    int16_t multiplier1 = 0, multiplier2 = 0; // numbers in the current measure's multipliers
};
extern ConversionProblem& gProblem;
// "Integer" or "Fraction"; set only for "IMPERIAL" problems.
extern std::string& gAnswerKind;

// Draws the measure, the kind, the pair of units and the quantity from the seeded generator
// into gMeasure, gConversionKind, gCurrent and gProblem (the tables are built first when they
// are still empty).
void ChooseConversion();
// "Convert 78 inches to feet."
std::string ConversionQuestion(const ConversionProblem& p);
// The right answer at entry 1 and three distractors. "IMPERIAL" choices are "num/den" texts;
// the others are numbers. Draws the distractors from the generator.
ChoiceTexts BuildConversionChoices(const ConversionProblem& p);

// Fills the three source sets.
void BuildConversionTables();
// Copies the set of gMeasure into the current tables, empty entries included.
void LoadMeasureTables();
// Each copies a row of the current tables into the module's variables: the quantities to ask
// about converting from one unit to another (a pair the tables cannot convert stops the program),
// the numerator and denominator texts of a unit multiplier, and where its unit names stand.
void LoadRange(int16_t from, int16_t to);
void LoadMultiplierTexts(int16_t m);
void LoadCancelLayout(int16_t m);

// Graph box 1 at row 2.5, column 25, 15 cells by 6.5 rows, Courier New 10 bold, its user
// scale (0, 0)-(50, lines + 1), every chart line of the measure in black; then shown.
void ShowConversionChart();
// Chart line n printed at (2, n - 0.5) of the box in colour (red highlights a line) and shown
// at once. The measure is not used.
void ShowChartLine(const std::string& measure, int16_t n, platform::Color colour);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace us_metric
