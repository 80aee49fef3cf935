// The lesson window: its layout, the guards of its handlers, leaving and changing section.
#include "engine/draw/header.h"
#include "engine/globals.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "shell/frmCorrect.h"
#include "shell/frmPR.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// Each test starts with the lesson window shown and a pause already begun, so clicks count unless
// a test resets the pause.
class LessonWindow : public testing::Test {
  protected:
    void SetUp() override {
        frmPR->Show();
        startPause();
    }
    void TearDown() override {
        frmPR.Unload();
        platform::collectUnloadedForms();
    }
    // A pause that began long enough ago for clicks to count.
    void startPause() {
        gContinue = 0;
        // Backdating the start by a second puts it past the tenth-of-a-second guard on clicks.
        gWaitStartTime = platform::Timer() - 1;
    }
};

TEST_F(LessonWindow, PanelAndScreenBoxesSitWhereDesigned) {
    auto& panel = frmPR->pnlLesson;
    // At 15 twips per pixel, 1500, 60, 10080 and 8835 twips give the pixel rectangle (100, 4, 672,
    // 589) checked below.
    EXPECT_EQ(panel.Left(), 1500);
    EXPECT_EQ(panel.Top(), 60);
    EXPECT_EQ(panel.Width(), 10080);
    EXPECT_EQ(panel.Height(), 8835);
    EXPECT_EQ(panel.pixelRect(), QRect(100, 4, 672, 589));
    EXPECT_EQ(panel.ScaleMode(), platform::vbPixels);
    EXPECT_EQ(panel.ScaleWidth(), 672);
    EXPECT_EQ(panel.Point(10, 10), platform::vbBlue);
    for (int n = 1; n <= 9; ++n) {
        auto& box = frmPR->picScreenNum[n];
        // The boxes are 26-pixel squares, each 30 pixels from the last, starting at x = 13. Box 9
        // sits at x = 253.
        EXPECT_EQ(box.pixelRect(), QRect(13 + 30 * (n - 1), 18, 26, 26)) << n;
        EXPECT_FALSE(box.Visible());
    }
    EXPECT_FALSE(frmPR->picScreenBox.Visible());
    EXPECT_EQ(frmPR->cmdNavigate[kNavReturnToMenu].pixelRect().topLeft(), QPoint(779, 595));
    EXPECT_EQ(frmPR->cmdNavigate[kNavContinue].Left(), 6480);
    EXPECT_EQ(frmPR->cmdNavigate[kNavContinue].Top(), 9120);
}

TEST_F(LessonWindow, NoHiddenPanelShowsAndTheSlowerSpeedIsSelected) {
    FrmPR& pr = *frmPR;
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &pr.lblStudent, &pr.cmdShowRulesandReminders, &pr.picWiperBox, &pr.picWiperBox2, &pr.picRules1,
             &pr.picPrintCellBox, &pr.lblSelect, &pr.lblPracticeResults, &pr.cmdShowRulesAndHints,
             &pr.lstDrawingSubs})
        EXPECT_FALSE(c->Visible());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(pr.picAnswer[i].Visible());
        EXPECT_FALSE(pr.picCommentBox[i].Visible());
        EXPECT_FALSE(pr.cmdNavigate[kNavFirstScreen + i].Visible());
    }
    // Speed option 1 starts selected, matching gAnimSpeed 1, which the busy test expects to stay
    // unchanged.
    EXPECT_TRUE(pr.optAnimSpeed[1].Value());
    EXPECT_EQ(gFormActive, 1);
    // The caption breaks its lines with carriage returns alone.
    EXPECT_EQ(pr.lblSelect.Caption(), "\rClick\rthe box\rcontaining\rthe best\ranswer");
}

TEST_F(LessonWindow, ClicksWithinATenthOfASecondOfThePauseAreIgnored) {
    gWaitStartTime = platform::Timer();
    frmPR->cmdNavigate[kNavContinue].click();
    EXPECT_EQ(gContinue, 0);
    frmPR->picScreenNum[2].click();
    EXPECT_EQ(gNavRequest, 0);
    // 0.11 seconds rather than 0.10, because the single-precision clock could leave a difference
    // of 0.1 just under the limit.
    platform::advanceClock(0.11); // the clock is single precision
    frmPR->cmdNavigate[kNavContinue].click();
    EXPECT_EQ(gContinue, 1);
}

