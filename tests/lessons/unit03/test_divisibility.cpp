// Divisibility Rules: the generator over many seeds against the rules themselves, the three
// concept screens, the explanation of each divisor, the Yes and No boxes, and the rules list
// beside practice problems and hidden in the lesson test.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit03/Divisibility_Rules.h"

#include "engine/draw/header.h"
#include "engine/math/mathutil.h"
#include "engine/text/strings.h"
#include "support/cells.h"

#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace frametest;
using namespace lessontest;
using namespace divisibility_rules;

namespace {

// The rule the lesson teaches for d, applied to the digits alone.
bool ByTheRule(int n, int d) {
    // The digit sum assumes at most three digits, which the generated numbers meet; e.g. 234 gives
    // 2 + 3 + 4 = 9, divisible by 3 and by 9.
    const int last = n % 10, lastTwo = n % 100, digitSum = n / 100 + n / 10 % 10 + n % 10;
    switch (d) {
    case 2:
        return last % 2 == 0;
    case 3:
        return digitSum % 3 == 0;
    case 4:
        return lastTwo % 4 == 0;
    case 5:
        return last == 0 || last == 5;
    case 9:
        return digitSum % 9 == 0;
    // Of the divisors the generator uses, only 10 reaches this branch.
    default:
        return last == 0;
    }
}

// Tries seeds from 0 upward with no limit and returns the first whose gDivisibility satisfies
// wanted.
int16_t SeedFor(std::function<bool(const DivisibilityProblem&)> wanted) {
    for (int16_t seed = 0;; ++seed) {
        SeedRandom(seed);
        NewDivisibilityProblem();
        if (wanted(gDivisibility)) return seed;
    }
}

// Checks 1000 seeded problems: the divisor is one of six values, the flag matches real
// divisibility, the digit rule agrees with the arithmetic, and the digit strings and their sum
// match the number.
TEST(DivisibilityModel, AThousandSeedsAgreeWithTheRules) {
    std::map<int, int> perDivisor;
    int divisible = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        NewDivisibilityProblem();
        const DivisibilityProblem p = gDivisibility;
        ASSERT_TRUE(std::set<int>({2, 3, 4, 5, 9, 10}).count(p.divisor)) << seed;
        ASSERT_GE(p.number, 100);
        ASSERT_LE(p.number, 301);
        ASSERT_EQ(p.divisible == 1, p.number % p.divisor == 0) << seed;
        ASSERT_EQ(ByTheRule(p.number, p.divisor), p.number % p.divisor == 0) << p.number << " " << p.divisor;
        ASSERT_EQ(p.digit[0] + p.digit[1] + p.digit[2], std::to_string(p.number));
        ASSERT_EQ(p.digitSum, p.number / 100 + p.number / 10 % 10 + p.number % 10);
        // A divisor-4 problem never has 0 as its tens digit;
        // ARejectedFourIsFollowedByAnotherDivisor checks how such a draw is replaced.
        if (p.divisor == 4) {
            ASSERT_NE(p.digit[1], "0") << seed;
        }
        // Not divisible means one more than a multiple.
        if (p.divisible == 0) {
            ASSERT_EQ(p.number % p.divisor, 1);
        }
        ++perDivisor[p.divisor];
        divisible += p.divisible;
    }
    // Six divisors drawn fairly give about 167 each, so each must exceed 120, and divisible
    // problems must make up between 400 and 600 of the 1000, roughly half.
    for (int d : {2, 3, 4, 5, 9, 10})
        EXPECT_GT(perDivisor[d], 120) << d;
    EXPECT_GT(divisible, 400);
    EXPECT_LT(divisible, 600);
}

