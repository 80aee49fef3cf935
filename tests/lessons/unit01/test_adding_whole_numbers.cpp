// The lesson on adding whole numbers: its generator, choices and column working checked
// against plain integer arithmetic, and a student taking it through the lesson window.
#include "lessons/unit01/Adding_Whole_Numbers.h"

#include "engine/draw/activity.h"
#include "engine/draw/shapes.h"
#include "engine/math/mathutil.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
// The scripted student of the unit 2 lessons serves these lessons as well.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace add = adding_whole_numbers;

namespace {

int Addend(int r, int n) {
    int v = 0;
    for (int j = 1; j <= n; ++j)
        v = v * 10 + static_cast<int>(add::gDigit[r][j]);
    return v;
}

void SetAddends(int upper, int lower, int n) {
    for (int j = n; j >= 1; --j) {
        add::gDigit[1][j] = upper % 10;
        add::gDigit[2][j] = lower % 10;
        upper /= 10;
        lower /= 10;
    }
}

int Pow10(int p) {
    return p == 0 ? 1 : 10 * Pow10(p - 1);
}

} // namespace

TEST(AddingWholeNumbersModel, GeneratedProblemsFollowTheRulesOverManySeeds) {
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        const add::AdditionProblem p = add::GenerateAddition();
        ASSERT_TRUE(p.n == 2 || p.n == 3);
        const int a = Addend(1, p.n), b = Addend(2, p.n);
        ASSERT_EQ(p.S, a + b);
        for (int r = 1; r <= 2; ++r)
            for (int j = 1; j <= p.n; ++j) {
                ASSERT_TRUE(add::gDigit[r][j] >= 1 && add::gDigit[r][j] <= 9) << seed;
                ASSERT_EQ(add::gDigitText[r][j], std::to_string(int(add::gDigit[r][j])));
            }
        const int onesSum = a % 10 + b % 10;
        ASSERT_NE(onesSum, 10) << seed;
        // Without a carry from the ones, no other column may carry either.
        for (int j = 1; j < p.n && onesSum < 10; ++j)
            ASSERT_LE(add::gDigit[1][j] + add::gDigit[2][j], 9) << seed;

        ChoiceTexts choices;
        add::BuildAdditionChoices(p, choices);
        ASSERT_EQ(choices[1], std::to_string(a + b));
        std::vector<std::string> list(choices.begin(), choices.end());
        ASSERT_EQ(AllStringsDifferent(4, list), -1) << seed;
        const int d1 = std::stoi(choices[2]) - p.S, d2 = std::stoi(choices[3]) - p.S;
        ASSERT_EQ(std::abs(d1), 1);
        ASSERT_TRUE(std::abs(d2) == 10 || (p.n == 3 && std::abs(d2) == 100)) << d2;
        ASSERT_EQ(std::stoi(choices[4]) - p.S, d1 + d2);
    }
}

TEST(AddingWholeNumbersModel, SameSeedGivesSameProblemChoicesAndBoxOrder) {
    for (int16_t seed = 0; seed < 1000; seed = int16_t(seed + 7)) {
        ChoiceTexts first, again;
        ChoiceOrder order1{}, order2{};
        SeedRandom(seed);
        add::BuildAdditionChoices(add::GenerateAddition(), first);
        RandomPermutation(4, 4, order1);
        SeedRandom(seed);
        add::BuildAdditionChoices(add::GenerateAddition(), again);
        RandomPermutation(4, 4, order2);
        ASSERT_EQ(first, again);
        ASSERT_EQ(order1, order2);
    }
}

// Every column's carry checked against the sum of the lower places of the two numbers, and the
// digits the example leaves in the answer row against the sum itself.
TEST(AddingWholeNumbersModel, ColumnWorkingMatchesLongAddition) {
    for (int n = 2; n <= 3; ++n)
        for (int a = Pow10(n - 1); a < Pow10(n); a += 7)
            for (int b = Pow10(n - 1); b < Pow10(n); b += 13) {
                SetAddends(a, b, n);
                const auto columns = add::AdditionColumns(int16_t(n));
                ASSERT_EQ(columns.size(), size_t(n));
                std::string answerRow(2 * n + 1, ' '); // columns 17 .. 2n + 17
                for (int i = 0; i < n; ++i) {
                    const add::AdditionColumn& c = columns[size_t(i)];
                    const int lower = Pow10(i);
                    const int carryIn = (a % lower + b % lower) >= lower ? 1 : 0;
                    ASSERT_EQ(c.place, i + 1);
                    ASSERT_EQ(c.c, n - i);
                    ASSERT_EQ(c.carryIn, carryIn);
                    ASSERT_EQ(c.sum, (a / lower) % 10 + (b / lower) % 10 + carryIn);
                    ASSERT_EQ(c.carryOut, (a % (lower * 10) + b % (lower * 10)) >= lower * 10 ? 1 : 0);
                    ASSERT_EQ(c.startCol, carryIn ? 11 : 15);
                    // The two-cell block of the sum lands with its last digit under the column.
                    const std::string block = c.sum > 9 ? std::to_string(c.sum) : std::to_string(c.sum) + " ";
                    answerRow[size_t(c.target - 17)] = block[0];
                    answerRow[size_t(c.target - 16)] = block[1];
                    // A carried 1 leaves the answer row for the top of the next column, or, from
                    // the last column, moves one cell left.
                    if (c.carryOut && c.c > 1) answerRow[size_t(c.target - 17)] = ' ';
                    if (c.carryOut && c.c == 1) std::swap(answerRow[0], answerRow[1]);
                }
                const std::string sum = std::to_string(a + b);
                std::string expected(2 * n + 1, ' ');
                for (size_t k = 0; k < sum.size(); ++k)
                    expected[2 * n - 2 * (sum.size() - 1 - k)] = sum[k];
                ASSERT_EQ(answerRow, expected) << a << " + " << b;
            }
}

