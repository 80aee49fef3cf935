// A lesson test taken in a lesson from the menu: five answers, the results window, the review of
// one problem, and back to the lesson's concept screens.
#include "records_fixture.h"
#include "test_unit_test_menu.h"

#include "platform/runtime.h"
#include "records/frmLessonTestResults.h"
#include "records/frmTestProbReview.h"
#include "records/students.h"
#include "shell/frmPR.h"
#include "support/screens.h"

#include <array>

namespace {

using testsupport::ScriptedStudent;
using testwin::showing;

// Holds what the script reads while the lesson runs. The arrays hold 6 entries so that rows 1 to 5
// keep the window's numbering; entry 0 stays empty. resultsShown should reach 2: once before the
// review and once after it.
struct Seen {
    std::array<std::string, 6> correct, given; // rows 1 to 5 of the results window
    std::string score;
    std::string reviewHeading, reviewNumber, reviewCorrect, reviewGiven;
    int resultsShown = 0;
};

// True when the lesson window is loaded and active, gContinue is 0 and lblSelect is hidden. The
// answering step takes a visible lblSelect as the sign that a problem waits for an answer, so this
// holds only between problems.
bool lessonPauses() {
    return frmPR.isLoaded() && gFormActive == 1 && gContinue == 0 && !frmPR->lblSelect.Visible();
}

// Each check starts from cleared test state, with the menu opened on the fixture's folder.
class LessonTestRun : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        ClearTestState();
        testwin::openMenuAt(dir_.path().toStdString() + "/", 1, 1);
    }
};

// Every step returns false until its window is ready, and s.done() confirms afterwards that all of
// them returned true in turn.
TEST_F(LessonTestRun, ResultsReviewAndBackToTheConcept) {
    Seen seen;
    ScriptedStudent s;
    s.then([] {
         if (!lessonPauses()) return false;
         // The step counts as done only once the click has actually started the lesson test, that
         // is, once gLessonTest is 1; otherwise it is tried again.
         frmPR->picNav_Click(kActivityLessonTest);
         return gLessonTest == 1;
     })
        .then([] {
            if (showing(frmLessonTestResults)) return true;
            if (gLessonTest == 1 && frmPR->lblSelect.Visible() && gAnswerChoice == 0)
                gAnswerChoice = int16_t(gLessonTestProbNum % 2 == 1 ? 1 : 3);
            return false;
        })
        .then([&seen] {
            if (!showing(frmLessonTestResults)) return false;
            ++seen.resultsShown;
            FrmLessonTestResults& w = *frmLessonTestResults;
            for (int i = 1; i <= 5; ++i) {
                seen.correct[size_t(i)] = w.lblCorrectAns[i].Caption();
                seen.given[size_t(i)] = w.lblYourAns[i].Caption();
            }
            seen.score = w.lblPercent.Caption();
            // Row 4 is even, so the answer the review should show is "C".
            w.cmdReview[4].click();
            return true;
        })
        .then([&seen] {
            if (!showing(frmTestProbReview)) return false;
            FrmTestProbReview& r = *frmTestProbReview;
            testsupport::saveScreen(frmPR->window()->grab().toImage(), "lessonTestReviewPass.png");
            seen.reviewHeading = r.lblHeading.Caption();
            seen.reviewNumber = r.lblTestProbNo2.Caption();
            seen.reviewCorrect = r.lblCorrectAns2.Caption();
            seen.reviewGiven = r.lblYourAns2.Caption();
            r.cmdContinue.click();
            return true;
        })
        .then([&seen] {
            // Closing the review brings the results window back, and this second showing is
            // counted before Continue ends the test.
            if (!showing(frmLessonTestResults)) return false;
            ++seen.resultsShown;
            frmLessonTestResults->cmdContinue.click();
            return true;
        })
        .then([] {
            if (!lessonPauses() || gActivity != kActivityConcept) return false;
            frmPR->cmdNavigate_Click(kNavReturnToMenu); // ignored in the first tenth of a second of a pause
            // An ignored click leaves gReturnToMenu at 0, so the step runs again on a later turn.
            return gReturnToMenu == 1;
        });
    // Runs the lesson until it returns; the script acts as the student throughout.
    RunLesson();

    EXPECT_TRUE(s.done());
    EXPECT_EQ(seen.resultsShown, 2);
    int right = 0;
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen.given[size_t(i)], i % 2 == 1 ? "A" : "C");
        EXPECT_NE(std::string("ABCDE").find(seen.correct[size_t(i)]), std::string::npos);
        // The comparison gives true or false, which adds 1 or 0 to the count of right answers.
        right += seen.correct[size_t(i)] == seen.given[size_t(i)];
    }
    // The correct letters come from the lesson rather than from this check, so the expected score
    // line is built from the counted right answers.
    EXPECT_EQ(seen.score, LessonTestScoreLine(int16_t(right)));
    EXPECT_EQ(seen.reviewHeading, "Lesson Test Problem Review");
    EXPECT_EQ(seen.reviewNumber, "4");
    EXPECT_EQ(seen.reviewCorrect, seen.correct[4]);
    EXPECT_EQ(seen.reviewGiven, "C");
    EXPECT_EQ(gLessonTest, 0);
    const std::string records = readFile(kRecordsFile);
    ASSERT_EQ(records.size(), size_t(kActivityRecordLength));
    // Exactly one activity record was written. Characters 12 to 21 hold "0151005" followed by the
    // number right, padded to 3 digits; for example, 2 right gives "0151005002".
    EXPECT_EQ(records.substr(12, 10), "0151005" + ZeroPadded(right, 3));
}

