// The unit test: its start window, its results window, and a whole test from the menu through
// the lessons' problem passes and back.
#include "records_fixture.h"
#include "test_unit_test_menu.h"

#include "engine/course.h"
#include "engine/draw/choices.h"
#include "engine/globals.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/registry.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "records/diagfile.h"
#include "records/frmChapterTestResults.h"
#include "records/frmChapterTestStart.h"
#include "records/frmLogin.h"
#include "records/frmTestProbReview.h"
#include "records/sharedfolder.h"
#include "records/unittest.h"
#include "shell/RunLesson.h"
#include "shell/curriculum.h"
#include "shell/frmMenu.h"
#include "shell/frmPR.h"
#include "support/screens.h"

#include "support/captions.h"

#include <QLabel>
#include <cerrno>
#include <set>

namespace {

using testsupport::ScriptedStudent;
using testwin::showing;

void snapshot(platform::Form& form, const char* name) {
    testsupport::saveScreen(form.window()->grab().toImage(), name);
}

class UnitTest : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        ClearTestState();
        InitPackageData();
    }
    void TearDown() override {
        frmChapterTestStart.Unload();
        frmChapterTestResults.Unload();
        RecordsTest::TearDown();
    }
    // The plan of a unit with `perLesson` problems from each lesson, every answer "A" except
    // those listed as wrong.
    static void plan(int16_t unit, int16_t perLesson, const std::set<int>& wrong) {
        gUnit = unit;
        gChapterTestNumProbs = int16_t((gNumLessons[unit] - 1) * perLesson);
        for (int m = 1; m <= gChapterTestNumProbs; ++m) {
            const int lesson = (m - 1) / perLesson + 1;
            gChapterTestProbs[m][1] = gMenuLessonTitle[unit][lesson];
            gChapterTestProbs[m][3] = "A";
            gChapterTestProbs[m][4] = wrong.count(m) ? "C" : "A";
            gChapterTestProbs[m][5] = gLessonShortTitle[unit][lesson];
        }
    }
};

TEST_F(UnitTest, TheStartWindowOffersFewerProblemsForLongerUnits) {
    struct Case {
        int16_t unit;
        const char* lessons;
        std::array<bool, 3> enabled;
        int choice; // option index
        const char* problems;
    };
    for (const Case& c :
         {Case{4, "8", {true, false, false}, 1, "16"}, Case{1, "6", {true, true, false}, 2, "18"},
          Case{2, "5", {true, true, true}, 2, "15"}, Case{11, "2", {true, true, true}, 3, "8"}}) {
        SCOPED_TRACE(c.unit);
        gUnit = c.unit;
        FrmChapterTestStart& w = *frmChapterTestStart;
        EXPECT_EQ(w.lblChapterName.Caption(), gUnitTitle[c.unit]);
        EXPECT_EQ(w.lblNum1.Caption(), c.lessons);
        EXPECT_EQ(w.lblNum2.Caption(), "0");
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(w.optNumProbs[i].Enabled(), c.enabled[size_t(i - 1)]) << i;
            EXPECT_FALSE(w.optNumProbs[i].Value()) << i;
        }
        w.optNumProbs[c.choice].click();
        EXPECT_EQ(w.lblNum2.Caption(), c.problems);
        EXPECT_EQ(std::to_string(gChapterTestNumProbs), c.problems);
        EXPECT_EQ(gProbsPerLesson, c.choice + 1);
        if (c.unit == 2) snapshot(w, "frmChapterTestStart.png");
        frmChapterTestStart.Unload();
    }
}

TEST_F(UnitTest, BeginAsksForAChoiceFirstAndCancelLeavesTheTest) {
    gUnit = 2;
    ScriptedStudent s;
    s.answer(platform::vbOK);
    frmChapterTestStart->cmdStart.click();
    ASSERT_EQ(s.boxesSeen().size(), 1u);
    EXPECT_EQ(s.boxesSeen()[0],
              "You must select the number of problems from each lesson\r\nthat will appear on the test.");
    EXPECT_TRUE(frmChapterTestStart.isLoaded());
    EXPECT_EQ(gChapterTestStatus, 0);

    frmChapterTestStart->optNumProbs[1].click();
    frmChapterTestStart->cmdStart.click();
    EXPECT_FALSE(frmChapterTestStart.isLoaded());
    EXPECT_EQ(gActivity, kActivityUnitTest);
    EXPECT_EQ(gChapterTest, 1);
    EXPECT_EQ(gChapterTestStatus, 1);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_EQ(gReturnToMenu, 0);

    frmChapterTestStart->cmdCancel.click();
    EXPECT_EQ(gChapterTest, 0);
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(gNavRequest, 0);
}

