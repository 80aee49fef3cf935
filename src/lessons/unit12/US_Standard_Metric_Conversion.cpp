/*
 * Teaches converting a measurement with unit multipliers. The lesson draws a measure, a kind of
 * conversion and a pair of units from a table, then a quantity that fits the conversion's range
 * and steps. It builds four answer texts whose form depends on the kind, and plays a one-step or
 * two-step worked solution that writes the quantity, multiplies by each multiplier and strikes out
 * the cancelled units. All module variables live in one State object, reached through global
 * references. ChooseConversion must run before BuildConversionChoices, because the choices read
 * gConversionKind and gAnswerKind; the worked solution then reads the multiplier texts and cancel
 * layout that LoadMultiplierTexts and LoadCancelLayout leave in globals.
 */
#include "lessons/unit12/US_Standard_Metric_Conversion.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/draw/graph.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/surfaces.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/stop.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace us_metric {

namespace {

// Where the worked solution writes: the quantity, the unit multipliers and the units struck out,
// and the result built up as it multiplies.
struct Working {
    // quantityRow is the row that writeQuantity locates to, and strikeOut draws its two lines
    // relative to it. strike1Col and strike2Col are where the two cancelled unit texts begin.
    // strikeWidth is the length of both strokes.
    double quantityRow = 11, quantityCol = 1;
    double multiplierCol = 0;
    double strike1Col = 0, strike2Col = 0, strikeWidth = 0;
    // The products as texts, with factors joined by the dot glyph. resultDen stays empty while
    // every denominator factor is 1, and is set to "1" just before it is printed.
    std::string resultNum, resultDen;
    // The numeric products behind the texts, used to print an IMPERIAL answer as a mixed number.
    double resultNumValue = 0, resultDenValue = 1;
};

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // gMeasure is a kMeasures entry ("LENGTH", "VOLUME" or "WEIGHT"). It selects the tables copied
    // into gCurrent and the chart lines.
    std::string gMeasure{};
    std::string gConversionKind{};
    // gSourceSets is built once; gCurrent is replaced by LoadMeasureTables on every draw.
    conversion::ConversionSets gSourceSets{};
    conversion::MeasureTables gCurrent{};
    // Filled by LoadRange: a quantity is accepted when it is drawn from gRangeLo to gRangeHi and
    // is a multiple of a nonzero gRangeStep1 or gRangeStep2.
    int16_t gRangeLo = 0;
    int16_t gRangeHi = 0;
    int16_t gRangeStep1 = 0;
    int16_t gRangeStep2 = 0;
    std::string gMultiplierNum{};
    std::string gMultiplierDen{};
    // Offsets are measured from the column where the multiplier fraction starts, and widths are in
    // text columns. writeMultiplier reloads them for each multiplier.
    double gNumUnitOffset = 0;
    double gNumUnitWidth = 0;
    double gDenUnitOffset = 0;
    double gDenUnitWidth = 0;
    ConversionProblem gProblem{};
    // Set to "Integer" or "Fraction" only for IMPERIAL problems; other kinds leave the previous
    // value, which is never read for them.
    std::string gAnswerKind{};
    Working gWork{};
};
// ResetState assigns a fresh State into this same object, so the references below stay bound to
// it.
State state;

} // namespace

std::string& gMeasure = state.gMeasure;
std::string& gConversionKind = state.gConversionKind;
conversion::ConversionSets& gSourceSets = state.gSourceSets;
conversion::MeasureTables& gCurrent = state.gCurrent;

int16_t& gRangeLo = state.gRangeLo;
int16_t& gRangeHi = state.gRangeHi;
int16_t& gRangeStep1 = state.gRangeStep1;
int16_t& gRangeStep2 = state.gRangeStep2;
std::string& gMultiplierNum = state.gMultiplierNum;
std::string& gMultiplierDen = state.gMultiplierDen;
double& gNumUnitOffset = state.gNumUnitOffset;
double& gNumUnitWidth = state.gNumUnitWidth;
double& gDenUnitOffset = state.gDenUnitOffset;
double& gDenUnitWidth = state.gDenUnitWidth;

ConversionProblem& gProblem = state.gProblem;
std::string& gAnswerKind = state.gAnswerKind;

