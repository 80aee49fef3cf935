#include "engine/dispatch.h"

std::string gSelectedLesson;
int16_t gDocsRequested = 0;
int16_t gDiagQuestionNum = 0;
int16_t gChapterTestNumLessons = 0;
int16_t gProbsPerLesson = 0;
int16_t gChapterTestType = 0;
int16_t gLesson = 0;
int32_t gStartTime = 0;
std::string gChapterTestProbs[31][7];
int16_t gChapterTestNumProbs = 0;

int16_t gDiagNumQuestions = 0;
std::string gDiagTest[31][5];
int16_t gDiagTestStatus = 0;
int16_t gDiagRecordNum = -1;

std::string gLessonTestAnswers[6][3];

// Puts this module's globals back to their values at start-up.
void ResetDispatchState() {
    gSelectedLesson.clear();
    gDocsRequested = 0;
    gDiagQuestionNum = 0;
    gChapterTestNumLessons = 0;
    gProbsPerLesson = 0;
    gChapterTestType = 0;
    gLesson = 0;
    gStartTime = 0;
    for (auto& row : gChapterTestProbs)
        for (auto& cell : row)
            cell.clear();
    gChapterTestNumProbs = 0;
    gDiagNumQuestions = 0;
    for (auto& row : gDiagTest)
        for (auto& cell : row)
            cell.clear();
    gDiagTestStatus = 0;
    gDiagRecordNum = -1;
    for (auto& row : gLessonTestAnswers)
        for (auto& cell : row)
            cell.clear();
}
