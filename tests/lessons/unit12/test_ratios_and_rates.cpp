// Ratios and Rates: the generator and its choices over many seeds against whole-cent arithmetic,
// the lesson's own cases, and a student who reads the screens and follows an example of each
// kind to its unit rate.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit12/Ratios_And_Rates.h"

#include "engine/math/mathutil.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
using namespace ratios_rates;

namespace {

// Each seed draws a problem, its choices and a box order, then reseeds to show that choices and
// question text repeat exactly. The three kinds must all appear within the thousand seeds.
TEST(RatiosRatesModel, AThousandSeedsGiveRatesTotalsAndFourDistinctChoices) {
    std::set<int> kinds;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        NewRateProblem();
        const RateProblem p = gRate;
        const ChoiceTexts c = RateChoices(p);
        ChoiceOrder order{};
        RandomPermutation(4, 4, order);
        kinds.insert(p.k);
        // n is limited to 5, 6, 7 or 9, whatever the kind.
        ASSERT_TRUE(p.n == 5 || p.n == 6 || p.n == 7 || p.n == 9);
        if (p.k == 1) {
            // Rounding dollars to whole cents makes the checks exact. With r = 0.23 and n = 7,
            // cents is 23 and the total is 161, which passes; 25 cents times 6 would fail twice,
            // since 25 ends in 5 but 150 ends in 0.
            const long cents = std::lround(p.r * 100), total = std::lround(p.t * 100);
            ASSERT_GE(cents, 21);
            ASSERT_LE(cents, 39);
            ASSERT_NE(cents % 10, 0);
            ASSERT_EQ(total, cents * p.n);
            ASSERT_NE(total % 10, 0);
            ASSERT_EQ(c[1], StrNoBlank(p.r) + " dollars per ounce");
            // The right choice shows a rate under one dollar with no leading zero, for example
            // ".23".
            ASSERT_EQ(c[1][0], '.');
        } else {
            // The other kinds use a whole rate from 31 to 49 other than 40, so t = r * n compares
            // exactly as doubles.
            ASSERT_EQ(p.r, std::floor(p.r));
            ASSERT_GE(p.r, 31);
            ASSERT_LE(p.r, 49);
            ASSERT_NE(p.r, 40);
            ASSERT_EQ(p.t, p.r * p.n);
        }
        ASSERT_EQ(std::set<std::string>(c.begin() + 1, c.begin() + 5).size(), 4u);
        int right = 0;
        for (int k = 1; k <= 4; ++k)
            right += order[size_t(k)] == 1;
        ASSERT_EQ(right, 1);
        SeedRandom(seed);
        NewRateProblem();
        ASSERT_EQ(RateChoices(gRate), c);
        ASSERT_EQ(RateQuestion(gRate), RateQuestion(p));
    }
    EXPECT_EQ(kinds.size(), 3u);
}

TEST(RatiosRatesModel, TheLessonsOwnCases) {
    // The price case from the lesson: 1.61 dollars over 7 ounces is .23 per ounce, and with that
    // rate choice 3 is one cent above it.
    RateProblem price;
    price.k = 1;
    price.item = "can of tomatoes";
    price.n = 7;
    price.r = 0.23;
    price.t = 1.61;
    EXPECT_EQ(RateQuestion(price),
              "The price of a 7 ounce can of tomatoes is $1.61.  Write this as a price per ounce.");
    EXPECT_EQ(RateChoices(price)[3], ".24 dollars per ounce");
    price.r = 0.29;
    EXPECT_EQ(RateChoices(price)[4], ".31 ounces per dollar");

    // For a production case, choice 1 is the rate, choice 2 swaps the units, and choice 3 is the
    // rate plus one.
    RateProblem sofas;
    sofas.k = 2;
    sofas.piece = "love seats";
    sofas.n = 5;
    sofas.r = 37;
    sofas.t = 185;
    const ChoiceTexts c = RateChoices(sofas);
    EXPECT_EQ(c[1], "37 love seats per day");
    EXPECT_EQ(c[2], "37 days per love seat");
    EXPECT_EQ(c[3], "38 love seats per day");
    EXPECT_EQ(RateQuestion(sofas),
              "A furniture company produced 185 love seats in 5 days.  Write this as love seats per day.");
}

