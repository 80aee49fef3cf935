// The lesson frame, run with a small lesson of its own: concept screens, examples with their
// BEGIN and END buttons, the practice cycle, and the lesson-test, unit-test and diagnostic
// passes.
#include "lessons/frame/lesson_student.h"

#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/timing.h"
#include "records/unittest.h"
#include "shell/RunLesson.h"
#include "shell/curriculum.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

// The number posed by generate; the choices, the question and the worked solution all print it,
// and tests compare it across passes to tell whether the same problem came back.
int gNumber = 0;
// Pauses reached through countedPause; the fixture zeroes it before each test but not between
// passes, so it adds up over every pass of a test.
int gPauses = 0;

// Counts before StepPause, so a pause at which the student navigates away still counts.
void countedPause() {
    ++gPauses;
    StepPause();
}

// Each concept screen has two pauses, and its second line appears only once the first pause is
// passed; the Esc test relies on this to see a screen half drawn.
void screenStep(const std::string& a, const std::string& b) {
    PrintAt(3, 1, a);
    countedPause();
    PrintAt(5, 1, b);
    countedPause();
}

LessonScript makeScript(int screens) {
    LessonScript s;
    s.title = "Frame Test";
    // n is captured by value, so each screen prints its own number.
    for (int n = 1; n <= screens; ++n)
        s.screens.push_back(
            [n] { screenStep("screen " + std::to_string(n) + " a", "screen " + std::to_string(n) + " b"); });
    s.generate = [] { gNumber = int(Rand(1, 30000)); };
    // Four consecutive numbers from gNumber, with the right one as choice 1; gNumber 500 gives
    // "500", "501", "502", "503".
    s.buildChoices = [] {
        for (int i = 1; i <= 4; ++i)
            Choices[i] = std::to_string(gNumber + i - 1);
        CorrectChoice = 1;
        choiceMode = kFourShuffled;
    };
    s.question = [] { PrintAt(5, 1, "What is " + std::to_string(gNumber) + "?"); };
    s.boxLayout = [] {
        PassRow = 10;
        picAnswerSetParameters(kTwoColumnBoxes);
    };
    // Two pauses, with "second step" printed only after the first, so its absence shows that a
    // pass ended at the first pause of the solution.
    s.workedSolution = [] {
        PrintAt(5, 1, "Worked " + std::to_string(gNumber));
        countedPause();
        PrintAt(7, 1, "second step");
        countedPause();
    };
    return s;
}

// Built once when the program starts; the lessons below pass them to RunLessonPass.
const LessonScript kTwoScreens = makeScript(2);
const LessonScript kOneScreen = makeScript(1);
// A problem whose question is drawn with a delay before the answer wait.
const LessonScript kSlowQuestion = [] {
    LessonScript s = makeScript(1);
    s.question = [] {
        PrintAt(5, 1, "What is " + std::to_string(gNumber) + "?");
        // The delay gives the unit-test Esc test a point with gDelayBusy at 1 before the answer
        // wait.
        Delay(0.5);
    };
    return s;
}();
// Plain functions without captures, so they can be passed wherever a lesson is taken as void(*)(),
// as Case::lesson is.
void SlowQuestionLesson() {
    RunLessonPass(kSlowQuestion);
}
void TwoScreenLesson() {
    RunLessonPass(kTwoScreens);
}
void OneScreenLesson() {
    RunLessonPass(kOneScreen);
}

// Substring search, so "screen 1" matches both "screen 1 a" and "screen 1 b".
bool PanelShows(const std::string& text) {
    return PanelText().find(text) != std::string::npos;
}

// Each test starts from a fresh world with no pauses counted; gNumber is not reset.
class Frame : public testing::Test {
  protected:
    void SetUp() override {
        ResetWorld();
        gPauses = 0;
    }
    void TearDown() override { CloseWorld(); }
};

TEST_F(Frame, ConceptScreensRunToTheEndAndAskForTheExamples) {
    testsupport::ScriptedStudent student;
    // Two screens of two pauses each make 4; stopping there leaves the pass asking for the
    // examples.
    student.then(ContinueUntil([] { return gPauses == 4 && gContinue == 1; }));
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gPauses, 4);
    EXPECT_EQ(gScreenCount, 2);
    EXPECT_EQ(gActivity, kActivityExamples);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_TRUE(PanelShows("screen 2 b"));
    // Screen 1's lines are gone, so the panel was cleared before screen 2.
    EXPECT_FALSE(PanelShows("screen 1 a"));
    EXPECT_EQ(gLessonTitle, "Frame Test");
}