namespace {

// The draw of a unit's number: lo to hi, drawn again while it gives an excluded number. A fixed
// unit takes no draw.
struct UnitDraw {
    int16_t lo = 0, hi = 0;
    std::vector<int16_t> excluded{};
    bool fixed = false;
};

// lo and hi are both the unit, so drawUnit returns it without drawing.
UnitDraw Fixed(int16_t unit) {
    return {unit, unit, {}, true};
}

// The pairs of units of one measure and kind: the draw of the from unit, then the draw of the
// to unit for each from unit the first can give.
struct UnitChoice {
    const char* measure;
    const char* kind;
    UnitDraw from;
    std::map<int16_t, UnitDraw> to;
};

// One row per measure and kind. For example, LENGTH IMPERIAL draws its from unit from 1 to 4; from
// 2, its to unit is drawn from 1 to 4 excluding 2, so the two units differ. In the LENGTH MIXED
// row, the from units with no entry in the to map (3, 4 and 8) are excluded from the from draw.
const std::vector<UnitChoice>& unitChoices() {
    // clang-format off
    static const std::vector<UnitChoice> rows = {
        {"LENGTH", "IMPERIAL", {1, 4},
         {{1, {2, 3}}, {2, {1, 4, {2}}}, {3, {1, 4, {3}}}, {4, {2, 3}}}},
        {"LENGTH", "METRIC", {5, 8},
         {{5, {6, 7}}, {6, {5, 7, {6}}}, {7, {5, 8, {7}}}, {8, {7, 7}}}},
        {"LENGTH", "MIXED", {1, 8, {3, 4, 8}},
         {{1, {5, 7}}, {2, {6, 7}}, {5, Fixed(1)}, {6, {1, 2}}, {7, {1, 2}}}},
        {"VOLUME", "IMPERIAL", {1, 5},
         {{1, {2, 3}}, {2, {1, 4, {2}}}, {3, {1, 5, {3}}}, {4, {2, 5, {4}}}, {5, {3, 4}}}},
        {"VOLUME", "METRIC", {6, 7},
         {{6, Fixed(7)}, {7, Fixed(6)}}},
        {"VOLUME", "MIXED", {1, 7, {1, 2}},
         {{3, Fixed(7)}, {4, {6, 7}}, {5, Fixed(7)}, {6, Fixed(4)}, {7, {3, 5}}}},
        {"WEIGHT", "IMPERIAL", {1, 3},
         {{1, Fixed(2)}, {2, {1, 3, {2}}}, {3, Fixed(2)}}},
        {"WEIGHT", "METRIC", {4, 5},
         {{4, Fixed(5)}, {5, Fixed(4)}}},
        {"WEIGHT", "MIXED", {1, 5},
         {{1, Fixed(5)}, {2, {4, 5}}, {3, Fixed(5)}, {4, Fixed(2)}, {5, {1, 2}}}},
    };
    // clang-format on
    return rows;
}

// Redraws until the unit is not in excluded. Each try is counted on a DrawLimit named for this
// draw.
int16_t drawUnit(const UnitDraw& draw) {
    if (draw.fixed) return draw.lo;
    numbers::DrawLimit limit("unit for a conversion");
    for (;;) {
        limit.count();
        const auto unit = int16_t(Rand(draw.lo, draw.hi));
        if (std::find(draw.excluded.begin(), draw.excluded.end(), unit) == draw.excluded.end()) return unit;
    }
}

// The from and to units of a measure and kind, drawn by the table above.
std::pair<int16_t, int16_t> chooseUnits(const std::string& measure, const std::string& kind) {
    // Uses the first row matching the measure and kind. If no row matches, or the drawn from unit
    // has no entry in the to map, the loop ends and the program stops.
    for (const UnitChoice& choice : unitChoices()) {
        if (measure != choice.measure || kind != choice.kind) continue;
        const int16_t from = drawUnit(choice.from);
        const auto to = choice.to.find(from);
        if (to == choice.to.end()) break;
        return {from, drawUnit(to->second)};
    }
    platform::stopProgram();
}

// Entry 0 is empty so that Rand(1, 3) indexes a name directly.
const char* const kMeasures[4] = {"", "LENGTH", "VOLUME", "WEIGHT"};
const char* const kKinds[4] = {"", "IMPERIAL", "METRIC", "MIXED"};

// The one formatter for numbers in this lesson's texts, so answers and distractors compare as
// shown.
std::string general(double x) {
    return platform::Format(x);
}

// Counts the characters after the decimal point: "2.375" gives 3, and "6" gives 0.
size_t decimalsOf(const std::string& t) {
    const size_t point = t.find('.');
    return point == std::string::npos ? 0 : t.size() - point - 1;
}

} // namespace