TEST(DivisibilityModel, ARejectedFourIsFollowedByAnotherDivisor) {
    // A seed whose first attempt is 4 with a tens digit of 0: the next attempt is not 4.
    int found = 0;
    // The loop repeats, in order, the draws the test expects the generator to make: a divisor from
    // 2 to 10, redrawn while it is 6, 7 or 8, then a multiple of 4 from 100 to 300, then a coin
    // toss that adds 1. Seeds whose first divisor is not 4, or whose tens digit is not 0, are
    // skipped, and at most five matches are checked.
    for (int16_t seed = 0; seed < 3000 && found < 5; ++seed) {
        SeedRandom(seed);
        int16_t d = 0;
        do {
            d = int16_t(Rand(2, 10));
        } while (d >= 6 && d <= 8);
        if (d != 4) continue;
        int16_t n = 0;
        do {
            n = int16_t(Rand(100, 300));
        } while (n % 4 != 0);
        if (Rand(1, 2) == 2) ++n;
        if (n / 10 % 10 != 0) continue;
        ++found;
        // Reseeding replays the same draws inside NewDivisibilityProblem, which must then turn
        // away from this 4.
        SeedRandom(seed);
        NewDivisibilityProblem();
        EXPECT_NE(gDivisibility.divisor, 4) << seed;
    }
    // At least one such seed must turn up, otherwise the loop checked nothing.
    EXPECT_GT(found, 0);
}

class DivisibilityRun : public testing::Test {
  protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

// While the lesson pauses in mode 9, each concept screen is stored under gScreenNumber (1 to 3;
// index 0 is unused), together with its notes heading and the x of the wrapped line that begins
// "sum of its digits".
TEST_F(DivisibilityRun, TheThreeScreensShowTheRulesUnderTheirHeadings) {
    std::string screens[4], headings[4];
    double headingLeft[4] = {};
    int continuationX = -1;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([&] {
        if (gLessonMode == 9 && AtPause()) {
            const int n = gScreenNumber;
            screens[n] = Flat(frmPR->pnlLesson);
            if (frmPR->picNotes[1].Visible()) {
                headings[n] = frmPR->lblNotes[1].Caption();
                headingLeft[n] = frmPR->picNotes[1].Left();
            }
            for (const auto& run : frmPR->pnlLesson.transcript())
                if (run.text.rfind("sum of its digits", 0) == 0) continuationX = run.x;
            SaveWindow("divisibility_screen" + std::to_string(n));
        }
        return gLessonMode == 4;
    }));
    RunOnePass(DivisibilityRulesLesson);
    EXPECT_EQ(gActivity, kActivityExamples);
    EXPECT_TRUE(Has(screens[1], "Let's review some of the most important divisibility rules."));
    EXPECT_EQ(headings[2], " DIVISIBILITY RULES ");
    EXPECT_EQ(headings[3], " DIVISIBILITY RULES (continued) ");
    // The longer continued heading must start further left than the plain one.
    EXPECT_LT(headingLeft[3], headingLeft[2]);
    EXPECT_TRUE(Has(screens[2], "A number is divisible by 5 if the number ends in a 5 or a 0."));
    EXPECT_FALSE(Has(screens[3], "divisible by 2 "));
    EXPECT_TRUE(Has(screens[3], "A number is divisible by 10 if the number ends in a 0."));
    EXPECT_TRUE(Has(screens[3], "Now let's look at some examples."));
    // The wrapped rule for 3 continues under its first letter, column 3.
    EXPECT_EQ(continuationX, testsupport::cellLeft(3));
}