// Another program corrects Ann's name to Ann Lee while she takes a lesson test; asked as her test is
// saved, she says the new name is hers. The menu shows it as soon as it shows again, with the mark of
// the test saved under it.
TEST_F(LessonTestRun, ANameTakenAsATestIsSavedShowsOnTheMenuAsItShowsAgain) {
    // Ann is listed as student 7, and her log-in is noted so that the menu shows her name.
    writeFile(kStudentsFile, studentRecord("Ann", 7));
    NoteListedLogIn();
    frmMenu->CheckLogIn();
    ASSERT_EQ(platform::Trim(frmMenu->lblStudent.Caption()), "Student: \rAnn");
    ScriptedStudent s;
    std::vector<std::string> asked;
    s.then([this] {
         if (!lessonPauses()) return false;
         // The list changes just before the test starts, so the new name is only found when the
         // test is saved.
         writeFile(kStudentsFile, studentRecord("Ann Lee", 7));
         frmPR->picNav_Click(kActivityLessonTest);
         return gLessonTest == 1;
     })
        .then([&asked] {
            // An open box is recorded and answered Yes, meaning the name is hers. The step still
            // returns false so that it goes on to answer the test and press Continue.
            if (const auto box = platform::openBox()) {
                asked.push_back(box->prompt);
                platform::answerBox(platform::vbYes);
                return false;
            }
            if (showing(frmLessonTestResults)) {
                frmLessonTestResults->cmdContinue.click();
                return true;
            }
            // Every problem is answered with choice 1; the score does not matter here.
            if (gLessonTest == 1 && frmPR->lblSelect.Visible() && gAnswerChoice == 0) gAnswerChoice = 1;
            return false;
        })
        .then([] {
            if (!lessonPauses() || gActivity != kActivityConcept) return false;
            frmPR->cmdNavigate_Click(kNavReturnToMenu);
            return gReturnToMenu == 1;
        });
    RunLesson();

    EXPECT_TRUE(s.done());
    ASSERT_EQ(asked.size(), 1u);
    // rfind with position 0 returns 0 only when the prompt starts with this sentence.
    EXPECT_EQ(asked[0].rfind("The student list now shows the name Ann Lee for student number 7", 0), 0u);
    EXPECT_TRUE(frmMenu->Visible());
    EXPECT_EQ(platform::Trim(frmMenu->lblStudent.Caption()), "Student: \rAnn Lee");
    // The saved record carries "07" at offset 4, the number Ann kept through the change of name.
    EXPECT_EQ(readFile(kRecordsFile).substr(4, 2), "07");
    EXPECT_NE(gLessonStatus[1][1], "");
}

} // namespace
