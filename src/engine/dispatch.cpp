/*
 * Holds the run state declared in the header inside one State object and binds each exported
 * global as a reference to its member, so that ResetDispatchState can restore them all at once.
 * CheckedRow guards the 1-based plan and answer tables.
 */
#include "engine/dispatch.h"

#include "platform/stop.h"

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gSelectedLesson{};
    int16_t gDocsRequested = 0;
    int16_t gDiagQuestionNum = 0;
    int16_t gChapterTestNumLessons = 0;
    int16_t gProbsPerLesson = 0;
    int16_t gChapterTestType = 0;
    int16_t gLesson = 0;
    int32_t gStartTime = 0;
    // Each table has one row more than it uses, so rows are indexed 1 to kPlanRows and row 0 stays
    // empty.
    std::string gChapterTestProbs[kPlanRows + 1][7]{};
    int16_t gChapterTestNumProbs = 0;
    int16_t gDiagNumQuestions = 0;
    std::string gDiagTest[kPlanRows + 1][5]{};
    int16_t gDiagTestStatus = 0;
    int16_t gDiagRecordNum = -1;
    std::string gLessonTestAnswers[kLessonTestProblems + 1][3]{};
};
State state;

} // namespace

// Bound once to the members of state; the reset assigns into that same object, so these references
// never need rebinding.
std::string& gSelectedLesson = state.gSelectedLesson;
int16_t& gDocsRequested = state.gDocsRequested;
int16_t& gDiagQuestionNum = state.gDiagQuestionNum;
int16_t& gChapterTestNumLessons = state.gChapterTestNumLessons;
int16_t& gProbsPerLesson = state.gProbsPerLesson;
int16_t& gChapterTestType = state.gChapterTestType;
int16_t& gLesson = state.gLesson;
int32_t& gStartTime = state.gStartTime;
std::string (&gChapterTestProbs)[kPlanRows + 1][7] = state.gChapterTestProbs;
int16_t& gChapterTestNumProbs = state.gChapterTestNumProbs;

int16_t& gDiagNumQuestions = state.gDiagNumQuestions;
std::string (&gDiagTest)[kPlanRows + 1][5] = state.gDiagTest;
int16_t& gDiagTestStatus = state.gDiagTestStatus;
int16_t& gDiagRecordNum = state.gDiagRecordNum;

std::string (&gLessonTestAnswers)[kLessonTestProblems + 1][3] = state.gLessonTestAnswers;

int16_t CheckedRow(int16_t n, int rows) {
    // Row 0 and rows past the table are both refused, so CheckedRow(0, 5) stops the program while
    // CheckedRow(5, 5) returns 5.
    if (n < 1 || n > rows) platform::stopProgram();
    return n;
}

// Puts this module's globals back to their values at start-up.
void ResetDispatchState() {
    // Assignment replaces the values but keeps the object's address, which keeps every reference
    // above pointing at the restored values.
    state = State();
}