// Each attempt draws a measure, a kind and units, loads that measure's tables and range, then
// draws a quantity. An IMPERIAL attempt whose answer is too small goes back to the top, so the
// measure and kind are drawn afresh. gProblem is written only once an attempt is accepted.
void ChooseConversion() {
    // An empty name for length unit 1 shows the tables have not been built yet, so the first call
    // builds them.
    if (gSourceSets.length.units[1].name.empty()) BuildConversionTables();
    numbers::DrawLimit limit("amount on the conversion's steps");
    for (;;) {
        limit.count();
        gMeasure = kMeasures[int(Rand(1, 3))];
        gConversionKind = kKinds[int(Rand(1, 3))];
        const auto [from, to] = chooseUnits(gMeasure, gConversionKind);
        // Must come before the reads of gCurrent below, because it replaces gCurrent with the
        // tables for the new gMeasure.
        LoadMeasureTables();
        ConversionProblem p;
        p.from = from;
        p.to = to;
        p.fromName = gCurrent.units[size_t(from)].name;
        p.fromAbbrev = gCurrent.units[size_t(from)].abbreviation;
        p.toName = gCurrent.units[size_t(to)].name;
        p.toAbbrev = gCurrent.units[size_t(to)].abbreviation;
        LoadRange(from, to);
        // A step of 0 would divide by zero: it admits no quantity through that step.
        auto onStep = [](int32_t q, int16_t step) { return step != 0 && q % step == 0; };
        // For example, with steps 12 and 0, a draw of 30 is redrawn and 36 is kept.
        do {
            limit.count();
            p.q = int32_t(Rand(gRangeLo, gRangeHi));
        } while (!onStep(p.q, gRangeStep1) && !onStep(p.q, gRangeStep2));
        const conversion::UnitConversion& conversion = gCurrent.conversions[size_t(from)][size_t(to)];
        p.numerator = conversion.numerator;
        p.denominator = conversion.denominator;
        // With q 78, numerator 1 and denominator 12, the answer is 6.5.
        p.answer = double(p.q) * p.numerator / p.denominator;
        if (gConversionKind == "IMPERIAL") {
            const double product = double(p.q) * p.numerator;
            // The answer is "Integer" only when q times the numerator divides evenly by the
            // denominator: 78 × 1 leaves 6 over 12, so that case is "Fraction".
            gAnswerKind = std::fmod(product, p.denominator) == 0 ? "Integer" : "Fraction";
            // A whole answer below 2 or a fractional answer below 1 rejects the whole attempt;
            // gAnswerKind has already been overwritten and is set again on the next try.
            if (gAnswerKind == "Integer" ? p.answer < 2 : p.answer < 1) continue;
        }
        // multiplier2 is written only for two-step conversions; otherwise it keeps its default.
        p.stepCount = int16_t(conversion.stepCount);
        p.multiplier1 = int16_t(conversion.multipliers[0]);
        if (p.stepCount == 2) p.multiplier2 = int16_t(conversion.multipliers[1]);
        gProblem = p;
        return;
    }
}

// For example, "Convert 78 inches to feet."
std::string ConversionQuestion(const ConversionProblem& p) {
    return "Convert " + general(p.q) + " " + p.fromName + " to " + p.toName + ".";
}

// Entry 1 always holds the right answer, which is why buildChoices sets CorrectChoice to 1. The
// texts depend on gConversionKind and gAnswerKind, so they must be built for the problem
// ChooseConversion just set. An unknown kind stops the program.
ChoiceTexts BuildConversionChoices(const ConversionProblem& p) {
    ChoiceTexts c;
    if (gConversionKind == "IMPERIAL") {
        if (gAnswerKind == "Integer") {
            const double answer = p.answer;
            // The answer reaches 36960, past a 16-bit excluded value; above 10000 the distractors
            // cannot meet it anyway.
            if (2 * answer <= 10000)
                RandDistinct(3, 1, 2 * answer, int16_t(answer));
            else
                RandDistinct(3, 1, 10000, 0);
            // Whole answers also get "/1", so fillBoxes can split every IMPERIAL entry at its
            // slash.
            c[1] = general(answer) + "/1";
            for (size_t k = 1; k <= 3; ++k)
                c[k + 1] = general(gDistinctRand[k]) + "/1";
        } else {
            // 78/12 reduces to 13/2. The distractors are then 2/13, plus either 13/4 and 4/13, or
            // 26/2 and 2/26.
            double n = double(p.q) * p.numerator, d = p.denominator;
            ReduceFraction(n, d);
            const std::string N = general(n), D = general(d);
            c[1] = N + "/" + D;
            c[2] = D + "/" + N;
            if (platform::Rnd() < 0.5f) {
                c[3] = N + "/" + general(2 * d);
                c[4] = general(2 * d) + "/" + N;
            } else {
                c[3] = general(2 * n) + "/" + D;
                c[4] = D + "/" + general(2 * n);
            }
        }
    } else if (gConversionKind == "METRIC") {
        // Distractors shift the answer by distinct powers of ten from −3 to 3, with exponent 0
        // excluded: 2.5 gives three of 0.0025, 0.025, 0.25, 25, 250 and 2500.
        c[1] = conversion::FormatQuantity(p.answer);
        RandDistinct(3, -3, 3, 0);
        for (size_t k = 1; k <= 3; ++k)
            c[k + 1] = conversion::FormatQuantity(p.answer * std::pow(10.0, gDistinctRand[k]));
    } else if (gConversionKind == "MIXED") {
        // The answer text is rounded to thousandths when it shows more than three decimals.
        std::string t = general(p.answer);
        if (decimalsOf(t) > 3) t = general(RoundThousandths(p.answer));
        c[1] = t;
        size_t places = decimalsOf(t);
        std::string digitsText = t;
        const size_t point = digitsText.find('.');
        if (point != std::string::npos) digitsText.erase(point, 1);
        // The answer's digits without the point become a whole number. "2.365" gives 2365 with
        // three places, so distractors are drawn from 1182 to 3547 and divided by 1000, landing
        // between about half and one and a half times the answer.
        double digits = conversion::LeadingNumber(digitsText);
        double lo = std::floor(digits * 0.5), hi = std::floor(digits * 1.5);
        // A small whole answer (1 or 2 quarts of milliliters) leaves too few numbers around it
        // for three other texts: the distractors then take one more decimal place.
        while (hi - lo + 1 < 4) {
            // Answer "1" gives digits 1 and a range of 0 to 1, only two numbers. One more place
            // makes digits 10 and a range of 5 to 15, so distractors run from 0.5 to 1.5.
            ++places;
            digits *= 10;
            lo = std::floor(digits * 0.5);
            hi = std::floor(digits * 1.5);
        }
        const double scale = std::pow(10.0, double(places));
        // A distractor is drawn again while it shows the same text as the answer or as one
        // drawn before it: two boxes with one text would make one of them wrongly right.
        numbers::DrawLimit limit("distinct wrong amounts of a conversion");
        for (size_t k = 2; k <= 4; ++k) {
            std::string d;
            bool repeat = true;
            while (repeat) {
                limit.count();
                // Each candidate is compared as formatted text against every earlier entry, the
                // answer included.
                d = general(Rand(lo, hi) / scale);
                repeat = false;
                for (size_t j = 1; j < k; ++j)
                    repeat = repeat || c[j] == d;
            }
            c[k] = d;
        }
    } else {
        platform::stopProgram();
    }
    return c;
}

