// Measurement: the generator and its choices over many seeds against the conversion facts, the
// lesson's own cases, and a student who reads the charts and follows an example to n.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit12/Measurement.h"

#include "engine/math/mathutil.h"

#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
using namespace measurement;

namespace {

// Each seed draws a problem, its four choices and a box order, then reseeds and draws again to
// show that a seed always reproduces the same choices. The distinct p.r values are gathered so
// that the end of the test can require all twelve of them to turn up within the sweep.
TEST(MeasurementModel, AThousandSeedsGiveWholeAnswersAndFourDistinctChoices) {
    std::set<int> rows;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        NewMeasureProblem();
        const MeasureProblem p = gMeasure;
        const ChoiceTexts c = MeasureChoices(p);
        ChoiceOrder order{};
        // The box order is drawn straight after the choices from the same seeded stream. The check
        // below needs exactly one of boxes 1 to 4 to hold choice 1.
        RandomPermutation(4, 4, order);
        rows.insert(p.r);
        // One factor must be 1, so each problem is either a plain multiply or a plain divide. The
        // next two asserts require the divide to be whole: with q = 30, t = 1 and f = 10, 30 % 10
        // is 0 and answer * 10 = 30 gives 3.
        ASSERT_TRUE(p.f == 1 || p.t == 1);
        ASSERT_EQ(p.q * p.t % p.f, 0);
        ASSERT_EQ(p.answer * p.f, p.q * p.t);
        // Dividing problems are bounded by their answer, 3 to 9. Multiplying problems are bounded
        // by their quantity instead, 5 to 25, because their answer grows with t.
        if (p.f > 1) {
            ASSERT_GE(p.answer, 3);
            ASSERT_LE(p.answer, 9);
        } else {
            ASSERT_GE(p.q, 5);
            ASSERT_LE(p.q, 25);
        }
        // Choice 1 always holds the right answer as text; only the box order decides where it is
        // shown.
        ASSERT_EQ(c[1], std::to_string(p.answer));
        ASSERT_EQ(std::set<std::string>(c.begin() + 1, c.begin() + 5).size(), 4u);
        // Every choice must parse as a whole number of at least 2.
        for (int k = 1; k <= 4; ++k)
            ASSERT_GE(std::stoi(c[size_t(k)]), 2);
        int right = 0;
        for (int k = 1; k <= 4; ++k)
            right += order[size_t(k)] == 1;
        ASSERT_EQ(right, 1);
        SeedRandom(seed);
        NewMeasureProblem();
        ASSERT_EQ(MeasureChoices(gMeasure), c);
    }
    // Twelve distinct p.r values over a thousand seeds shows that the generator reaches every one
    // of them.
    EXPECT_EQ(rows.size(), 12u);
}

TEST(MeasurementModel, TheLessonsOwnCases) {
    // With quantity 30 of case 1 the answer is 3, so choice 3 is the answer times 100 and choice 4
    // is one away from that.
    const MeasureProblem mm = MeasureProblemFor(1, 30);
    EXPECT_EQ(MeasureQuestion(mm), "30 millimeters is equal to how many centimeters?");
    EXPECT_EQ(mm.answer, 3);
    // The fixed seed pins the random part of the choices. The asserts still accept either
    // neighbour, 2 or 4 and 299 or 301, for the off-by-one distractors.
    SeedRandom(3);
    const ChoiceTexts c = MeasureChoices(mm);
    EXPECT_EQ(c[1], "3");
    EXPECT_TRUE(c[2] == "2" || c[2] == "4");
    EXPECT_EQ(c[3], "300");
    EXPECT_TRUE(c[4] == "299" || c[4] == "301");

    // Dividing 9000 gives 9, and choice 3 is again the answer times 10000 here, 90000.
    const MeasureProblem grams = MeasureProblemFor(7, 9000);
    const ChoiceTexts g = MeasureChoices(grams);
    EXPECT_EQ(g[1], "9");
    EXPECT_EQ(g[3], "90000");
    const MeasureProblem tons = MeasureProblemFor(12, 25);
    // A multiplying case: 25 becomes 50000, so the answer is not held to the 3 to 9 range that
    // dividing cases keep.
    EXPECT_EQ(tons.answer, 50000);
    EXPECT_EQ(MeasureQuestion(MeasureProblemFor(11, 18000)), "18000 pounds is equal to how many tons?");
    EXPECT_EQ(MeasureProblemFor(7, 3000).fromAbbr, "gm");
}

class MeasurementRun : public LessonRun {};

// The student first pages through the concept screens while gLessonMode is 9, until mode 4 is
// reached. It then keeps logging narration until a message box opens, answers No, and stops at the
// next answer wait.
TEST_F(MeasurementRun, ChartsAndAnExampleToN) {
    std::string screens[6], said, row15;
    MeasureProblem example{};
    testsupport::ScriptedStudent student;
    student
        .then(ContinueUntil([&] {
            if (gLessonMode == 9 && AtPause()) {
                // The flat panel text gets the caption of each visible note appended after a "|",
                // so the checks below can find chart notes on the same screen.
                screens[gScreenNumber] = Flat(frmPR->pnlLesson);
                for (int i = 1; i <= 4; ++i) {
                    if (frmPR->picNotes(i).Visible())
                        screens[gScreenNumber] += "|" + frmPR->lblNotes(i).Caption();
                }
                SavePanel("measurement_screen" + std::to_string(gScreenNumber));
                if (gScreenNumber == 3) SaveWindow("measurement_volume");
            }
            return gLessonMode == 4;
        }))
        .then(ContinueLogging(
            [&] {
                // The example is copied only once a box is open, so gMeasure and row 15 belong to
                // the problem shown at that moment.
                if (!platform::openBox().has_value()) return false;
                example = gMeasure;
                row15 = PanelRow(15);
                SaveWindow("measurement_example");
                return true;
            },
            said))
        .answer(platform::vbNo)
        .then(LeaveAtAnswerWait());
    RunPasses(MeasurementLesson, 10);
    ASSERT_TRUE(student.done());

    EXPECT_TRUE(Has(screens[1], "length, area, volume, weight, time")) << screens[1];
    // Guards against a repeated word in the list of measures on the first screen.
    EXPECT_FALSE(Has(screens[1], "volume, volume")) << screens[1];
    EXPECT_TRUE(Has(screens[2], "| UNITS OF LENGTH ")) << screens[2];
    EXPECT_TRUE(Has(screens[2], "39.37 in = 1 m")) << screens[2];
    EXPECT_TRUE(Has(screens[3], "1 qt = 0.95 L")) << screens[3];
    EXPECT_TRUE(Has(screens[4], "| Common Conversions ")) << screens[4];
    EXPECT_TRUE(Has(screens[5], "Let's look at some examples."));
    // Row 15 must end the worked example with the copied problem's answer as "n = ...".
    EXPECT_TRUE(Has(row15, "n = " + std::to_string(example.answer))) << row15;
    EXPECT_TRUE(Has(said, "We will use the fact that " + example.same + " to convert this measurement."))
        << said;
    EXPECT_TRUE(Has(said, std::to_string(example.q) + " " + example.from + " is equal to " +
                              std::to_string(example.answer) + " " + example.to + "."))
        << said;
}

} // namespace