TEST_F(UnitTest, FifteenProblemsFillTheLeftPanelAndFiveRowsOfTheRight) {
    plan(2, 3, {2, 5, 8, 11, 14});
    gChapterTestReviewProb = 3;
    FrmChapterTestResults& w = *frmChapterTestResults;
    EXPECT_EQ(w.lblPercent.Caption(), " Percent Correct: 67% (10 out of 15)");
    EXPECT_EQ(w.lblChapterName.Caption(), gUnitTitle[2]);
    EXPECT_EQ(gChapterTestReviewProb, 0);
    for (int i = 1; i <= kUnitTestMaxProblems; ++i) {
        SCOPED_TRACE(i);
        const bool shown = i <= 15;
        EXPECT_EQ(w.lblTestProbNo[i].Visible(), shown);
        EXPECT_EQ(w.cmdReview[i].Visible(), shown);
        EXPECT_EQ(&w.lblTestProbNo[i].container(), i <= 10 ? static_cast<platform::Container*>(&w.picLeft)
                                                           : static_cast<platform::Container*>(&w.picRight));
        if (!shown) continue;
        EXPECT_EQ(w.lblTestProbNo[i].Caption(), std::to_string(i));
        EXPECT_EQ(w.lblLessonDesc[i].Caption(), gLessonShortTitle[2][(i - 1) / 3 + 1]);
        EXPECT_EQ(w.lblIsCorrect[i].Caption(), i % 3 == 2 ? "N" : "Y");
        EXPECT_EQ(w.lblYourAns[i].Caption(), i % 3 == 2 ? "C" : "A");
    }
    for (int i = 11; i <= 15; ++i) {
        EXPECT_EQ(w.lblTestProbNo[i].Top(), w.lblTestProbNo[i - 10].Top());
        EXPECT_EQ(w.cmdReview[i].Top(), w.cmdReview[i - 10].Top());
    }
    snapshot(w, "frmChapterTestResults.png");

    w.cmdReview[12].click();
    EXPECT_EQ(gChapterTestReviewProb, 12);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_FALSE(frmChapterTestResults.isLoaded());
}

// Every unit's title shows whole in its label, broken into lines at spaces only, every lesson
// name of the unit fits its row, and the window stays over the lesson panel.
TEST_F(UnitTest, EveryUnitsResultsShowTheirTitlesWholeOverThePanel) {
    for (int16_t unit = 1; unit <= gNumUnits; ++unit) {
        SCOPED_TRACE(gUnitTitle[unit]);
        plan(unit, 2, {1});
        FrmChapterTestResults& w = *frmChapterTestResults;
        for (const std::string& c : testsupport::clippedCaptions(w.window()))
            ADD_FAILURE() << c;
        const QString shown = static_cast<const QLabel*>(w.lblChapterName.widget())->text();
        EXPECT_EQ(QString(shown).replace('\n', ' ').toStdString(), gUnitTitle[unit]) << shown.toStdString();
        const QRect panel = frmPR->screenRectPx(frmPR->pnlLesson);
        EXPECT_TRUE(panel.contains(w.clientRectPx()));
        if (unit == 5) snapshot(w, "frmChapterTestResults_unit5.png");
        frmChapterTestResults.Unload();
    }
    frmPR.Unload();
}

