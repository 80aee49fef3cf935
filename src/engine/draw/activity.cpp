/*
 * Picks the lesson mode for the current activity and seeds the random generator so that a problem
 * can be rebuilt from its seed. SetActivityMode is the entry point: it saves the practice record
 * when practice is left, updates the section pictures and the practice score, records the activity
 * in gPrevActivity, then ChooseMode sets the mode and seed. New seeds come from a clock-mixed
 * generator state; stored ones come from gProblemSeed, gLessonTestSeeds or a plan's seed column.
 * All variables live in one State that ResetActivityState replaces.
 */
#include "engine/draw/activity.h"

#include "engine/dispatch.h"
#include "engine/globals.h"
#include "engine/math/mathutil.h"
#include "engine/surfaces.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/stop.h"

#include <bit>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gPrevActivity{};
    // One seed per lesson-test problem, indexed 1 to 5; index 0 is unused.
    int16_t gLessonTestSeeds[kLessonTestProblems + 1] = {};
    platform::PictureBox* gCtrl = nullptr;
    // Calls of SeedRandomFromClock so far.
    uint64_t gSeedCalls = 0;
};
State state;

} // namespace

std::string& gPrevActivity = state.gPrevActivity;
int16_t (&gLessonTestSeeds)[kLessonTestProblems + 1] = state.gLessonTestSeeds;
platform::PictureBox*& gCtrl = state.gCtrl;

namespace {
auto& gSeedCalls = state.gSeedCalls;
} // namespace

void ResetActivityState() {
    state = State();
}

namespace {

// NextSeed scales a Rnd draw by this and truncates, so a draw of 0.5 gives Int(16383.5) = 16383.
constexpr double kSeedRange = 32767;

// The seconds clock alone repeats its value for a whole tick, so two problems asked for in
// quick succession would get the same seed. The high-resolution counter, the clock and a
// running count of calls are mixed into the generator's full state instead.
void SeedRandomFromClock() {
    uint64_t h = uint64_t(platform::QueryPerformanceCounter());
    // The clock's bits go into the upper half, clear of the counter's low bits.
    h ^= uint64_t(std::bit_cast<uint32_t>(platform::Timer())) << 32;
    // The pre-incremented call count makes two calls differ even when counter and clock read the
    // same.
    h += ++gSeedCalls * 0x9E3779B97F4A7C15ull;
    // These shift-and-multiply rounds spread every input bit over the whole word before only its
    // low 32 bits become the generator state.
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    platform::setRndState(uint32_t(h));
}

int16_t NextSeed() {
    return int16_t(platform::Int(double(platform::Rnd()) * kSeedRange));
}

int16_t PlanSeed(const std::string& text) {
    // Plans keep seeds as text; Val parses and Int truncates, so "123" gives 123.
    return int16_t(platform::Int(platform::Val(text)));
}

// gPrevActivity holds the section of the previous pass as its digits.
bool PreviousWasPractice() {
    return gPrevActivity == StrNoBlank(int16_t(kActivityPractice));
}

void ShowSectionPictures() {
    LessonSurfaces& pr = surfaces();
    // A test started from the menu shows no section navigation at all.
    if (gTestFromMenu == -1) {
        pr.fraNav.setVisible(false);
        return;
    }
    pr.fraNav.setVisible(true);
    // picHoldImage holds the selected look of section i at i, the plain look at i + 4.
    for (int i = kActivityConcept; i <= kActivityLessonTest; ++i) {
        pr.picNav[i].setVisible(true);
        // The current section gets its selected look from index i; every other section gets its
        // plain look from i + 4.
        pr.picNav[i].setPicture(pr.picHoldImage[i == gActivity ? i : i + 4].Picture());
    }
}

void ShowPracticeScore() {
    auto& label = surfaces().lblPracticeResults;
    if (gActivity != kActivityPractice) {
        label.setVisible(false);
        return;
    }
    // The running score carries over only from a practice pass; arriving from another section
    // shows zeros.
    const bool continuing = PreviousWasPractice();
    label.setCaption(continuing ? PracticeResultsCaption(gPracticeAttempted, gPracticeCorrect)
                                : PracticeResultsCaption(0, 0));
    label.setVisible(true);
}

void NewProblemSeed() {
    PickRandomSeed();
    SeedRandom(gProblemSeed);
}

void ChoosePracticeMode() {
    // Repeating and explaining at once is not a valid request.
    if (gRepeatProblem == 1 && gExplainPrevProblem == 1) platform::stopProgram();
    if (gRepeatProblem == 1) {
        gLessonMode = kModeSameProblem;
        SeedRandom(gProblemSeed);
    } else if (gExplainPrevProblem == 1) {
        gLessonMode = kModeExplainProblem;
        surfaces().lblPracticeResults.setVisible(false);
        SeedRandom(gProblemSeed);
    } else {
        gLessonMode = kModeNewProblem;
        NewProblemSeed();
    }
    // Both flags are cleared so the next pass defaults to a new problem.
    gRepeatProblem = 0;
    gExplainPrevProblem = 0;
}

void ChooseLessonTestMode() {
    // A review number below 1 means the test is being taken, so the seed comes from the current
    // problem's row.
    if (gLessonTestReviewProb < 1) {
        gLessonMode = kModeLessonTest;
        SeedRandom(gLessonTestSeeds[CheckedRow(gLessonTestProbNum, kLessonTestProblems)]);
        return;
    }
    gLessonMode = gLessonTestShowExplanation == 1 ? kModeLessonTestExplain : kModeLessonTestReview;
    SeedRandom(gLessonTestSeeds[CheckedRow(gLessonTestReviewProb, kLessonTestProblems)]);
}

void ChooseUnitTestMode() {
    int16_t row = gChapterTestProbNum;
    if (gChapterTestReviewProb < 1) {
        gLessonMode = kModeUnitTest;
    } else {
        row = gChapterTestReviewProb;
        gLessonMode = gChapterTestShowExplanation == 1 ? kModeUnitTestExplain : kModeUnitTestReview;
    }
    // Column 2 of a unit-test plan row holds that problem's seed as text.
    SeedRandom(PlanSeed(gChapterTestProbs[CheckedRow(row, kPlanRows)][2]));
}

void ChooseMode() {
    switch (gActivity) {
    case kActivityConcept:
        gLessonMode = kModeConcept;
        if (gScreenNumber == 0) gScreenNumber = 1;
        break;
    case kActivityExamples:
        gLessonMode = kModeExample;
        if (gRepeatExample == 1)
            SeedRandom(gProblemSeed);
        else
            NewProblemSeed();
        gRepeatExample = 0;
        break;
    case kActivityPractice:
        ChoosePracticeMode();
        break;
    case kActivityLessonTest:
        ChooseLessonTestMode();
        break;
    case kActivityUnitTest:
        ChooseUnitTestMode();
        break;
    case kActivityDiagnostic:
        gLessonMode = kModeDiagnostic;
        SeedRandom(PlanSeed(gDiagTest[CheckedRow(gDiagQuestionNum, kPlanRows)][2]));
        break;
    default:
        platform::stopProgram();
    }
}

} // namespace

