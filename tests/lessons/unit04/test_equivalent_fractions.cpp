// Equivalent Fractions: the problem generator and its four answer texts over a thousand seeds
// against integer arithmetic, the conversions the explanation names, the concept screens, the
// answers a worked example and an explanation name, and a lesson-test problem.
#include "lessons/frame/lesson_student.h"
#include "lessons/scripted_passes.h"
#include "lessons/unit04/Equivalent_Fractions.h"

#include "engine/draw/activity.h"

#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace equivalent_fractions;
using testsupport::ScriptedStudent;

namespace {

// Cross-multiplying in long compares without reducing. For 2/6 and 1/3, 2 * 3 = 6 = 1 * 6.
bool equalByCrossProduct(const Fraction& a, const Fraction& b) {
    return long(a.num) * long(b.den) == long(b.num) * long(a.den);
}

TEST(EquivalentFractionsGenerator, AThousandSeedsGiveOneRightTextAmongFourDistinct) {
    // The answer texts must be filled before choices are built.
    FillAnswerTexts();
    int codes[8] = {};
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        MakeEquivalenceProblem();
        // The given fraction and the three fractions are copied before the choices are built, so
        // the checks see them as posed.
        const Fraction given = gGiven;
        const std::array<Fraction, 4> fractions = gFraction;
        MakeEquivalenceChoices();
        ASSERT_TRUE(given.den >= 2 && given.den <= 21 && given.num >= 1 && given.num < given.den) << seed;
        int code = 0;
        for (int i = 1; i <= 3; ++i) {
            const Fraction& f = fractions[i];
            ASSERT_FALSE(f.num == given.num && f.den == given.den) << seed << " fraction " << i;
            const bool equal = equalByCrossProduct(f, given);
            ASSERT_EQ(gEquivalent[i], equal ? 1 : 0) << seed << " fraction " << i;
            code += equal ? 1 << (i - 1) : 0;
        }
        ASSERT_EQ(gAnswerCode, code) << seed;
        ASSERT_EQ(Choices[CorrectChoice], gAnswerText[code]);
        // Choices 1 to 5 are all different, yet only one of boxes 1 to 4 holds the right text.
        const std::set<std::string> texts(Choices.begin() + 1, Choices.begin() + 6);
        ASSERT_EQ(texts.size(), 5u) << seed;
        int right = 0;
        for (int k = 1; k <= 4; ++k)
            right += Choices[k] == gAnswerText[code];
        ASSERT_EQ(right, 1) << seed;
        ++codes[code];
    }
    // Each of the eight codes is drawn at least once over the thousand seeds.
    for (int code = 0; code < 8; ++code)
        EXPECT_GT(codes[code], 0) << code;
}

// A fraction doubled away from a later one must not come to read like an earlier one (7/8 once
// showed I and II both as 56/64): no seed shows two choices alike.
TEST(EquivalentFractionsGenerator, NoSeedShowsTwoIdenticalFractions) {
    // Covers every seed from 0 to 32766 and compares the pairs (I, II), (I, III) and (II, III).
    for (int seed = 0; seed < 32767; ++seed) {
        SeedRandom(int16_t(seed));
        MakeEquivalenceProblem();
        for (int i = 1; i <= 2; ++i)
            for (int j = i + 1; j <= 3; ++j)
                ASSERT_FALSE(gFraction[i].num == gFraction[j].num && gFraction[i].den == gFraction[j].den)
                    << "seed " << seed << ": " << i << " and " << j << " read " << gFraction[i].num << "/"
                    << gFraction[i].den;
    }
}

// The problem is drawn again from the same seed after choices were built. The fractions must
// match, so rebuilding a posed problem needs only its seed.
TEST(EquivalentFractionsGenerator, TheGeneratorDrawsTheSameWithOrWithoutTheChoices) {
    FillAnswerTexts();
    SeedRandom(777);
    MakeEquivalenceProblem();
    const std::array<Fraction, 4> first = gFraction;
    MakeEquivalenceChoices();
    SeedRandom(777);
    MakeEquivalenceProblem();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(gFraction[i].num, first[i].num);
        EXPECT_EQ(gFraction[i].den, first[i].den);
    }
}

