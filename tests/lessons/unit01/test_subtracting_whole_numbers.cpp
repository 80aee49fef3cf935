// The lesson on subtracting whole numbers: its generator, choices and column working checked
// against plain integer arithmetic, and a student taking it through the lesson window.
#include "lessons/unit01/Subtracting_Whole_Numbers.h"

#include "engine/draw/activity.h"
#include "engine/draw/shapes.h"
#include "engine/math/mathutil.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "platform/random.h"
// The scripted student of the unit 2 lessons serves these lessons as well.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sub = subtracting_whole_numbers;

namespace {

int Digit(const std::string& s, size_t i) {
    return s[i] - '0';
}

// The digits a wrong choice may show where the answer has digit d: d - 1, d or d + 1, with -1
// written 1 and 10 written 0.
bool NeighbourOf(char shown, char d) {
    const int v = shown - '0', c = d - '0';
    return v == c || v == (c + 1) % 10 || v == (c == 0 ? 1 : c - 1);
}

} // namespace

TEST(SubtractingWholeNumbersModel, GeneratedProblemsAndChoicesFollowTheRulesOverManySeeds) {
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        // The digit count is the first draw and stays, whatever is drawn again after it.
        const int firstDraw = int(platform::Int(platform::Rnd() * 2.0f)) + 2;
        SeedRandom(seed);
        const int16_t n = sub::GenerateSubtraction();
        ASSERT_EQ(n, firstDraw) << seed;
        const std::string& m = sub::gMinuend;
        const std::string& s = sub::gSubtrahend;
        ASSERT_EQ(m.size(), size_t(n));
        ASSERT_EQ(s.size(), size_t(n));
        ASSERT_TRUE(m[0] != '0' && s[0] != '0') << m << " " << s;
        ASSERT_GE(Digit(m, 0) - Digit(s, 0), 2) << m << " - " << s;
        ASSERT_TRUE(n == 2 || Digit(m, 1) - Digit(s, 1) >= 2) << m << " - " << s;
        const int d = std::stoi(m) - std::stoi(s);
        ASSERT_GT(d, 0);

        ChoiceTexts choices;
        sub::BuildSubtractionChoices(choices);
        ASSERT_EQ(choices[1], std::to_string(d));
        ASSERT_EQ(choices[1].size(), size_t(n)) << "the difference keeps every place";
        std::vector<std::string> list(choices.begin(), choices.end());
        ASSERT_EQ(AllStringsDifferent(5, list), -1) << seed;
        for (int k = 2; k <= 5; ++k) {
            const std::string& c = choices[size_t(k)];
            ASSERT_EQ(c.size(), choices[1].size());
            ASSERT_NE(c[0], '0');
            for (size_t i = 0; i < c.size(); ++i)
                ASSERT_TRUE(NeighbourOf(c[i], choices[1][i]) || (i == 0 && c[i] == '8'))
                    << c << " for " << choices[1];
        }
    }
}

TEST(SubtractingWholeNumbersModel, SameSeedGivesSameProblemChoicesAndBoxOrder) {
    for (int16_t seed = 0; seed < 1000; seed = int16_t(seed + 7)) {
        ChoiceTexts first, again;
        ChoiceOrder order1{}, order2{};
        SeedRandom(seed);
        sub::GenerateSubtraction();
        sub::BuildSubtractionChoices(first);
        RandomPermutation(5, 5, order1);
        SeedRandom(seed);
        sub::GenerateSubtraction();
        sub::BuildSubtractionChoices(again);
        RandomPermutation(5, 5, order2);
        ASSERT_EQ(first, again);
        ASSERT_EQ(order1, order2);
    }
}

// Every pair the generator can pose, worked column by column and compared with the borrows and
// digits of the plain difference.
TEST(SubtractingWholeNumbersModel, ColumnWorkingMatchesLongSubtraction) {
    for (int n = 2; n <= 3; ++n) {
        const int lo = n == 2 ? 10 : 100, hi = n == 2 ? 100 : 1000;
        for (int a = lo; a < hi; ++a)
            for (int b = lo; b < a; b += 3) {
                const std::string m = std::to_string(a), s = std::to_string(b);
                if (Digit(m, 0) - Digit(s, 0) < 2 || (n == 3 && Digit(m, 1) - Digit(s, 1) < 2)) continue;
                const auto columns = sub::SubtractionColumns(m, s);
                ASSERT_EQ(columns.size(), size_t(n));
                const bool borrow = a % 10 < b % 10;
                const std::string d = std::to_string(a - b);
                ASSERT_EQ(d.size(), size_t(n));
                for (int i = 0; i < n; ++i) {
                    const sub::SubtractionColumn& c = columns[size_t(i)];
                    const int p = i == 0 ? 1 : i == 1 ? 10 : 100;
                    ASSERT_EQ(c.place, i + 1);
                    ASSERT_EQ(c.col, 22 - 2 * i);
                    ASSERT_EQ(c.borrows, i == 0 && borrow);
                    ASSERT_EQ(c.top, (a / p) % 10 + (i == 0 && borrow ? 10 : 0) - (i == 1 && borrow ? 1 : 0));
                    ASSERT_EQ(c.bottom, (b / p) % 10);
                    ASSERT_EQ(c.diff, d[size_t(n - 1 - i)] - '0') << a << " - " << b;
                }
            }
    }
    // A tens column that would have to borrow is not worked.
    EXPECT_TRUE(sub::SubtractionColumns("312", "225").empty());
}