// For each divisor and outcome a seed is found and one example is run, and every phrase listed for
// the case must appear in what the lesson said.
TEST_F(DivisibilityRun, EachDivisorIsExplainedByItsRule) {
    struct Case {
        int16_t divisor, divisible;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {2, 1, {"Even numbers end in 0, 2, 4, 6, or 8.", " is an even number, so:", " is divisible by 2"}},
        {2, 0, {" is not an even number, so:", " is not divisible by 2"}},
        {3, 1, {"Let's add up its digits.", " is divisible by 3, so:"}},
        {9,
         0,
         {"A number is divisible by 9 if the sum of its digits is divisible by 9.",
          " is not divisible by 9, so:"}},
        {4, 0, {"The last two digits are not divisible by 4, so:", " is not divisible by 4"}},
        {5, 1, {"A number is divisible by 5 if it ends in 5 or 0.", " ends in 5 or 0, so:"}},
        {10, 0, {"A number is divisible by 10 if it ends in 0.", " does not end in 0, so:"}},
    };
    for (const Case& c : cases) {
        const int16_t seed = SeedFor([&](const DivisibilityProblem& p) {
            return p.divisor == c.divisor && p.divisible == c.divisible;
        });
        ResetWorld();
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        std::string said;
        testsupport::ScriptedStudent student;
        student.then(ContinueLogging([] { return platform::openBox().has_value(); }, said))
            .answer(platform::vbNo);
        RunOnePass(DivisibilityRulesLesson);
        const DivisibilityProblem& p = gDivisibility;
        const std::string n = std::to_string(p.number);
        EXPECT_TRUE(
            Has(Flat(frmPR->pnlLesson), "Is " + n + " divisible by " + std::to_string(c.divisor) + "?"));
        for (const std::string& part : c.said)
            EXPECT_TRUE(Has(said, part)) << c.divisor << ": " << part << "\n" << said;
        // E.g. for 123 the lesson must say "1 + 2 + 3 = 6" and then "The sum of the digits is 6
        // and 6".
        if (c.divisor == 3) {
            const std::string sum = std::to_string(p.digitSum);
            EXPECT_TRUE(Has(said, p.digit[0] + " + " + p.digit[1] + " + " + p.digit[2] + " = " + sum))
                << said;
            EXPECT_TRUE(Has(said, "The sum of the digits is " + sum + " and " + sum)) << said;
        }
        if (c.divisor == 4) {
            // The last two digits are read as the tens and ones strings joined, e.g. "37" for 137.
            EXPECT_TRUE(Has(said, "The last two digits of " + n + " are " + p.digit[1] + p.digit[2]));
        }
        SaveWindow("divisibility_example_" + std::to_string(c.divisor));
        CloseWorld();
    }
}

// Yes and No in the boxes; the rules toggle poses the same problem again beside the list, as a
// retry whose answer is not counted.
TEST_F(DivisibilityRun, TheRulesToggleKeepsThePracticeProblemBesideTheList) {
    // The first step, at the first answer wait, records the problem and the texts of boxes 1 and 2
    // and switches the rules on. The second, at the next answer wait, checks that the same problem
    // is posed beside a 39-row list and answers it correctly, and then the student leaves.
    DivisibilityProblem answered{}, toggled{};
    bool listShown = false;
    int listCount = 0;
    std::string boxes[3];
    testsupport::ScriptedStudent student;
    student
        .then([&] {
            if (!AtAnswerWait()) return false;
            answered = gDivisibility;
            for (int b = 1; b <= 2; ++b)
                boxes[b] = Flat(frmPR->picAnswer[b]);
            frmPR->cmdShowRulesandReminders.click();
            return true;
        })
        .then([&] {
            if (!AtAnswerWait()) return false;
            toggled = gDivisibility;
            listShown = frmPR->picRules1.Visible();
            listCount = frmPR->lstRules1.ListCount();
            SaveWindow("divisibility_rules_list");
            frmPR->picAnswer[CorrectBox()].click();
            return true;
        })
        .then(ChooseMode(kModeLeave));
    RunPassesFrom(DivisibilityRulesLesson, kActivityPractice);
    ASSERT_TRUE(student.done());
    // Each box keeps a blank on either side of Yes and No.
    EXPECT_EQ(boxes[1], " Yes ");
    EXPECT_EQ(boxes[2], " No ");
    EXPECT_EQ(toggled.number, answered.number);
    EXPECT_EQ(toggled.divisor, answered.divisor);
    EXPECT_TRUE(listShown);
    EXPECT_EQ(listCount, 39);
    EXPECT_EQ(gPracticeAttempted, 0);
    EXPECT_EQ(gPracticeCorrect, 0);
}

