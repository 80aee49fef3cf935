#include "lessons/frame/frame.h"

#include "engine/draw/activity.h"
#include "engine/draw/anim.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/header.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/stop.h"
#include "shell/frmPR.h"

namespace {

// The variables of one pass with their start values; each pass starts from a fresh PassLocals.
struct PassLocals {
    double PassRow = 0;
    double PassCol = 0;
    ChoiceMode choiceMode = kChoiceModeNotSet;
    ChoiceTexts Choices{};
    ChoiceOrder Order{};
    int16_t CorrectChoice = 0;
    int16_t StudentChoice = 0;
    int16_t AnotherExampleReply = 0;
};

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    PassLocals pass;
    // The script of the pass under way, for the ends that need its hooks.
    const LessonScript* gScript = nullptr;
};
State state;

} // namespace

double& PassRow = state.pass.PassRow;
double& PassCol = state.pass.PassCol;
ChoiceMode& choiceMode = state.pass.choiceMode;
ChoiceTexts& Choices = state.pass.Choices;
ChoiceOrder& Order = state.pass.Order;
int16_t& CorrectChoice = state.pass.CorrectChoice;
int16_t& StudentChoice = state.pass.StudentChoice;
int16_t& AnotherExampleReply = state.pass.AnotherExampleReply;

namespace {

auto& gScript = state.gScript;

void resetPassLocals() {
    state.pass = PassLocals();
}

[[noreturn]] void endNow() {
    gNavRequest = 1;
    throw PassEnd{PassEnd::Kind::Now};
}

void run(const LessonStep& step) {
    if (step) step();
}

void printHeading(HeadingStyle style, double row) {
    LocateRC(row, 1);
    switch (style) {
    case HeadingStyle::Boxed:
        PrintProblemHeading(gScript->headingOffset);
        break;
    case HeadingStyle::Plain:
        PrintProblemHeadingPlain(gScript->plainHeadingColour);
        break;
    case HeadingStyle::Own:
        break;
    }
}

bool testRunning() {
    return gLessonTest == 1 || gChapterTest == 1 || gDiagnosticTest == 1;
}

// After a judged practice answer, or the options at the end of an explanation: the choice
// the student made in the dialog decides the next pass.
[[noreturn]] void AfterPractice() {
    switch (gLessonMode) {
    case kModeSameProblem:
        gRepeatProblem = 1;
        ToPractice();
    case kModeExplainProblem:
        gExplainPrevProblem = 1;
        ToPractice();
    case kModeLeave:
        frmPR->cmdNavigate_Click(kNavReturnToMenu);
        LeaveLesson();
    default:
        ToPractice();
    }
}

// A test problem or review is over: RunLesson chooses what comes next, except that the end of
// a lesson test shows its results first.
[[noreturn]] void AfterTestProblem() {
    if (gChapterTest == 1 || gDiagnosticTest == 1) endNow();
    if (gLessonTestProbNum < 6 || gLessonTestShowExplanation == 1) endNow();
    ShowLessonTestResults();
    endNow();
}

[[noreturn]] void ExampleEnd() {
    switch (gLessonMode) {
    case kModeExplainProblem:
        OfferOptions();
        AfterPractice();
    case kModeExample:
        if (AskAnotherExample() == 1) ToExamples();
        ToPractice();
    case kModeLessonTestExplain:
        ShowLessonTestResults();
        endNow();
    case kModeUnitTestExplain:
        gChapterTestReviewProb = 0;
        gChapterTestShowExplanation = 0;
        endNow();
    default:
        platform::stopProgram();
    }
}

[[noreturn]] void ConceptPass() {
    gScreenCount = static_cast<int16_t>(gScript->screens.size());
    if (gScreenNumber < 1 || gScreenNumber > gScreenCount) platform::stopProgram();
    for (int16_t n = gScreenNumber; n <= gScreenCount; ++n) {
        BeginScreen(n);
        run(gScript->screens[n - 1]);
    }
    ToExamples();
}

[[noreturn]] void ExamplePass() {
    NewScreen();
    printHeading(gScript->exampleHeading, gScript->exampleHeadingRow);
    run(gScript->generate);
    run(gScript->workedSolution);
    ExampleEnd();
}

[[noreturn]] void ProblemPass() {
    NewScreen();
    printHeading(gScript->problemHeading, gScript->problemHeadingRow);
    if (gScript->problemBody) {
        gScript->problemBody();
    } else {
        run(gScript->generate);
        run(gScript->buildChoices);
        run(gScript->question);
        run(gScript->boxLayout);
        if (gScript->fillOwnBoxes) {
            gScript->fillOwnBoxes();
            AnswerAwait();
        } else {
            AnswerProblem();
        }
    }
    if (!testRunning()) AfterPractice();
    AfterTestProblem();
}

[[noreturn]] void Dispatch() {
    if (gLessonMode == kModeLeave) platform::stopProgram();
    if (IsProblemMode(gLessonMode)) ProblemPass();
    if (IsWorkedMode(gLessonMode)) ExamplePass();
    ConceptPass();
}

// Runs a stretch of the pass and the exit its PassEnd asks for. An END button leads into the
// end of the example, which ends the pass in turn.
void finishPass(const std::function<void()>& stretch) {
    try {
        stretch();
    } catch (const PassEnd& end) {
        switch (end.kind) {
        case PassEnd::Kind::Leave:
            ReleaseCtrl();
            break;
        case PassEnd::Kind::Now:
            break;
        case PassEnd::Kind::ExampleEnd:
            finishPass([] { ExampleEnd(); });
            break;
        }
    }
}

void entry(const LessonScript& script) {
    platform::pumpUntil([] { return gFormActive != 0; });
    gPi = 3.14159265359;
    gLessonTitle = script.title;
    platform::Randomize();
    if (script.smallArrowHeads) gSmallArrowHeads = -1;
    if (script.rulesAndReminders) gHasRulesAndReminders = -1;
    run(script.setUp);
    SetActivityMode();
    run(script.afterActivity);
}

} // namespace