// The clock counts seconds since midnight: a pause that begins a moment before midnight still
// takes CONTINUE, the screen boxes and Return to Menu once a tenth of a second has passed.
TEST_F(LessonWindow, APauseBegunJustBeforeMidnightTakesClicksAfterIt) {
    // The pause begins 0.05 seconds before midnight, when the clock is close to 86400.
    platform::useVirtualClock({2009, 10, 14, 23, 59, 59.95});
    gWaitStartTime = platform::Timer();
    frmPR->cmdNavigate[kNavContinue].click();
    EXPECT_EQ(gContinue, 0);
    platform::advanceClock(0.15);
    // The clock must have wrapped to near zero. Otherwise the test would not cover the pause that
    // spans midnight.
    ASSERT_LT(platform::Timer(), 1.0f);
    frmPR->cmdNavigate[kNavContinue].click();
    EXPECT_EQ(gContinue, 1);
    frmPR->picScreenNum[3].click();
    EXPECT_EQ(gScreenNumber, 3);
    EXPECT_EQ(gNavRequest, 1);
    frmPR->cmdNavigate[kNavReturnToMenu].click();
    EXPECT_EQ(gReturnToMenu, 1);
}

TEST_F(LessonWindow, BusyDelayOrAnimationMakesGuardedInputDoNothing) {
    // Each busy flag is set alone in turn. Every guarded input must then leave the globals at
    // their starting values.
    for (int16_t* flag : {&gDelayBusy, &gAnimBusy}) {
        *flag = 1;
        FrmPR& pr = *frmPR;
        pr.cmdNavigate[kNavContinue].click();
        pr.pnlLesson.click();
        pr.picNav[kActivityExamples].click();
        pr.cmdAnswer[1].click();
        pr.picAnswer[3].click();
        pr.optAnimSpeed[3].click();
        pr.mnuFileRestart.click();
        pr.mnuFileReturn.click();
        EXPECT_EQ(gContinue, 0);
        EXPECT_EQ(gNavRequest, 0);
        EXPECT_EQ(gReturnToMenu, 0);
        EXPECT_EQ(gAnswerChoice, 0);
        EXPECT_EQ(gAnimSpeed, 1);
        *flag = 0;
    }
    // Once both flags are clear, a panel click counts again.
    frmPR->pnlLesson.click();
    EXPECT_EQ(gContinue, 1);
}

TEST_F(LessonWindow, EscLeavesEvenWhileBusyAndIsSwallowed) {
    gDelayBusy = 1;
    int16_t key = 27;
    // Esc (27) is handled even while busy. The key is zeroed so it goes no further, and it sets
    // both the return and continue flags.
    frmPR->handleKeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(gContinue, 1);
    int16_t other = 'a';
    frmPR->handleKeyPress(other);
    // Any other key passes through unchanged.
    EXPECT_EQ(other, 'a');
}

TEST_F(LessonWindow, ReturnToMenuDuringAUnitTestAsksAndNoKeepsTheTest) {
    gChapterTest = 1;
    gChapterTestProbNum = 4;
    // -1 marks a unit test started from the menu. Only the Yes branch below clears it.
    gTestFromMenu = -1;
    {
        testsupport::ScriptedStudent student;
        student.answer(platform::vbNo);
        // Answering No keeps the test's problem number and flags as they were.
        frmPR->cmdNavigate[kNavReturnToMenu].click();
        ASSERT_EQ(student.boxesSeen().size(), 1u);
        EXPECT_EQ(student.boxesSeen()[0], "You are doing a Unit Test.\r\n\r\nDo you want to end the test?");
    }
    EXPECT_EQ(gReturnToMenu, 0);
    EXPECT_EQ(gContinue, 0);
    EXPECT_EQ(gChapterTest, 1);
    EXPECT_EQ(gChapterTestProbNum, 4);

    testsupport::ScriptedStudent student;
    student.answer(platform::vbYes);
    frmPR->cmdNavigate[kNavReturnToMenu].click();
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(gChapterTest, 0);
    EXPECT_EQ(gTestFromMenu, 0);
}

TEST_F(LessonWindow, EndingTheDiagnosticTestMarksItAbandoned) {
    gDiagnosticTest = 1;
    gDiagTestAbandoned = 0;
    testsupport::ScriptedStudent student;
    student.answer(platform::vbYes);
    int16_t key = 27;
    // Esc during a diagnostic test asks first. Yes ends it, marking it abandoned so it is not
    // treated as finished.
    frmPR->handleKeyPress(key);
    ASSERT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_EQ(student.boxesSeen()[0], "You are doing a Diagnostic Test.\r\n\r\nDo you want to end the test?");
    EXPECT_EQ(gDiagTestAbandoned, 1);
    EXPECT_EQ(gReturnToMenu, 1);
}