TEST_F(Frame, OneScreenGoesStraightToTheFirstExample) {
    testsupport::ScriptedStudent student;
    // One screen has two pauses, so two CONTINUEs end it, with no message box shown.
    student.then(Continue()).then(Continue());
    RunOnePass(OneScreenLesson);
    EXPECT_EQ(gScreenCount, 1);
    EXPECT_EQ(gActivity, kActivityExamples);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_TRUE(student.boxesSeen().empty());
}

TEST_F(Frame, AScreenBoxRestartsTheConceptSectionAtThatScreen) {
    testsupport::ScriptedStudent student;
    // The screen box is clicked at the first pause, so the pass ends after one pause with screen 2
    // requested.
    student.then(AtNextPause([] { frmPR->picScreenNum[2].click(); }));
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gPauses, 1);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_EQ(gScreenNumber, 2);
    student.then(Continue()).then(Continue());
    // The second pass starts at screen 2 and adds its two pauses: 1 + 2 = 3.
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gPauses, 3);
    EXPECT_TRUE(PanelShows("screen 2 b"));
    EXPECT_FALSE(PanelShows("screen 1"));
}

// BACK at the second pause of screen 2: the screen starts again, unless the lesson keeps
// gFirstParagraph itself and never cleared it, when BACK goes to screen 1.
TEST_F(Frame, BackFollowsTheFirstParagraphFlagTheLessonKeeps) {
    static const LessonScript kOwnFlag = [] {
        LessonScript s = makeScript(2);
        s.ownFirstParagraph = -1;
        return s;
    }();
    struct Case {
        void (*lesson)();
        int16_t screenAfterBack;
    };
    // The fixture sets up only once, so each case resets the world and zeroes gPauses itself, then
    // closes it at the end of the case.
    for (const Case& c : {Case{TwoScreenLesson, 2}, Case{[] { RunLessonPass(kOwnFlag); }, 1}}) {
        ResetWorld();
        gPauses = 0;
        testsupport::ScriptedStudent student;
        // Pause 4 is the second pause of screen 2, where BACK is clicked.
        student.then(ContinueUntil([] { return gPauses == 4; })).then(AtNextPause([] {
            frmPR->cmdNavigate[kNavPreviousScreen].click();
        }));
        RunOnePass(c.lesson);
        EXPECT_TRUE(student.done());
        EXPECT_EQ(gNavRequest, 1);
        EXPECT_EQ(gScreenNumber, c.screenAfterBack);
        CloseWorld();
    }
}

TEST_F(Frame, EscAtAPauseLeavesWithTheScreenHalfDrawn) {
    testsupport::ScriptedStudent student;
    student.then(AtNextPause([] {
        // Key code 27 is Esc, passed to the window's key handler as a pressed key.
        int16_t esc = 27;
        frmPR->handleKeyPress(esc);
    }));
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_TRUE(PanelShows("screen 1 a"));
    EXPECT_FALSE(PanelShows("screen 1 b"));
}

TEST_F(Frame, BeginExampleRepeatsTheSameExampleAndEndExampleAsksForAnother) {
    gActivity = kActivityExamples;
    testsupport::ScriptedStudent student;
    student.then(Continue()).then(AtNextPause([] { frmPR->cmdNavigate[kNavBeginExample].click(); }));
    RunOnePass(TwoScreenLesson);
    // Kept so the next pass can show that END EXAMPLE ended the same example.
    const int first = gNumber;
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_EQ(gRepeatExample, 1);
    EXPECT_TRUE(PanelShows("Here's an example"));

    student.then(AtNextPause([] { frmPR->cmdNavigate[kNavEndExample].click(); })).answer(platform::vbNo);
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gNumber, first);
    // One CONTINUE and the BEGIN click in the first pass, plus the END click at the first pause of
    // the second: 3.
    EXPECT_EQ(gPauses, 3);
    EXPECT_FALSE(PanelShows("second step"));
    ASSERT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_EQ(student.boxesSeen()[0], "Would you like to see another example?");
    EXPECT_EQ(gActivity, kActivityPractice);
    EXPECT_EQ(gNavRequest, 1);
}

