#pragma once
// What one pass of a lesson does. The section the student chose (gActivity), the repeat flags
// and the test state become the lesson mode (gLessonMode), and the random generator is seeded
// so that a retried problem, an explanation, a test review and a repeated example rebuild the
// very problem the student saw.
#include "engine/dispatch.h"
#include "platform/controls.h"

#include <cstdint>
#include <string>

// What one pass does; gLessonMode holds one of these values. The problem modes pose one
// multiple-choice problem, the worked modes work a problem or an example through.
enum LessonMode : int16_t {
    kModeSameProblem = 1,       // the last practice problem again; judged, not counted
    kModeNewProblem = 2,        // a new practice problem
    kModeExplainProblem = 3,    // the last practice problem worked through
    kModeExample = 4,           // a worked example
    kModeLeave = 5,             // the feedback dialog's "Leave Lesson"; never a pass
    kModeLessonTest = 6,        // lesson-test problem gLessonTestProbNum
    kModeLessonTestReview = 7,  // the reviewed lesson-test problem posed again
    kModeLessonTestExplain = 8, // the reviewed lesson-test problem worked through
    kModeConcept = 9,           // the concept screens from gScreenNumber on
    kModeUnitTest = 10,         // unit-test problem gChapterTestProbNum
    kModeUnitTestReview = 11,   // the reviewed unit-test problem posed again
    kModeUnitTestExplain = 12,  // the reviewed unit-test problem worked through
    kModeDiagnostic = 13,       // diagnostic problem gDiagQuestionNum
};

// The section of the previous pass as its digits ("3" for practice); empty at a lesson's start.
extern std::string& gPrevActivity;
// Seeds of the five lesson-test problems, entries 1 to 5, pairwise different.
extern int16_t (&gLessonTestSeeds)[kLessonTestProblems + 1];
// A picture box two lessons draw through; nobody owns it beyond the pass that set it.
extern platform::PictureBox*& gCtrl;

// Puts this module's globals back to their values at start-up.
void ResetActivityState();

void SetActivityMode();
void MakeDistinctSeeds();
// Draws a new gProblemSeed (0 to 32766).
void PickRandomSeed();
// Puts the generator into the state that belongs to this seed alone.
void SeedRandom(const int16_t& seed);
void ReleaseCtrl();

// " Practice Probs Attempted: n  Correct: c ", the caption of the practice score.
std::string PracticeResultsCaption(int16_t attempted, int16_t correct);

// The lesson modes that pose one multiple-choice problem and those that work a problem or an
// example through.
bool IsProblemMode(int16_t mode);
bool IsWorkedMode(int16_t mode);
