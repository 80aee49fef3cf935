// US standard - metric conversion: the generator and its choices over many seeds, checked
// against arithmetic of the unit tables, and the lesson's own worked cases.
#include "lessons/unit12/US_Standard_Metric_Conversion.h"

#include "engine/draw/activity.h"
#include "engine/math/conversion.h"
#include "engine/math/mathutil.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace us_metric;
using namespace frametest;
using namespace lessontest;

namespace {

// The value a box shows: "num/den" texts of the imperial kind as their quotient.
double shownValue(const std::string& choice) {
    // A plain decimal is parsed as it is; "13/2" becomes 6.5. Values are compared by quantity, so
    // "26/2" and "13" count as equal.
    const size_t slash = choice.find('/');
    if (slash == std::string::npos) return std::stod(choice);
    return std::stod(choice.substr(0, slash)) / std::stod(choice.substr(slash + 1));
}

// What a multiplier multiplies a quantity by: its value is 1 in units.
double multiplierNumber(const conversion::UnitMultiplier& m) {
    // For a multiplier such as 12 over 1, this returns 12, the factor it applies to a quantity.
    return m.num.number / m.den.number;
}

// A snapshot of one draw, copied out of the lesson's globals so that two draws can be compared.
struct Drawn {
    ConversionProblem p;
    std::string measure, kind;
    ChoiceTexts choices;
    ChoiceOrder order{};
};

// Reseeding, choosing, building the choices and then permuting always happen in the same order, so
// two calls with one seed must match field for field.
Drawn drawPass(int16_t seed) {
    SeedRandom(seed);
    Drawn d;
    ChooseConversion();
    d.p = gProblem;
    d.measure = gMeasure;
    d.kind = gConversionKind;
    d.choices = BuildConversionChoices(d.p);
    RandomPermutation(4, 4, d.order);
    return d;
}

// For each seed, the drawn pair is checked against freshly loaded tables for its measure: its
// names, its quantity range, its factor, its multiplier path and its choices. All nine measure and
// kind pairings and both step counts must occur.
TEST(USMetricConversionModel, AThousandSeedsGiveOneRightBoxAmongFourDistinctOnes) {
    const conversion::ConversionSets sets = conversion::BuildConversionTables();
    std::set<std::string> measureKinds;
    std::set<int> steps;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        const Drawn d = drawPass(seed);
        const ConversionProblem& p = d.p;
        measureKinds.insert(d.measure + " " + d.kind);
        steps.insert(p.stepCount);
        const conversion::MeasureTables t = conversion::LoadMeasureTables(sets, d.measure);
        const auto f = size_t(p.from), u = size_t(p.to);
        const conversion::UnitConversion& c = t.conversions[f][u];
        // A stepCount of 0 would mean the table has no conversion for this pair.
        ASSERT_NE(c.stepCount, 0) << p.from << " to " << p.to;
        ASSERT_EQ(p.fromName, t.units[f].name);
        ASSERT_EQ(p.toAbbrev, t.units[u].abbreviation);
        ASSERT_GE(p.q, c.range.lo);
        ASSERT_LE(p.q, c.range.hi);
        // q must lie in the range and be a multiple of at least one of its two steps.
        ASSERT_TRUE(p.q % c.range.step1 == 0 || p.q % c.range.step2 == 0);

        // The answer from the factor, and the multipliers of the path lead to the same factor.
        const double expected = p.q * (c.numerator / c.denominator);
        ASSERT_NEAR(p.answer, expected, 1e-9 * expected);
        // Multiplying the values of one or two multipliers must give the same factor as the
        // table's numerator over denominator.
        double chain = multiplierNumber(t.multipliers[size_t(p.multiplier1)]);
        if (p.stepCount == 2) chain *= multiplierNumber(t.multipliers[size_t(p.multiplier2)]);
        ASSERT_NEAR(chain * p.q, expected, 1e-9 * expected);
        ASSERT_EQ(c.stepCount, p.stepCount);

        // The right choice: exact for imperial fractions, to thousandths otherwise.
        const double right = shownValue(d.choices[1]);
        if (d.kind == "IMPERIAL")
            ASSERT_NEAR(right, expected, 1e-9 * expected);
        else
            ASSERT_NEAR(right, expected, 0.0005 + 1e-9 * expected);

        // The four boxes must be non-empty and differ in value, not only in text.
        std::set<double> values;
        for (size_t k = 1; k <= 4; ++k) {
            ASSERT_FALSE(d.choices[k].empty());
            values.insert(shownValue(d.choices[k]));
        }
        ASSERT_EQ(values.size(), 4u) << d.choices[1] << " " << d.choices[2] << " " << d.choices[3] << " "
                                     << d.choices[4];
        // The order must be a permutation of boxes 1 to 4.
        std::set<int> boxes(d.order.begin() + 1, d.order.begin() + 5);
        ASSERT_EQ(boxes, (std::set<int>{1, 2, 3, 4}));

        const Drawn again = drawPass(seed);
        ASSERT_EQ(again.measure + again.kind, d.measure + d.kind);
        ASSERT_EQ(again.p.q, p.q);
        ASSERT_EQ(again.choices, d.choices);
        ASSERT_EQ(again.order, d.order);
    }
    EXPECT_EQ(measureKinds.size(), 9u);
    EXPECT_EQ(steps, (std::set<int>{1, 2}));
}

