#include "engine/globals.h"

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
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
    int16_t gActivity = kActivityStart;
    int16_t gLessonMode = 0;
    int16_t gProblemSeed = 0;
    int16_t gRepeatExample = 0;
    int16_t gRepeatProblem = 0;
    int16_t gExplainPrevProblem = 0;
    int16_t gChoiceCount = 0;
    std::string gLessonTitle{};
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
    std::string gClassName{};
    std::string gStudentName{};
    int16_t gRecordKeepingEnabled = -1;
    int16_t gversion = 2;
    int16_t gTestPassingPercent = 60;
};
State state;

} // namespace

int16_t& gContinue = state.gContinue;
int16_t& gNavRequest = state.gNavRequest;
int16_t& gReturnToMenu = state.gReturnToMenu;
float& gWaitStartTime = state.gWaitStartTime;
int16_t& gScreenNumber = state.gScreenNumber;
int16_t& gScreenCount = state.gScreenCount;
int16_t& gFirstParagraph = state.gFirstParagraph;
int16_t& gFormActive = state.gFormActive;
int16_t& gEndExampleClicked = state.gEndExampleClicked;
int16_t& gEndExplanationClicked = state.gEndExplanationClicked;
int16_t& gEndExplanation2Clicked = state.gEndExplanation2Clicked;
int16_t& gBeginExampleClicked = state.gBeginExampleClicked;
int16_t& gBeginExplanationClicked = state.gBeginExplanationClicked;
int16_t& gBeginExplanation2Clicked = state.gBeginExplanation2Clicked;
int16_t& gAnswerChoice = state.gAnswerChoice;
int16_t& gShowRulesAndReminders = state.gShowRulesAndReminders;
int16_t& gDrawingSubIndex = state.gDrawingSubIndex;

int16_t& gDelayBusy = state.gDelayBusy;
int16_t& gAnimBusy = state.gAnimBusy;
int16_t& gAnimSpeed = state.gAnimSpeed;
double& gAnimStepDelay = state.gAnimStepDelay;

int16_t& gActivity = state.gActivity;
int16_t& gLessonMode = state.gLessonMode;
int16_t& gProblemSeed = state.gProblemSeed;
int16_t& gRepeatExample = state.gRepeatExample;
int16_t& gRepeatProblem = state.gRepeatProblem;
int16_t& gExplainPrevProblem = state.gExplainPrevProblem;
int16_t& gChoiceCount = state.gChoiceCount;
std::string& gLessonTitle = state.gLessonTitle;
int16_t& gUnit = state.gUnit;
int16_t& gPracticeAttempted = state.gPracticeAttempted;
int16_t& gPracticeCorrect = state.gPracticeCorrect;
int16_t& gExampleRepeat = state.gExampleRepeat;
int16_t& gExampleRepeatCount = state.gExampleRepeatCount;

int16_t& gLessonTest = state.gLessonTest;
int16_t& gLessonTestProbNum = state.gLessonTestProbNum;
int16_t& gLessonTestReviewProb = state.gLessonTestReviewProb;
int16_t& gLessonTestShowExplanation = state.gLessonTestShowExplanation;
int16_t& gChapterTest = state.gChapterTest;
int16_t& gChapterTestProbNum = state.gChapterTestProbNum;
int16_t& gChapterTestStatus = state.gChapterTestStatus;
int16_t& gChapterTestReviewProb = state.gChapterTestReviewProb;
int16_t& gChapterTestShowExplanation = state.gChapterTestShowExplanation;
int16_t& gTestFromMenu = state.gTestFromMenu;
int16_t& gDiagnosticTest = state.gDiagnosticTest;
int16_t& gDiagTestAbandoned = state.gDiagTestAbandoned;

int16_t& gClassNum = state.gClassNum;
int16_t& gStudentNum = state.gStudentNum;
std::string& gClassName = state.gClassName;
std::string& gStudentName = state.gStudentName;
int16_t& gRecordKeepingEnabled = state.gRecordKeepingEnabled;
int16_t& gversion = state.gversion;
int16_t& gTestPassingPercent = state.gTestPassingPercent;

void ResetSharedGlobals() {
    state = State();
}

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
