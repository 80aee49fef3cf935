#pragma once
// The state of a lesson run that the dispatcher, the activity flow and the records' test
// windows share: which lesson runs, the plans of the unit and diagnostic tests, and the answers
// filed while a test runs. The dispatcher in the shell sets the run up; the engine files
// answers; the records' windows read and show them.
#include <cstdint>
#include <string>

extern std::string& gSelectedLesson;
extern int16_t& gDocsRequested;
extern int16_t& gDiagQuestionNum;
extern int16_t& gChapterTestNumLessons;
extern int16_t& gProbsPerLesson;
extern int16_t& gChapterTestType;
extern int16_t& gLesson;
extern int32_t& gStartTime;

// The problems of a lesson test, and the rows of a unit-test or diagnostic plan.
inline constexpr int kLessonTestProblems = 5;
inline constexpr int kPlanRows = 30;
// n, when it is one of the rows 1 to rows of a test or plan; any other n stops the program.
int16_t CheckedRow(int16_t n, int rows);

// Unit-test plan, rows 1-30, columns 1-6: title, seed, correct letter, student's letter,
// short title, unused.
extern std::string (&gChapterTestProbs)[kPlanRows + 1][7];
// Problems on the unit test: lessons covered times problems per lesson (at most 20).
extern int16_t& gChapterTestNumProbs;

extern int16_t& gDiagNumQuestions;
// Diagnostic plan, rows 1-30, columns 1-4: dispatch title, seed as text, the student's letter,
// the correct letter.
extern std::string (&gDiagTest)[kPlanRows + 1][5];
extern int16_t& gDiagTestStatus;
// The record number of the logged-in student's earlier diagnostic result (-1 when none).
extern int16_t& gDiagRecordNum;

// The lesson test's answers, rows 1 to 5: column 1 the letter of the box that held the correct
// choice, column 2 the letter the student picked. The answer judge fills them as the test goes on.
extern std::string (&gLessonTestAnswers)[kLessonTestProblems + 1][3];

// Puts every variable above back to its value at start-up.
void ResetDispatchState();