TEST_F(LessonWindow, PreviousScreenDependsOnTheFirstParagraph) {
    // With gFirstParagraph set, Previous goes back one screen and switches to the concept
    // activity.
    gScreenNumber = 3;
    gFirstParagraph = 1;
    gActivity = kActivityExamples;
    frmPR->cmdNavigate_Click(kNavPreviousScreen);
    EXPECT_EQ(gScreenNumber, 2);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_EQ(gActivity, kActivityConcept);

    // A fresh pause begins, as in the fixture, before the second set of clicks.
    startPause();
    gScreenNumber = 3;
    gFirstParagraph = 0;
    // With gFirstParagraph clear, Previous leaves the screen number unchanged, while Next and the
    // screen boxes still move.
    frmPR->cmdNavigate_Click(kNavPreviousScreen);
    EXPECT_EQ(gScreenNumber, 3);
    frmPR->cmdNavigate_Click(kNavNextScreen);
    EXPECT_EQ(gScreenNumber, 4);
    frmPR->picScreenNum[7].click();
    EXPECT_EQ(gScreenNumber, 7);
}

TEST_F(LessonWindow, ChoosingLessonTestStartsOneAndAsksWhenOneRuns) {
    // The screen box is shown first, so the test can check that starting a lesson test hides it.
    frmPR->picScreenBox.setVisible(true);
    frmPR->picNav[kActivityLessonTest].click();
    EXPECT_FALSE(frmPR->picScreenBox.Visible());
    EXPECT_EQ(gActivity, kActivityLessonTest);
    EXPECT_EQ(gLessonTest, 1);
    EXPECT_EQ(gLessonTestProbNum, 1);
    EXPECT_EQ(gScreenNumber, 1);

    // The request left by starting the test is cleared, so the last check shows the No answer
    // raised none.
    gNavRequest = 0;
    testsupport::ScriptedStudent student;
    student.answer(platform::vbNo);
    frmPR->picNav[kActivityExamples].click();
    ASSERT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_EQ(student.boxesSeen()[0], "You are doing a Lesson Test.\r\n\r\nDo you want to end the test?");
    EXPECT_EQ(gLessonTest, 1);
    EXPECT_EQ(gActivity, kActivityLessonTest);
    EXPECT_EQ(gNavRequest, 0);
}

TEST_F(LessonWindow, FileCommandsEndTestsWithoutAQuestion) {
    gChapterTest = 1;
    gTestFromMenu = -1;
    testsupport::ScriptedStudent student;
    // The File menu ends the unit test with no question asked. Unlike the Return to Menu button,
    // it leaves gTestFromMenu at -1.
    frmPR->mnuFileRestart.click();
    EXPECT_TRUE(student.boxesSeen().empty());
    EXPECT_EQ(gChapterTest, 0);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_EQ(gActivity, kActivityConcept);
    EXPECT_EQ(gTestFromMenu, -1);

    gDiagnosticTest = 1;
    gDiagTestAbandoned = 0;
    // Return from the File menu during a diagnostic test marks it abandoned, just as a Yes from
    // the question does.
    frmPR->mnuFileReturn.click();
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(gDiagTestAbandoned, 1);
}

// Return to Menu from the File menu ends the unit test for good: the next lesson's screens show
// the section pictures.
TEST_F(LessonWindow, FileReturnToMenuDuringAUnitTestLeavesNoTestBehind) {
    gChapterTest = 1;
    gChapterTestStatus = 2;
    gTestFromMenu = -1;
    // A unit test header hides the section buttons. A lesson header after the File Return must
    // show them, proving no test state is left.
    Header("Unit Test Problem 3");
    EXPECT_FALSE(frmPR->fraNav.Visible());
    frmPR->mnuFileReturn.click();
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(gChapterTest, 0);
    Header("Place Value");
    EXPECT_TRUE(frmPR->fraNav.Visible());
}

TEST_F(LessonWindow, AnswerButtonsBoxesSpeedsAndBeginEndButtons) {
    // The answer buttons count from 0, so button 0 gives choice 1. The answer boxes count from 1,
    // so box 5 gives choice 5.
    frmPR->cmdAnswer[0].click();
    EXPECT_EQ(gAnswerChoice, 1);
    frmPR->picAnswer[5].click();
    EXPECT_EQ(gAnswerChoice, 5);
    frmPR->optAnimSpeed[3].click();
    EXPECT_EQ(gAnimSpeed, 3);
    // Speed 3 has no step delay, and speed 2 has a delay of 0.002.
    EXPECT_EQ(gAnimStepDelay, 0.0);
    frmPR->optAnimSpeed[2].click();
    EXPECT_EQ(gAnimStepDelay, 0.002);
    gBeginExplanation2Clicked = 0;
    frmPR->cmdNavigate_Click(kNavBeginExplanation2);
    // Begin Explanation 2 records -1 as its clicked value and also lets the pause continue.
    EXPECT_EQ(gBeginExplanation2Clicked, -1);
    EXPECT_EQ(gContinue, 1);
}