TEST_F(UnitTest, LongLessonTitlesSitHigherInTheirRow) {
    plan(7, 2, {});
    FrmChapterTestResults& w = *frmChapterTestResults;
    int numberLine = 0, exponents = 0;
    for (int i = 1; i <= gChapterTestNumProbs; ++i) {
        if (gChapterTestProbs[i][1] == "The Number Line") numberLine = i;
        if (gChapterTestProbs[i][1] == "Positive and Negative Exponents") exponents = i;
    }
    ASSERT_GT(numberLine, 0);
    ASSERT_GT(exponents, 0);
    const auto withinRow = [&](int i) { return w.lblLessonDesc[i].Top() - w.cmdReview[i].Top(); };
    EXPECT_EQ(withinRow(numberLine) - withinRow(exponents), 4);
    EXPECT_EQ(w.lblPercent.Caption(), " Percent Correct: 100% (12 out of 12)");

    w.cmdContinue.click();
    EXPECT_EQ(gChapterTest, 0);
    EXPECT_EQ(gChapterTestProbNum, 0);
    EXPECT_EQ(gActivity, kActivityStart);
}

TEST_F(UnitTest, ThePassOfTheTitleShowsTheResultsOnceTheTestIsAnswered) {
    plan(11, 2, {3});
    gChapterTest = 1;
    gChapterTestStatus = 3;
    gFormActive = 1;
    std::string score;
    ScriptedStudent s;
    s.then([&] {
        if (!showing(frmChapterTestResults)) return false;
        score = frmChapterTestResults->lblPercent.Caption();
        frmChapterTestResults->cmdContinue.click();
        return true;
    });
    records::ChapterTestLesson();
    EXPECT_EQ(score, " Percent Correct: 75% (3 out of 4)");
    EXPECT_EQ(gLessonTitle, "Unit Test - Unit 11");
    EXPECT_FALSE(frmPR->fraNav.Visible());
    EXPECT_FALSE(frmPR->fraAnimSpeed.Visible());
    EXPECT_EQ(gChapterTest, 0);
    frmPR.Unload();
}

TEST_F(UnitTest, ThePassOfTheTitleStopsOnAStatusWithoutAWindow) {
    gChapterTestStatus = 2;
    gChapterTestType = 1;
    gFormActive = 1;
    ScriptedStudent s;
    s.answer(platform::vbOK);
    EXPECT_THROW(records::ChapterTestLesson(), platform::ProgramEnded);
    EXPECT_EQ(s.boxesSeen().at(0), "Stop Point 5\r\ngChapterTestStatus% = 2\r\ngChapterTestType% = 1");
    frmPR.Unload();
}

// ---- A whole unit test from the menu ------------------------------------------------------------

// What a student saw of a whole unit test taken from the menu.
struct WholeTest {
    bool started = false;
    std::vector<std::string> lessonsRun;
    int picked = 0; // answers given in the answer boxes of a lesson's own problem pass
    std::string score;
    int rowsShown = 0;
    int resultsShown = 0;
    // What the review window showed: heading, title bar, number, correct and given letter.
    std::array<std::string, 5> review;
    // What it hid of the problem under it.
    std::string reviewHides;
};

// Answers every problem of the plan: box 1 for odd problems, box 2 for even ones. A lesson
// whose problem pass waits for a pick gets the pick; a lesson that only pauses (one not written
// yet) has its answer filed for it, as its problem pass would.
ScriptedStudent::Step answerEveryProblem(WholeTest& seen) {
    return [&seen] {
        if (showing(frmChapterTestResults)) return true;
        if (gChapterTestStatus != 2 || !frmPR.isLoaded() || gFormActive != 1) return false;
        const int16_t box = gChapterTestProbNum % 2 == 1 ? 1 : 2;
        if (frmPR->lblSelect.Visible()) {
            seen.lessonsRun.push_back(gChapterTestProbs[gChapterTestProbNum][1]);
            ++seen.picked;
            gAnswerChoice = box;
        } else if (gContinue == 0) {
            seen.lessonsRun.push_back(gChapterTestProbs[gChapterTestProbNum][1]);
            ProcessAnswer(box, 1, ChoiceOrder{0, 1, 2, 3, 4, 5});
            gNavRequest = 1;
            gContinue = 1;
        }
        return false;
    };
}

