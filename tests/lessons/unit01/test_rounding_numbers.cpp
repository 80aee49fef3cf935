// Rounding Numbers: the problem and its four choices over many seeds (all different, the first
// the true rounding), the cases of the lesson's own examples, and the worked solution.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit01/Rounding_Numbers.h"

#include "engine/draw/activity.h"
#include "engine/math/mathutil.h"
#include "engine/text/strings.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
using namespace rounding_numbers;

namespace {

// Rounding by integer arithmetic, with its commas, independent of the lesson's helpers.
std::string roundedWithCommas(long n, int place) {
    // unit is 10 to the power place, and half a unit is added before truncating: 34567 to place 2
    // gives (34567 + 50) / 100 * 100 = 34600; halves round up for nonnegative n.
    long unit = 1;
    for (int i = 0; i < place; ++i)
        unit *= 10;
    const long r = (n + unit / 2) / unit * unit;
    return AddCommas(std::to_string(r));
}

// Sets the digit string, its value and the place together without drawing a random problem, so the
// choice builder sees a consistent fixed case.
void setProblem(const std::string& digits, int16_t place) {
    gRoundNumber = digits;
    gRoundValue = std::stol(digits);
    gRoundPlace = place;
}

// Per seed the number has 3 to 8 digits, its string matches its value, and the place to round to
// is below the leading digit.
TEST(RoundingGenerator, ProblemsAndChoicesHoldForAThousandSeeds) {
    FillPlaceNames();
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        MakeWholeRoundingProblem();
        MakeWholeRoundingChoices();
        const int L = int(gRoundNumber.size());
        ASSERT_GE(L, 3) << seed;
        ASSERT_LE(L, 8) << seed;
        ASSERT_EQ(std::to_string(gRoundValue), gRoundNumber) << seed;
        ASSERT_GE(gRoundPlace, 1) << seed;
        ASSERT_LE(gRoundPlace, L - 1) << seed;
        // Index L - place - 1 is the digit of the rounding place, e.g. '5' in 34567 at place 2; it
        // is never 9, so rounding up raises it without a carry.
        ASSERT_NE(gRoundNumber[L - gRoundPlace - 1], '9') << seed;
        // The true rounding is choice 1 and equals the independent computation.
        ASSERT_EQ(gRoundCorrectChoice, 1);
        ASSERT_EQ(gRoundChoice[1], roundedWithCommas(gRoundValue, gRoundPlace)) << seed;
        // begin() + 1 to begin() + 5 covers indices 1 to 4; slots 0 and 5 must stay empty.
        const std::set<std::string> distinct(gRoundChoice.begin() + 1, gRoundChoice.begin() + 5);
        ASSERT_EQ(distinct.size(), 4u) << seed << " " << gRoundNumber << " p" << gRoundPlace;
        ASSERT_TRUE(gRoundChoice[0].empty() && gRoundChoice[5].empty());
    }
}

TEST(RoundingGenerator, ChoicesOfTheLessonsOwnCases) {
    // With no random draw involved, 34567 to place 2 gives the true 34,600, then 34,500, 35,000
    // and 34,000.
    setProblem("34567", 2);
    MakeWholeRoundingChoices();
    EXPECT_EQ(gRoundChoice[1], "34,600");
    EXPECT_EQ(gRoundChoice[2], "34,500");
    EXPECT_EQ(gRoundChoice[3], "35,000");
    EXPECT_EQ(gRoundChoice[4], "34,000");

    // Roundings to the thousands and hundreds both give 50,000, the correct answer: both move up.
    SeedRandom(11);
    // Reseeded first so the random moves made for 50012 repeat on every run.
    setProblem("50012", 4);
    MakeWholeRoundingChoices();
    EXPECT_EQ(gRoundChoice[1], "50,000");
    EXPECT_EQ(gRoundChoice[2], "60,000");
    const std::set<std::string> distinct(gRoundChoice.begin() + 1, gRoundChoice.begin() + 5);
    EXPECT_EQ(distinct.size(), 4u);
}