class RatiosRatesRun : public LessonRun {};

// The concept run is scoped so its student is gone before the per-kind example runs begin. Screen
// 1 is captured but not checked here.
TEST_F(RatiosRatesRun, ScreensAndAnExampleOfEachKind) {
    std::string screens[5];
    {
        testsupport::ScriptedStudent student;
        student.then(ContinueUntil([&] {
            if (gLessonMode == 9 && AtPause()) {
                screens[gScreenNumber] = Flat(frmPR->pnlLesson);
                SavePanel("rates_screen" + std::to_string(gScreenNumber));
            }
            return gLessonMode == 4;
        }));
        student.then(LeaveAtPause());
        RunPasses(RatiosAndRatesLesson, 3);
        ASSERT_TRUE(student.done());
    }
    EXPECT_TRUE(Has(screens[2], "1) Using the word \"to\".")) << screens[2];
    EXPECT_TRUE(Has(screens[3], "UNIT RATES")) << screens[3];
    EXPECT_TRUE(Has(screens[4], "Let's look at some examples."));

    // For each kind, the first seed that draws it is found. A fresh world is then started in the
    // examples activity with that seed, and the checks rely on the single pass drawing a problem
    // of that kind into gRate.
    for (int16_t kind = 1; kind <= 3; ++kind) {
        int16_t seed = 0;
        // The search has no bound and ends only on a matching seed; the model test shows every
        // kind appears below seed 1000.
        for (;; ++seed) {
            SeedRandom(seed);
            NewRateProblem();
            if (gRate.k == kind) break;
        }
        ResetWorld();
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        std::string said, row17;
        testsupport::ScriptedStudent student;
        student
            .then(ContinueLogging(
                [&] {
                    if (!platform::openBox().has_value()) return false;
                    row17 = PanelRow(17);
                    SaveWindow("rates_example_" + std::to_string(kind));
                    return true;
                },
                said))
            .answer(platform::vbNo);
        RunOnePass(RatiosAndRatesLesson);
        ASSERT_TRUE(student.done());
        const RateProblem& p = gRate;
        // The expected unit rate reads, for example, "37 love seats per day", with " per ounce"
        // used only for the price kind.
        const std::string rate = StrNoBlank(p.r) + " " + p.u + (kind == 1 ? " per ounce" : " per day");
        SCOPED_TRACE(kind);
        // The unit rate is centred on row 17.
        EXPECT_EQ(row17.find(rate), size_t(std::floor(20 - double(rate.size()) / 2) - 1)) << row17;
        if (kind == 1) {
            EXPECT_TRUE(Has(said, "This can also be written as " + std::to_string(std::lround(p.r * 100)) +
                                      " cents per ounce."))
                << said;
        }
        if (kind == 3) {
            EXPECT_TRUE(Has(said, " miles " + p.participle + " in ")) << said;
        }
        // The world is closed before the next kind resets it.
        CloseWorld();
    }
}

// The last screen keeps its first paragraph: BACK there goes to the screen before.
TEST_F(RatiosRatesRun, BackOnTheLastScreenGoesToTheScreenBefore) {
    // Starting directly on screen 4 of the concept activity and pressing the previous-screen
    // button at the first pause must leave screen 3 current.
    gActivity = kActivityConcept;
    gScreenNumber = 4;
    testsupport::ScriptedStudent student;
    student.then(AtNextPause([] { frmPR->cmdNavigate[kNavPreviousScreen].click(); }));
    RunOnePass(RatiosAndRatesLesson);
    EXPECT_TRUE(student.done());
    EXPECT_EQ(gScreenNumber, 3);
}

} // namespace