class WholeUnitTest : public UnitTest {
  protected:
    // Runs the unit's "Unit Test" entry with `option` (1 to 3) chosen and, when `review` is a
    // problem number, reviews that problem before leaving the results.
    WholeTest take(int unit, int option, int review = 0) {
        testwin::openMenuAt(dir_.path().toStdString() + "/", unit, gNumLessons[unit]);
        EXPECT_EQ(frmMenu->lstLesson.List(frmMenu->lstLesson.ListIndex()), "Unit Test");

        WholeTest seen;
        ScriptedStudent s;
        s.then([&seen, option] {
             if (!showing(frmChapterTestStart)) return false;
             seen.started = true;
             frmChapterTestStart->optNumProbs[option].click();
             frmChapterTestStart->cmdStart.click();
             return true;
         })
            .then(answerEveryProblem(seen))
            .then([&seen, review] {
                if (!showing(frmChapterTestResults)) return false;
                ++seen.resultsShown;
                seen.score = frmChapterTestResults->lblPercent.Caption();
                for (int i = 1; i <= kUnitTestMaxProblems; ++i)
                    seen.rowsShown += frmChapterTestResults->lblTestProbNo[i].Visible();
                if (review > 0)
                    frmChapterTestResults->cmdReview[review].click();
                else
                    frmChapterTestResults->cmdContinue.click();
                return true;
            });
        if (review > 0) {
            s.then([&seen] {
                 if (!showing(frmTestProbReview)) return false;
                 FrmTestProbReview& r = *frmTestProbReview;
                 seen.review = {r.lblHeading.Caption(), r.Caption(), r.lblTestProbNo2.Caption(),
                                r.lblCorrectAns2.Caption(), r.lblYourAns2.Caption()};
                 seen.reviewHides = frametest::ReviewHides();
                 frametest::SaveReviewScreen("unit" + std::to_string(gUnit) + "_review" +
                                             r.lblTestProbNo2.Caption());
                 r.cmdContinue.click();
                 return true;
             }).then([&seen] {
                if (!showing(frmChapterTestResults)) return false;
                ++seen.resultsShown;
                frmChapterTestResults->cmdContinue.click();
                return true;
            });
        }
        RunLesson();
        EXPECT_TRUE(s.done() || !seen.started);
        return seen;
    }

    // Three rows per lesson in plan order, each posed by its lesson, its student answering A and B
    // in turn, and each with a letter scored.
    void expectThreeRowsPerLessonInPlanOrder(const WholeTest& seen, int unit, int problems) {
        for (int m = 1; m <= problems; ++m) {
            SCOPED_TRACE(m);
            EXPECT_EQ(seen.lessonsRun[size_t(m - 1)], gMenuLessonTitle[unit][(m - 1) / 3 + 1]);
            EXPECT_EQ(gChapterTestProbs[m][5], gLessonShortTitle[unit][(m - 1) / 3 + 1]);
            EXPECT_EQ(gChapterTestProbs[m][4], m % 2 == 1 ? "A" : "B");
            EXPECT_NE(gChapterTestProbs[m][3].find_first_of("ABCDE"), std::string::npos);
        }
    }

    // The test ended, its answers are scored in the results window and in one unit-test record.
    void expectRecorded(const WholeTest& seen, int unit, int lessonEntry, int16_t problems) {
        EXPECT_EQ(seen.rowsShown, problems);
        int16_t right = 0;
        for (int m = 1; m <= problems; ++m)
            right += gChapterTestProbs[m][3] == gChapterTestProbs[m][4];
        EXPECT_EQ(seen.score, UnitTestScoreLine(right, problems));
        EXPECT_EQ(gChapterTest, 0);
        EXPECT_EQ(gTestFromMenu, 0);
        const std::string records = readFile(kRecordsFile);
        ASSERT_EQ(records.size(), size_t(kActivityRecordLength));
        EXPECT_EQ(records.substr(12, 4), ZeroPadded(unit + 50, 2) + ZeroPadded(lessonEntry, 2));
        EXPECT_EQ(records.substr(16, 6), ZeroPadded(problems, 3) + ZeroPadded(right, 3));
        EXPECT_TRUE(frmMenu->Visible());
    }

