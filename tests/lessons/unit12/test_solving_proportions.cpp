// Solving Proportions: the generator and its choices over many seeds against cross-multiplied
// whole numbers, the lesson's own cases, and a student who reads the screens and follows an
// example to the letter's value.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit12/Solving_Proportions.h"

#include "engine/math/mathutil.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>

using namespace frametest;
using namespace lessontest;
using namespace solving_proportions;

namespace {

// Each seed draws terms, choices and a box order, and reseeding must repeat both the choices and
// the order. Over the sweep the letter must take both positions, the largest answer must be 36,
// and no answer may be 1.
TEST(SolvingProportionsModel, AThousandSeedsGiveWholeAnswersAndFourDistinctChoices) {
    std::set<int32_t> answers;
    std::set<int16_t> positions;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        NewProportionTerms();
        const ProportionTerms t = gTerms;
        const ChoiceTexts c = ProportionChoices(t);
        ChoiceOrder order{};
        RandomPermutation(4, 4, order);
        // p is where the letter sits: 1 for the first term, 4 for the last.
        ASSERT_TRUE(t.p == 1 || t.p == 4);
        positions.insert(t.p);
        // The three known terms are distinct and lie in 2 to 9.
        ASSERT_EQ(std::set<int32_t>({t.q1, t.q2, t.q3}).size(), 3u);
        for (int32_t q : {t.q1, t.q2, t.q3}) {
            ASSERT_GE(q, 2);
            ASSERT_LE(q, 9);
        }
        ASSERT_NE(std::string("rstxyz").find(t.v), std::string::npos);
        // The letter's value makes the cross products equal.
        const int32_t a = t.p == 1 ? t.answer : t.q1, b = t.p == 1 ? t.q1 : t.q2, cc = t.p == 1 ? t.q2 : t.q3,
                      d = t.p == 1 ? t.q3 : t.answer;
        ASSERT_EQ(a * d, b * cc);
        ASSERT_GT(t.answer, 1);
        answers.insert(t.answer);
        ASSERT_EQ(c[1], std::to_string(t.answer));
        ASSERT_EQ(std::set<std::string>(c.begin() + 1, c.begin() + 5).size(), 4u);
        // Any distractor written as a fraction must be in lowest terms with a denominator above 1;
        // whole-number distractors are skipped.
        for (int k = 2; k <= 4; ++k) {
            const std::string& text = c[size_t(k)];
            const size_t slash = text.find('/');
            if (slash == std::string::npos) continue;
            const int n = std::stoi(text.substr(0, slash)), den = std::stoi(text.substr(slash + 1));
            ASSERT_EQ(std::gcd(n, den), 1) << text;
            ASSERT_GT(den, 1) << text;
        }
        int right = 0;
        for (int k = 1; k <= 4; ++k)
            right += order[size_t(k)] == 1;
        ASSERT_EQ(right, 1);

        SeedRandom(seed);
        NewProportionTerms();
        ASSERT_EQ(ProportionChoices(gTerms), c);
        ChoiceOrder again{};
        RandomPermutation(4, 4, again);
        ASSERT_EQ(again, order);
    }
    EXPECT_EQ(positions.size(), 2u);
    // The maximum 36 is the case 9 * 8 / 2, which TermsFor also gives below.
    EXPECT_EQ(*answers.rbegin(), 36);
    EXPECT_EQ(answers.count(1), 0u);
}

TEST(SolvingProportionsModel, TheLessonsOwnCases) {
    // The letter at position 4 gives 2/3 = 4/x, so x = 3 * 4 / 2 = 6.
    const ProportionTerms t = TermsFor("x", 4, 2, 3, 4);
    EXPECT_EQ(t.a + "/" + t.b + " = " + t.c + "/" + t.d, "2/3 = 4/x");
    EXPECT_EQ(t.answer, 6);
    SeedRandom(5);
    const ChoiceTexts c = ProportionChoices(t);
    EXPECT_EQ(c[1], "6");
    EXPECT_EQ(c[2], "3/2");
    EXPECT_NE(c[3], "6"); // the distractor that equals the answer is replaced
    EXPECT_EQ(c[4], "8/3");
    // With the letter first: x/9 = 8/2 gives 36, y/2 = 3/6 gives 1, and z/2 = 3/4 would be 6/4, so
    // TermsFor returns 0.
    EXPECT_EQ(TermsFor("x", 1, 9, 8, 2).answer, 36);
    EXPECT_EQ(TermsFor("y", 1, 2, 3, 6).answer, 1); // which the generator rejects
    EXPECT_EQ(TermsFor("z", 1, 2, 3, 4).answer, 0); // 6/4 is not whole
    // FractionText reduces its pair: 12/8 becomes 3/2, 12/6 becomes the whole number 2, and 24/9
    // becomes 8/3.
    EXPECT_EQ(FractionText(12, 8), "3/2");
    EXPECT_EQ(FractionText(12, 6), "2");
    EXPECT_EQ(FractionText(24, 9), "8/3");
}

class SolvingProportionsRun : public LessonRun {};

TEST_F(SolvingProportionsRun, ScreensAndAnExampleToTheLettersValue) {
    std::string screens[5], said, row10;
    ProportionTerms example{};
    bool questionBox = false;
    testsupport::ScriptedStudent student;
    student
        .then(ContinueUntil([&] {
            if (gLessonMode == 9 && AtPause()) {
                screens[gScreenNumber] = Flat(frmPR->pnlLesson);
                SavePanel("proportions_screen" + std::to_string(gScreenNumber));
            }
            return gLessonMode == 4;
        }))
        .then(ContinueLogging(
            [&] {
                // The flag is ORed so that once the "proportion true." note has been seen at any
                // logged step, it stays seen even if the note is hidden later.
                questionBox = questionBox || (frmPR->picNotes(1).Visible() &&
                                              Has(frmPR->lblNotes(1).Caption(), "proportion true."));
                if (!platform::openBox().has_value()) return false;
                example = gTerms;
                SaveWindow("proportions_example");
                return true;
            },
            said))
        .answer(platform::vbNo)
        .then(LeaveAtAnswerWait());
    RunPasses(SolvingProportionsLesson, 10);
    ASSERT_TRUE(student.done());

    EXPECT_TRUE(Has(screens[2], "6:4 = 3:2")) << screens[2];
    EXPECT_TRUE(Has(screens[3], "EXTREMES")) << screens[3];
    EXPECT_TRUE(Has(screens[4], "Let's look at some examples of how to solve proportions.")) << screens[4];
    EXPECT_TRUE(questionBox);
    // The narration must solve for the same letter as the copied terms, including the 1v step.
    EXPECT_TRUE(Has(said, "Now let's solve for " + example.v + ".")) << said;
    EXPECT_TRUE(Has(said, "We know that 1" + example.v + " is equal to just " + example.v + ".")) << said;
    EXPECT_TRUE(Has(said, "And this is our final answer.")) << said;
}

} // namespace
