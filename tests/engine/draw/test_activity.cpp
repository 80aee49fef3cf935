// Lesson modes from the section, the repeat flags and the test state; the seeds that let a
// problem be rebuilt; the practice score and the section pictures.
#include "platform/clock.h"
#include "test_activity_fixture.h"

#include <set>

namespace {

constexpr int16_t kFresh = -1;  // a new seed is drawn
constexpr int16_t kNoSeed = -2; // the generator is left alone

// The first eight fields are inputs to SetActivityMode, and the last two are its expected mode and
// the seed the generator should end up seeded with.
struct ModeCase {
    int16_t activity, repeatExample, repeatProblem, explain;
    int16_t lessonReview, lessonExplain, unitReview, unitExplain;
    int16_t mode, seed;
};

TEST_F(ActivityTest, SectionFlagsAndTestStateGiveTheModeAndItsSeed) {
    // Example rows: activity 4 with lesson problem 2 seeds from gLessonTestSeeds[2] = 22, and with
    // review 3 from gLessonTestSeeds[3] = 33. Activity 5 with unit problem 4 seeds from
    // gChapterTestProbs[4][2] = "104", and with review 9 from "109". Activity 6 with question 7
    // seeds from gDiagTest[7][2] = "207".
    const ModeCase cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 9, kNoSeed}, {1, 0, 0, 0, 0, 0, 0, 0, 9, kNoSeed},
        {2, 1, 0, 0, 0, 0, 0, 0, 4, 777},     {2, 0, 0, 0, 0, 0, 0, 0, 4, kFresh},
        {3, 0, 1, 0, 0, 0, 0, 0, 1, 777},     {3, 0, 0, 1, 0, 0, 0, 0, 3, 777},
        {3, 0, 0, 0, 0, 0, 0, 0, 2, kFresh},  {4, 0, 0, 0, 0, 0, 0, 0, 6, 22},
        {4, 0, 0, 0, 3, 1, 0, 0, 8, 33},      {4, 0, 0, 0, 3, 0, 0, 0, 7, 33},
        {5, 0, 0, 0, 0, 0, 0, 0, 10, 104},    {5, 0, 0, 0, 0, 0, 9, 1, 12, 109},
        {5, 0, 0, 0, 0, 0, 9, 0, 11, 109},    {6, 0, 0, 0, 0, 0, 0, 0, 13, 207},
    };
    // Each row holds a distinct seed (101 to 130 and 201 to 230), so the expected seed shows which
    // row was read.
    for (int r = 1; r <= 30; ++r) {
        gChapterTestProbs[r][2] = std::to_string(100 + r);
        gDiagTest[r][2] = std::to_string(200 + r);
    }
    for (int i = 1; i <= 5; ++i)
        gLessonTestSeeds[i] = int16_t(11 * i);
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "activity " << c.activity << " mode " << c.mode);
        gActivity = c.activity;
        gRepeatExample = c.repeatExample;
        gRepeatProblem = c.repeatProblem;
        gExplainPrevProblem = c.explain;
        gLessonTestProbNum = 2;
        gLessonTestReviewProb = c.lessonReview;
        gLessonTestShowExplanation = c.lessonExplain;
        gChapterTestProbNum = 4;
        gChapterTestReviewProb = c.unitReview;
        gChapterTestShowExplanation = c.unitExplain;
        gDiagQuestionNum = 7;
        // 777 is the seed that a repeat or explanation should reuse. It is reset for every case
        // because a fresh draw overwrites it.
        gProblemSeed = 777;
        // A known generator state lets the check for kNoSeed prove that SetActivityMode never
        // touched the generator.
        platform::setRndState(0x123456);

        SetActivityMode();

        EXPECT_EQ(gLessonMode, c.mode);
        // An activity of kActivityStart comes back as kActivityConcept; every other activity keeps
        // its value.
        EXPECT_EQ(gActivity, c.activity == kActivityStart ? int16_t(kActivityConcept) : c.activity);
        if (c.seed == kNoSeed) {
            EXPECT_EQ(platform::rndState(), 0x123456u);
        } else if (c.seed == kFresh) {
            EXPECT_NE(gProblemSeed, 777);
            // A fresh seed must differ from the preset 777, and the generator must be seeded from
            // the new gProblemSeed.
            EXPECT_EQ(platform::rndState(), seededState(gProblemSeed));
        } else {
            EXPECT_EQ(platform::rndState(), seededState(c.seed));
        }
        // All three request flags are cleared by every call, so a repeat or an explanation applies
        // to one problem only.
        EXPECT_EQ(gRepeatExample, 0);
        EXPECT_EQ(gRepeatProblem, 0);
        EXPECT_EQ(gExplainPrevProblem, 0);
    }
}

