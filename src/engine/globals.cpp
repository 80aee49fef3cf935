/*
 * Defines the shared globals with their start-up values, and the two routines that put them back.
 * ResetSharedGlobals writes the same values as the initializers here, so a changed start-up value
 * must be changed in both places. It hands the nine lesson- and unit-test fields to
 * ClearTestState, which can also be called alone when a test is left. Most values start at 0; the
 * exceptions are gAnimSpeed, gAnimStepDelay, gActivity, gRecordKeepingEnabled, gversion and
 * gTestPassingPercent.
 */
#include "engine/globals.h"

int16_t gContinue = 0;
int16_t gNavRequest = 0;
int16_t gReturnToMenu = 0;
float gWaitStartTime = 0;
int16_t gScreenNumber = 0;
int16_t gScreenCount = 0;
int16_t gFirstParagraph = 0;
int16_t gFormActive = 0;
int16_t gEndExampleClicked = 0;
int16_t gEndExplanationClicked = 0;
int16_t gEndExplanation2Clicked = 0;
int16_t gBeginExampleClicked = 0;
int16_t gBeginExplanationClicked = 0;
int16_t gBeginExplanation2Clicked = 0;
int16_t gAnswerChoice = 0;
int16_t gShowRulesAndReminders = 0;
int16_t gDrawingSubIndex = 0;

int16_t gDelayBusy = 0;
int16_t gAnimBusy = 0;
int16_t gAnimSpeed = 1;
// AnimStepWait scales this delay: for a speed number of 120 it waits 0.005 x (Int(2.4) + 1) =
// 0.015 seconds after each step.
double gAnimStepDelay = 0.005;

int16_t gActivity = kActivityStart;
int16_t gLessonMode = 0;
int16_t gProblemSeed = 0;
int16_t gRepeatExample = 0;
int16_t gRepeatProblem = 0;
int16_t gExplainPrevProblem = 0;
int16_t gChoiceCount = 0;
std::string gLessonTitle;
int16_t gUnit = 0;
int16_t gPracticeAttempted = 0;
int16_t gPracticeCorrect = 0;
int16_t gExampleRepeat = 0;
int16_t gExampleRepeatCount = 0;

int16_t gLessonTest = 0;
int16_t gLessonTestProbNum = 0;
int16_t gLessonTestReviewProb = 0;
int16_t gLessonTestShowExplanation = 0;
int16_t gChapterTest = 0;
int16_t gChapterTestProbNum = 0;
int16_t gChapterTestStatus = 0;
int16_t gChapterTestReviewProb = 0;
int16_t gChapterTestShowExplanation = 0;
int16_t gTestFromMenu = 0;
int16_t gDiagnosticTest = 0;
int16_t gDiagTestAbandoned = 0;

int16_t gClassNum = 0;
int16_t gStudentNum = 0;
std::string gClassName;
std::string gStudentName;
// These non-zero start-up values (-1, 2 and 60) are repeated at the end of ResetSharedGlobals, so
// a reset restores them rather than zeroing them.
int16_t gRecordKeepingEnabled = -1;
int16_t gversion = 2;
int16_t gTestPassingPercent = 60;

void ResetSharedGlobals() {
    gContinue = 0;
    gNavRequest = 0;
    gReturnToMenu = 0;
    gWaitStartTime = 0;
    gScreenNumber = 0;
    gScreenCount = 0;
    gFirstParagraph = 0;
    gFormActive = 0;
    gEndExampleClicked = 0;
    gEndExplanationClicked = 0;
    gEndExplanation2Clicked = 0;
    gBeginExampleClicked = 0;
    gBeginExplanationClicked = 0;
    gBeginExplanation2Clicked = 0;
    gAnswerChoice = 0;
    gShowRulesAndReminders = 0;
    gDrawingSubIndex = 0;
    gDelayBusy = 0;
    gAnimBusy = 0;
    gAnimSpeed = 1;
    gAnimStepDelay = 0.005;
    gActivity = kActivityStart;
    gLessonMode = 0;
    gProblemSeed = 0;
    gRepeatExample = 0;
    gRepeatProblem = 0;
    gExplainPrevProblem = 0;
    gChoiceCount = 0;
    gLessonTitle.clear();
    gUnit = 0;
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
    gExampleRepeat = 0;
    gExampleRepeatCount = 0;
    // The test fields are cleared through ClearTestState so the two lists cannot drift apart;
    // gTestFromMenu, which it leaves alone, is reset on the next line.
    ClearTestState();
    gTestFromMenu = 0;
    gDiagnosticTest = 0;
    gDiagTestAbandoned = 0;
    gClassNum = 0;
    gStudentNum = 0;
    gClassName.clear();
    gStudentName.clear();
    gRecordKeepingEnabled = -1;
    gversion = 2;
    gTestPassingPercent = 60;
}

// Touches only the nine test fields; gTestFromMenu, gDiagnosticTest and gDiagTestAbandoned keep
// their values.
void ClearTestState() {
    gLessonTest = 0;
    gLessonTestProbNum = 0;
    gLessonTestReviewProb = 0;
    gLessonTestShowExplanation = 0;
    gChapterTest = 0;
    gChapterTestProbNum = 0;
    gChapterTestStatus = 0;
    gChapterTestReviewProb = 0;
    gChapterTestShowExplanation = 0;
}