std::string PracticeResultsCaption(int16_t attempted, int16_t correct) {
    return " Practice Probs Attempted: " + StrNoBlank(attempted) + "  Correct: " + StrNoBlank(correct) + " ";
}

void SetActivityMode() {
    if (gActivity == kActivityStart) gActivity = kActivityConcept;
    // Leaving practice files its record, and only when a save link is set.
    if (gActivity != kActivityPractice && PreviousWasPractice()) {
        if (auto save = engineLinks().savePracticeRecord) save();
    }
    ShowSectionPictures();
    ShowPracticeScore();
    // Set after ShowPracticeScore, which must still see the previous section to decide whether the
    // score carries over.
    gPrevActivity = StrNoBlank(gActivity);
    ChooseMode();
    // Any mode outside the valid range, or the leave mode, stops the program.
    if (gLessonMode < kModeSameProblem || gLessonMode > kModeDiagnostic || gLessonMode == kModeLeave)
        platform::stopProgram();
}

void MakeDistinctSeeds() {
    SeedRandomFromClock();
    // All five seeds are drawn again until no two are equal, so every lesson-test problem gets a
    // different seed.
    for (;;) {
        for (int i = 1; i <= kLessonTestProblems; ++i)
            gLessonTestSeeds[i] = NextSeed();
        bool distinct = true;
        for (int i = 1; i < kLessonTestProblems; ++i)
            for (int j = i + 1; j <= kLessonTestProblems; ++j)
                distinct = distinct && gLessonTestSeeds[i] != gLessonTestSeeds[j];
        if (distinct) return;
    }
}

void PickRandomSeed() {
    SeedRandomFromClock();
    gProblemSeed = NextSeed();
}

void SeedRandom(const int16_t& seed) {
    // The negative-argument call before Randomize restarts the sequence, so the same seed always
    // yields the same draws; the repeat, review and explain modes rely on this to rebuild a
    // problem.
    platform::Rnd(-2);
    platform::Randomize(double(seed));
}

void ReleaseCtrl() {
    gCtrl = nullptr;
}

// Seven modes count as problem modes; the example, explanation and concept modes are not among
// them.
bool IsProblemMode(int16_t mode) {
    switch (mode) {
    case kModeSameProblem:
    case kModeNewProblem:
    case kModeLessonTest:
    case kModeLessonTestReview:
    case kModeUnitTest:
    case kModeUnitTestReview:
    case kModeDiagnostic:
        return true;
    default:
        return false;
    }
}

bool IsWorkedMode(int16_t mode) {
    return mode == kModeExplainProblem || mode == kModeExample || mode == kModeLessonTestExplain ||
           mode == kModeUnitTestExplain;
}