TEST_F(ActivityTest, ConceptStartsAtScreenOneButKeepsTheScreenNavigationAskedFor) {
    SetActivityMode();
    // The first call moves to screen 1. Once gActivity is already concept, a screen number set by
    // navigation survives the call.
    EXPECT_EQ(gScreenNumber, 1);
    gActivity = kActivityConcept;
    gScreenNumber = 3;
    SetActivityMode();
    EXPECT_EQ(gScreenNumber, 3);
}

TEST_F(ActivityTest, InconsistentCallersStopTheProgram) {
    auto stops = [](auto setUp) {
        // Each case starts from cleared test state with both request flags off, so only the
        // setting made in setUp is inconsistent.
        ClearTestState();
        gRepeatProblem = gExplainPrevProblem = 0;
        setUp();
        EXPECT_THROW(SetActivityMode(), platform::ProgramEnded);
    };
    stops([] { gActivity = 7; });
    stops([] { gActivity = -1; });
    // A retry and an explanation asked for at the same time conflict.
    stops([] { gActivity = kActivityPractice, gRepeatProblem = 1, gExplainPrevProblem = 1; });
    // A lesson test has five problems, so problem 6 with no review number is out of range, as is
    // review 6.
    stops([] { gActivity = kActivityLessonTest, gLessonTestProbNum = 6; });
    stops([] { gActivity = kActivityLessonTest, gLessonTestReviewProb = 6; });
    // The unit test table has 30 rows, so problem 31 is out of range; the diagnostic counts
    // questions from 1, so question 0 is out of range.
    stops([] { gActivity = kActivityUnitTest, gChapterTestProbNum = 31; });
    stops([] { gActivity = kActivityDiagnostic, gDiagQuestionNum = 0; });
}

TEST_F(ActivityTest, SeedRandomGivesTheSameDrawsForTheSameSeedOnly) {
    SeedRandom(int16_t(4321));
    const auto first = draws(20);
    // The extra draw changes the generator's state, so the equal draws that follow come from
    // reseeding and not from leftover state.
    platform::Rnd();
    SeedRandom(int16_t(4321));
    EXPECT_EQ(draws(20), first);
    // A seed one apart must already give a different sequence.
    SeedRandom(int16_t(4322));
    EXPECT_NE(draws(20), first);
}

// What the student sees as "the same problem": the lesson draws its numbers after
// SetActivityMode, so equal draws mean an identical problem.
TEST_F(ActivityTest, RetryAndExplanationRebuildTheProblemJustAnsweredAndANewOneDiffers) {
    // Practice starts in mode 2, which draws a fresh seed. The flags set below are cleared by each
    // call, which is why the last call falls back to mode 2 and a new problem.
    gActivity = kActivityPractice;
    SetActivityMode();
    ASSERT_EQ(gLessonMode, 2);
    const auto posed = draws(12);
    gRepeatProblem = 1;
    SetActivityMode();
    EXPECT_EQ(gLessonMode, 1);
    // The retry (mode 1) reseeds with the seed just used, so the same twelve draws come back.
    EXPECT_EQ(draws(12), posed);
    gExplainPrevProblem = 1;
    SetActivityMode();
    EXPECT_EQ(gLessonMode, 3);
    EXPECT_EQ(draws(12), posed);
    SetActivityMode();
    EXPECT_EQ(gLessonMode, 2);
    EXPECT_NE(draws(12), posed);
}

TEST_F(ActivityTest, RepeatedExampleAndLessonTestReviewRebuildTheirProblems) {
    gActivity = kActivityExamples;
    SetActivityMode();
    const auto example = draws(8);
    gRepeatExample = 1;
    SetActivityMode();
    EXPECT_EQ(draws(8), example);

    // Distinct seeds make a wrong review match detectable, since no two lesson-test problems draw
    // alike.
    MakeDistinctSeeds();
    gActivity = kActivityLessonTest;
    std::vector<std::vector<float>> posed;
    for (int16_t n = 1; n <= 5; ++n) {
        gLessonTestProbNum = n;
        SetActivityMode();
        ASSERT_EQ(gLessonMode, 6);
        posed.push_back(draws(8));
    }
    // With the problem number past five, each review number reseeds from the seed of that problem.
    // Walking backwards shows the result depends on the number and not on the order asked.
    gLessonTestProbNum = 6;
    for (int16_t r = 5; r >= 1; --r) {
        gLessonTestReviewProb = r;
        SetActivityMode();
        EXPECT_EQ(gLessonMode, 7);
        EXPECT_EQ(draws(8), posed[size_t(r - 1)]) << "review " << r;
    }
}

TEST_F(ActivityTest, MakeDistinctSeedsGivesFiveDifferentSeedsInRange) {
    // Three hundred rounds give any duplicate or out-of-range seed a chance to show.
    for (int round = 0; round < 300; ++round) {
        MakeDistinctSeeds();
        std::set<int16_t> seen;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_GE(gLessonTestSeeds[i], 0);
            EXPECT_LE(gLessonTestSeeds[i], 32766);
            seen.insert(gLessonTestSeeds[i]);
        }
        ASSERT_EQ(seen.size(), 5u) << "round " << round;
    }
}

