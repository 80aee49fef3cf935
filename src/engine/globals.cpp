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
double gAnimStepDelay = 0.005;

int16_t gActivity = 0;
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
int16_t gRecordKeepingEnabled = -1;
int16_t gversion = 2;
int16_t gTestPassingPercent = 60;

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
