// Stories, questions, choices and worked-solution messages of the unit 2 word problems, and the
// dispatch keys of the unit 2 division and word-problem lessons.
#include "lessons/unit02/Word_Problems_2.h"

#include "lessons/registry.h"
#include "lessons/unit02/Dividing_Whole_Numbers.h"

#include "engine/draw/activity.h"
#include "engine/text/glyphs.h"
#include "engine/text/strings.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace wp = word_problems_2;

namespace {

// SetUp runs wp::FillTables() before every test, so each test begins from freshly filled tables,
// including tests that then overwrite wp::gPeriodName by hand.
class WordProblems2Model : public testing::Test {
  protected:
    void SetUp() override { wp::FillTables(); }

    // Builds a story with only kind, operation, n and m set, narrowing kind and operation to
    // int16_t; the other fields keep their defaults, so each test fills in the event, company,
    // family or yearPair its question needs.
    static wp::Story Story(int kind, int op, int n, int m) {
        wp::Story s;
        s.kind = static_cast<int16_t>(kind);
        s.operation = static_cast<int16_t>(op);
        s.n = n;
        s.m = m;
        return s;
    }
};

} // namespace

// Draws 1000 seeded stories and checks the generator's ranges, a question with no '{' slot left
// unfilled, and choices that are distinct positive numbers with the answer in box 1; the draws
// together must reach six distinct (kind, operation) pairs.
TEST_F(WordProblems2Model, StoriesOverManySeeds) {
    std::set<std::pair<int, int>> kindsAndOps;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        const wp::Story s = wp::GenerateStory();
        kindsAndOps.insert({s.kind, s.operation});
        ASSERT_TRUE(s.m >= 3 && s.m <= 6) << seed;
        ASSERT_EQ(s.n % s.m, 0) << seed;
        // Kind 3, the car trip, takes n from 20 to 40 and needs a family name; every other kind
        // takes n from 200 to 499.
        if (s.kind == 3) {
            ASSERT_TRUE(s.n >= 20 && s.n <= 40) << seed;
            ASSERT_FALSE(s.family.empty());
        } else {
            ASSERT_TRUE(s.n >= 200 && s.n <= 499) << seed;
        }
        const std::string question = wp::QuestionText(s);
        ASSERT_EQ(question.find('{'), std::string::npos) << question;
        // For kind 2 the two period names are years written by QuestionText, and the second must
        // be the first plus one, e.g. 2004 then 2005.
        if (s.kind == 2) {
            ASSERT_EQ(std::stoi(wp::gPeriodName[2]), std::stoi(wp::gPeriodName[1]) + 1);
        }

        const ChoiceTexts c = wp::BuildChoices(s);
        // Operation 1 asks for the product, e.g. n = 300 and m = 5 give 1500; operation 2 states n
        // * m in the question and asks for n back, e.g. 960 / 4 = 240.
        const long answer = s.operation == 1 ? long(s.n) * s.m : s.n;
        ASSERT_EQ(c[1], std::to_string(answer)) << seed;
        std::vector<std::string> list(c.begin(), c.end());
        // The whole choice array is passed, and AllStringsDifferent(4, list) must return -1, the
        // value this test takes as no repeated text among the boxes.
        ASSERT_EQ(AllStringsDifferent(4, list), -1) << seed;
        // std::stol also fails the test, by throwing, if a box does not start with a number.
        for (int i = 1; i <= 4; ++i)
            ASSERT_GT(std::stol(c[i]), 0) << seed;
    }
    EXPECT_EQ(kindsAndOps.size(), 6u);
}

// Kind 1 with operation 2: the question gives 240 * 4 = 960 on the later day and asks for the
// earlier one, using the names set here. wrongOperation, 3840, is 960 * 4, the result of
// multiplying instead of dividing.
TEST_F(WordProblems2Model, QuestionOfTheLectureExample) {
    wp::Story s = Story(1, 2, 240, 4);
    s.event = "a lecture";
    wp::gPeriodName[1] = "Tuesday";
    wp::gPeriodName[2] = "Wednesday";
    EXPECT_EQ(wp::QuestionText(s),
              "960 people attended a lecture on Wednesday.  This was 4 times as many as attended "
              "on Tuesday.  How many attended on Tuesday?");
    const wp::ChoiceValues v = wp::DrawChoiceValues(s);
    EXPECT_EQ(v.answer, 240);
    EXPECT_EQ(v.wrongOperation, 3840);
}

// yearPair picks the two years: pair 2 gives 2004 and 2005, pair 3 gives 2005 and 2006. The second
// call's text is discarded; it is made only so that it writes both years into wp::gPeriodName.
TEST_F(WordProblems2Model, YearsOfKindTwoAndTheCompanyQuestion) {
    wp::Story s = Story(2, 1, 300, 5);
    s.company = "Clayton Sleds";
    s.product = "bobsleds";
    s.yearPair = 2;
    EXPECT_EQ(wp::QuestionText(s),
              "Clayton Sleds produced 300 bobsleds in 2004.  They produced 5 times as many in "
              "2005.  How many bobsleds did they produce in 2005?");
    s.yearPair = 3;
    wp::QuestionText(s);
    EXPECT_EQ(wp::gPeriodName[1], "2005");
    EXPECT_EQ(wp::gPeriodName[2], "2006");
}

TEST_F(WordProblems2Model, SundayIsFollowedByMonday) {
    // Draw stories until a kind-1 story lands on day 7; its periods must be Sunday and Monday.
    for (int16_t seed = 0; seed < 5000; ++seed) {
        SeedRandom(seed);
        const wp::Story s = wp::GenerateStory();
        // The first hit returns at once; if none of the 5000 seeds gives a kind-1 Sunday story,
        // the test fails below.
        if (s.kind == 1 && wp::gPeriodName[1] == "Sunday") {
            EXPECT_EQ(wp::gPeriodName[2], "Monday");
            return;
        }
    }
    FAIL() << "no story on a Sunday";
}

