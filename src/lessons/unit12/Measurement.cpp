/*
 * Runs one pass of the measurement lesson through RunLessonPass with kScript: an introduction,
 * three unit charts and an examples line, then a problem drawn from a twelve-row table of unit
 * facts. NewMeasureProblem picks a row and a quantity and stores the built MeasureProblem in
 * gMeasure. question, buildChoices and workedSolution all read that one record afterwards. The
 * worked solution sets up q from / n to = f from / t to, drops the units, cross multiplies and
 * prints q × t / f. MeasureChoices turns the same problem into the right answer plus three numeric
 * distractors for PoseFourChoices.
 */
#include "lessons/unit12/Measurement.h"

#include "engine/draw/anim.h"
#include "engine/draw/fractions.h"
#include "engine/draw/pictures.h"
#include "engine/globals.h"
#include "engine/math/mathutil.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit12/Ratio_Answer_Boxes.h"
#include "platform/color.h"

#include <array>
#include <initializer_list>

namespace measurement {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    MeasureProblem gMeasure{};
};
State state;

} // namespace

// Bound once to the member of state; ResetState assigns a new State into the same object, so this
// reference stays valid and sees the start values again.
MeasureProblem& gMeasure = state.gMeasure;

namespace {

// One row of the conversion table: the units and their abbreviations, the fact's from-count and
// to-count, and the fact as "... is the same as ..." and as "... is to ...".
struct Conversion {
    const char *from, *to, *fromAbbr, *toAbbr;
    // f units of from equal t units of to; in every row one of the two is 1, which
    // NewMeasureProblem (f > 1) and MeasureChoices (t > 1) use to tell the direction of the
    // conversion.
    int32_t f, t;
    const char *same, *isTo;
};

// Rows 1 to 12.
constexpr std::array<Conversion, 12> kConversions = {{
    {"millimeters", "centimeters", "mm", "cm", 10, 1, "10 millimeters is the same as 1 centimeter",
     "10 millimeters is to 1 centimeter"},
    {"centimeters", "millimeters", "cm", "mm", 1, 10, "1 centimeter is the same as 10 millimeters",
     "1 centimeter is to 10 millimeters"},
    {"inches", "feet", "in", "ft", 12, 1, "12 inches is the same as 1 foot", "12 inches is to 1 foot"},
    {"feet", "inches", "ft", "in", 1, 12, "1 foot is the same as 12 inches", "1 foot is to 12 inches"},
    {"feet", "yards", "ft", "yd", 3, 1, "3 feet is the same as 1 yard", "3 feet is to 1 yard"},
    {"yards", "feet", "yd", "ft", 1, 3, "1 yard is the same as 3 feet", "1 yard is to 3 feet"},
    {"grams", "kilograms", "gm", "kg", 1000, 1, "1000 grams is the same as 1 kilogram",
     "1000 grams is to 1 kilogram"},
    {"kilograms", "grams", "kg", "gm", 1, 1000, "1 kilogram is the same as 1000 grams",
     "1 kilogram is to 1000 grams"},
    {"ounces", "pounds", "oz", "lb", 16, 1, "16 ounces is the same as 1 pound", "16 ounces is to 1 pound"},
    {"pounds", "ounces", "lb", "oz", 1, 16, "1 pound is the same as 16 ounces", "1 pound is to 16 ounces"},
    {"pounds", "tons", "lb", "T", 2000, 1, "2000 pounds is the same as 1 ton", "2000 pounds is to 1 ton"},
    {"tons", "pounds", "T", "lb", 1, 2000, "1 ton is the same as 2000 pounds", "1 ton is to 2000 pounds"},
}};

// row runs from 1 to 12, as NewMeasureProblem draws it; row - 1 is the array index.
const Conversion& conversionRow(int16_t row) {
    return kConversions[size_t(row - 1)];
}

// One-character string of the dot glyph, printed as the multiplication sign in the
// cross-multiplied line.
const std::string kDot(1, char(glyph::Dot));

// Every number the lesson shows goes through here, so the question, the worked steps and the
// choices share one format.
std::string num(double x) {
    return StrNoBlank(x);
}

// ---- Concept screens --------------------------------------------------------------------------

void screenIntroduction() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "We use measurements to describe length, area, volume, weight, time, and temperature.  Two "
        "systems of measurement are used in the U.S.: the U.S. Customary system; and the metric system. "
        "Throughout the rest of the world the metric system is generally used.");
    StepPause();
    // Cleared once the first paragraph has been shown and paused on; showChart clears it after its
    // single pause as well.
    gFirstParagraph = 0;
    isPrintBlankLines();
    WordWrapNarrow38(
        "In this lesson we will use ratio and proportion to convert measurements from one system to the "
        "other.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("Let's review some of the more common units.");
    StepPause();
}

