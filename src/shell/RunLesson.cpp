// The lesson dispatcher. A run shows the lesson window and calls the chosen lesson one pass at
// a time while a restart is requested; unit tests and the diagnostic test pick the title of
// each pass from their plans.
#include "shell/RunLesson.h"

#include "engine/dispatch.h"
#include "engine/draw/activity.h"
#include "engine/draw/choices.h"
#include "engine/draw/header.h"
#include "engine/draw/rules.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/text/nonmivra.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "records/recordfiles.h"
#include "records/status.h"
#include "records/unittest.h"
#include "shell/curriculum.h"
#include "shell/frmMenu.h"
#include "shell/frmPR.h"
#include "shell/progress.h"
#include "shell/reset.h"

#include <cmath>

namespace {

LessonProcedure (*findLesson)(const std::string& key) = nullptr;
// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    bool runActive = false;
};
State state;

auto& runActive = state.runActive;
const std::string kUnitTestKey = "UNIT TEST";
const std::string kDiagnosticKey = "DIAGNOSTIC TEST";

// States the dispatcher cannot be in; the program stops rather than run on with them.
[[noreturn]] void impossibleState(const std::string& what) {
    platform::MsgBox(what, platform::vbOKOnly | platform::vbCritical, "");
    platform::EndProgram();
}

std::string chooseRunTitle() {
    if (gDocsRequested == 0 && gDiagnosticTest != 1)
        return frmMenu->lstLesson.List(frmMenu->lstLesson.ListIndex());
    if (gDocsRequested == -1) return "OurDocumentation";
    if (gDiagnosticTest == 1) return kDiagnosticKey;
    impossibleState("RunLesson: no lesson, documentation or diagnostic test requested");
}

void resetRunState() {
    gActivity = kActivityStart;
    gSmallArrowHeads = 0;
    gStartTime = int32_t(std::nearbyint(platform::Timer()));
    gPrevActivity = "";
    gSameProblemRetry = 0;
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
    gUnit = int16_t(frmMenu->lstChapter.ListIndex() + 1);
    gLesson = int16_t(frmMenu->lstLesson.ListIndex() + 1);
    gScreenNumber = 0;
    gNonMivraWordWrapSet = 0;
    gHasRulesAndReminders = 0;
    gShowRulesAndReminders = 0;
    gExampleRepeat = 0;
    gExampleRepeatCount = 0;
}

void clearPanelForPass() {
    FrmPR& pr = *frmPR;
    pr.pnlLesson.Cls();
    for (int i = 0; i <= 4; ++i)
        pr.cmdAnswer[i].setVisible(false);
    for (int i = 1; i <= 5; ++i)
        pr.picAnswer[i].setVisible(false);
    pr.lblSelect.setVisible(false);
    gChoiceCount = 0;
    gNavRequest = 0;
    gDelayBusy = 0;
}

// Problems in lesson order, gProbsPerLesson from each lesson, each with its own seed.
void buildUnitTestPlan() {
    platform::Randomize();
    for (int l = 1; l <= gChapterTestNumLessons; ++l) {
        for (int k = 1; k <= gProbsPerLesson; ++k) {
            const int m = (l - 1) * gProbsPerLesson + k;
            if (m > kPlanRows) return;
            auto& row = gChapterTestProbs[m];
            row[1] = gMenuLessonTitle[gUnit][l];
            row[2] = std::to_string(int(platform::Rnd() * 32767));
            row[5] = gLessonShortTitle[gUnit][l];
        }
    }
}

// The title of the next unit-test pass.
std::string unitTestTitle() {
    switch (gChapterTestStatus) {
    case 0:
    case 3:
        return kUnitTestKey;
    case 1:
        buildUnitTestPlan();
        gChapterTestStatus = 2;
        gChapterTestProbNum = 1;
        return gChapterTestProbs[1][1];
    case 2:
        return gChapterTestProbs[gChapterTestProbNum][1];
    default:
        impossibleState("gChapterTestStatus% = " + platform::Str(double(gChapterTestStatus)));
    }
}

