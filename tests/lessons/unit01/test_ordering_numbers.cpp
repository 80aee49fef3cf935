// Ordering Numbers: the pair generator and statements over many seeds, the two concept screens,
// the lesson's own two answer boxes, and the worked comparison.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit01/Ordering_Numbers.h"

#include "engine/draw/activity.h"
#include "support/cells.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace frametest;
using namespace lessontest;
using namespace ordering_numbers;

namespace {

// Each of 1000 seeds reseeds before generating, so the seed printed with a failing assertion
// reproduces the pair; differentLengths counts the pairs that take the unequal-length branch.
TEST(OrderingGenerator, PairsAndStatementsHoldForAThousandSeeds) {
    int differentLengths = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        GenerateNumbers();
        std::array<std::string, 6> box;
        std::array<int16_t, 6> order;
        BuildStatements(box, order);
        const std::string a = gFirstNumber, b = gSecondNumber;
        ASSERT_NE(a, b) << seed;
        ASSERT_EQ(a.find('0'), std::string::npos) << seed;
        ASSERT_EQ(b.find('0'), std::string::npos) << seed;
        // Pairs of unequal length must differ by exactly one digit and stay within three to five
        // digits, so 3 with 4 or 4 with 5 digits.
        if (a.size() != b.size()) {
            ++differentLengths;
            ASSERT_EQ(std::max(a.size(), b.size()) - std::min(a.size(), b.size()), 1u) << seed;
            ASSERT_GE(std::min(a.size(), b.size()), 3u) << seed;
            ASSERT_LE(std::max(a.size(), b.size()), 5u) << seed;
        } else {
            // Equal-length pairs must be rearrangements of the same digits: sorting 352 and 523
            // both gives "235".
            std::string sa = a, sb = b;
            std::sort(sa.begin(), sa.end());
            std::sort(sb.begin(), sb.end());
            ASSERT_EQ(sa, sb) << seed;
            // The first two digits of the first number differ, no digit is below 2, and the
            // largest digit exceeds the smallest by at most 4, e.g. the digits 2 to 6.
            ASSERT_NE(a[0], a[1]) << seed;
            ASSERT_GE(sa.front(), '2') << seed;
            ASSERT_LE(sa.back() - sa.front(), 4) << seed;
        }
        const long va = std::stol(a), vb = std::stol(b);
        // The true statement puts the larger value first, e.g. 352 and 523 give "523 > 352";
        // std::stol makes the comparison numeric rather than textual.
        const std::string truth = std::to_string(std::max(va, vb)) + " > " + std::to_string(std::min(va, vb));
        // Boxes 1 and 2 hold different statements, and order[k] == 1 must mark exactly one of
        // them, the one showing the true statement.
        ASSERT_NE(box[1], box[2]) << seed;
        int right = 0;
        for (int k = 1; k <= 2; ++k) {
            right += order[k] == 1;
            if (order[k] == 1) {
                ASSERT_EQ(box[k], truth) << seed;
            }
        }
        ASSERT_EQ(right, 1) << seed;
    }
    // About one pair in four has different lengths.
    EXPECT_GT(differentLengths, 180);
    // One in four of 1000 is 250; the bounds allow for spread but fail if the generator picks
    // unequal lengths far too seldom or too often.
    EXPECT_LT(differentLengths, 320);
}

// ShuffleDigits must return a permutation of its input: sorting both gives equal strings, checked
// on one digit, repeated digits and nine digits.
TEST(OrderingGenerator, ShuffleDigitsUsesEveryPositionOnce) {
    SeedRandom(5);
    for (const std::string s : {"9", "23456", "22229", "987654321"}) {
        std::string shuffled = ShuffleDigits(s);
        std::string sorted = s;
        std::sort(sorted.begin(), sorted.end());
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, sorted) << s;
    }
}

class OrderingLessonRun : public LessonRun {};

// The student clicks Continue at every pause; the second and ninth pauses are saved as the two
// screens, and the step returns true only at the ninth.
TEST_F(OrderingLessonRun, ConceptScreensKeepTheirInnerBlanks) {
    int pauses = 0;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!AtPause()) return false;
        ++pauses;
        if (pauses == 2) SavePanel("ordering_screen1");
        if (pauses == 9) SavePanel("ordering_screen2");
        frmPR->cmdNavigate[kNavContinue].click();
        return pauses == 9;
    });
    RunOnePass(OrderingNumbersLesson);
    EXPECT_EQ(pauses, 9);
    EXPECT_EQ(gScreenCount, 2);
    EXPECT_EQ(gActivity, kActivityExamples);
    // The panel text left at the end must still hold both comparison sentences.
    const std::string panel = PanelText();
    EXPECT_NE(panel.find("8 is greater than 5"), std::string::npos);
    EXPECT_NE(panel.find("3 is less than 7"), std::string::npos);
}

// Practice with one problem: clicking the correct box must count one correct answer, and
// ChooseMode(5) follows it.
TEST_F(OrderingLessonRun, TwoBoxesHoldTheStatementsAndOnlyTheTrueOneIsRight) {
    gActivity = kActivityPractice;
    testsupport::ScriptedStudent student;
    student
        .then([] {
            if (!AtAnswerWait()) return false;
            SavePanel("ordering_problem");
            SaveWindow("ordering_window");
            frmPR->picAnswer[CorrectBox()].click();
            return true;
        })
        .then(ChooseMode(5));
    RunOnePass(OrderingNumbersLesson);
    EXPECT_EQ(gChoiceCount, 0);
    EXPECT_EQ(gPracticeCorrect, 1);
    // Only boxes 1 and 2 are used: box 1 at left 1700 and box 2 at top 4810 are visible, and box 3
    // stays hidden.
    EXPECT_EQ(frmPR->picAnswer[1].Left(), 1700);
    EXPECT_EQ(frmPR->picAnswer[2].Top(), 4810);
    EXPECT_TRUE(frmPR->picAnswer[1].Visible());
    EXPECT_FALSE(frmPR->picAnswer[3].Visible());
    // The last text drawn in box b must equal Choices[b].
    for (int b = 1; b <= 2; ++b) {
        const auto& runs = frmPR->picAnswer[b].transcript();
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back().text, Choices[b]);
    }
}

// Continue is clicked until a message box opens, which is answered yes; the statement drawn in the
// panel must be centred and cyan.
TEST_F(OrderingLessonRun, TheWorkedExampleEndsWithTheCentredStatement) {
    gActivity = kActivityExamples;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([] { return platform::openBox().has_value(); })).answer(platform::vbYes);
    RunOnePass(OrderingNumbersLesson);
    SavePanel("ordering_example");
    const long a = std::stol(gFirstNumber), b = std::stol(gSecondNumber);
    const std::string statement = std::to_string(std::max(a, b)) + " > " + std::to_string(std::min(a, b));
    bool found = false;
    for (const auto& run : frmPR->pnlLesson.transcript())
        if (run.text == statement) {
            found = true;
            // Centring starts at cell 20 minus half the length, so "523 > 352", nine characters,
            // starts at cell 20 - 4 = 16.
            EXPECT_EQ(run.x, testsupport::cellLeft(20 - int(statement.size()) / 2));
            EXPECT_EQ(run.color, platform::vbCyan);
        }
    EXPECT_TRUE(found) << statement;
    // Answering yes leaves the activity on the examples.
    EXPECT_EQ(gActivity, kActivityExamples);
}

} // namespace
