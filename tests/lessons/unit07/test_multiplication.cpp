// Multiplication of signed numbers: products and distractors over a thousand seeds against
// integer arithmetic, and the worked column of one example.
#include "lessons/unit07/Multiplication.h"

#include "engine/draw/activity.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "signed_text.h"

#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
using unit7test::SignedValue;

namespace {

TEST(MultiplicationModel, ProductsAndDistractorsMatchIntegerArithmetic) {
    int none = 0, equalSizes = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        multiplication::GenerateProblem();
        multiplication::BuildChoices();
        // The product is taken in long; with both factors at most 20 in size, its size is at most
        // 400.
        const long a = long(multiplication::A), b = long(multiplication::B), p = a * b;
        ASSERT_TRUE(std::abs(a) >= 2 && std::abs(a) <= 20 && std::abs(b) >= 2 && std::abs(b) <= 20);
        // A seed such as -7 and 7 counts here, and more than 20 of the thousand seeds must give
        // equal sizes.
        equalSizes += std::abs(a) == std::abs(b);
        ASSERT_EQ(choiceMode, kNoneOfTheAboveShuffled);
        std::set<long> shown;
        for (int i = 1; i <= 4; ++i) {
            const long v = SignedValue(Choices[size_t(i)]);
            shown.insert(v);
            ASSERT_NE(v, 0);
            // When the answer is "none of the above" (choice 5), choice 1 is a distractor too, so
            // all four shown values must differ from p. Each distractor also stays within 20 of
            // it.
            if (!(CorrectChoice == 1 && i == 1)) {
                ASSERT_NE(v, p);
                ASSERT_LE(std::abs(v - p), 20);
            }
        }
        ASSERT_EQ(shown.size(), 4u);
        if (CorrectChoice == 1) {
            ASSERT_EQ(SignedValue(Choices[1]), p);
        } else {
            ASSERT_EQ(CorrectChoice, 5);
            ++none;
        }
    }
    // The none-of-the-above answer must fall on more than 60 and fewer than 140 of the thousand
    // seeds.
    EXPECT_TRUE(none > 60 && none < 140) << none;
    EXPECT_GT(equalSizes, 20);
}

// The expression writes a negative factor with its raised minus and joins the factors with the dot
// glyph, spaces on each side.
TEST(MultiplicationModel, TheProblemJoinsTheFactorsWithADot) {
    multiplication::A = -5;
    multiplication::B = 12;
    EXPECT_EQ(multiplication::Expression(),
              std::string(1, char(glyph::RaisedMinus)) + "5 " + std::string(1, char(glyph::Dot)) + " 12");
}

class MultiplicationRun : public LessonRun {};

TEST_F(MultiplicationRun, TheExampleMultipliesTheSizesAndSignsTheProduct) {
    int16_t seed = 1;
    // The search stops at the first product of -100 or less. Since no product is larger than 400
    // in size, -p then has exactly three digits, which the column positions below rely on.
    for (;; ++seed) {
        SeedRandom(seed);
        multiplication::GenerateProblem();
        if (multiplication::A * multiplication::B <= -100) break;
    }
    const long p = long(multiplication::A * multiplication::B);
    gActivity = kActivityExamples;
    gRepeatExample = 1;
    gProblemSeed = seed;
    std::string message;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([] { return platform::openBox().has_value(); }, [&] { message = Message(); }));
    student.answer(platform::vbNo);
    RunOnePass(MultiplicationLesson);
    SaveWindow("multiplication_example");
    // The transcript notes a drawn sign as a blank cell.
    EXPECT_TRUE(Has(NoBlanks(message), "differentsigns,ouranswerhasasignof''.")) << message;
    // A three-digit product is written from column 6 of row 11 and lands in column 19 of row 7,
    // its raised minus sign in column 18.
    const QImage shown = frmPR->pnlLesson.image();
    // The column holds the product's size without a sign; its sign is checked on its own, one
    // column before the raised result.
    EXPECT_TRUE(CellsShow(shown, 11, 6, std::to_string(-p)));
    EXPECT_TRUE(CellsShow(shown, 7, 18, std::string(1, char(glyph::RaisedMinus))));
    EXPECT_TRUE(CellsShow(shown, 7, 19, std::to_string(-p)));
}

} // namespace
