// The lesson-test results window and the review window of a test problem.
#include "records_fixture.h"

#include "platform/program.h"
#include "records/frmLessonTestResults.h"
#include "records/frmTestProbReview.h"
#include "support/screens.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {

// Saves the window as a PNG when screens are being saved, for a person to look at.
void snapshot(platform::Form& form, const char* name) {
    testsupport::saveScreen(form.window()->grab().toImage(), name);
}

// Every check starts inside a lesson test, on problem 6 of "Order of Operations". TearDown unloads
// both windows, so the next check loads them again from the globals it sets.
class LessonTestResults : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The review window reads gLessonTest and gChapterTest to choose which test's rows it
        // shows; the unit-test and no-test checks below clear this flag.
        gLessonTest = 1;
        gLessonTestProbNum = 6;
        gActivity = kActivityLessonTest;
        gLessonTitle = "Order of Operations";
        gSelectedLesson = "Order of Operations";
    }
    void TearDown() override {
        frmLessonTestResults.Unload();
        frmTestProbReview.Unload();
        RecordsTest::TearDown();
    }
    // Row i: the correct letter, then the letter picked.
    static void answer(const std::array<const char*, 5>& correct, const std::array<const char*, 5>& given) {
        for (int i = 1; i <= 5; ++i) {
            gLessonTestAnswers[i][1] = correct[size_t(i - 1)];
            gLessonTestAnswers[i][2] = given[size_t(i - 1)];
        }
    }
};

// One answer key is scored against three answer sets: all right, none right, and three of five
// right, which reads 60%. Each pass unloads the window at its end, so the next dereference loads
// it again with the new answers.
TEST_F(LessonTestResults, TheTableShowsEachProblemAndTheScore) {
    struct Case {
        std::array<const char*, 5> given;
        const char* score;
    };
    const std::array<const char*, 5> correct = {"A", "C", "E", "B", "D"};
    for (const Case& c : {Case{{"A", "C", "E", "B", "D"}, "Percent Correct: 100% (5 out of 5)"},
                          Case{{"B", "A", "A", "C", "E"}, "Percent Correct: 0% (0 out of 5)"},
                          Case{{"A", "D", "E", "A", "D"}, "Percent Correct: 60% (3 out of 5)"}}) {
        answer(correct, c.given);
        // Both flags are made nonzero before the window loads, so the checks after the table show
        // that loading the results window sets them back to 0.
        gLessonTestReviewProb = 2;
        gLessonTestShowExplanation = 1;
        FrmLessonTestResults& w = *frmLessonTestResults;
        EXPECT_EQ(w.Caption(), "Lesson Test");
        EXPECT_EQ(w.lblTitle.Caption(), "LessonTest Results");
        EXPECT_EQ(w.lblLessonName.Caption(), "Order of Operations");
        EXPECT_EQ(w.lblPercent.Caption(), c.score);
        // The window is light yellow behind its table.
        EXPECT_EQ(w.window()->grab().toImage().pixelColor(3, 3), QColor(255, 255, 128));
        for (int i = 1; i <= 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(w.lblTestProbNo[i].Caption(), std::to_string(i));
            EXPECT_EQ(w.lblCorrectAns[i].Caption(), correct[size_t(i - 1)]);
            EXPECT_EQ(w.lblYourAns[i].Caption(), c.given[size_t(i - 1)]);
            // correct[] holds const char*, so it is compared with a std::string built from the
            // given letter. That makes the comparison one of text, not of pointers; for example,
            // row 2 of the last set compares "C" with "D" and expects "No".
            EXPECT_EQ(w.lblIsCorrect[i].Caption(),
                      correct[size_t(i - 1)] == std::string(c.given[size_t(i - 1)]) ? "Yes" : "No");
        }
        EXPECT_EQ(gLessonTestReviewProb, 0);
        EXPECT_EQ(gLessonTestShowExplanation, 0);
        frmLessonTestResults.Unload();
    }
}

// The title's box does not show, but it stands beside the lesson's white name box: both texts
// stand in the middle of their boxes, with about as much room above as below (the font's line
// is not quite even round its ink).
TEST_F(LessonTestResults, TheTitleAndTheLessonNameStandInTheMiddleOfTheirBoxes) {
    FrmLessonTestResults& w = *frmLessonTestResults;
    for (platform::Label* label : {&w.lblTitle, &w.lblLessonName}) {
        // The grab is converted to RGB32 so that pixel() returns QRgb values that compare exactly,
        // whatever format the grab came in.
        const QImage shown = label->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The top-left pixel is taken as the box's background, and any pixel that differs from it
        // counts as ink.
        const QRgb back = shown.pixel(0, 0);
        // top starts past the last row and bottom before the first; rows are scanned downward, so
        // top ends at the first row holding ink and bottom at the last.
        int top = shown.height(), bottom = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != back) {
                    top = std::min(top, y);
                    bottom = y;
                }
        // For example, a 20-pixel box with ink on rows 5 to 14 gives above = 5 and below = 20 - 1
        // - 14 = 5.
        const int above = top, below = shown.height() - 1 - bottom;
        EXPECT_GE(above, 3) << label->Caption();
        // The two gaps may differ by up to 2 pixels, which allows for the font's uneven line.
        EXPECT_LE(std::abs(above - below), 2)
            << label->Caption() << ": " << above << " px above, " << below << " px below";
    }
}