    // Every planned problem ran in its own lesson's problem pass, the lessons in menu order with an
    // equal share each, and was answered; the test was recorded and the reviewed problem showed again.
    void expectEachLessonPosedItsShare(const WholeTest& seen, int unit, int lessons,
                                       const std::string& reviewed) {
        const int problems = gChapterTestNumProbs;
        ASSERT_EQ(problems % lessons, 0);
        ASSERT_EQ(seen.lessonsRun.size(), size_t(problems));
        EXPECT_EQ(seen.picked, problems);
        const int perLesson = problems / lessons;
        for (int m = 1; m <= problems; ++m) {
            SCOPED_TRACE(m);
            EXPECT_EQ(seen.lessonsRun[size_t(m - 1)], gMenuLessonTitle[unit][(m - 1) / perLesson + 1]);
            EXPECT_NE(gChapterTestProbs[m][3].find_first_of("ABCDE"), std::string::npos);
        }
        expectRecorded(seen, unit, int16_t(lessons + 1), int16_t(problems));
        EXPECT_EQ(seen.resultsShown, 2);
        EXPECT_EQ(seen.review[0], "Unit Test Problem Review");
        EXPECT_EQ(seen.review[2], reviewed);
        EXPECT_EQ(seen.reviewHides, "");
    }
};

TEST_F(WholeUnitTest, EachPlannedProblemRunsInItsLessonInPlanOrder) {
    const WholeTest seen = take(11, 2);
    const std::vector<std::string> expected = {"Simple Inequalities",  "Simple Inequalities",
                                               "Simple Inequalities",  "Solving Inequalities",
                                               "Solving Inequalities", "Solving Inequalities"};
    EXPECT_EQ(seen.lessonsRun, expected);
    expectRecorded(seen, 11, 3, 6);
}

TEST_F(WholeUnitTest, TheLessonsOwnProblemPassesPoseTheProblems) {
    const WholeTest seen = take(2, 1, 3);
    ASSERT_EQ(seen.lessonsRun.size(), 10u);
    EXPECT_EQ(seen.picked, 10);
    for (int m = 1; m <= 10; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(seen.lessonsRun[size_t(m - 1)], gMenuLessonTitle[2][(m - 1) / 2 + 1]);
        EXPECT_EQ(gChapterTestProbs[m][4], m % 2 == 1 ? "A" : "B");
        EXPECT_NE(gChapterTestProbs[m][3].find_first_of("ABCDE"), std::string::npos);
    }
    expectRecorded(seen, 2, 6, 10);
    EXPECT_EQ(seen.resultsShown, 2);
    const std::array<std::string, 5> review = {"Unit Test Problem Review", gMenuLessonTitle[2][2], "3",
                                               gChapterTestProbs[3][3], "A"};
    EXPECT_EQ(seen.review, review);
}

// The units of equations and of inequalities: each lesson's own problem pass poses its problems
// in the answer boxes, and the test is scored and recorded.
TEST_F(WholeUnitTest, EquationAndInequalityUnitsPoseEveryProblemInTheirLessons) {
    struct Case {
        int unit;
        int16_t problems;
    };
    for (const Case& c : {Case{9, 8}, Case{11, 4}}) {
        SCOPED_TRACE(c.unit);
        writeFile(kRecordsFile, "");
        const WholeTest seen = take(c.unit, 1);
        ASSERT_EQ(seen.lessonsRun.size(), size_t(c.problems));
        EXPECT_EQ(seen.picked, c.problems);
        for (int m = 1; m <= c.problems; ++m)
            EXPECT_EQ(seen.lessonsRun[size_t(m - 1)], gMenuLessonTitle[c.unit][(m - 1) / 2 + 1]) << m;
        expectRecorded(seen, c.unit, gNumLessons[c.unit], c.problems);
    }
}

// Every lesson of the positive-and-negative-numbers unit poses its unit-test problems in its
// own answer boxes; the lesson no menu lists is never planned.
TEST_F(WholeUnitTest, TheSignedNumberLessonsPoseTheirOwnProblems) {
    const WholeTest seen = take(7, 1);
    const int16_t problems = gChapterTestNumProbs;
    ASSERT_EQ(seen.lessonsRun.size(), size_t(problems));
    EXPECT_EQ(seen.picked, problems);
    std::set<std::string> lessons(seen.lessonsRun.begin(), seen.lessonsRun.end());
    EXPECT_EQ(lessons.size(), size_t(gNumLessons[7] - 1));
    EXPECT_EQ(lessons.count("Scientific Notation"), 0u);
    for (int m = 1; m <= problems; ++m)
        EXPECT_EQ(gChapterTestProbs[m][4], m % 2 == 1 ? "A" : "B") << m;
    expectRecorded(seen, 7, gNumLessons[7], problems);
}