// Every pair the generator can choose, found by sweeping seeds, has a right answer its
// distractors keep apart from, whatever quantity of its range is drawn.
TEST(USMetricConversionModel, EveryPairAndQuantityKeepsItsChoicesApart) {
    // emplace keeps only the first problem found for each measure, kind and unit pair; later seeds
    // that give the same key are ignored.
    std::map<std::string, ConversionProblem> pairs;
    for (int16_t seed = 0; seed < 3000; ++seed) {
        SeedRandom(seed);
        ChooseConversion();
        pairs.emplace(gMeasure + gConversionKind + std::to_string(gProblem.from) + "-" +
                          std::to_string(gProblem.to),
                      gProblem);
    }
    EXPECT_GE(pairs.size(), 50u);
    for (auto& [key, base] : pairs) {
        SCOPED_TRACE(key);
        SeedRandom(1);
        ChooseConversion(); // any draw: the measure and kind are set again below
        // The measure is read back as the key's first six characters, which fits six-letter names
        // such as LENGTH and VOLUME. "IMPERIAL" is searched before "METRIC", and anything else
        // counts as MIXED.
        gMeasure = key.substr(0, 6);
        gConversionKind = key.find("IMPERIAL") != std::string::npos ? "IMPERIAL"
                          : key.find("METRIC") != std::string::npos ? "METRIC"
                                                                    : "MIXED";
        // This reloads gCurrent for the restored measure and kind before its range is read.
        LoadMeasureTables();
        const conversion::QuantityRange& range =
            gCurrent.conversions[size_t(base.from)][size_t(base.to)].range;
        // Every quantity on the step grid of the range is tried, not only the one drawn.
        for (int32_t q = range.lo; q <= range.hi; ++q) {
            if (q % range.step1 != 0 && q % range.step2 != 0) continue;
            ConversionProblem p = base;
            p.q = q;
            // The answer is recomputed for the new q. For imperial kinds, gAnswerKind is set to
            // Integer only when q * numerator divides evenly by the denominator.
            p.answer = q * p.numerator / p.denominator;
            if (gConversionKind == "IMPERIAL")
                gAnswerKind = std::fmod(q * p.numerator, p.denominator) == 0 ? "Integer" : "Fraction";
            // Seeding with q varies the distractor draws from one quantity to the next while
            // keeping each one repeatable.
            SeedRandom(q);
            const ChoiceTexts c = BuildConversionChoices(p);
            std::set<double> values;
            for (size_t k = 1; k <= 4; ++k)
                values.insert(shownValue(c[k]));
            ASSERT_EQ(values.size(), 4u) << q << ": " << c[1] << " " << c[2] << " " << c[3] << " " << c[4];
        }
    }
}