// Both stories multiply, so their wrong-operation values come from dividing: 24 / 6 = 4 and 36 / 3
// = 12. A one-digit value such as 4 may only be moved by 1 either way, while 12 may also be moved
// by 10; each of 200 seeds is checked.
TEST_F(WordProblems2Model, SmallWrongOperationValuesOnlyGetOffsetsOfOne) {
    for (int16_t seed = 0; seed < 200; ++seed) {
        SeedRandom(seed);
        const wp::ChoiceValues small = wp::DrawChoiceValues(Story(3, 1, 24, 6)); // W = 4
        ASSERT_EQ(small.wrongOperation, 4);
        ASSERT_TRUE(small.offset == 1 || small.offset == -1);
        const wp::ChoiceValues twelve = wp::DrawChoiceValues(Story(3, 1, 36, 3)); // W = 12
        ASSERT_TRUE(twelve.offset == 1 || twelve.offset == -1 || twelve.offset == 10 || twelve.offset == -10);
    }
}

// Kind 3 with operation 1: 30 miles per gallon times 5 gallons gives 150 miles. Of the four
// messages the first has placement Fresh, the third sets thenCalculation so the calculation 30 × 5
// = 150 follows it, and the last has placement AfterWipe.
TEST_F(WordProblems2Model, MessagesOfTheCarTrip) {
    wp::Story s = Story(3, 1, 30, 5);
    s.family = "Pham";
    EXPECT_EQ(wp::QuestionText(s),
              "The Pham family took a trip in their car and used 5 gallons of gas.  Their car "
              "gets 30 miles per gallon.  How far did they drive?");
    using P = wp::SolutionMessage::Placement;
    const auto msgs = wp::SolutionMessages(s);
    ASSERT_EQ(msgs.size(), 4u);
    EXPECT_EQ(msgs[0].text, "We want to find how many miles the Pham family drove.");
    EXPECT_EQ(msgs[0].placement, P::Fresh);
    EXPECT_EQ(msgs[1].text,
              "We know that their car gets 30 miles per gallon and that they used 5 gallons of gas.");
    EXPECT_EQ(msgs[2].text, "To find the miles driven we should multiply 30 by 5.");
    EXPECT_TRUE(msgs[2].thenCalculation);
    EXPECT_EQ(msgs[3].text, "The Pham family drove 150 miles.");
    EXPECT_EQ(msgs[3].placement, P::AfterWipe);
    const wp::Calculation calc = wp::StoryCalculation(s);
    EXPECT_EQ(calc.first, 30);
    EXPECT_EQ(calc.sign, glyph::Times);
    EXPECT_EQ(calc.factor, 5);
    EXPECT_EQ(calc.result, 150);
}

// Dividing adds a fifth message, the question's fact turned round into a multiplication, and
// places the division on the line below with a leading carriage return. The car-trip division uses
// RowBelow and no carriage return instead: 112 miles over 4 gallons gives 28 miles per gallon.
TEST_F(WordProblems2Model, DivideMessagesAddTheOperationBelowTheTurnedRoundFact) {
    using P = wp::SolutionMessage::Placement;
    wp::Story s = Story(1, 2, 240, 4);
    s.event = "a lecture";
    wp::gPeriodName[1] = "Tuesday";
    wp::gPeriodName[2] = "Wednesday";
    auto msgs = wp::SolutionMessages(s);
    ASSERT_EQ(msgs.size(), 5u);
    EXPECT_EQ(msgs[2].text,
              "That's like saying: Multiplying the number of people attending on Tuesday by 4 will "
              "equal 960.");
    EXPECT_EQ(msgs[3].placement, P::LineBelow);
    EXPECT_EQ(msgs[3].text,
              "\rSo, to find the number of people attending on Tuesday we should divide 960 by 4.");
    EXPECT_TRUE(msgs[3].thenCalculation);
    EXPECT_EQ(msgs[4].text, "The number attending on Tuesday was 240.");
    const wp::Calculation calc = wp::StoryCalculation(s);
    EXPECT_EQ(calc.first, 960);
    EXPECT_EQ(calc.sign, glyph::Division);
    EXPECT_EQ(calc.result, 240);

    s = Story(3, 2, 28, 4);
    s.family = "Cohen";
    msgs = wp::SolutionMessages(s);
    EXPECT_EQ(msgs[3].placement, P::RowBelow);
    EXPECT_EQ(msgs[3].text, "So, to find the miles per gallon we should divide 112 by 4.");
    EXPECT_EQ(msgs[4].text, "The Cohen family's car got 28 miles per gallon.");
}

// Lessons are looked up by their exact title, and each match is checked by the address of the
// lesson procedure it returns.
TEST(Unit2LessonKeys, DivisionAndWordProblemTitlesReachTheirLessons) {
    EXPECT_EQ(FindLessonProcedure("DIVIDING BY 1 AND 2 DIGIT NUMBERS"), &DividingBy1And2DigitNumbersLesson);
    EXPECT_EQ(FindLessonProcedure("DIVIDING BY WHOLE NUMBERS"), &DividingByWholeNumbersLesson);
    // Unit 2's word problems are told from unit 1's by one trailing blank.
    EXPECT_EQ(FindLessonProcedure("WORD PROBLEMS "), &WordProblems2Lesson);
    EXPECT_NE(FindLessonProcedure("WORD PROBLEMS"), &WordProblems2Lesson);
}