// One chart screen: the title and its column, then for each of the three sections (customary,
// metric, conversions) the row of its heading label and the row where its lines start.
struct ChartScreen {
    const char* title;
    double titleCol;
    double rows[3][2]; // per section: the heading's row, the row of its first line
    std::initializer_list<const char*> lines[3];
};

// Shows the title on note label 4 and the section headings on labels 1 to 3, each heading followed
// by its lines printed with isPrint from the section's start row; one pause ends the whole chart.
// For the length chart the customary heading sits at row 6 with lines from row 8, metric at 11
// with lines from 13, conversions at 17 with lines from 19.
void showChart(const ChartScreen& s) {
    static const char* const kHeadings[3] = {" U.S. Customary Units ", " Metric Units ",
                                             " Common Conversions "};
    lblNotesPrepare(4, 3, float(s.titleCol), s.title, platform::vbWhite, platform::vbRed, "Times New Roman",
                    -1, 0, 24);
    lblNotesShow(4);
    for (int16_t i = 0; i < 3; ++i) {
        lblNotesPrepare(int16_t(i + 1), float(s.rows[i][0]), 0.5f, kHeadings[i], platform::vbWhite,
                        platform::vbBlue, "Times New Roman", -1, 0, 20);
        lblNotesShow(int16_t(i + 1));
        LocateRC(s.rows[i][1], 1);
        for (const char* line : s.lines[i])
            isPrint(line);
    }
    StepPause();
    gFirstParagraph = 0;
}

void screenLength() {
    showChart({" UNITS OF LENGTH ",
               12,
               {{6, 8}, {11, 13}, {17, 19}},
               {{"12 inches (in) = 1 foot (ft)", "3 feet = 1 yard (yd)"},
                {"10 millimeters (mm) = 1 centimeter (cm)", "100 centimeters = 1 meter (m)",
                 "1000 meters = 1 kilometer (km)"},
                {"1 in. = 2.54 cm                         ", "39.37 in = 1 m                          "}}});
}

void screenVolume() {
    showChart({" UNITS OF VOLUME ",
               10.5,
               {{6, 8}, {12, 14}, {16, 18}},
               {{"16 ounces (oz) = 1 pint (pt)            ", "2 pints = 1 quart (qt)                  ",
                 "4 quarts = 1 gallon (gal)               "},
                {"1000 milliliters (mL) = 1 liter (L)     "},
                {"1 oz = 30 mL                            ", "1 qt = 0.95 L                           "}}});
}

void screenWeight() {
    showChart({" UNITS OF WEIGHT ",
               12,
               {{6, 8}, {11, 13}, {16, 18}},
               {{"16 ounces (oz) = 1 pound (lb)", "2000 pounds = 1 ton (T)"},
                {"1000 grams (g) = 1 kilogram (kg)", "1000 kilograms = 1 metric ton (t)"},
                {"1 oz = 28 g", "1 lb = 453 g"}}});
}

void screenExamples() {
    SayAt(3, 1, "Let's look at some examples.");
}

// ---- Problem ----------------------------------------------------------------------------------

void question() {
    // workedSolution calls this same function first, so the problem and the worked example show
    // identical text from row 5.
    LocateRC(5, 1);
    WordWrapNarrow38(MeasureQuestion(gMeasure));
}

void buildChoices() {
    PoseFourChoices(MeasureChoices(gMeasure));
}

void boxLayout() {
    FourChoiceBoxes(17.5);
}

// ---- Worked example ---------------------------------------------------------------------------

// A proportion a/b = c/d whose left fraction ends in column 18, "= " in column 20.
void proportionAt(double row, const std::string& a, const std::string& b, const std::string& c,
                  const std::string& d) {
    // w is the width of the wider part; starting at column 19 - w makes the fraction end at column
    // 18 whatever its width. With "36 in" over "n ft", w is 5 and the fraction starts at column
    // 14.
    const double w = double(std::max(a.size(), b.size()));
    LocateRC(row, 19 - w);
    isPrintFraction(a, b);
    LocateRC(row, 20);
    isPrints("= ");
    isPrintFraction(c, d);
    StepPause();
}

