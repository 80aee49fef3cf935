// Addition of signed numbers: sums and their distractors over a thousand seeds against integer
// arithmetic, and the worked column of one example.
#include "lessons/unit07/Addition.h"

#include "engine/draw/activity.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "signed_text.h"

#include <gtest/gtest.h>

using namespace frametest;
using namespace lessontest;
using unit7test::SignedValue;

namespace {

TEST(AdditionModel, SumsAndDistractorsMatchIntegerArithmetic) {
    int combos[3] = {};
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        addition::GenerateProblem();
        addition::BuildChoices();
        const long a = long(addition::A), b = long(addition::B);
        ASSERT_TRUE(a != 0 && b != 0 && std::abs(a) <= 20 && std::abs(b) <= 20);
        ASSERT_FALSE(a > 0 && b > 0);
        ASSERT_NE(std::abs(a), std::abs(b));
        ++combos[a < 0 && b < 0 ? 0 : a < 0 ? 1 : 2];
        const long expected[5] = {0, a + b, -(a + b), a - b, b - a};
        for (int i = 1; i <= 4; ++i)
            ASSERT_EQ(SignedValue(Choices[size_t(i)]), expected[i]) << i;
        ASSERT_EQ(choiceMode, kFourShuffled);
        ASSERT_EQ(CorrectChoice, 1);
    }
    for (int n : combos)
        EXPECT_TRUE(n > 250 && n < 420) << n;
}

TEST(AdditionModel, TheProblemWritesOnlyTheMinusSignRaised) {
    addition::A = -5;
    addition::B = 12;
    EXPECT_EQ(addition::Expression(), std::string(1, char(glyph::RaisedMinus)) + "5 + 12");
    addition::BuildChoices();
    using unit7test::Raised;
    EXPECT_EQ(Choices,
              (ChoiceTexts{"", Raised('+', 7), Raised('-', 7), Raised('-', 17), Raised('+', 17), ""}));
}

class AdditionRun : public LessonRun {};

TEST_F(AdditionRun, TheExampleAddsTheSizesInAColumnAndSignsTheSum) {
    int16_t seed = 1;
    for (;; ++seed) {
        SeedRandom(seed);
        addition::GenerateProblem();
        if (addition::A < 0 && addition::B > 0 && addition::B > -addition::A &&
            addition::A + addition::B >= 10)
            break;
    }
    const long a = long(addition::A), b = long(addition::B), sum = a + b;
    gActivity = kActivityExamples;
    gRepeatExample = 1;
    gProblemSeed = seed;
    std::string message;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([] { return platform::openBox().has_value(); }, [&] { message = Message(); }));
    student.answer(platform::vbNo);
    RunOnePass(AdditionLesson);
    SaveWindow("addition_example");
    const QImage shown = frmPR->pnlLesson.image();
    // Row 9 holds the larger size, row 10 the smaller after its operation sign, both ending in
    // column 8; the sum rises to row 8 with its raised plus sign before it.
    const std::string bigger = std::to_string(b), smaller = std::to_string(-a);
    EXPECT_TRUE(CellsShow(shown, 9, 9 - double(bigger.size()), bigger));
    EXPECT_TRUE(CellsShow(shown, 10, 5, "-" + std::string(3 - smaller.size(), ' ') + smaller));
    EXPECT_TRUE(CellsShow(shown, 8, 18, std::string(1, char(glyph::RaisedPlus)) + std::to_string(sum)));
    EXPECT_TRUE(Has(message, "in this case a \"+\"."));
    EXPECT_EQ(gActivity, kActivityPractice);
}

} // namespace