TEST_F(Frame, YesToAnotherExampleStaysInTheExamples) {
    gActivity = kActivityExamples;
    testsupport::ScriptedStudent student;
    student.then(Continue()).then(Continue()).answer(platform::vbYes);
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gActivity, kActivityExamples);
    EXPECT_EQ(gRepeatExample, 0);
    EXPECT_EQ(AnotherExampleReply, 1);
}

TEST_F(Frame, PracticeRetryIsNotCountedAndTheExplanationShowsTheSameProblem) {
    gActivity = kActivityPractice;
    testsupport::ScriptedStudent student;
    // The right box, then option 1 of the verdict window, which asks for the next problem.
    student.then(ClickBox(CorrectBox)).then(ChooseMode(1));
    RunOnePass(TwoScreenLesson);
    const int posed = gNumber;
    // Kept to check that the retry shows the same boxes in the same order.
    const ChoiceOrder order = Order;
    EXPECT_EQ(gPracticeAttempted, 1);
    EXPECT_EQ(gPracticeCorrect, 1);
    EXPECT_TRUE(PanelShows("Try the following problem"));

    student.then(ClickBox(WrongBox)).then(ChooseMode(3));
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(SeenMode, 1);
    EXPECT_EQ(gNumber, posed);
    EXPECT_EQ(Order, order);
    // The wrong answer on the retry adds no attempt.
    EXPECT_EQ(gPracticeAttempted, 1);

    // The explanation: BEGIN EXPLANATION starts it again, END EXPLANATION offers the options.
    student.then(AtNextPause([] { frmPR->cmdNavigate[kNavBeginExplanation].click(); }));
    // BEGIN EXPLANATION keeps the same problem.
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gNumber, posed);
    student.then(AtNextPause([] { frmPR->cmdNavigate[kNavEndExplanation].click(); })).then(ChooseMode(5));
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gNumber, posed);
    EXPECT_TRUE(PanelShows("Explanation of previous problem"));
    EXPECT_FALSE(PanelShows("second step"));
    EXPECT_EQ(gReturnToMenu, 1);
}

TEST_F(Frame, ASectionPictureDuringTheAnswerWaitCountsNothing) {
    gActivity = kActivityPractice;
    testsupport::ScriptedStudent student;
    // Returns false until the answer wait, so the script waits there before clicking the section
    // picture.
    student.then([] {
        if (!AtAnswerWait()) return false;
        frmPR->picNav[kActivityExamples].click();
        return true;
    });
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gPracticeAttempted, 0);
    EXPECT_EQ(gActivity, kActivityExamples);
    EXPECT_EQ(gNavRequest, 1);
}

TEST_F(Frame, ALessonTestRunsFiveProblemsThenShowsItsResults) {
    // The lesson test is chosen before any pass, as a click on its section picture.
    frmPR->picNav_Click(kActivityLessonTest);
    testsupport::ScriptedStudent student;
    for (int i = 0; i < 5; ++i)
        student.then(ClickBox(CorrectBox));
    student.then(ReviewProblem(2)).then(ClickIn(frmTestProbReview, &FrmTestProbReview::cmdExplanation));
    // Five answered problems and the review make six passes.
    EXPECT_EQ(RunPasses(TwoScreenLesson, 6), 6);
    EXPECT_EQ(gLessonMode, 7);
    const int reviewed = gNumber;
    EXPECT_TRUE(PanelShows("Lesson Test Problem 2"));
    EXPECT_EQ(gNavRequest, 1);

    // Keeps pressing CONTINUE through the explanation until the results window is shown.
    student
        .then(
            ContinueUntil([] { return frmLessonTestResults.isLoaded() && frmLessonTestResults->Visible(); }))
        .then(ClickIn(frmLessonTestResults, &FrmLessonTestResults::cmdContinue));
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gLessonMode, 8);
    EXPECT_EQ(gNumber, reviewed);
    EXPECT_EQ(gLessonTest, 0);
    EXPECT_EQ(gActivity, kActivityStart);
    EXPECT_EQ(gNavRequest, 1);
}

// Unit test problem 1 of 10, its row naming this lesson with the value "321".
class FrameUnitTest : public Frame {
  protected:
    void SetUp() override {
        Frame::SetUp();
        gChapterTest = 1;
        gChapterTestStatus = 2;
        gTestFromMenu = -1;
        gActivity = kActivityUnitTest;
        gChapterTestNumProbs = 10;
        gChapterTestProbNum = 1;
        gChapterTestProbs[1][1] = "Frame Test";
        gChapterTestProbs[1][2] = "321";
    }
};