TEST(EquivalentFractionsExplanation, ReducedFractionsAreMultipliedAndMultiplesDivided) {
    struct Case {
        Fraction given, choice;
        double factor;
        bool multiply;
    };
    const std::vector<Case> cases = {
        {{1, 3}, {2, 6}, 2, false},   {{6, 12}, {1, 2}, 6, true}, {{4, 10}, {2, 5}, 2, true},
        {{3, 9}, {2, 6}, 1.5, true}, // a reduced fraction doubled apart from an identical one
        {{5, 7}, {30, 42}, 6, false},
    };
    for (const Case& c : cases) {
        gGiven = c.given;
        // ConversionOf compares the choice with gGiven, which is why gGiven is set first.
        const Conversion conv = ConversionOf(c.choice);
        EXPECT_EQ(conv.factor, c.factor) << c.choice.num << "/" << c.choice.den;
        EXPECT_EQ(conv.multiply, c.multiply) << c.choice.num << "/" << c.choice.den;
        // Applying the factor to the choice, by multiplying or dividing, must give back the given
        // fraction. For 6/12 and 1/2, 1 * 6 / 2 * 6 = 6/12. For 3/9 and 2/6, 2 * 1.5 / 6 * 1.5 =
        // 3/9.
        const double k = c.multiply ? conv.factor : 1 / conv.factor;
        EXPECT_DOUBLE_EQ(c.choice.num * k, c.given.num);
        EXPECT_DOUBLE_EQ(c.choice.den * k, c.given.den);
    }
}

TEST(EquivalentFractionsGenerator, CommonFactorsLargestFirst) {
    // The common factors above 1 of 12 and 18, largest first, are 6, 3 and 2. A fraction in lowest
    // terms such as 3/7 leaves the list empty.
    gGiven = {12, 18};
    ListCommonFactors();
    EXPECT_EQ(gCommonFactors, (std::vector<double>{6, 3, 2}));
    gGiven = {3, 7};
    ListCommonFactors();
    EXPECT_TRUE(gCommonFactors.empty());
}

// The box's text, its lines joined by blanks.
std::string Texts(platform::PictureBox& box) {
    std::string all;
    for (const auto& run : box.transcript())
        all += run.text + " ";
    return all;
}

class EquivalentFractionsRun : public testing::Test {
  protected:
    // Each test starts from a fresh world and closes it afterwards.
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

TEST_F(EquivalentFractionsRun, ThreeConceptScreens) {
    std::set<int> screensSeen;
    // Records each screen number seen at a pause. Screens 1, 2 and 3 must all appear.
    EXPECT_TRUE(lessontest::RunConceptScreensIntoTheExamples(EquivalentFractionsLesson, [&] {
        screensSeen.insert(gScreenNumber);
        SavePanel("eqfrac_screen" + std::to_string(gScreenNumber));
    }));
    EXPECT_EQ(screensSeen, (std::set<int>{1, 2, 3}));
}

// The worked example and the explanation each name the answer of their problem.
TEST_F(EquivalentFractionsRun, ExampleAndExplanationNameTheAnswerOfTheirProblem) {
    std::string exampleWiper, explainedWiper, practiceAnswer;
    int examplePauses = 0;
    ASSERT_TRUE(lessontest::RunWorkedExample(EquivalentFractionsLesson, 1, [&] {
        exampleWiper = Texts(frmPR->picWiperBox);
        SavePanel("eqfrac_example");
        SaveWindow("eqfrac_example_window" + std::to_string(++examplePauses));
    }));
    // The example's answer is read from gAnswerCode once its run ends.
    const std::string exampleAnswer = gAnswerText[size_t(gAnswerCode)];
    ResetWorld();
    // The practice problem and the explanation both use seed 1234, so the explanation must name
    // the answer that practice posed. The world is reset between the runs.
    ASSERT_TRUE(lessontest::RunPracticeProblem(EquivalentFractionsLesson, 1234, [&] {
        SaveWindow("eqfrac_problem_window");
        practiceAnswer = gAnswerText[size_t(gAnswerCode)];
    }));
    ResetWorld();
    ASSERT_TRUE(lessontest::RunExplanation(EquivalentFractionsLesson, 1234,
                                           [&] { explainedWiper = Texts(frmPR->picWiperBox); }));
    ASSERT_FALSE(exampleAnswer.empty());
    ASSERT_FALSE(practiceAnswer.empty());
    EXPECT_NE(exampleWiper.find(exampleAnswer), std::string::npos) << exampleWiper;
    EXPECT_NE(explainedWiper.find(practiceAnswer), std::string::npos) << explainedWiper;
}

TEST_F(EquivalentFractionsRun, ALessonTestProblemAsksWhichFractionsInFourBoxes) {
    frmPR->picNav_Click(kActivityLessonTest);
    ScriptedStudent student;
    student.then([] {
        // Waits for the answer wait, checks for four boxes and the question, then leaves to the
        // menu. The box that follows is answered Yes.
        if (!AtAnswerWait()) return false;
        EXPECT_EQ(gChoiceCount, 4);
        EXPECT_NE(PanelText().find("Which fractions"), std::string::npos);
        frmPR->cmdNavigate[kNavReturnToMenu].click();
        return true;
    });
    student.answer(platform::vbYes);
    RunPasses(EquivalentFractionsLesson, 2);
    EXPECT_TRUE(student.done());
}

} // namespace