// The fraction units run every planned problem in its lesson's own problem pass, one pick each;
// the review of problem 2 stands clear of its boxes and its fractions.
TEST_F(WholeUnitTest, TheFractionUnitsPoseEveryProblemInTheirLessons) {
    for (int unit : {4, 5}) {
        SCOPED_TRACE(unit);
        writeFile(kRecordsFile, "");
        const WholeTest seen = take(unit, 1, 2);
        EXPECT_EQ(seen.review[2], "2");
        EXPECT_EQ(seen.reviewHides, "");
        const int16_t problems = gChapterTestNumProbs;
        ASSERT_GT(problems, 0);
        EXPECT_EQ(seen.picked, problems);
        std::set<std::string> lessons(seen.lessonsRun.begin(), seen.lessonsRun.end());
        EXPECT_EQ(lessons.size(), size_t(gNumLessons[unit] - 1));
        for (int m = 1; m <= problems; ++m)
            EXPECT_NE(gChapterTestProbs[m][3].find_first_of("ABCDE"), std::string::npos) << m;
        expectRecorded(seen, unit, gNumLessons[unit], problems);
    }
}

// The decimal unit: each of its seven lessons poses its problems in its own problem pass (the
// comparison problems with two boxes among them), and a reviewed problem shows again.
TEST_F(WholeUnitTest, TheDecimalLessonsPoseTheUnitTestProblems) {
    expectEachLessonPosedItsShare(take(6, 1, 9), 6, 7, "9");
}

// The expressions unit: each of its three lessons poses its problems in its own problem pass,
// and a reviewed problem shows again.
TEST_F(WholeUnitTest, TheExpressionLessonsPoseTheUnitTestProblems) {
    expectEachLessonPosedItsShare(take(8, 1, 2), 8, 3, "2");
}

// The percent unit: each of its four lessons poses its problems in its own problem pass, and a
// reviewed problem shows again with its letters.
TEST_F(WholeUnitTest, ThePercentLessonsPoseTheUnitTestProblems) {
    const WholeTest seen = take(10, 2, 5);
    const int problems = gChapterTestNumProbs;
    ASSERT_EQ(problems, 12);
    ASSERT_EQ(seen.lessonsRun.size(), size_t(problems));
    EXPECT_EQ(seen.picked, problems);
    expectThreeRowsPerLessonInPlanOrder(seen, 10, problems);
    expectRecorded(seen, 10, 5, int16_t(problems));
    EXPECT_EQ(seen.resultsShown, 2);
    const std::array<std::string, 5> review = {"Unit Test Problem Review", "Using the Percent Equation", "5",
                                               gChapterTestProbs[5][3], "A"};
    EXPECT_EQ(seen.review, review);
}

// ---- A test that reaches a lesson whose pass poses no problem ------------------------------------

// What the student saw of a test that ran into a lesson not written yet (its pass only pauses).
struct CutShort {
    std::set<int> answered; // problems answered in the answer boxes
    std::vector<std::string> boxes;
    bool resultsShown = false;
};

// Answers every problem with box 1, clicks CONTINUE at any other pause, answers every message
// box with OK and notes it.
ScriptedStudent::Step answerWhatIsPosed(CutShort& seen) {
    return [&seen] {
        if (showing(frmChapterTestResults)) {
            seen.resultsShown = true;
            frmChapterTestResults->cmdContinue.click();
            return false;
        }
        if (const auto box = platform::openBox()) {
            seen.boxes.push_back(box->prompt);
            platform::answerBox(platform::vbOK);
            return false;
        }
        if (!frmPR.isLoaded() || gFormActive != 1 || gDelayBusy == 1 || gAnimBusy == 1) return false;
        if (frmPR->lblSelect.Visible() && gChoiceCount > 0) {
            if (seen.answered.insert(gChapterTest == 1 ? gChapterTestProbNum : gDiagQuestionNum).second)
                frmPR->picAnswer[1].click();
        } else if (gContinue == 0 && platform::Timer() - gWaitStartTime >= 0.1f) {
            frmPR->cmdNavigate[kNavContinue].click();
        }
        return false;
    };
}