TEST_F(FrameUnitTest, ProblemReviewAndExplanationShowTheSameProblem) {
    testsupport::ScriptedStudent student;
    student.then(ClickBox(WrongBox));
    RunOnePass(TwoScreenLesson);
    // A wrong answer moves the test on to problem 2 and keeps columns 3 and 4 of the row unequal;
    // the verdict window stays hidden.
    EXPECT_EQ(gLessonMode, 10);
    EXPECT_TRUE(PanelShows("Unit Test Problem 1"));
    const int posed = gNumber;
    const ChoiceOrder order = Order;
    EXPECT_EQ(gChapterTestProbNum, 2);
    EXPECT_NE(gChapterTestProbs[1][3], gChapterTestProbs[1][4]);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_FALSE(frmCorrect.isLoaded() && frmCorrect->Visible());

    // Asks for the review of problem 1, from which the explanation is opened.
    gChapterTestReviewProb = 1;
    student.then(ClickIn(frmTestProbReview, &FrmTestProbReview::cmdExplanation));
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gLessonMode, 11);
    EXPECT_EQ(gNumber, posed);
    EXPECT_EQ(Order, order);
    EXPECT_EQ(gChapterTestShowExplanation, 1);
    EXPECT_EQ(gNavRequest, 1);

    // BEGIN EXPLANATION of a test explanation starts it again without leaving the test.
    student.then(AtNextPause([] { frmPR->cmdNavigate[kNavBeginExplanation2].click(); }));
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gLessonMode, 12);
    EXPECT_EQ(gNumber, posed);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_EQ(gChapterTest, 1);

    // Two CONTINUEs read the explanation to its end, and afterwards the review and explanation
    // flags are cleared.
    student.then(Continue()).then(Continue());
    RunOnePass(TwoScreenLesson);
    EXPECT_TRUE(PanelShows("Explanation: Unit Test Problem 1"));
    EXPECT_TRUE(PanelShows("second step"));
    EXPECT_EQ(gChapterTestReviewProb, 0);
    EXPECT_EQ(gChapterTestShowExplanation, 0);
    EXPECT_EQ(gNavRequest, 1);
}

// Esc is taken during a delay; the confirmed leave ends the pass before the answer wait, which
// would otherwise clear it and wait for an answer to a test that is over.
TEST_F(FrameUnitTest, EndingTheTestDuringADelayLeavesBeforeTheAnswerWait) {
    testsupport::ScriptedStudent student;
    // Waits for the delay in the slow question, then sends Esc; the Yes answer confirms ending the
    // test.
    student
        .then([] {
            if (gDelayBusy != 1) return false;
            int16_t esc = 27;
            frmPR->handleKeyPress(esc);
            return true;
        })
        .answer(platform::vbYes);
    RunOnePass(SlowQuestionLesson);
    EXPECT_TRUE(student.done());
    ASSERT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_EQ(student.boxesSeen()[0], "You are doing a Unit Test.\r\n\r\nDo you want to end the test?");
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(gChapterTest, 0);
    // The pass ended before the answer wait began.
    EXPECT_FALSE(frmPR->lblSelect.Visible());
}

TEST_F(Frame, DiagnosticProblemIsFiledAndEndsWithARestart) {
    gDiagnosticTest = 1;
    gTestFromMenu = -1;
    gActivity = kActivityDiagnostic;
    gDiagQuestionNum = 1;
    gDiagNumQuestions = 10;
    gDiagTest[1][2] = "4242";
    testsupport::ScriptedStudent student;
    // A right answer files the diagnostic problem with columns 3 and 4 of its row equal and moves
    // on to question 2.
    student.then(ClickBox(CorrectBox));
    RunOnePass(TwoScreenLesson);
    EXPECT_EQ(gLessonMode, 13);
    EXPECT_TRUE(PanelShows("Diagnostic Test Problem 1"));
    EXPECT_EQ(gDiagTest[1][3], gDiagTest[1][4]);
    EXPECT_EQ(gDiagQuestionNum, 2);
    EXPECT_EQ(gNavRequest, 1);
    gDiagnosticTest = 0;
}

TEST_F(Frame, ANegativeDistanceInAnImpossibleDirectionStopsTheProgram) {
    // MoveDirection(5) with distance -2 must end the program by throwing ProgramEnded instead of
    // returning.
    EXPECT_THROW(AnimSigned(1, 1, MoveDirection(5), -2, 10, kErase), platform::ProgramEnded);
}

} // namespace