void RunLessonPass(const LessonScript& script) {
    // Put back even when the program ends inside the pass (tests observe that end).
    struct CurrentScript {
        const LessonScript* outer = gScript;
        explicit CurrentScript(const LessonScript& s) { gScript = &s; }
        ~CurrentScript() { gScript = outer; }
    } current(script);
    resetPassLocals();
    finishPass([&script] {
        entry(script);
        Dispatch();
    });
}

void WaitContinue() {
    gContinue = 0;
    gWaitStartTime = platform::Timer();
    platform::pumpUntil([] { return gContinue != 0; });
    if (gReturnToMenu == 1 || gNavRequest == 1) LeaveLesson();
}

void LocateRC() {
    Locate(PassRow, PassCol);
}

void LocateRC(double row, double col) {
    PassRow = row;
    PassCol = col;
    LocateRC();
}

void PrintAt(double row, double col, const std::string& text) {
    LocateRC(row, col);
    isPrint(text);
}

void WrapAt(double row, double col, const std::string& text) {
    LocateRC(row, col);
    WordWrap(text);
}

void NewScreen() {
    Header(gLessonTitle);
}

void BeginScreen(int16_t n) {
    gScreenNumber = n;
    gFirstParagraph = 1;
    NewScreen();
}

void StepPause() {
    if (gLessonMode == kModeConcept) {
        DisplayScreenNumbers();
        WaitContinue();
        if (!gScript || gScript->ownFirstParagraph == 0) gFirstParagraph = 0;
        return;
    }
    gBeginExampleClicked = 0;
    gBeginExplanationClicked = 0;
    gBeginExplanation2Clicked = 0;
    gEndExampleClicked = 0;
    gEndExplanationClicked = 0;
    gEndExplanation2Clicked = 0;
    DisplayScreenNumbers();
    WaitContinue();
    if (gBeginExampleClicked == -1) {
        gRepeatExample = 1;
        ToExamples();
    }
    if (gBeginExplanationClicked == -1) {
        gExplainPrevProblem = 1;
        ToPractice();
    }
    if (gBeginExplanation2Clicked == -1) endNow();
    if (gEndExampleClicked == -1 || gEndExplanationClicked == -1 || gEndExplanation2Clicked == -1)
        throw PassEnd{PassEnd::Kind::ExampleEnd};
}

void AnswerProblem() {
    Locate(PassRow, 1);
    picAnswerShowChoices(choiceMode, Choices, Order, CorrectChoice);
    AnswerAwait();
}

void AnswerAwait() {
    if (gLessonTestReviewProb > 0 || gChapterTestReviewProb > 0) {
        ShowTestProbReview();
        return;
    }
    // A leave confirmed while the problem was drawn (Esc during a delay or an animation) ends
    // the pass here: the answer wait starts by clearing the leave request.
    if (gReturnToMenu == 1) LeaveLesson();
    Locate(PassRow + 6, 1);
    WaitForAnswerChoice(choiceMode, StudentChoice);
    if (gReturnToMenu == 1 || gNavRequest == 1) LeaveLesson();
    ProcessAnswer(StudentChoice, CorrectChoice, Order);
}

void OfferOptions() {
    ShowLessonOptions();
}

int16_t AskAnotherExample() {
    const int reply = platform::MsgBox("Would you like to see another example?", platform::vbYesNo, "");
    AnotherExampleReply = reply == platform::vbYes ? 1 : 2;
    return AnotherExampleReply;
}

void AnimSigned(double wd, double ht, MoveDirection dr, double ds, double sp, MoveErase er) {
    if (ds < 0) {
        static constexpr MoveDirection kOpposite[5] = {{}, kDown, kUp, kRight, kLeft};
        if (dr < kUp || dr > kRight) platform::stopProgram();
        dr = kOpposite[size_t(dr)];
        ds = -ds;
    }
    Anim(PassRow, PassCol, wd, ht, dr, ds, sp, er);
}

void ReseedWithNewProblem() {
    PickRandomSeed();
    SeedRandom(gProblemSeed);
}

void LeaveLesson() {
    throw PassEnd{PassEnd::Kind::Leave};
}

void ToExamples() {
    frmPR->picNav_Click(kActivityExamples);
    LeaveLesson();
}

void ToPractice() {
    frmPR->picNav_Click(kActivityPractice);
    LeaveLesson();
}

// Puts this module's globals back to their values at start-up.
void ResetFrameState() {
    state = State();
}
