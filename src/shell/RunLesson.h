#pragma once
// The lesson dispatcher: runs the chosen lesson, unit test, diagnostic test or documentation
// lesson in the lesson window, pass after pass, while a restart is requested.
#include <cstdint>
#include <string>

extern std::string gSelectedLesson;
extern int16_t gDocsRequested;
extern int16_t gDiagQuestionNum;
extern int16_t gChapterTestNumLessons;
extern int16_t gProbsPerLesson;
extern int16_t gChapterTestType;
extern int16_t gLesson;
extern int32_t gStartTime;
// Unit-test plan, rows 1-30, columns 1-6: title, seed, correct letter, student's letter,
// short title, unused.
extern std::string gChapterTestProbs[31][7];

void RunLesson();

// Whether a run is under way (the lesson window is in use by a lesson).
bool LessonRunActive();
