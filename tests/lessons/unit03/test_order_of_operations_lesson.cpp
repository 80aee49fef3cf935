// The order-of-operations lesson run by a scripted student: the concept screens, the worked
// evaluation on the panel, the rules toggle in practice, and the chart hidden in the lesson test.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit03/Order_of_Operations.h"
#include "test_order_of_operations_eval.h"

#include "engine/draw/activity.h"
#include "engine/draw/header.h"
#include "engine/text/glyphs.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace frametest;
using namespace lessontest;
namespace oo = order_of_operations;

namespace {

// LessonRun supplies the world set-up and tear-down for each test.
class OrderOfOperationsRun : public LessonRun {};

std::string GeneratedText() {
    // The expression is restored before it is read, because EvaluateExpression reduces it in
    // place.
    oo::RestoreExpression();
    return oo::ExpressionText();
}

std::string GeneratedValue() {
    oo::RestoreExpression();
    const std::string v = oo::EvaluateExpression();
    // Restoring again leaves the expression as generated, for whatever reads it next.
    oo::RestoreExpression();
    return v;
}

// The first seed whose expression satisfies want.
int16_t SeedWhere(const std::function<bool()>& want) {
    // Tries seeds 1 to 4999. If none fits, the failure is recorded and seed 1 is returned so the
    // test can go on.
    for (int16_t seed = 1; seed < 5000; ++seed) {
        SeedRandom(seed);
        oo::GenerateExpression();
        if (want()) return seed;
    }
    ADD_FAILURE() << "no such seed";
    return 1;
}

bool HasParenWithPower() {
    for (int k = 1; k <= oo::OrigCount; ++k)
        if (oo::OrigTerms[size_t(k)].Second != 0 && oo::OrigTerms[size_t(k)].Power > 1) return true;
    return false;
}

bool OnlyAdditions() {
    for (int k = 1; k <= oo::OrigCount; ++k) {
        const oo::ExprTerm& t = oo::OrigTerms[size_t(k)];
        if (t.Second != 0 || t.Power > 1) return false;
        if (k < oo::OrigCount &&
            (oo::OrigOps[size_t(k)] == oo::kTimesOp || oo::OrigOps[size_t(k)] == oo::kDivideOp))
            return false;
    }
    return true;
}

bool NoPower() {
    for (int k = 1; k <= oo::OrigCount; ++k)
        if (oo::OrigTerms[size_t(k)].Power > 1) return false;
    return true;
}

TEST_F(OrderOfOperationsRun, ConceptScreensShowTheProblemTheChartAndTheFourRules) {
    std::map<int, std::string> lastRuns;
    std::map<int, QImage> lastPanel;
    bool rulesShown = false;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!AtPause()) return false;
        lastRuns[gScreenNumber] = Runs(frmPR->pnlLesson);
        lastPanel[gScreenNumber] = frmPR->pnlLesson.image();
        SaveWindow("ooo_screen" + std::to_string(gScreenNumber));
        if (gScreenNumber == 3)
            rulesShown = frmPR->picGalleryImage(1).Visible() && frmPR->picGalleryImage(4).Visible();
        // Continue is clicked on every screen, but the step only ends once it has been clicked on
        // screen 4.
        const bool last = gScreenNumber == 4;
        frmPR->cmdNavigate[kNavContinue].click();
        return last;
    });
    RunOnePass(OrderOfOperationsLesson);
    EXPECT_EQ(gScreenCount, 4);
    EXPECT_EQ(gActivity, kActivityExamples);
    EXPECT_EQ(gHasRulesAndReminders, -1);
    EXPECT_NE(lastRuns[1].find(At(3, 1, "Let us look at this problem:")), std::string::npos) << lastRuns[1];
    // The 15 of the second opinion stays, and its copy has replaced the "?" of the problem.
    const std::string times(1, char(glyph::Times));
    const QImage& first = lastPanel[1];
    EXPECT_EQ(PanelCell(first, 5, 22), PanelCell(first, 9, 32));
    EXPECT_EQ(PanelCell(first, 5, 23), PanelCell(first, 9, 33));
    // The copied 15 must differ from the cell just before it, proving the copy landed in those
    // cells.
    EXPECT_NE(PanelCell(first, 9, 32), PanelCell(first, 9, 31));
    EXPECT_TRUE(CellsShow(first, 5, 10, "3 + 6 " + times + " 2 = "));
    // NoBlanks removes the spacing, so line wrapping cannot hide the sentence.
    EXPECT_NE(NoBlanks(lastRuns[4]).find("Theexamplesthatfollow"), std::string::npos);
    EXPECT_TRUE(rulesShown);
}

TEST_F(OrderOfOperationsRun, ScreenThreeStartsOnAFreshPanelWithoutScreenTwosPictures) {
    gScreenNumber = 3;
    gActivity = kActivityConcept;
    bool stale = true;
    int pictures = -1;
    testsupport::ScriptedStudent student;
    student.then(AtNextPause([&] {
        stale = frmPR->picGalleryImage(2).Visible();
        frmPR->cmdNavigate[kNavContinue].click();
    }));
    student.then(AtNextPause([&] {
        // Each bool adds as 0 or 1, so exactly one of the two pictures may be showing.
        pictures = frmPR->picGalleryImage(1).Visible() + frmPR->picGalleryImage(2).Visible();
        frmPR->cmdNavigate[kNavReturnToMenu].click();
    }));
    RunOnePass(OrderOfOperationsLesson);
    EXPECT_FALSE(stale);
    EXPECT_EQ(pictures, 1);
}