std::string endedEarly(const char* test, size_t problem) {
    return std::string("The ") + test + " has ended before its last problem:\r\nproblem " +
           std::to_string(problem) + " could not be given.\r\n\r\nNo result was recorded.";
}

// A lesson whose pass poses no problem: it waits in one pause and ends.
void LessonPosingNothing() {
    platform::pumpUntil([] { return gFormActive != 0; });
    gContinue = 0;
    gWaitStartTime = platform::Timer();
    platform::pumpUntil([] { return gContinue != 0; });
}

std::string gStoodInKey;
LessonProcedure gStandIn = nullptr;

LessonProcedure FindWithOneStoodIn(const std::string& key) {
    return key == gStoodInKey ? gStandIn : FindLessonProcedure(key);
}

// While it lives, the lesson under that key is run by another procedure.
struct StoodInLesson {
    StoodInLesson(std::string key, LessonProcedure standIn) {
        gStoodInKey = std::move(key);
        gStandIn = standIn;
        SetLessonFinder(FindWithOneStoodIn);
    }
    ~StoodInLesson() { SetLessonFinder(FindLessonProcedure); }
};

// While it lives, the lesson under that key poses no problem.
struct SilencedLesson : StoodInLesson {
    explicit SilencedLesson(std::string key) : StoodInLesson(std::move(key), LessonPosingNothing) {}
};

// The ratio unit, with the conversion lesson's rows posed by the measurement lesson so that the
// driver is shown whatever that lesson is: every row is posed in the answer boxes in plan order,
// scored and recorded, and a reviewed word problem shows again.
TEST_F(WholeUnitTest, TheRatioLessonsPoseTheUnitTestProblems) {
    const StoodInLesson standIn("US STANDARD - METRIC CONVERSION", FindLessonProcedure("MEASUREMENT"));
    const WholeTest seen = take(12, 2, 14);
    const int problems = gChapterTestNumProbs;
    ASSERT_EQ(problems, 15);
    ASSERT_EQ(seen.lessonsRun.size(), size_t(problems));
    EXPECT_EQ(seen.picked, problems);
    expectThreeRowsPerLessonInPlanOrder(seen, 12, problems);
    expectRecorded(seen, 12, 6, int16_t(problems));
    EXPECT_EQ(seen.resultsShown, 2);
    const std::array<std::string, 5> review = {"Unit Test Problem Review", "Word Problems     ", "14",
                                               gChapterTestProbs[14][3], "B"};
    EXPECT_EQ(seen.review, review);
}

// The unit test ends at the first problem its lesson cannot pose: the student is told, the
// answers given are not scored as a finished test, and nothing is left running.
TEST_F(WholeUnitTest, ALessonThatPosesNoProblemEndsTheTestEarly) {
    const SilencedLesson silenced("SUBTRACTING WHOLE NUMBERS");
    testwin::openMenuAt(dir_.path().toStdString() + "/", 1, gNumLessons[1]);
    CutShort seen;
    ScriptedStudent s;
    s.then([] {
         if (!showing(frmChapterTestStart)) return false;
         frmChapterTestStart->optNumProbs[1].click();
         frmChapterTestStart->cmdStart.click();
         return true;
     }).then(answerWhatIsPosed(seen));
    RunLesson();
    ASSERT_EQ(seen.boxes.size(), 1u);
    EXPECT_EQ(seen.boxes[0], endedEarly("Unit Test", seen.answered.size() + 1));
    EXPECT_FALSE(seen.resultsShown);
    EXPECT_EQ(gChapterTest, 0);
    EXPECT_EQ(gTestFromMenu, 0);
    EXPECT_EQ(readFile(kRecordsFile), "");
    EXPECT_TRUE(frmMenu->Visible());
    EXPECT_FALSE(frmPR.isLoaded());
}