TEST(SubtractingWholeNumbersModel, MessagesOfTheWorkedExample) {
    EXPECT_EQ(sub::BorrowMessage('7', '2'),
              "Since we can't subtract 7 from 2 we will have to borrow from the tens "
              "column and carry to the ones column.  We cross out as we go.");
    EXPECT_EQ(sub::FinalAnswerMessage(35), "So the final answer is 35.");
}

namespace {

using namespace frametest;
using namespace lessontest;
using testsupport::ScriptedStudent;

// The difference of the numbers the problem pass shows (rows 7 and 8), or the worked example
// (rows 10 and 11).
int ShownDifference(double minuendRow) {
    return RowNumber(minuendRow) - RowNumber(minuendRow + 1);
}

class SubtractingWholeNumbersRun : public LessonRun {};

TEST_F(SubtractingWholeNumbersRun, ConceptScreenExamplePracticeAndExplanation) {
    // A two-digit problem that borrows: every step of the example shows.
    int16_t exampleSeed = -1;
    for (int16_t seed = 0; seed < 32767 && exampleSeed < 0; ++seed) {
        SeedRandom(seed);
        if (sub::GenerateSubtraction() == 2 && sub::gMinuend[1] < sub::gSubtrahend[1]) exampleSeed = seed;
    }
    ASSERT_GE(exampleSeed, 0);
    int conceptPauses = 0;
    std::string conceptText, exampleWiper, posedMinuend, posedSubtrahend;
    QImage exampleEnd;
    std::vector<std::string> shownBoxes(1);
    int answered = 0, explained = 0;
    ChoiceOrder answeredOrder{};
    ScriptedStudent student;
    student
        .then(ContinueUntil([] { return gLessonMode == 4; },
                            [&] {
                                if (gLessonMode != 9) return;
                                ++conceptPauses;
                                conceptText = Texts(frmPR->pnlLesson);
                                SaveWindow("subtracting_screen1");
                                gProblemSeed = exampleSeed; // the example to come is this seed's
                                gRepeatExample = 1;
                            }))
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                exampleEnd = frmPR->pnlLesson.image().copy();
                                exampleWiper = Texts(frmPR->picWiperBox);
                                posedMinuend = sub::gMinuend;
                                posedSubtrahend = sub::gSubtrahend;
                                SaveWindow("subtracting_example");
                            }))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            answered = ShownDifference(7);
            answeredOrder = Order;
            for (int k = 1; k <= 5; ++k)
                shownBoxes.push_back(Texts(frmPR->picAnswer[k]));
            SaveWindow("subtracting_problem");
            return CorrectBox();
        }))
        .then(ChooseMode(3))
        .then(ContinueUntil([] { return Showing(frmCorrect); }, [&] { explained = ShownDifference(10); }))
        .then(ChooseMode(5));
    RunPassesFrom(SubtractingWholeNumbersLesson);

    EXPECT_TRUE(student.done());
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(conceptPauses, 2);
    EXPECT_NE(conceptText.find("In this lesson we will practice"), std::string::npos) << conceptText;

    // The example: the borrow marks above the minuend, the difference in the answer row, and
    // the final answer of the problem as posed (its tens digit given back).
    const int a = std::stoi(posedMinuend), b = std::stoi(posedSubtrahend);
    const std::string d = std::to_string(a - b);
    EXPECT_NE(exampleWiper.find("So the final answer is " + d + "."), std::string::npos) << exampleWiper;
    const std::string marks = std::to_string(a / 10 % 10 - 1) + " 1" + std::to_string(a % 10);
    // The tips of the pointing arrows reach pixel row 4 of the marks' row, and drawing the arrows
    // over in blue at the end leaves that row blue.
    EXPECT_TRUE(CellsShow(exampleEnd, 9, 20, marks, 5)) << marks;
    EXPECT_TRUE(CellsShow(exampleEnd, 13, 20, std::string{d[0], ' ', d[1]})) << d;

    ASSERT_EQ(shownBoxes.size(), 6u);
    EXPECT_EQ(AllStringsDifferent(5, shownBoxes), -1);
    EXPECT_EQ(shownBoxes[size_t(BoxOfChoice(answeredOrder, 1))], std::to_string(answered) + "|");
    // The explanation works the same numbers, two rows lower.
    EXPECT_EQ(explained, answered);
}