TEST(AddingWholeNumbersModel, MessagesOfTheWorkedExample) {
    add::FillPlaceNames();
    SetAddends(58, 67, 2);
    const auto columns = add::AdditionColumns(2);
    EXPECT_EQ(add::ColumnIntroMessage(columns[0], 2), "First, let's add the ones column.");
    EXPECT_EQ(add::ColumnIntroMessage(columns[1], 2), "Next, let's add the tens column.");
    EXPECT_EQ(add::CarryReminderMessage(columns[1]),
              "Don't forget that we carried a 1 when we added the ones column.");
    EXPECT_EQ(add::PutSumMessage(columns[1]), "Let's put the sum in the tens column.");
    EXPECT_EQ(add::FinalAnswerMessage(125), "The final answer is 125.");
    EXPECT_EQ(columns[0].sum, 15);
    EXPECT_EQ(columns[0].target, 20);
    EXPECT_EQ(columns[1].sum, 12);
    EXPECT_EQ(columns[1].target, 18);
}

namespace {

using namespace frametest;
using namespace lessontest;
using testsupport::ScriptedStudent;

// The first seed whose problem satisfies want.
template <class Want> int16_t SeedWhere(Want want) {
    for (int16_t seed = 0; seed < 32767; ++seed) {
        SeedRandom(seed);
        if (want(add::GenerateAddition())) return seed;
    }
    return -1;
}

// The sum of the two addends the panel shows.
int ShownSum() {
    return RowNumber(9) + RowNumber(11);
}

// What the answer boxes show, entries 1 to 4.
std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts(1);
    for (int k = 1; k <= 4; ++k)
        texts.push_back(Texts(frmPR->picAnswer[k]));
    return texts;
}

class AddingWholeNumbersRun : public LessonRun {};