// Also the script's setUp, so the tables exist before the first draw.
void BuildConversionTables() {
    gSourceSets = conversion::BuildConversionTables();
}

void LoadMeasureTables() {
    gCurrent = conversion::LoadMeasureTables(gSourceSets, gMeasure);
}

// A stepCount of 0 marks a pair of units with no conversion, and the program stops rather than
// draw a quantity for it.
void LoadRange(int16_t from, int16_t to) {
    const conversion::UnitConversion& conversion = gCurrent.conversions[size_t(from)][size_t(to)];
    if (conversion.stepCount == 0) platform::stopProgram();
    gRangeLo = int16_t(conversion.range.lo);
    gRangeHi = int16_t(conversion.range.hi);
    gRangeStep1 = int16_t(conversion.range.step1);
    gRangeStep2 = int16_t(conversion.range.step2);
}

// m indexes gCurrent.multipliers, so the measure's tables must already be loaded.
void LoadMultiplierTexts(int16_t m) {
    const conversion::UnitMultiplier& multiplier = gCurrent.multipliers[size_t(m)];
    gMultiplierNum = multiplier.num.text();
    gMultiplierDen = multiplier.den.text();
}

void LoadCancelLayout(int16_t m) {
    const conversion::CancelLayout& layout = gCurrent.multipliers[size_t(m)].layout;
    gNumUnitOffset = layout.numOffset;
    gNumUnitWidth = layout.numWidth;
    gDenUnitOffset = layout.denOffset;
    gDenUnitWidth = layout.denWidth;
}

// A fixed-width bold font keeps the chart columns aligned. Scaling the height to lines + 1 gives
// each chart line its own unit row, where ShowChartLine prints it at n − 0.5.
void ShowConversionChart() {
    picGraph2DPrepare(1, 2.5, 25, 15, 6.5);
    platform::PictureBox& box = surfaces().picGraph2D(1);
    box.setFontName("Courier New");
    box.setFontSize(10);
    box.setFontBold(true);
    box.setForeColor(platform::vbBlack);
    const int16_t lines = int16_t(conversion::ChartLineCount(gMeasure));
    box.Scale(0, 0, 50, lines + 1);
    for (int16_t i = 1; i <= lines; ++i)
        ShowChartLine(gMeasure, i, platform::vbBlack);
    picGraph2DShow(1);
}

void ShowChartLine(const std::string& /*measure*/, int16_t n, platform::Color colour) {
    if (n < 1 || n > 8) platform::stopProgram();
    platform::PictureBox& box = surfaces().picGraph2D(1);
    box.setForeColor(colour);
    box.setCurrentX(2);
    box.setCurrentY(n - 0.5);
    box.Print(gCurrent.chartLines[size_t(n)]);
    box.Refresh();
}