// The diagnostic test likewise: no completion message and no record; an earlier record stays.
TEST_F(WholeUnitTest, TheDiagnosticTestEndsEarlyAtALessonThatPosesNoProblem) {
    const SilencedLesson silenced("ADDING FRACTIONS");
    testwin::openMenuAt(dir_.path().toStdString() + "/", 1, 1);
    const std::string earlier = "C19907030510" + std::string(30, 'A') + std::string(30, 'B');
    writeFile(kDiagFile, earlier);
    CutShort seen;
    ScriptedStudent s;
    s.answer(platform::vbYes).answer(platform::vbYes).then(answerWhatIsPosed(seen));
    frmMenu->mnuDiagnosticsTest.setEnabled(true);
    frmMenu->mnuDiagnosticsTest.click();
    ASSERT_EQ(seen.answered.size(), 11u);
    ASSERT_EQ(seen.boxes.size(), 1u);
    EXPECT_EQ(seen.boxes[0], endedEarly("Diagnostic Test", 12));
    EXPECT_EQ(gDiagTestAbandoned, 1);
    EXPECT_EQ(readFile(kDiagFile), earlier);
    EXPECT_EQ(gDiagnosticTest, 0);
    EXPECT_EQ(gTestFromMenu, 0);
    EXPECT_TRUE(frmMenu->Visible());
}

class WholeDiagnosticTest : public WholeUnitTest {
  protected:
    static inline const std::string kEarlier = "C19907030510" + std::string(30, 'C') + std::string(30, 'B');

    // Takes a whole diagnostic test from the menu over an earlier record of the student, answering
    // every problem with box 1 and every message box with OK.
    CutShort take(const std::string& earlier) {
        testwin::openMenuAt(dir_.path().toStdString() + "/", 1, 1);
        writeFile(kDiagFile, earlier);
        CutShort seen;
        ScriptedStudent s;
        s.answer(platform::vbYes).answer(platform::vbYes).then(answerWhatIsPosed(seen));
        frmMenu->mnuDiagnosticsTest.setEnabled(true);
        frmMenu->mnuDiagnosticsTest.click();
        EXPECT_EQ(seen.answered.size(), 30u);
        EXPECT_EQ(gDiagTestAbandoned, 0);
        EXPECT_EQ(gDiagnosticTest, 0);
        EXPECT_EQ(gTestFromMenu, 0);
        EXPECT_TRUE(frmMenu->Visible());
        return seen;
    }
};

// A whole diagnostic test from the menu: all thirty problems are posed by their lessons, the
// student's letters replace the earlier record in Diag.dat, and the student is told the test is
// complete.
TEST_F(WholeDiagnosticTest, AWholeDiagnosticTestIsRecordedAndCompleted) {
    const CutShort seen = take(kEarlier);
    ASSERT_EQ(seen.boxes.size(), 1u);
    EXPECT_EQ(seen.boxes[0], "You have completed the " + info::kCourseTitle +
                                 " Diagnostic Test.\r\n\r\nYour teacher will be able to print out the "
                                 "results\r\nand review them with you.");
    const std::string record = readFile(kDiagFile);
    ASSERT_EQ(record.size(), size_t(kDiagRecordLength));
    EXPECT_EQ(record.substr(12, 30), std::string(30, 'A'));
    EXPECT_EQ(record.substr(42).find_first_not_of("ABCDE"), std::string::npos) << record;
}

// A result that can be written neither to Diag.dat nor to its pending file is lost, and the
// student is told so instead of being promised that the teacher will see it.
TEST_F(WholeDiagnosticTest, ADiagnosticResultThatCannotBeKeptIsNotPromisedToTheTeacher) {
    records::setWriteFault([](const std::string& p) {
        return p.ends_with(kDiagFile) || p.ends_with(records::kDiagPendingFile) ? EACCES : 0;
    });
    const CutShort seen = take(kEarlier);
    ASSERT_EQ(seen.boxes.size(), 3u);
    EXPECT_EQ(seen.boxes[0].rfind("Your data could not be saved in Diag.dat (Permission denied).", 0), 0u)
        << seen.boxes[0];
    EXPECT_EQ(seen.boxes[1].rfind("The record could not be kept in Diag.PND either", 0), 0u) << seen.boxes[1];
    EXPECT_EQ(seen.boxes[2], "You have completed the " + info::kCourseTitle +
                                 " Diagnostic Test.\r\n\r\nYour results could not be saved.");
    EXPECT_EQ(readFile(kDiagFile), kEarlier);
}

} // namespace