// Review on row 4 stores 4 in gLessonTestReviewProb and unloads the results window while the
// lesson test stays running. Continue, reached through a fresh load, ends the test: it clears the
// problem number and the review row, and returns gActivity to the start.
TEST_F(LessonTestResults, ReviewChoosesAProblemAndContinueEndsTheTest) {
    answer({"A", "B", "C", "D", "E"}, {"A", "B", "C", "A", "E"});
    snapshot(*frmLessonTestResults, "frmLessonTestResults.png");
    frmLessonTestResults->cmdReview[4].click();
    EXPECT_EQ(gLessonTestReviewProb, 4);
    EXPECT_EQ(gLessonTest, 1);
    EXPECT_FALSE(frmLessonTestResults.isLoaded());

    frmLessonTestResults->cmdContinue.click();
    EXPECT_EQ(gLessonTest, 0);
    EXPECT_EQ(gLessonTestProbNum, 0);
    EXPECT_EQ(gLessonTestReviewProb, 0);
    EXPECT_EQ(gActivity, kActivityStart);
    EXPECT_FALSE(frmLessonTestResults.isLoaded());
}

// Row 4 holds key D and answer A. The chapter flag is set before the review window loads, to show
// that loading clears it. Explanation then raises the lesson flag only and unloads the window, and
// Continue clears the lesson flag.
TEST_F(LessonTestResults, TheReviewShowsTheLettersOfTheReviewedRow) {
    answer({"A", "B", "C", "D", "E"}, {"A", "B", "C", "A", "E"});
    gLessonTestReviewProb = 4;
    gChapterTestShowExplanation = 1;
    FrmTestProbReview& w = *frmTestProbReview;
    EXPECT_EQ(w.Caption(), "Order of Operations");
    EXPECT_EQ(w.lblHeading.Caption(), "Lesson Test Problem Review");
    EXPECT_EQ(w.lblTestProbNo2.Caption(), "4");
    EXPECT_EQ(w.lblCorrectAns2.Caption(), "D");
    EXPECT_EQ(w.lblYourAns2.Caption(), "A");
    EXPECT_EQ(gChapterTestShowExplanation, 0);
    snapshot(w, "frmTestProbReview.png");

    w.cmdExplanation.click();
    EXPECT_EQ(gLessonTestShowExplanation, 1);
    EXPECT_EQ(gChapterTestShowExplanation, 0);
    EXPECT_FALSE(frmTestProbReview.isLoaded());

    frmTestProbReview->cmdContinue.click();
    EXPECT_EQ(gLessonTestShowExplanation, 0);
    EXPECT_FALSE(frmTestProbReview.isLoaded());
}

// With only gChapterTest set, the review reads row gChapterTestReviewProb of gChapterTestProbs.
// Column 1 gives the caption, column 3 the correct letter and column 4 the given letter.
// Explanation leaves the reviewed number in place, and Continue clears it.
TEST_F(LessonTestResults, InAUnitTestTheReviewReadsThePlan) {
    gLessonTest = 0;
    gChapterTest = 1;
    gChapterTestReviewProb = 7;
    gChapterTestProbs[7][1] = "Using Exponents";
    gChapterTestProbs[7][3] = "B";
    gChapterTestProbs[7][4] = "E";
    FrmTestProbReview& w = *frmTestProbReview;
    EXPECT_EQ(w.Caption(), "Using Exponents");
    EXPECT_EQ(w.lblHeading.Caption(), "Unit Test Problem Review");
    EXPECT_EQ(w.lblTestProbNo2.Caption(), "7");
    EXPECT_EQ(w.lblCorrectAns2.Caption(), "B");
    EXPECT_EQ(w.lblYourAns2.Caption(), "E");

    w.cmdExplanation.click();
    EXPECT_EQ(gChapterTestShowExplanation, 1);
    EXPECT_EQ(gLessonTestShowExplanation, 0);
    EXPECT_EQ(gChapterTestReviewProb, 7);

    frmTestProbReview->cmdContinue.click();
    EXPECT_EQ(gChapterTestReviewProb, 0);
    EXPECT_EQ(gChapterTestShowExplanation, 0);
}

// With neither test running, loading the review window through get() ends the program, which the
// platform raises as ProgramEnded.
TEST_F(LessonTestResults, AReviewWithoutATestStopsTheProgram) {
    gLessonTest = 0;
    gChapterTest = 0;
    EXPECT_THROW(frmTestProbReview.get(), platform::ProgramEnded);
}

} // namespace