// The list stays hidden through the lesson test although it was switched on in practice.
TEST_F(DivisibilityRun, TheLessonTestHidesTheRulesList) {
    // The rules setting starts at -1, as if switched on in practice, and each of the five test
    // problems checks that the list is hidden before the correct box is clicked.
    gShowRulesAndReminders = -1;
    bool hiddenInTest = true;
    testsupport::ScriptedStudent tester;
    tester.then(StartLessonTest());
    for (int k = 1; k <= 5; ++k)
        tester.then(ClickBox([&] {
            hiddenInTest = hiddenInTest && !frmPR->picRules1.Visible();
            return CorrectBox();
        }));
    // After Continue on the results window, the student leaves at the next pause.
    tester.then(ClickIn(frmLessonTestResults, &FrmLessonTestResults::cmdContinue)).then(LeaveAtPause());
    RunPassesFrom(DivisibilityRulesLesson);
    EXPECT_TRUE(tester.done());
    EXPECT_TRUE(hiddenInTest);
}

// The rules list beside a practice problem scrolls up and down only: every rule reads from its
// start, and no row, separators included, is wider than the list.
TEST_F(DivisibilityRun, TheRulesListScrollsUpAndDownOnly) {
    std::vector<std::string> rows;
    std::vector<int> widerThanTheList;
    bool sideways = true, scrollsDown = false;
    testsupport::ScriptedStudent student;
    // Opens practice at the first pause, switches the rules on at the first answer wait, and
    // measures the list at the next one.
    student.then(AtNextPause([] { frmPR->picNav[kActivityPractice].click(); }))
        .then([&] {
            if (!AtAnswerWait()) return false;
            frmPR->cmdShowRulesandReminders.click();
            return true;
        })
        .then([&] {
            if (!AtAnswerWait()) return false;
            auto* list = qobject_cast<QListWidget*>(frmPR->lstRules1.widget());
            // Items are laid out now so that the scroll bars and size hints reflect the filled
            // list before they are read.
            list->doItemsLayout();
            SaveWindow("divisibility_rules_list_fitted");
            sideways = list->horizontalScrollBar()->isVisible();
            scrollsDown = list->verticalScrollBar()->isVisible() && list->verticalScrollBar()->maximum() > 0;
            for (int i = 0; i < list->count(); ++i) {
                rows.push_back(frmPR->lstRules1.List(i));
                if (list->sizeHintForIndex(list->model()->index(i, 0)).width() > list->viewport()->width())
                    widerThanTheList.push_back(i);
            }
            // Returning to the menu ends the run once the list has been measured.
            frmPR->cmdNavigate[kNavReturnToMenu].click();
            return true;
        });
    RunPasses(DivisibilityRulesLesson, 5);
    ASSERT_TRUE(student.done());
    EXPECT_FALSE(sideways);
    EXPECT_TRUE(scrollsDown);
    // The streamed front() is evaluated only when the check fails, that is when the vector is not
    // empty.
    EXPECT_TRUE(widerThanTheList.empty()) << widerThanTheList.front();
    ASSERT_EQ(rows.size(), 39u);
    EXPECT_EQ(rows[1], " A number is divisible by 2:");
    EXPECT_EQ(rows[37], "-- if the number ends in a 0");
    // The rows between the rules are underscores alone, as many as the list shows whole.
    for (size_t i : {3, 8, 14, 18, 23, 29, 34}) {
        EXPECT_FALSE(rows[i].empty());
        EXPECT_EQ(rows[i], std::string(rows[i].size(), '_')) << i;
        EXPECT_EQ(rows[i], rows[3]);
    }
}

} // namespace
