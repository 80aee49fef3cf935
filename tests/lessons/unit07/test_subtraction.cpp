// Subtraction of signed numbers: differences and their distractors over a thousand seeds
// against integer arithmetic, and the worked rewriting of one expression.
#include "lessons/unit07/Subtraction.h"

#include "engine/draw/activity.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "signed_text.h"

#include <gtest/gtest.h>

using namespace frametest;
using namespace lessontest;
using unit7test::Raised;
using unit7test::SignedValue;

namespace {

// Each seed reseeds the generator before the problem is drawn, so A, B and the choices depend on
// the seed alone. With A and B nonzero and of different sizes, the four candidates a - b, b - a, a
// + b and -a - b are all distinct: two of them can only coincide when a = 0, b = 0, a = b or a =
// -b.
TEST(SubtractionModel, DifferencesAndDistractorsMatchIntegerArithmetic) {
    int bothPositive = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        subtraction::GenerateProblem();
        subtraction::BuildChoices();
        const long a = long(subtraction::A), b = long(subtraction::B);
        ASSERT_TRUE(a != 0 && b != 0 && std::abs(a) <= 20 && std::abs(b) <= 20);
        ASSERT_NE(std::abs(a), std::abs(b));
        // The band of 180 to 320 out of 1000 keeps the share of problems with both numbers
        // positive near one in four, without fixing it exactly.
        bothPositive += a > 0 && b > 0;
        // Slot 0 is padding so that the index matches the 1-based Choices. For example, a = 3 and
        // b = -5 give 8, -8, -2 and 2 in slots 1 to 4.
        const long expected[5] = {0, a - b, b - a, a + b, -a - b};
        for (int i = 1; i <= 4; ++i)
            ASSERT_EQ(SignedValue(Choices[size_t(i)]), expected[i]) << i;
        ASSERT_EQ(choiceMode, kFourShuffled);
        // Slot 1 holds a - b, the true difference, and CorrectChoice points at it.
        ASSERT_EQ(CorrectChoice, 1);
    }
    EXPECT_TRUE(bothPositive > 180 && bothPositive < 320) << bothPositive;
}

TEST(SubtractionModel, PositiveNumbersCarryNoSignInTheProblemButDoInTheChoices) {
    // Worked case: 3 - 12 = -9, so the choices are -9, +9, +15 and -15. The signs appear only in
    // the choices, and slots 0 and 5 stay empty.
    subtraction::A = 3;
    subtraction::B = 12;
    EXPECT_EQ(subtraction::Expression(), "3 - 12");
    subtraction::BuildChoices();
    EXPECT_EQ(Choices,
              (ChoiceTexts{"", Raised('-', 9), Raised('+', 9), Raised('+', 15), Raised('-', 15), ""}));
}

class SubtractionRun : public LessonRun {};

TEST_F(SubtractionRun, TheExampleAddsTheOppositeAndLiftsTheSignedDifference) {
    int16_t seed = 1;
    // Searches upward from seed 1 for A in 1..9 and B in -9..-1, so the expression is "a - -b"
    // with single digits: six characters, for example "7 - -4".
    for (;; ++seed) {
        SeedRandom(seed);
        subtraction::GenerateProblem();
        if (subtraction::A > 0 && subtraction::B < 0 && subtraction::A < 10 && subtraction::B > -10) break;
    }
    const long a = long(subtraction::A), b = long(subtraction::B);
    gActivity = kActivityExamples;
    gRepeatExample = 1;
    gProblemSeed = seed;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([] { return platform::openBox().has_value(); }));
    student.answer(platform::vbYes);
    RunOnePass(SubtractionLesson);
    SaveWindow("subtraction_example");
    // "a - -b = ?" is centred at column 17; its copy on row 7 reads "a + +b = +d", the changed
    // signs and the sum written in whole cells.
    const std::string e = subtraction::Expression();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_TRUE(Has(Words(frmPR->pnlLesson), "Andthatishowwesubtractpositiveandnegativenumbers."));
    const QImage shown = frmPR->pnlLesson.image();
    // For a = 7 and b = -4, row 7 shows "+ +4" from column 19 and "= +11" from column 24.
    EXPECT_TRUE(CellsShow(shown, 7, 19, "+ " + Raised('+', -b)));
    EXPECT_TRUE(CellsShow(shown, 7, 24, "= " + Raised('+', a - b)));
    // Answering yes at the box leaves the activity on examples.
    EXPECT_EQ(gActivity, kActivityExamples);
}

} // namespace