namespace {

// A single glyph used as the multiplication sign in every product.
const std::string kDot(1, char(glyph::Dot));
using namespace platform::colors;

// ---- Concept screens --------------------------------------------------------------------------

void screenMethod() {
    LocateRC(3, 1);
    WordWrapNarrow38("In the previous lesson, we learned how to use ratio and proportion "
                     "to convert measurements from one unit to another.  For example, "
                     "we learned how to convert inches to feet, and pounds to ounces.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("We also learned to convert measurements in the metric system.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38(
        "In this lesson we will learn the \\c~unit multiplier~\\z method for converting measurements.");
    StepPause();
}

void screenMultiplyByOne() {
    Locate(2.5, 1);
    WordWrapNarrow38("When we multiply a quantity by 1 we do not change the quantity.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("So, for example:");
    isPrintBlankLines();
    WordWrapNarrow38("     4 " + kDot + " 1 = 4");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38(
        "It's also true that when we multiply a quantity by any \\cfraction\\z that is equal to 1 "
        "we do not change the quantity.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("The fraction 3/3 is equal to 1.  So is the fraction 12/12.  We can multiply "
                     "a quantity by either of these fractions and we won't change its value.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("So, for example:");
    isPrintBlankLines();
    isPrintBlankLines();
    // The fractions are printed inline between text pieces, so the equations read on one line.
    isPrints("     4 " + kDot + " ");
    isPrintFraction("3", "3");
    isPrints(" = 4   and   4 " + kDot + " ");
    isPrintFraction("12", "12");
    isPrints(" = 4");
    StepPause();
}

void screenUnitFraction() {
    LocateRC(3, 1);
    WordWrapNarrow38("Here's another example of a fraction that is equal to 1:");
    isPrintBlankLines();
    isPrintBlankLines();
    isPrints(std::string(14, ' '));
    isPrintFraction("12 inches", "1 foot");
    StepPause();
    for (int i = 0; i < 3; ++i)
        isPrintBlankLines();
    WordWrapNarrow38("Do you know why this fraction is equal to 1?  Since \\c12 inches\\z is equal "
                     "to \\cone foot\\z, the numerator and denominator of the fraction are equal.  So the "
                     "value of the fraction is 1.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("When a fraction is equal to 1 and contains units, such as feet or inches, "
                     "we call the fraction a \\c~unit multiplier~\\z.  Unit multipliers "
                     "can be used to convert measurements from one unit to another.");
    StepPause();
}

void screenInchesToFeet() {
    LocateRC(3, 1);
    WordWrapNarrow38("When we want to convert between");
    WordWrapNarrow38("inches and feet, there are two");
    WordWrapNarrow38("unit multipliers that we might use:");
    isPrintBlankLines();
    isPrintBlankLines();
    isPrints(std::string(5, ' '));
    isPrintFraction("1 foot", "12 inches");
    isPrints("   and   ");
    isPrintFraction("12 inches", "1 foot");
    StepPause();
    Anim(7, 1, 40, 3, kUp, 4, 100, kErase);
    Locate(8.5, 1);
    WordWrapNarrow38("If we want to convert from inches to feet, we should use the unit "
                     "multiplier highlighted above.");
    // The inverse box covers the columns of the first fraction, which was printed after five
    // spaces, marking "1 foot over 12 inches" as the one the text calls highlighted.
    isDrawBoxInverse(2.9, 5.9, 5.1, 14.1);
    StepPause();
    Locate(13, 1);
    WordWrapNarrow38("Let's say we want to find how many feet there are in 78 inches.  Let's begin "
                     "by writing 78 inches as a fraction with a denominator of 1.");
    StepPause();
    wbPrepare(19, 38, 6, vbWhite, vbBlack);
    wbShow();
    wbLocate(3, 1);
    wbisPrintFraction("78 inches", "1");
    StepPause();
    WipeAndErase("U", 17, 4, 100);
    Locate(13, 1);
    WordWrapNarrow38("Next let's multiply by the first unit multiplier above.");
    StepPause();
    wbisPrints(kDot);
    wbisPrintFraction("1 foot", "12 inches");
    StepPause();
    WipeAndErase("U", 16, 3, 100);
    Locate(13, 1);
    WordWrapNarrow38("Since ~inches~ appears in both numerator and denominator, we can cancel it.");
    StepPause();
    wbSetColor(vbRed);
    // One red stroke crosses "inches" in 78 inches on the numerator row; the other crosses
    // "inches" in the multiplier's denominator.
    wbisDrawHorizLine(2.1f, 4, 9, 3);
    wbisDrawHorizLine(4.1f, 14, 19, 3);
    wbSetColor(vbBlack);
    StepPause();
    WipeAndErase("U", 16, 3, 100);
    Locate(13, 1);
    WordWrapNarrow38("We can now simplify the expression.");
    StepPause();
    wbLocate(3, 20.5);
    wbisPrints("=");
    wbLocate(3, 22);
    wbisPrintFraction("78", "12");
    wbisPrints(" feet");
    StepPause();
    wbLocate(3, 29.5);
    wbisPrints("=");
    wbLocate(3, 31);
    // 78/12 prints as 6 1/2, the value the next sentence states.
    double n = 78, d = 12;
    wbisPrintMixedNumber(n, d, 0.2);
    wbisPrints(" feet");
    StepPause();
    WipeAndErase("U", 16, 3, 100);
    Locate(13, 1);
    WordWrapNarrow38("After simplifying, we see that 78 inches is equal to 6 1/2 feet.");
    StepPause();
    WipeAndErase("U", 16, 3, 100);
    Locate(13, 1);
    WordWrapNarrow38("We can now see why we selected the first unit multiplier above - it allowed us to "
                     "cancel ~inches~ and get a final result in ~feet~.");
    // The cyan box frames the closing explanation.
    isDrawBox(12.8f, 0.5f, 17, 40, vbCyan, 3);
    StepPause();
}

void screenAdvice() {
    LocateRC(3, 1);
    WordWrapNarrow38("The examples and problems in this lesson will help you become familiar "
                     "with unit multipliers.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("Remember to pick a unit multiplier that allows you to cancel the units "
                     "that you are converting from.  So if you are converting from ~yards~ to another "
                     "unit of length, be sure the unit multiplier has yards in the denominator.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("Now let's look at some examples.");
    StepPause();
}

// ---- Problem ----------------------------------------------------------------------------------

void printQuestion() {
    // The question wraps at 24 columns before the chart is drawn.
    Locate(4.5, 1);
    WordWrapNarrow(ConversionQuestion(gProblem), 24);
    ShowConversionChart();
}

void buildChoices() {
    Choices = BuildConversionChoices(gProblem);
    CorrectChoice = 1;
}

void boxLayout() {
    PassRow = 0;
    choiceMode = kChoiceModeNotSet;
    picAnswerSetParameters({.arrangement = kTwoColumns,
                            .row = 16,
                            .col1 = 3,
                            .col2 = 23,
                            .col3 = 0,
                            .width = 16,
                            .height = 90,
                            .gap = 27});
}

// Order is a random permutation, so the right answer can land in any box. IMPERIAL entries are all
// "n/d" and are split at the slash to print as mixed numbers; other kinds print the text as it
// stands. Each box ends with the to unit's abbreviation.
void fillBoxes() {
    RandomPermutation(4, 4, Order);
    gChoiceCount = 4;
    picAnswerPrepare();
    for (int16_t i = 1; i <= 4; ++i) {
        const std::string& c = Choices[size_t(Order[size_t(i)])];
        if (gConversionKind == "IMPERIAL") {
            picAnswerLocate(i, 2.1, 5.5);
            const size_t slash = c.find('/');
            picAnswerisPrintMixedNumber(i, platform::Trim(c.substr(0, slash)),
                                        platform::Trim(c.substr(slash + 1)), 0.3, 0);
            picAnswerisPrint(i, " " + gProblem.toAbbrev);
        } else {
            picAnswerLocate(i, 2.1, 4.5);
            picAnswerisPrint(i, c + " " + gProblem.toAbbrev);
        }
    }
}

// ---- Worked solution --------------------------------------------------------------------------

auto& gWork = state.gWork;

// Clears the wiper box before each new explanation, so texts never pile up.
void explain(const std::string& text) {
    wbWipe();
    wbWordWrap(text);
}

// The quantity goes over 1 at row 11, column 1. strike1Col lands on the unit: for "78 in", the
// space is at index 2, giving column 4, where "in" starts.
void writeQuantity() {
    const std::string text = general(gProblem.q) + " " + gProblem.fromAbbrev;
    gWork.quantityCol = 1;
    gWork.quantityRow = 11;
    Locate(11, 1);
    isPrintFraction(text, "1");
    gWork.strike1Col = double(text.find(' ') + 1) + gWork.quantityCol;
}

// Restarts the product at the bare quantity, before any multiplier.
void prepareResult() {
    gWork.resultNum = general(gProblem.q);
    gWork.resultNumValue = gProblem.q;
    gWork.resultDen.clear();
    gWork.resultDenValue = 1;
}

// Prints a dot and the multiplier, each half a column after the position read from the last print,
// and records the fraction's start column. It then loads that multiplier's texts and cancel layout
// into the globals and folds its numbers into the product, skipping factors of 1. With q 78 and 1
// ft over 12 in, resultNum stays "78" and resultDen becomes "12".
void writeMultiplier(int16_t m) {
    UpdateRowCol();
    Locate(gCurRow, gCurCol + 0.5);
    isPrints(kDot);
    UpdateRowCol();
    Locate(gCurRow, gCurCol + 0.5);
    UpdateRowCol();
    gWork.multiplierCol = gCurCol;
    LoadMultiplierTexts(m);
    isPrintFraction(gMultiplierNum, gMultiplierDen);
    LoadCancelLayout(m);
    const conversion::UnitMultiplier& multiplier = gCurrent.multipliers[size_t(m)];
    double v = multiplier.num.number;
    if (v != 1) {
        gWork.resultNum += kDot + general(v);
        gWork.resultNumValue *= v;
    }
    v = multiplier.den.number;
    if (v != 1) {
        gWork.resultDen = gWork.resultDen.empty() ? general(v) : gWork.resultDen + kDot + general(v);
        gWork.resultDenValue *= v;
    }
}

// Both strokes sit just under rows quantityRow − 1 and quantityRow + 1. They share one width
// because the cancelled numerator and denominator are the same unit.
void strikeOut() {
    const float r = float(gWork.quantityRow);
    isDrawHorizLineWithColor(r - 1 + 0.05f, float(gWork.strike1Col),
                             float(gWork.strike1Col + gWork.strikeWidth - 1), 3, vbCyan);
    isDrawHorizLineWithColor(r + 1 + 0.05f, float(gWork.strike2Col),
                             float(gWork.strike2Col + gWork.strikeWidth - 1), 3, vbCyan);
}

void showMultiplierInBox(int16_t m) {
    wbLocate(4.6, 13);
    LoadMultiplierTexts(m);
    wbisPrintFractionAt(gMultiplierNum, gMultiplierDen, 0.9);
}

std::string chartLine(int16_t m) {
    const int16_t index = int16_t((m + 1) / 2);
    ShowChartLine(gMeasure, index, vbRed);
    return RemoveDoubleSpaces(gCurrent.chartLines[size_t(index)]);
}

// Non-IMPERIAL answers print Choices[1], so Choices must already hold this problem's texts, as
// workedSolution ensures.
void printAnswerOnPanel() {
    if (gConversionKind == "IMPERIAL") {
        double n = gWork.resultNumValue, d = gWork.resultDenValue;
        isPrintMixedNumber(n, d, 0.2);
    } else {
        isPrints(Choices[1]);
    }
}

void printAnswerInBox() {
    explain("We have found our answer:");
    wbLocate(3.5, 1);
    wbisPrints(general(gProblem.q) + " " + gProblem.fromName + " = ");
    if (gConversionKind == "IMPERIAL") {
        double n = gWork.resultNumValue, d = gWork.resultDenValue;
        wbisPrintMixedNumber(n, d, 0.2);
    } else {
        wbisPrints(Choices[1]);
    }
    wbisPrint(" " + gProblem.toName);
    StepPause();
}

// Wraps text in the red markup used by the box texts.
std::string red(const std::string& s) {
    return "\\r" + s + "\\z";
}

// The order matters. prepareResult must precede writeMultiplier, and strike2Col is set only after
// writeMultiplier, because it needs multiplierCol and the freshly loaded denominator layout.
// strike1Col comes from writeQuantity.
void oneStep() {
    const ConversionProblem& p = gProblem;
    explain("First, let's write " + red(general(p.q) + " " + p.fromName) +
            " as a fraction with a denominator of 1.");
    StepPause();
    writeQuantity();
    StepPause();
    explain("Next, we want to find a \\runit multiplier\\z that we can use to convert from " +
            red(p.fromName) + " to " + red(p.toName) + ".  Since we want to cancel the " + red(p.fromName) +
            ", the unit multiplier should have " + red(p.fromName) + " in the denominator.");
    StepPause();
    explain("The chart above shows us the relationship between " + red(p.fromName) + " and " + red(p.toName) +
            ":");
    const std::string line = chartLine(p.multiplier1);
    wbisPrintBlankLines();
    wbWordWrap("   " + red(line));
    StepPause();
    // With no '=' in the line, left is the whole line and right is empty.
    const size_t eq = line.find('=');
    const std::string left = platform::Trim(line.substr(0, eq)),
                      right = eq == std::string::npos ? "" : platform::Trim(line.substr(eq + 1));
    explain("Since " + red(left) + " is equal to " + red(right) + ", we will use this unit multiplier:");
    showMultiplierInBox(p.multiplier1);
    StepPause();
    explain("Now we will multiply our original quantity by the unit multiplier.  "
            "Since the unit multiplier has a value of 1, we are not changing the quantity.");
    StepPause();
    prepareResult();
    writeMultiplier(p.multiplier1);
    gWork.strike2Col = gDenUnitOffset + gWork.multiplierCol;
    gWork.strikeWidth = gDenUnitWidth;
    StepPause();
    explain("Since " + red(p.fromName) +
            " appears in both the numerator and the denominator, we can cancel it.");
    StepPause();
    strikeOut();
    StepPause();
    explain("We have canceled the " + red(p.fromName) + " units, and the " + red(p.toName) +
            " units remain.  Let's evaluate the expression.");
    StepPause();
    UpdateRowCol();
    // The saved position lets the simplified answer print four rows below, under the evaluated
    // product.
    const double row = gCurRow, col = gCurCol;
    // An empty denominator means every denominator factor was 1, so the fraction shows over 1.
    if (gWork.resultDen.empty()) gWork.resultDen = "1";
    isPrints(" = ");
    isPrintFraction(gWork.resultNum, gWork.resultDen);
    isPrints(" " + p.toAbbrev);
    StepPause();
    explain("Let's simplify.");
    StepPause();
    Locate(row + 4, col);
    isPrints(" = ");
    printAnswerOnPanel();
    isPrint(" " + p.toAbbrev);
    StepPause();
    printAnswerInBox();
}

// The name of the unit of the first multiplier's numerator: the unit the two steps pass through.
std::string intermediateName(int16_t m) {
    // Searches units 1 to 8 for the abbreviation of the first multiplier's numerator unit. If none
    // matches, the program stops.
    const std::string& abbrev = gCurrent.multipliers[size_t(m)].num.unit;
    for (size_t r = 1; r <= 8; ++r)
        if (gCurrent.units[r].abbreviation == abbrev) return gCurrent.units[r].name;
    platform::stopProgram();
}

// Follows oneStep, with a second multiplier whose denominator cancels the intermediate unit left
// in the first multiplier's numerator.
void twoSteps() {
    const ConversionProblem& p = gProblem;
    explain("First, let's write " + red(general(p.q) + " " + p.fromName) +
            " as a fraction with a denominator of 1.");
    StepPause();
    writeQuantity();
    StepPause();
    explain("The chart above does not show a direct relationship between " + red(p.fromName) + " and " +
            red(p.toName) + ".  So we will need to perform two steps to make the conversion.");
    StepPause();
    explain("In the chart above, there are two relationships we can use to convert from " + red(p.fromName) +
            " to " + red(p.toName) + ":");
    const std::string line1 = chartLine(p.multiplier1);
    wbLocate(4.5, 1);
    wbWordWrap("   " + red(line1));
    const std::string line2 = chartLine(p.multiplier2);
    wbWordWrap("   " + red(line2));
    StepPause();
    const std::string middle = intermediateName(p.multiplier1);
    explain("We will first convert from " + red(p.fromName) + " to " + red(middle) +
            " and will then convert from " + red(middle) + " to " + red(p.toName) + ".");
    StepPause();
    explain("From " + red(line1) + " we will create the first unit multiplier:");
    showMultiplierInBox(p.multiplier1);
    StepPause();
    prepareResult();
    writeMultiplier(p.multiplier1);
    gWork.strike2Col = gDenUnitOffset + gWork.multiplierCol;
    gWork.strikeWidth = gDenUnitWidth;
    // Captured before the second writeMultiplier reloads gNumUnitOffset. It is where the
    // intermediate unit sits in the first multiplier's numerator.
    const double middleCol = gNumUnitOffset + gWork.multiplierCol;
    StepPause();
    explain("Since " + red(p.fromName) +
            " appears in both the numerator and the denominator, we can cancel it.");
    StepPause();
    strikeOut();
    StepPause();
    explain("From " + red(line2) + " we will create the second unit multiplier:");
    showMultiplierInBox(p.multiplier2);
    StepPause();
    writeMultiplier(p.multiplier2);
    // The second strike pair crosses the intermediate unit: in the first multiplier's numerator
    // and in the second multiplier's denominator.
    gWork.strike1Col = middleCol;
    gWork.strike2Col = gDenUnitOffset + gWork.multiplierCol;
    gWork.strikeWidth = gDenUnitWidth;
    StepPause();
    explain("Since " + red(middle) + " appears in both the numerator and the denominator, we can cancel it.");
    StepPause();
    strikeOut();
    StepPause();
    explain("We have canceled the " + red(middle) + " units and the " + red(p.toName) +
            " units remain.  Let's evaluate the expression.");
    StepPause();
    UpdateRowCol();
    const double row = gCurRow, col = gCurCol;
    if (gWork.resultDen.empty()) gWork.resultDen = "1";
    // An estimate of the printed product's width: the longer of the numerator and denominator
    // texts, a space and the abbreviation. From column 30, a width of 12 passes 38, so the product
    // moves four rows down to column 11, and the simplified answer follows on that same line.
    const double width =
        double(std::max(gWork.resultNum.size(), gWork.resultDen.size()) + 1 + p.toAbbrev.size());
    const bool wraps = col + width > 38;
    if (wraps) Locate(row + 4, 11);
    isPrints(" = ");
    isPrintFraction(gWork.resultNum, gWork.resultDen);
    isPrints(" " + p.toAbbrev);
    if (!wraps) Locate(row + 4, col);
    StepPause();
    explain("Let's simplify.");
    StepPause();
    isPrints(" = ");
    printAnswerOnPanel();
    isPrint(" " + p.toAbbrev);
    StepPause();
    printAnswerInBox();
}

// Rebuilds Choices from gProblem, because printAnswerOnPanel and printAnswerInBox read Choices[1].
// gWork is cleared so no strike or product carries over from an earlier problem.
void workedSolution() {
    printQuestion();
    Choices = BuildConversionChoices(gProblem);
    StepPause();
    wbPrepare(18.5f, 38, 6.5f, vbWhite, vbBlack);
    wbShow();
    explain("We will use the \\runit multiplier\\z method to convert from " + gProblem.fromName + " to " +
            gProblem.toName + ".");
    StepPause();
    gWork = {};
    if (gProblem.stepCount == 1)
        oneStep();
    else if (gProblem.stepCount == 2)
        twoSteps();
    else
        platform::stopProgram();
}

// Wires the concept screens and the problem steps into the frame. setUp builds the tables and
// generate draws each problem with ChooseConversion.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "US Standard - Metric Conversion";
    s.screens = {screenMethod, screenMultiplyByOne, screenUnitFraction, screenInchesToFeet, screenAdvice};
    s.setUp = BuildConversionTables;
    s.generate = ChooseConversion;
    s.buildChoices = buildChoices;
    s.question = printQuestion;
    s.boxLayout = boxLayout;
    s.fillOwnBoxes = fillBoxes;
    s.workedSolution = workedSolution;
    s.ownFirstParagraph = -1;
    return s;
}();

} // namespace

} // namespace us_metric

void USStandardMetricConversionLesson() {
    RunLessonPass(us_metric::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void us_metric::ResetState() {
    state = State();
}

// For example, "LENGTH Convert 78 inches to feet."
std::string us_metric::DescribeProblem() {
    return gMeasure + " " + ConversionQuestion(gProblem);
}