TEST_F(AddingWholeNumbersRun, ConceptScreensExamplePracticeAndExplanation) {
    // Two-digit addends whose sum has three digits: every carry of the example shows.
    const int16_t exampleSeed =
        SeedWhere([](const add::AdditionProblem& p) { return p.n == 2 && p.S >= 100; });
    ASSERT_GE(exampleSeed, 0);
    int pauseOnScreen[5] = {};
    std::string boxTexts[5];
    QImage afterSwap, afterRegroup, exampleEnd;
    std::string exampleWiper;
    std::vector<std::string> shownBoxes;
    int32_t exampleSum = 0, answered = 0;
    ChoiceOrder answeredOrder{};
    auto atConceptPause = [&] {
        if (gLessonMode != 9) return;
        const int n = ++pauseOnScreen[gScreenNumber];
        if (gScreenNumber == 1 && n == 3) afterSwap = frmPR->pnlLesson.image().copy();
        if (gScreenNumber == 2 && n == 3) afterRegroup = frmPR->pnlLesson.image().copy();
        if (gScreenNumber <= 3 && n == 5) {
            boxTexts[gScreenNumber] = Texts(frmPR->picCommentBox[1]);
            SaveWindow("adding_screen" + std::to_string(gScreenNumber));
        }
        if (gScreenNumber == 4) {
            SaveWindow("adding_screen4");
            gProblemSeed = exampleSeed; // the example to come is this seed's
            gRepeatExample = 1;
        }
    };
    ScriptedStudent student;
    student.then(ContinueUntil([] { return gLessonMode == 4; }, atConceptPause))
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                exampleEnd = frmPR->pnlLesson.image().copy();
                                SaveWindow("adding_example");
                                exampleWiper = Texts(frmPR->picWiperBox);
                                exampleSum = ShownSum();
                            }))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            answered = ShownSum();
            answeredOrder = Order;
            shownBoxes = BoxTexts();
            return CorrectBox();
        }))
        .then(ChooseMode(5));
    RunPassesFrom(AddingWholeNumbersLesson);

    EXPECT_TRUE(student.done());
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(pauseOnScreen[1], 5);
    EXPECT_EQ(pauseOnScreen[2], 5);
    EXPECT_NE(boxTexts[1].find("Commutative Property of Addition"), std::string::npos) << boxTexts[1];
    EXPECT_NE(boxTexts[1].find("a + b = b + a"), std::string::npos);
    EXPECT_NE(boxTexts[1].find("where \"a\" and \"b\" are any numbers"), std::string::npos);
    EXPECT_NE(boxTexts[2].find("(a + b) + c = a + (b + c)"), std::string::npos) << boxTexts[2];
    EXPECT_NE(boxTexts[2].find("where \"a\", \"b\" and \"c\" are any numbers"), std::string::npos);
    EXPECT_NE(boxTexts[3].find("Additive Identity Property"), std::string::npos) << boxTexts[3];
    EXPECT_NE(boxTexts[3].find("where \"a\" is any number"), std::string::npos);
    EXPECT_NE(exampleWiper.find("The final answer is " + std::to_string(exampleSum) + "."), std::string::npos)
        << exampleWiper;

    // Blocks moved by Anim3 start 6 pixel rows down their cells, so the top rows of a moved
    // character stay behind and are erased; the rest must have arrived in place.
    EXPECT_TRUE(CellsShow(afterSwap, 5, 16, "3 + 6 = 9", 6));
    EXPECT_TRUE(CellsShow(afterRegroup, 5, 15, "6 + (3 + 7) = 16", 6));
    // The sum in the answer row, one digit every other column from 17, and the carried 1
    // still waiting above the tens column.
    const std::string s = std::to_string(exampleSum);
    EXPECT_TRUE(CellsShow(exampleEnd, 13, 17, std::string{s[0], ' ', s[1], ' ', s[2]})) << s;
    EXPECT_TRUE(CellsShow(exampleEnd, 8, 17, "  1"));

    // Four different texts in the boxes, and the box judged right shows the true sum.
    ASSERT_EQ(shownBoxes.size(), 5u);
    EXPECT_EQ(AllStringsDifferent(4, shownBoxes), -1);
    EXPECT_EQ(shownBoxes[size_t(BoxOfChoice(answeredOrder, 1))], std::to_string(answered) + "|");
}

// The explanation of a problem answered wrongly ends with the sum of the numbers shown.
TEST_F(AddingWholeNumbersRun, ExplanationStatesTheFinalAnswer) {
    int posed = 0;
    std::string explainedWiper;
    ScriptedStudent student;
    student
        .then(ClickBox([&] {
            posed = ShownSum();
            return WrongBox();
        }))
        .then(ChooseMode(3))
        .then(ContinueUntil([] { return Showing(frmCorrect); },
                            [&] { explainedWiper = Texts(frmPR->picWiperBox); }))
        .then(ChooseMode(5));
    RunPassesFrom(AddingWholeNumbersLesson, kActivityPractice);
    EXPECT_TRUE(student.done());
    EXPECT_NE(explainedWiper.find("The final answer is " + std::to_string(posed) + "."), std::string::npos)
        << explainedWiper;
}

// A three-digit example whose columns never carry: only the "First, " and "Next, " messages, the
// work lines and the moves, and a three-digit answer.
TEST_F(AddingWholeNumbersRun, ThreeDigitExampleWithoutCarry) {
    const int16_t seed = SeedWhere(
        [](const add::AdditionProblem& p) { return p.n == 3 && add::AdditionColumns(3)[0].sum < 10; });
    ASSERT_GE(seed, 0);
    std::vector<std::string> messages;
    QImage end;
    int sum = 0;
    ScriptedStudent student;
    student.then(ExampleOfSeed(seed))
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                const std::string wiper = Message();
                                if (!wiper.empty() && (messages.empty() || messages.back() != wiper))
                                    messages.push_back(wiper);
                                end = frmPR->pnlLesson.image().copy();
                                sum = ShownSum();
                            }))
        .answer(platform::vbNo)
        .then(LeaveAtAnswerWait());
    RunPassesFrom(AddingWholeNumbersLesson);
    EXPECT_TRUE(student.done());
    const std::vector<std::string> expected = {"First, let's add the ones column.",
                                               "Let's put the sum in the ones column.",
                                               "Next, let's add the tens column.",
                                               "Let's put the sum in the tens column.",
                                               "Next, let's add the hundreds column.",
                                               "Let's put the sum in the hundreds column.",
                                               "The final answer is " + std::to_string(sum) + "."};
    EXPECT_EQ(messages, expected);
    const std::string s = std::to_string(sum);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_TRUE(CellsShow(end, 13, 19, std::string{s[0], ' ', s[1], ' ', s[2]})) << s;
    EXPECT_TRUE(CellsShow(end, 8, 17, "       "));
}

} // namespace