// A three-digit example without a borrow: no slash, no borrow marks, no "Now we can subtract.".
TEST_F(SubtractingWholeNumbersRun, ThreeDigitExampleWithoutBorrow) {
    int16_t seed = -1;
    for (int16_t k = 0; k < 32767 && seed < 0; ++k) {
        SeedRandom(k);
        if (sub::GenerateSubtraction() == 3 && sub::gMinuend[2] >= sub::gSubtrahend[2]) seed = k;
    }
    ASSERT_GE(seed, 0);
    std::vector<std::string> messages;
    QImage end;
    int a = 0, b = 0;
    ScriptedStudent student;
    student.then(ExampleOfSeed(seed))
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                const std::string wiper = Message();
                                if (!wiper.empty() && (messages.empty() || messages.back() != wiper))
                                    messages.push_back(wiper);
                                end = frmPR->pnlLesson.image().copy();
                                a = RowNumber(10);
                                b = RowNumber(11);
                            }))
        .answer(platform::vbNo)
        .then(LeaveAtAnswerWait());
    RunPassesFrom(SubtractingWholeNumbersLesson);
    EXPECT_TRUE(student.done());
    std::string all;
    for (const std::string& m : messages)
        all += m;
    EXPECT_EQ(all.find("borrow"), std::string::npos) << all;
    EXPECT_EQ(all.find("Now we can subtract."), std::string::npos);
    EXPECT_NE(all.find("Finally, let's subtract the digits in the hundreds column."), std::string::npos);
    const std::string d = std::to_string(a - b);
    ASSERT_EQ(d.size(), 3u) << a << " - " << b;
    EXPECT_NE(messages.back().find("So the final answer is " + d + "."), std::string::npos);
    EXPECT_TRUE(CellsShow(end, 13, 18, std::string{d[0], ' ', d[1], ' ', d[2]})) << d;
    EXPECT_TRUE(CellsShow(end, 9, 18, "     "));
}

// The copy of the problem rises and slides right while the problem itself stays where it was, so
// the student works on the problem with its copy kept for reference. The panel is read at the last
// pause that shows the comment about the copy, once the copy has moved.
TEST_F(SubtractingWholeNumbersRun, TheCopyForReferenceLeavesTheProblemInPlace) {
    SeedRandom(0);
    const int16_t digits = sub::GenerateSubtraction();
    const double firstCol = 24 - 2 * digits, copyShift = 15;
    QImage atCopy;
    std::string minuend, subtrahend;
    ScriptedStudent student;
    student.then(ExampleOfSeed(0))
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                if (!Has(Message(), "make a copy of the problem")) return;
                                atCopy = frmPR->pnlLesson.image().copy();
                                minuend = sub::gMinuend;
                                subtrahend = sub::gSubtrahend;
                                SaveWindow("subtracting_copy_aside");
                            }))
        .answer(platform::vbNo)
        .then(LeaveAtAnswerWait());
    RunPassesFrom(SubtractingWholeNumbersLesson);
    EXPECT_TRUE(student.done());
    ASSERT_FALSE(atCopy.isNull());
    auto spaced = [](const std::string& digitsShown) {
        std::string s;
        for (char d : digitsShown)
            s += std::string{d, ' '};
        return s.substr(0, s.size() - 1);
    };
    // The problem where it was posed, white on blue.
    EXPECT_TRUE(CellsShow(atCopy, 10, firstCol, spaced(minuend))) << minuend;
    EXPECT_TRUE(CellsShow(atCopy, 11, firstCol, spaced(subtrahend))) << subtrahend;
    // Its copy four rows up and fifteen columns right, in the box that shows it blue on white.
    const QRgb white = qRgb(255, 255, 255), blue = qRgb(0, 0, 255);
    for (double row : {10, 11})
        for (int i = 0; i < digits; ++i) {
            const double col = firstCol + 2 * i;
            const QImage posed = PanelCell(atCopy, row, col),
                         copy = PanelCell(atCopy, row - 4, col + copyShift);
            int inked = 0, swapped = 0;
            for (int y = 0; y < posed.height(); ++y)
                for (int x = 0; x < posed.width(); ++x) {
                    inked += posed.pixel(x, y) == white;
                    swapped += copy.pixel(x, y) == (posed.pixel(x, y) == white ? blue : white);
                }
            EXPECT_GT(inked, 0) << "row " << row << ", column " << col;
            EXPECT_EQ(swapped, posed.width() * posed.height()) << "row " << row << ", column " << col;
        }
}

} // namespace