void workedSolution() {
    // Trace for row 3 (inches to feet, f 12, t 1) and q 36: 36 in / n ft = 12 in / 1 ft at row 10,
    // the bare 36 / n = 12 / 1 at row 14, then "36 · 1 = 12 · n" at row 13 and finally n = 3.
    const MeasureProblem& p = gMeasure;
    const std::string Q = num(p.q), F = num(p.f), T = num(p.t);
    question();
    StepPause();
    OpenMessageBox(20, 38, 5);
    BoxSay("To solve this problem, we will set up a proportion involving ratios of " + p.from + " to " +
           p.to + ".");
    BoxSay("We will use the fact that " + p.same + " to convert this measurement.");
    BoxSay("Then " + Q + " " + p.from + " is to n " + p.to + " as " + p.isTo + ".");
    proportionAt(10, Q + " " + p.fromAbbr, "n " + p.toAbbr, F + " " + p.fromAbbr, T + " " + p.toAbbr);
    BoxSay("Once we check that the units are the same on both sides, we can drop them.");
    proportionAt(14, Q, "n", F, T);
    // Lifts the unit-free proportion (20 by 3 cells from row 13, column 10) four rows, onto the
    // rows of the proportion with units, freeing rows 13 to 15 for the cross product.
    Anim(13, 10, 20, 3, kUp, 4, 100, kErase);
    StepPause();
    BoxSay("Now, let's cross multiply.");
    const std::string left = Q + " " + kDot + " " + T;
    // Ends the left product at column 18, like the fractions above, so the "=" stands at column 20
    // in every line.
    PrintAt(13, 19 - double(left.size()), left);
    PrintAt(13, 20, "= " + F + " " + kDot + " n");
    StepPause();
    BoxSay("Now, let's solve this equation for n.");
    PrintAt(15, 18, "n = " + num(p.answer));
    StepPause();
    BoxSay("Now we have our answer. \\r" + Q + " " + p.from + " is equal to " + num(p.answer) + " " + p.to +
           ".\\z");
}

// Hooks of the shared lesson frame; generate runs NewMeasureProblem, which fills the gMeasure that
// question, buildChoices and workedSolution read.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Measurement";
    s.screens = {screenIntroduction, screenLength, screenVolume, screenWeight, screenExamples};
    s.generate = NewMeasureProblem;
    s.buildChoices = buildChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    s.ownFirstParagraph = -1;
    return s;
}();

} // namespace

MeasureProblem MeasureProblemFor(int16_t row, int32_t q) {
    const Conversion& c = conversionRow(row);
    MeasureProblem p;
    p.r = row;
    p.q = q;
    p.from = c.from;
    p.to = c.to;
    p.fromAbbr = c.fromAbbr;
    p.toAbbr = c.toAbbr;
    p.f = c.f;
    p.t = c.t;
    p.same = c.same;
    p.isTo = c.isTo;
    // Integer division, exact because NewMeasureProblem makes q a multiple of f whenever f > 1.
    // Row 3 with q 60 gives 60 × 1 / 12 = 5; row 4 with q 7 gives 7 × 12 / 1 = 84.
    p.answer = q * p.t / p.f;
    return p;
}

void NewMeasureProblem() {
    const int16_t r = int16_t(Rand(1, 12));
    const int32_t f = conversionRow(r).f;
    // For a fact like 12 inches = 1 foot, q is f times 3 to 9 (36 to 108 inches), so the answer is
    // whole; when f is 1 any q from 5 to 25 converts exactly.
    const int32_t q = f > 1 ? f * int32_t(Rand(3, 9)) : int32_t(Rand(5, 25));
    gMeasure = MeasureProblemFor(r, q);
}

ChoiceTexts MeasureChoices(const MeasureProblem& p) {
    // Moves x one step up or down, drawing one number to choose which.
    auto side = [](double x, double step) { return Rand(1, 2) == 1 ? x + step : x - step; };
    double c[5] = {};
    // Converting to the smaller unit the right answer multiplies; choice 2 uses t + 1 or t - 1,
    // choices 3 and 4 sit one off choices 1 and 2. Row 4 with q 7: 84, then 91 or 77, 85 or 83,
    // and one off the second.
    if (p.t > 1) {
        c[1] = double(p.q) * p.t;
        c[2] = Rand(1, 2) == 1 ? double(p.q) * (p.t + 1) : double(p.q) * (p.t - 1);
        c[3] = side(c[1], 1);
        c[4] = side(c[2], 1);
    } else {
        // Converting to the larger unit the right answer divides; choice 3 multiplies instead,
        // divided by 100 for the factors 1000 and 2000. Row 3 with q 60: 5, 6 or 4, 720, 721 or
        // 719; row 7 with q 5000: 5, 6 or 4, 50000, one off that.
        c[1] = double(p.q) / p.f;
        c[2] = side(c[1], 1);
        c[3] = p.f < 100 ? double(p.q) * p.f : double(p.q) * p.f / 100;
        c[4] = side(c[3], 1);
    }
    ChoiceTexts texts;
    // Entry 0 stays empty; entries 1 to 4 carry the choices, entry 1 the right one.
    for (size_t i = 1; i <= 4; ++i)
        texts[i] = num(c[i]);
    return texts;
}

std::string MeasureQuestion(const MeasureProblem& p) {
    return num(p.q) + " " + p.from + " is equal to how many " + p.to + "?";
}

} // namespace measurement

void MeasurementLesson() {
    RunLessonPass(measurement::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void measurement::ResetState() {
    state = State();
}

std::string measurement::DescribeProblem() {
    // The question text identifies the problem, since it holds q and both unit names.
    return MeasureQuestion(gMeasure);
}