TEST_F(OrderOfOperationsRun, WorkedExampleLeavesTheValueOnTheQuestionMark) {
    // One seed each for a bracket raised to a power, an expression with no brackets, powers, × or
    // ÷, and four terms with no power.
    const int16_t seeds[] = {SeedWhere(HasParenWithPower), SeedWhere(OnlyAdditions),
                             SeedWhere([] { return NoPower() && oo::OrigCount == 4; })};
    for (const int16_t seed : seeds) {
        SeedRandom(seed);
        oo::GenerateExpression();
        const std::string text = GeneratedText(), value = GeneratedValue();
        std::string comments;
        QImage beforeSums;
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        testsupport::ScriptedStudent student;
        student
            .then(ContinueUntil([] { return platform::openBox().has_value(); },
                                [&] {
                                    comments += Message() + "\n";
                                    // Captures the panel at the first message that begins
                                    // "Finally,", which is the start of the last stage.
                                    if (beforeSums.isNull() && NoBlanks(Message()).find("Finally,") == 0)
                                        beforeSums = frmPR->pnlLesson.image();
                                }))
            .answer(platform::vbNo);
        RunOnePass(OrderOfOperationsLesson);
        SaveWindow("ooo_example_" + std::to_string(seed));
        EXPECT_EQ(gActivity, kActivityPractice);
        EXPECT_NE(PanelRow(8).find(" And now we're done!"), std::string::npos);
        bool paren = false, mulDiv = false;
        for (int k = 1; k <= oo::OrigCount; ++k) {
            paren = paren || oo::OrigTerms[size_t(k)].Second != 0;
            mulDiv = mulDiv || (k < oo::OrigCount && (oo::OrigOps[size_t(k)] == oo::kTimesOp ||
                                                      oo::OrigOps[size_t(k)] == oo::kDivideOp));
        }
        // Each "no parentheses", "no exponents" and "no multiplications" remark must appear
        // exactly when the expression lacks that kind of operation.
        EXPECT_EQ(NoBlanks(comments).find("noparentheses") == std::string::npos, paren) << comments;
        EXPECT_EQ(NoBlanks(comments).find("noexponents") == std::string::npos, !NoPower()) << comments;
        EXPECT_EQ(NoBlanks(comments).find("nomultiplications") == std::string::npos, mulDiv) << comments;
        if (NoPower()) {
            // Row 4 reads the expression with its value in place of the "?".
            const QImage shown = frmPR->pnlLesson.image();
            // The last character of the text is the "?", and the value must be drawn in its place.
            EXPECT_TRUE(CellsShow(shown, 4, 5, text.substr(0, text.size() - 1) + value)) << text << value;
        }
        // Before the last stage the working line holds the sums and differences alone, closed up.
        ASSERT_FALSE(beforeSums.isNull());
        const std::string sums = ooeval::AfterProducts(ooeval::Readable(text));
        // The four trailing blanks check that the line was closed up, with nothing left over from
        // the longer lines before it.
        EXPECT_TRUE(CellsShow(beforeSums, 6, 5, sums + "    ")) << text << " " << sums;
    }
}

// The rules toggle poses the same problem again, now with the chart, and five boxes.
TEST_F(OrderOfOperationsRun, RulesToggleKeepsThePracticeProblemAndShowsTheChart) {
    gActivity = kActivityPractice;
    std::string asked, again;
    ChoiceOrder order{}, orderAgain{};
    bool chartBefore = true, chartAfter = false, fiveBoxes = false;
    testsupport::ScriptedStudent student;
    student
        .then([&] {
            if (!AtAnswerWait()) return false;
            asked = GeneratedText();
            order = Order;
            chartBefore = frmPR->picGalleryImage(1).Visible();
            // The fifth answer box must already be showing when the problem is first posed.
            fiveBoxes = frmPR->picAnswer[5].Visible();
            SaveWindow("ooo_problem");
            // The toggle re-poses the problem. The next step checks that the text and the choice
            // order survived it.
            frmPR->cmdShowRulesandReminders.click();
            return true;
        })
        .then([&] {
            if (!AtAnswerWait()) return false;
            again = GeneratedText();
            orderAgain = Order;
            chartAfter = frmPR->picGalleryImage(1).Visible();
            SaveWindow("ooo_problem_rules");
            // Answers the re-posed problem correctly, so the zero counts below come from the retry
            // rule and not from a wrong answer.
            frmPR->picAnswer[CorrectBox()].click();
            return true;
        })
        .then(ChooseMode(5));
    RunPasses(OrderOfOperationsLesson, 3);
    EXPECT_TRUE(student.done());
    EXPECT_TRUE(fiveBoxes);
    EXPECT_FALSE(chartBefore);
    EXPECT_TRUE(chartAfter);
    EXPECT_EQ(again, asked);
    EXPECT_EQ(orderAgain, order);
    // Posed again by the toggle, it is a retry: its answer is not counted.
    EXPECT_EQ(gPracticeAttempted, 0);
    EXPECT_EQ(gPracticeCorrect, 0);
}

TEST_F(OrderOfOperationsRun, LessonTestHidesTheChart) {
    bool chartInTest = false;
    // The chart setting is set before the test starts, yet none of the five questions may show
    // gallery image 1.
    gShowRulesAndReminders = -1;
    testsupport::ScriptedStudent student;
    student.then(StartLessonTest());
    for (int n = 1; n <= 5; ++n)
        student.then(ClickBox([&] {
            chartInTest = chartInTest || frmPR->picGalleryImage(1).Visible();
            return CorrectBox();
        }));
    // Continues past the results window and then leaves the lesson at its pause.
    student.then(ClickIn(frmLessonTestResults, &FrmLessonTestResults::cmdContinue)).then(LeaveAtPause());
    RunPassesFrom(OrderOfOperationsLesson);
    EXPECT_TRUE(student.done());
    EXPECT_FALSE(chartInTest);
}

} // namespace