// The seconds clock repeats its value for a whole tick; new problems asked for within it
// must still get their own seeds.
TEST_F(ActivityTest, NewProblemsWithinOneClockTickGetDifferentSeeds) {
    // Same generator history, same clock reading: only a finer source tells them apart.
    platform::setRndState(0x42);
    PickRandomSeed();
    const int16_t alike = gProblemSeed;
    platform::setRndState(0x42);
    PickRandomSeed();
    EXPECT_NE(gProblemSeed, alike);

    PickRandomSeed();
    const int16_t first = gProblemSeed;
    PickRandomSeed();
    EXPECT_NE(gProblemSeed, first);
    const int16_t second = gProblemSeed;
    // A single millisecond later on the virtual clock still yields a third, distinct seed.
    platform::advanceClock(0.001);
    PickRandomSeed();
    EXPECT_NE(gProblemSeed, second);
    EXPECT_NE(gProblemSeed, first);

    std::set<int16_t> lessonTestSeeds;
    MakeDistinctSeeds();
    lessonTestSeeds.insert(gLessonTestSeeds + 1, gLessonTestSeeds + 6);
    MakeDistinctSeeds();
    lessonTestSeeds.insert(gLessonTestSeeds + 1, gLessonTestSeeds + 6);
    // More than five distinct values across two calls means the second set of seeds is not a copy
    // of the first.
    EXPECT_GT(lessonTestSeeds.size(), 5u);
}

TEST_F(ActivityTest, PracticeScoreShowsOnEnteringAndHidesWithARecordOnLeaving) {
    auto& label = frmPR->lblPracticeResults;
    gActivity = kActivityPractice;
    SetActivityMode();
    EXPECT_TRUE(label.Visible());
    EXPECT_EQ(label.Caption(), " Practice Probs Attempted: 0  Correct: 0 ");

    gPracticeAttempted = 12;
    gPracticeCorrect = 7;
    SetActivityMode();
    EXPECT_EQ(label.Caption(), " Practice Probs Attempted: 12  Correct: 7 ");
    // Staying in practice updates the caption but writes no record.
    EXPECT_EQ(gSessionRecordCount, 0);

    // An explanation (mode 3) hides the score.
    gExplainPrevProblem = 1;
    SetActivityMode();
    EXPECT_FALSE(label.Visible());

    // Leaving practice writes one record and zeroes the counts. The second call in concept adds no
    // record, so the record is written only once, on the change.
    gActivity = kActivityConcept;
    SetActivityMode();
    EXPECT_FALSE(label.Visible());
    EXPECT_EQ(gSessionRecordCount, 1);
    EXPECT_EQ(gPracticeAttempted, 0);
    SetActivityMode();
    EXPECT_EQ(gSessionRecordCount, 1);

    gActivity = kActivityPractice;
    SetActivityMode();
    EXPECT_TRUE(label.Visible());
    // Coming back to practice shows the zeroed counts.
    EXPECT_EQ(label.Caption(), " Practice Probs Attempted: 0  Correct: 0 ");
}

TEST_F(ActivityTest, SectionPicturesShowTheChosenSectionOrHideDuringUnitTests) {
    FrmPR& pr = *frmPR;
    gActivity = kActivityLessonTest;
    gLessonTestProbNum = 1;
    MakeDistinctSeeds();
    SetActivityMode();
    EXPECT_TRUE(pr.fraNav.Visible());
    // The chosen section, lesson test, shows picHoldImage[i], and every other section shows
    // picHoldImage[i + 4].
    for (int i = kActivityConcept; i <= kActivityLessonTest; ++i)
        EXPECT_TRUE(pr.picNav[i].Picture() == pr.picHoldImage[i == kActivityLessonTest ? i : i + 4].Picture())
            << i;
    EXPECT_FALSE(pr.picNav[kActivityLessonTest].Picture() == pr.picHoldImage[8].Picture());

    // A unit test started from the menu hides the section pictures. The row 1 seed "5" is needed
    // because the call reads it, and gTestFromMenu is restored so later tests start from 0.
    gTestFromMenu = -1;
    gActivity = kActivityUnitTest;
    gChapterTestProbNum = 1;
    gChapterTestProbs[1][2] = "5";
    SetActivityMode();
    EXPECT_FALSE(pr.fraNav.Visible());
    gTestFromMenu = 0;
}

TEST_F(ActivityTest, ReleaseCtrlForgetsTheControl) {
    gCtrl = &frmPR->picGraph2D[1];
    ReleaseCtrl();
    EXPECT_EQ(gCtrl, nullptr);
}

} // namespace