TEST(RoundingGenerator, AMovedChoiceNeverLandsOnAnEarlierOne) {
    // 104 to the tens: choices 100 and 110, then the hundreds rounding 100 equals the answer and
    // moves up by 1 to 1000. The seeds whose first move lands it on 110 or on the fourth choice
    // 200 are the ones a sweep without a second look would leave with two equal boxes.
    int landedOnAnother = 0;
    // Each seed's first draw is replayed, and only seeds drawing 10 or 100 are tested; reseeding
    // again gives the choice builder that same draw.
    for (int16_t seed = 0; seed < 32767; ++seed) {
        SeedRandom(seed);
        const double firstMove = platform::Int(platform::Rnd() * 1000.0) + 1;
        if (firstMove != 10 && firstMove != 100) continue;
        ++landedOnAnother;
        SeedRandom(seed);
        setProblem("104", 1);
        MakeWholeRoundingChoices();
        EXPECT_EQ(gRoundChoice[1], "100");
        EXPECT_EQ(gRoundChoice[2], "110");
        const std::set<std::string> distinct(gRoundChoice.begin() + 1, gRoundChoice.begin() + 5);
        ASSERT_EQ(distinct.size(), 4u) << seed;
    }
    // At least one seed must qualify, or the loop would have checked nothing.
    EXPECT_GT(landedOnAnother, 0);
}

class RoundingLessonRun : public LessonRun {};

// At the first pause the screen is saved and Continue clicked; one screen must lead straight to
// the examples.
TEST_F(RoundingLessonRun, TheOneConceptScreenLeadsToTheExamples) {
    testsupport::ScriptedStudent student;
    student.then(AtNextPause([] {
        SavePanel("rounding_screen1");
        frmPR->cmdNavigate[kNavContinue].click();
    }));
    RunOnePass(RoundingNumbersLesson);
    EXPECT_EQ(gScreenCount, 1);
    EXPECT_EQ(gActivity, kActivityExamples);
    EXPECT_EQ(gSmallArrowHeads, -1);
    EXPECT_NE(PanelText().find("rounding"), std::string::npos);
}

// Box 5 is clicked; with the true rounding among choices 1 to 4, this counts as attempted but not
// correct.
TEST_F(RoundingLessonRun, PracticeShowsFourDistinctChoicesAndNoneOfTheAbove) {
    gActivity = kActivityPractice;
    testsupport::ScriptedStudent student;
    student
        .then([] {
            if (!AtAnswerWait()) return false;
            SavePanel("rounding_problem");
            SaveWindow("rounding_window");
            frmPR->picAnswer[5].click();
            return true;
        })
        .then(ChooseMode(5));
    RunOnePass(RoundingNumbersLesson);
    EXPECT_EQ(gPracticeAttempted, 1);
    EXPECT_EQ(gPracticeCorrect, 0);
    const std::string number = gRoundNumber;
    std::set<std::string> shown;
    // Order maps each box to a choice index, and the four boxes must show four different choices.
    for (int b = 1; b <= 4; ++b)
        shown.insert(Choices[Order[b]]);
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_NE(PanelText().find("Round " + FormatWithCommas(number, 0) + " to the nearest"),
              std::string::npos);
}

TEST_F(RoundingLessonRun, TheWorkedExampleEndsWithTheTrueRounding) {
    // Each seed fixes the example through gProblemSeed; the texts in the wiper box are joined
    // because one message may span several runs.
    for (int16_t seed : {3, 77, 1234, 20000}) {
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        testsupport::ScriptedStudent student;
        student.then(ContinueUntil([] { return platform::openBox().has_value(); })).answer(platform::vbNo);
        RunOnePass(RoundingNumbersLesson);
        SavePanel("rounding_example_" + std::to_string(seed));
        std::string said;
        for (const auto& run : frmPR->picWiperBox.transcript())
            said += run.text;
        EXPECT_NE(said.find(roundedWithCommas(gRoundValue, gRoundPlace)), std::string::npos)
            << seed << " " << said;
        EXPECT_EQ(gActivity, kActivityPractice);
        // Resets state so that the next seed starts from the same world as the first.
        ResetWorld();
    }
}

} // namespace
