#pragma once
// The program-wide state that windows, engine and lessons share: one side sets a value,
// the other polls it. Each group names the subsystem that writes it. State that only one
// module uses lives in that module instead.
#include <cstdint>
#include <string>

// Pause protocol of the lesson window (shell writes from its handlers; lessons read after
// each pause).
extern int16_t gContinue;
extern int16_t gNavRequest;
extern int16_t gReturnToMenu;
extern float gWaitStartTime;
extern int16_t gScreenNumber;
extern int16_t gScreenCount;
extern int16_t gFirstParagraph;
extern int16_t gFormActive;
extern int16_t gEndExampleClicked;
extern int16_t gEndExplanationClicked;
extern int16_t gEndExplanation2Clicked;
extern int16_t gBeginExampleClicked;
extern int16_t gBeginExplanationClicked;
extern int16_t gBeginExplanation2Clicked;
extern int16_t gAnswerChoice;
extern int16_t gShowRulesAndReminders;
extern int16_t gDrawingSubIndex;

// Delays and animation speed (drawing engine).
extern int16_t gDelayBusy;
extern int16_t gAnimBusy;
extern int16_t gAnimSpeed;
extern double gAnimStepDelay;

// Lesson activity, mode and problem seeds (activity flow).
// The sections of the lesson window, the values of gActivity. The first four are also the
// indexes of their section pictures picNav and of picNav_Click.
enum Activity : int16_t {
    kActivityStart = 0, // a lesson just started; its first pass takes it as the concept
    kActivityConcept = 1,
    kActivityExamples = 2,
    kActivityPractice = 3,
    kActivityLessonTest = 4,
    kActivityUnitTest = 5,
    kActivityDiagnostic = 6,
};
extern int16_t gActivity;
extern int16_t gLessonMode;
extern int16_t gProblemSeed;
extern int16_t gRepeatExample;
extern int16_t gRepeatProblem;
extern int16_t gExplainPrevProblem;
extern int16_t gChoiceCount;
extern std::string gLessonTitle;
extern int16_t gUnit;
extern int16_t gPracticeAttempted;
extern int16_t gPracticeCorrect;
extern int16_t gExampleRepeat;
extern int16_t gExampleRepeatCount;

// Tests in progress (shell, activity flow and records).
extern int16_t gLessonTest;
extern int16_t gLessonTestProbNum;
extern int16_t gLessonTestReviewProb;
extern int16_t gLessonTestShowExplanation;
extern int16_t gChapterTest;
extern int16_t gChapterTestProbNum;
extern int16_t gChapterTestStatus;
extern int16_t gChapterTestReviewProb;
extern int16_t gChapterTestShowExplanation;
extern int16_t gTestFromMenu;
extern int16_t gDiagnosticTest;
extern int16_t gDiagTestAbandoned;

// Student identity and record keeping (records).
extern int16_t gClassNum;
extern int16_t gStudentNum;
extern std::string gClassName;
extern std::string gStudentName;
extern int16_t gRecordKeepingEnabled;
extern int16_t gversion; // 2 single user, 3 network
extern int16_t gTestPassingPercent;

// Puts every variable above back to its value at start-up.
void ResetSharedGlobals();

// Clears the lesson-test and unit-test state (not gTestFromMenu), as leaving a test does.
void ClearTestState();