TEST_F(LessonWindow, RulesButtonTogglesAndReposesTheProblem) {
    auto& b = frmPR->cmdShowRulesandReminders;
    gShowRulesAndReminders = 0;
    // Each click flips the flag and the caption, and asks for the same problem to be shown again.
    b.click();
    EXPECT_EQ(gShowRulesAndReminders, -1);
    EXPECT_EQ(b.Caption(), "Hide Rules and Reminders");
    EXPECT_EQ(gRepeatProblem, 1);
    EXPECT_EQ(gNavRequest, 1);
    b.click();
    EXPECT_EQ(b.Caption(), "Show Rules and Reminders");
    // gRepeatProblem is a global the fixture does not reset, so it is cleared here.
    gRepeatProblem = 0;
}

TEST_F(LessonWindow, FeedbackDialogReturnsTheChosenStep) {
    // Options 0, 1, 2 and 4 set gLessonMode to the option's index plus one. Option 3 is hidden.
    for (int option : {0, 1, 2, 4}) {
        gLessonMode = 0;
        testsupport::ScriptedStudent student;
        student.then([option] {
            frmCorrect->cmdOption[option].click();
            return true;
        });
        frmCorrect->Show(platform::vbModal);
        EXPECT_EQ(gLessonMode, option + 1);
        EXPECT_FALSE(frmCorrect.isLoaded());
        // Collecting the unloaded dialog lets the next dereference load it afresh.
        platform::collectUnloadedForms();
    }
    EXPECT_FALSE(frmCorrect->cmdOption[3].Visible());
    EXPECT_EQ(frmCorrect->cmdOption[1].Caption(), "Try a Different   Problem");
    frmCorrect.Unload();
}

// The verdict sign as the dialog shows it after an answer: its outline (the darkest ink) stands
// whole inside the picture, a clear pixel or more from every edge, and its tip stands over the
// middle of its base, so neither corner is cut off.
TEST_F(LessonWindow, FeedbackDialogShowsTheWholeVerdictSign) {
    for (const bool right : {false, true}) {
        QImage shown;
        testsupport::ScriptedStudent student;
        student.then([&] {
            shown = frmCorrect->picResult.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            testsupport::saveScreen(frmCorrect->window()->grab().toImage(),
                                    right ? "frmCorrect_right.png" : "frmCorrect_wrong.png");
            frmCorrect->cmdOption[1].click();
            return true;
        });
        ShowVerdict(right);
        platform::collectUnloadedForms();
        ASSERT_FALSE(shown.isNull());
        // The top-left pixel is taken to be the background.
        const QRgb back = shown.pixel(0, 0);
        QRect sign, outline;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                // sign grows to bound every pixel that differs from the background. outline bounds
                // only the darkest pixels, those with a grey value under 60.
                if (shown.pixel(x, y) != back) sign |= QRect(x, y, 1, 1);
                if (qGray(shown.pixel(x, y)) < 60) outline |= QRect(x, y, 1, 1);
            }
        // The rectangle shrunk by one pixel on each side leaves a clear border, which the whole
        // sign must lie within.
        EXPECT_TRUE(shown.rect().adjusted(1, 1, -1, -1).contains(sign))
            << right << " sign " << sign.x() << "," << sign.y() << " " << sign.width() << "x"
            << sign.height();
        // The tip-and-base check below applies only to the wrong-answer sign.
        if (right) continue;
        // The base is the outline's lowest row; the tip its highest.
        int tipX = -1, baseLeft = shown.width(), baseRight = -1;
        for (int x = 0; x < shown.width(); ++x) {
            // The tip is the leftmost dark pixel on the outline's top row.
            if (qGray(shown.pixel(x, outline.top())) < 60 && tipX < 0) tipX = x;
            if (qGray(shown.pixel(x, outline.bottom())) < 60) {
                baseLeft = std::min(baseLeft, x);
                baseRight = std::max(baseRight, x);
            }
        }
        // Example: a tip at x = 50 and a base from 20 to 80 give 30 and 30, a difference of 0,
        // which is within the 1-pixel allowance.
        EXPECT_LE(std::abs((tipX - baseLeft) - (baseRight - tipX)), 1)
            << "tip " << tipX << ", base " << baseLeft << " to " << baseRight;
        // The base must be wider than 30 pixels, so a sign cut down to a sliver fails.
        EXPECT_GT(baseRight - baseLeft, 30);
    }
}

} // namespace