void runUnitTestPass() {
    gTestFromMenu = -1;
    records::ChapterTestLesson();
    if (gChapterTest == 0) gTestFromMenu = 0;
}

// A test problem whose pass ended with neither an answer nor a leave (a lesson that poses no
// problem yet): the test is left before its end, as with Esc, and the student is told so. No
// result is written; the answers given stay in the plan.
void endTestLeftUnanswered(int16_t problem) {
    const std::string test = gDiagnosticTest == 1 ? "Diagnostic Test" : "Unit Test";
    platform::MsgBox("The " + test + " has ended before its last problem:\r\nproblem " +
                         std::to_string(problem) + " could not be given.\r\n\r\nNo result was recorded.",
                     platform::vbOKOnly | platform::vbExclamation, "");
    if (gDiagnosticTest == 1) gDiagTestAbandoned = 1;
    ClearTestState();
    gTestFromMenu = 0;
    gReturnToMenu = 1;
    gNavRequest = 0;
}

// Whether a test is still running after a pass: leaving a test clears or abandons it.
bool testStillRunning() {
    if (gDiagnosticTest == 1) return gDiagTestAbandoned != 1;
    return gChapterTest == 1;
}

void dispatch(const std::string& title) {
    const std::string key = platform::UCase(title);
    if (key == kUnitTestKey) {
        runUnitTestPass();
        return;
    }
    if (!findLesson) return;
    if (LessonProcedure lesson = findLesson(key)) lesson();
}

// One pass; false when the diagnostic plan is finished and the run must end at once.
bool runPass(std::string title) {
    clearPanelForPass();
    bool diagnosticStep = true;
    if (gChapterTest == 1) {
        if (gChapterTestReviewProb > 0) {
            title = gChapterTestProbs[gChapterTestReviewProb][1];
            diagnosticStep = false;
        } else {
            title = unitTestTitle();
        }
    }
    if (diagnosticStep && gDiagnosticTest == 1) {
        switch (gDiagTestStatus) {
        case 0:
            InitDiagnosticTest();
            [[fallthrough]];
        case 1:
            title = gDiagTest[gDiagQuestionNum][1];
            gActivity = kActivityDiagnostic;
            break;
        case 2:
            return false;
        default:
            impossibleState("gDiagTestStatus% = " + platform::Str(double(gDiagTestStatus)));
        }
    }
    // The problem this pass must answer, 0 when it poses none.
    int16_t problem = 0;
    if (gChapterTest == 1 && gChapterTestReviewProb == 0 && gChapterTestStatus == 2)
        problem = gChapterTestProbNum;
    else if (gDiagnosticTest == 1 && gDiagTestStatus == 1)
        problem = gDiagQuestionNum;
    dispatch(title);
    if (problem > 0 && gNavRequest != 1 && testStillRunning()) endTestLeftUnanswered(problem);
    return true;
}

void endRun() {
    SavePracticeRecord();
    DrawProgressMarks(gUnit);
    runActive = false;
    frmMenu->Show();
    frmPR.Unload();
}

} // namespace

void SetLessonFinder(LessonProcedure (*find)(const std::string& key)) {
    findLesson = find;
}

void RunLesson() {
    gSelectedLesson = chooseRunTitle();
    frmPR->Show();
    frmMenu->Hide();
    runActive = true;
    resetRunState();
    const std::string key = platform::UCase(gSelectedLesson);
    if (key == kUnitTestKey) {
        gChapterTest = 1;
        gChapterTestStatus = 0;
    }
    if (key == kDiagnosticKey) gDiagTestStatus = 0;

    do {
        if (!runPass(gSelectedLesson)) break;
    } while (gNavRequest == 1);
    endRun();
}

bool LessonRunActive() {
    return runActive;
}

// Puts this module's globals back to their values at start-up.
void ResetRunLessonState() {
    state = State();
}