// Fixed cases from the lesson, each built by hand from the loaded tables and checked for its
// question text and right choice under seed 7.
TEST(USMetricConversionModel, TheLessonsOwnCases) {
    BuildConversionTables();
    struct Case {
        const char* measure;
        const char* kind;
        int16_t from, to;
        int32_t q;
        const char* question;
        const char* right;
    };
    const Case cases[] = {
        {"LENGTH", "IMPERIAL", 1, 2, 78, "Convert 78 inches to feet.", "13/2"},
        {"LENGTH", "IMPERIAL", 2, 1, 5, "Convert 5 feet to inches.", "60/1"},
        {"LENGTH", "METRIC", 5, 6, 25, "Convert 25 millimeters to centimeters.", "2.5"},
        {"VOLUME", "MIXED", 4, 6, 2, "Convert 2 quarts to milliliters.", "1892"},
        {"LENGTH", "MIXED", 1, 6, 5, "Convert 5 inches to centimeters.", "12.7"},
        {"LENGTH", "MIXED", 1, 5, 3, "Convert 3 inches to millimeters.", "76.2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.question);
        gMeasure = k.measure;
        gConversionKind = k.kind;
        LoadMeasureTables();
        ConversionProblem p;
        p.from = k.from;
        p.to = k.to;
        p.fromName = gCurrent.units[size_t(k.from)].name;
        p.toName = gCurrent.units[size_t(k.to)].name;
        p.q = k.q;
        const conversion::UnitConversion& conversion = gCurrent.conversions[size_t(k.from)][size_t(k.to)];
        p.numerator = conversion.numerator;
        p.denominator = conversion.denominator;
        p.answer = k.q * p.numerator / p.denominator;
        // The answer kind is set for every case; it decides between the fraction text, as in
        // "13/2", and a whole-number one, as in "60/1".
        gAnswerKind = std::fmod(k.q * p.numerator, p.denominator) == 0 ? "Integer" : "Fraction";
        EXPECT_EQ(ConversionQuestion(p), k.question);
        SeedRandom(7);
        const ChoiceTexts c = BuildConversionChoices(p);
        EXPECT_EQ(c[1], k.right);
        // For 78 inches to feet, choice 2 is the reciprocal, and choices 3 and 4 are another value
        // with its reciprocal in either of two forms.
        if (std::string(k.right) == "13/2") {
            EXPECT_EQ(c[2], "2/13");
            EXPECT_TRUE((c[3] == "13/4" && c[4] == "4/13") || (c[3] == "26/2" && c[4] == "2/26")) << c[3];
        }
        // Distractors for 60 inches stay at or below twice the answer.
        if (std::string(k.right) == "60/1") {
            for (size_t j = 2; j <= 4; ++j)
                EXPECT_LE(shownValue(c[j]), 120) << c[j];
        }
        // Distractors for the metric case must come from the listed set.
        if (std::string(k.kind) == "METRIC") {
            const std::set<std::string> powers{"0.003", "0.025", "0.25", "25", "250", "2500"};
            for (size_t j = 2; j <= 4; ++j)
                EXPECT_TRUE(powers.count(c[j])) << c[j];
        }
        // Distractors for 12.7 lie from 6.3 to 19.0 and show at most one digit after the point.
        if (std::string(k.right) == "12.7") {
            for (size_t j = 2; j <= 4; ++j) {
                EXPECT_GE(shownValue(c[j]), 6.3);
                EXPECT_LE(shownValue(c[j]), 19.0);
                const size_t point = c[j].find('.');
                EXPECT_TRUE(point == std::string::npos || c[j].size() - point == 2) << c[j];
            }
        }
    }
}

class USMetricConversionRun : public LessonRun {};

// The concept screens are captured as in the other lessons. At the first message box, the example
// problem, its kind and the flat panel are copied, and their text is checked against the
// narration.
TEST_F(USMetricConversionRun, ConceptScreensAndAWorkedExample) {
    std::string screens[6], said, panel, chart;
    ConversionProblem example{};
    std::string kind;
    testsupport::ScriptedStudent student;
    student
        .then(ContinueUntil([&] {
            if (gLessonMode == 9 && AtPause()) {
                screens[gScreenNumber] = Flat(frmPR->pnlLesson);
                SaveWindow("us_metric_screen" + std::to_string(gScreenNumber));
            }
            return gLessonMode == 4;
        }))
        .then(ContinueLogging(
            [&] {
                if (!platform::openBox().has_value()) return false;
                example = gProblem;
                kind = gConversionKind;
                panel = Flat(frmPR->pnlLesson);
                SaveWindow("us_metric_example");
                return true;
            },
            said))
        .answer(platform::vbNo)
        .then(LeaveAtAnswerWait());
    RunPasses(USStandardMetricConversionLesson, 10);
    ASSERT_TRUE(student.done());

    EXPECT_TRUE(Has(screens[1], "unit multiplier")) << screens[1];
    EXPECT_TRUE(Has(screens[2], "When we multiply a quantity by 1 we do not change the quantity."))
        << screens[2];
    EXPECT_TRUE(Has(screens[3], "we call the fraction a")) << screens[3];
    EXPECT_TRUE(Has(screens[4],
                    "We can now see why we selected the first unit multiplier above - it allowed us "
                    "to cancel \"inches\" and get a final result in \"feet\"."))
        << screens[4];
    EXPECT_TRUE(Has(screens[4], "1 foot")) << screens[4];
    EXPECT_TRUE(Has(screens[5], "Now let's look at some examples.")) << screens[5];

    ASSERT_GT(example.q, 0);
    EXPECT_TRUE(Has(panel, "Convert " + std::to_string(example.q) + " " + example.fromName + " to " +
                               example.toName + "."))
        << panel;
    EXPECT_TRUE(Has(said, "We will use the unit multiplier method to convert from " + example.fromName +
                              " to " + example.toName + "."))
        << said;
    EXPECT_TRUE(
        Has(said, "We have found our answer: " + std::to_string(example.q) + " " + example.fromName + " = "))
        << said;
    // Two-step conversions announce the two steps; one-step ones explain which unit goes in the
    // multiplier's denominator.
    if (example.stepCount == 2)
        EXPECT_TRUE(Has(said, "So we will need to perform two steps to make the conversion.")) << said;
    else
        EXPECT_TRUE(Has(said, "the unit multiplier should have " + example.fromName + " in the denominator."))
            << said;
    // Only non-imperial answers are checked on the panel, in the form "= " followed by the right
    // choice and the to-unit abbreviation.
    if (kind != "IMPERIAL") {
        const ChoiceTexts c = BuildConversionChoices(example); // the text does not depend on draws
        EXPECT_TRUE(Has(panel, "= " + c[1] + " " + example.toAbbrev)) << panel;
    }
}

} // namespace
