// The problem generator, choices and column working of the lesson on multiplying by one-digit
// numbers, checked against plain integer arithmetic.
#include "lessons/unit02/Multiplying_By_1_Digit_Numbers.h"

#include "engine/draw/activity.h"
#include "engine/math/mathutil.h"
#include "engine/text/strings.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

#include <gtest/gtest.h>
#include <string>

namespace m1 = Multiplying_By_1_Digit_Numbers;

namespace {

// Writes a chosen problem straight into the lesson's digit table instead of drawing one. Row 1
// takes the upper factor's tens and ones, and row 2 takes a zero tens digit and the multiplier, so
// WorkColumns and the answer row can be checked on hand-picked cases.
void SetProblem(int tens, int ones, int multiplier) {
    m1::gDigit[1][1] = tens;
    m1::gDigit[1][2] = ones;
    m1::gDigit[2][1] = 0;
    m1::gDigit[2][2] = multiplier;
}

// The product as the answer row shows it: one digit every other column, ending in column 21.
std::string SpacedAnswer(long product) {
    std::string row(5, ' ');
    const std::string digits = std::to_string(product);
    for (size_t i = 0; i < digits.size(); ++i)
        row[4 - 2 * (digits.size() - 1 - i)] = digits[i];
    return row;
}

} // namespace

TEST(MultiplyingBy1DigitModel, GeneratorRangesChoicesAndAnswerRowOverManySeeds) {
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        m1::GenerateProblem();
        const long top = m1::Multiplicand(), mult = m1::Multiplier();
        // The upper factor must be two digits with a nonzero ones digit, so 10, 20 and the like
        // never appear.
        ASSERT_TRUE(top >= 11 && top <= 99 && top % 10 != 0) << seed;
        ASSERT_TRUE(mult >= 2 && mult <= 9) << seed;
        // Joining the tens and ones digit texts must give the number itself, so neither text may
        // be blank, padded or longer than one digit.
        ASSERT_EQ(m1::gDigitText[1][1] + m1::gDigitText[1][2], std::to_string(top));

        const ChoiceTexts choices = m1::BuildChoices();
        const long p = top * mult;
        // Choice 1 must hold the exact product; the other choices are the wrong answers.
        ASSERT_EQ(choices[1], std::to_string(p));
        std::vector<std::string> list(choices.begin(), choices.end());
        ASSERT_EQ(AllStringsDifferent(4, list), -1) << seed;
        // The answer row reached through the lesson's column steps must match the product computed
        // directly, and a failure prints the problem.
        ASSERT_EQ(m1::AnswerRowAfterExample(m1::WorkColumns()), SpacedAnswer(p)) << top << " x " << mult;
    }
}

// Only the seeded random sequence may decide the problem, so reseeding with the same value must
// repeat the product.
TEST(MultiplyingBy1DigitModel, SameSeedGivesSameProblem) {
    SeedRandom(777);
    m1::GenerateProblem();
    const long p = m1::Product();
    SeedRandom(777);
    m1::GenerateProblem();
    EXPECT_EQ(m1::Product(), p);
}

// One hand-worked problem with its expected column steps. The ones value is ones x multiplier, the
// tens carry-in is that value's tens digit, and the tens value is tens x multiplier plus that
// carry.
struct ColumnCase {
    int tens, ones, mult;
    int ones_value, ones_target, tens_carry_in, tens_value, tens_target;
    const char* answerRow;
};

TEST(MultiplyingBy1DigitModel, ColumnWorkingOfTheTaughtCases) {
    // In these cases a one-digit value targets column 21 in the ones place and 19 in the tens
    // place, and a two-digit value one column further left: 3 goes to 21 and 42 to 20, 6 to 19 and
    // 28 to 18. For 25 x 4, 5 x 4 = 20 carries 2, and 2 x 4 + 2 = 10 fills all three answer
    // digits.
    const ColumnCase cases[] = {
        {4, 7, 6, 42, 20, 4, 28, 18, "2 8 2"}, // carries out of both columns
        {2, 1, 3, 3, 21, 0, 6, 19, "  6 3"},   // no carry anywhere
        {5, 1, 3, 3, 21, 0, 15, 18, "1 5 3"},  // only the tens value reaches 10
        {2, 5, 4, 20, 20, 2, 10, 18, "1 0 0"}, // the carry makes the tens value two digits
        {9, 9, 9, 81, 20, 8, 89, 18, "8 9 1"}, // the largest problem
    };
    for (const ColumnCase& c : cases) {
        SetProblem(c.tens, c.ones, c.mult);
        const auto work = m1::WorkColumns();
        ASSERT_EQ(work.size(), 2u);
        EXPECT_EQ(work[0].place, 1);
        // The ones column is worked first, so it never receives a carry.
        EXPECT_EQ(work[0].carryIn, 0);
        EXPECT_EQ(work[0].value, c.ones_value);
        EXPECT_EQ(work[0].targetColumn, c.ones_target);
        EXPECT_EQ(work[1].place, 2);
        EXPECT_EQ(work[1].carryIn, c.tens_carry_in);
        EXPECT_EQ(work[1].value, c.tens_value);
        EXPECT_EQ(work[1].targetColumn, c.tens_target);
        EXPECT_EQ(m1::AnswerRowAfterExample(work), c.answerRow);
    }
}

TEST(MultiplyingBy1DigitModel, SameSeedShowsSameProblemAndBoxOrder) {
    // The boxes are shuffled right after the choices are built, from the same sequence, so a
    // retry, an explanation and a review rebuild both.
    for (int16_t seed = 0; seed < 1000; ++seed) {
        // Index 0 of a ChoiceOrder is left unused; slots 1 to 4 name the choice shown in each box.
        ChoiceOrder first{}, again{};
        SeedRandom(seed);
        m1::GenerateProblem();
        const ChoiceTexts choices = m1::BuildChoices();
        RandomPermutation(4, 4, first);
        SeedRandom(seed);
        m1::GenerateProblem();
        ASSERT_EQ(m1::BuildChoices(), choices);
        RandomPermutation(4, 4, again);
        ASSERT_EQ(first, again);
        // Choice 1 is the correct product, so exactly one of the four slots must hold 1. The count
        // catches a repeated or missing index in the permutation.
        int right = 0;
        for (int k = 1; k <= 4; ++k)
            right += first[size_t(k)] == 1;
        ASSERT_EQ(right, 1) << seed;
    }
}

namespace {

using namespace frametest;
using namespace lessontest;
using testsupport::ScriptedStudent;

class MultiplyingBy1DigitRun : public LessonRun {};

TEST_F(MultiplyingBy1DigitRun, ConceptScreensAndExample) {
    std::string boxTexts[6];
    long exampleProduct = 0;
    std::string exampleWiper;
    // Only pauses in mode 9 are recorded. The comment box text is filed under the current screen
    // number, so boxTexts covers screens up to 5.
    auto atConceptPause = [&] {
        if (gLessonMode != 9) return;
        boxTexts[gScreenNumber] = Texts(frmPR->picCommentBox[1]);
        SaveWindow("mult1_screen" + std::to_string(gScreenNumber));
    };
    ScriptedStudent student;
    student.then(ContinueUntil([] { return gLessonMode == 4; }, atConceptPause))
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                // The product is read at the first message box, while the worked
                                // example's problem is still the current one.
                                exampleProduct = m1::Product();
                                exampleWiper = Texts(frmPR->picWiperBox);
                                SaveWindow("mult1_example");
                            }))
        .answer(platform::vbNo)
        .then([] {
            // Returning false keeps the script on this step until the practice problem waits for
            // an answer; then the student leaves for the menu.
            if (!AtAnswerWait()) return false;
            SaveWindow("mult1_problem");
            frmPR->cmdNavigate[kNavReturnToMenu].click();
            return true;
        });
    RunPassesFrom(MultiplyingBy1DigitNumbersLesson);

    EXPECT_TRUE(student.done());
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_NE(boxTexts[1].find("Commutative Property of Multiplication"), std::string::npos);
    EXPECT_NE(boxTexts[1].find("where \"a\" and \"b\" are any numbers"), std::string::npos) << boxTexts[1];
    EXPECT_NE(boxTexts[2].find("where \"a\", \"b\", and \"c\" are any numbers"), std::string::npos)
        << boxTexts[2];
    EXPECT_NE(boxTexts[3].find("Multiplicative Identity Property"), std::string::npos);
    EXPECT_NE(boxTexts[4].find("where \"a\" is any number"), std::string::npos) << boxTexts[4];
    // Texts ends each run with '|', as the panel text in the next test shows. So the product must
    // begin the run that follows the words "The final answer is".
    EXPECT_NE(exampleWiper.find("The final answer is |" + std::to_string(exampleProduct)), std::string::npos)
        << exampleWiper;
}

TEST_F(MultiplyingBy1DigitRun, ScreenBoxStartsThatScreenOnAFreshPanel) {
    std::string shown;
    ScriptedStudent student;
    student
        .then([] {
            if (!AtPause()) return false;
            frmPR->picScreenNum[3].click();
            return true;
        })
        .then([&] {
            if (!AtPause() || gScreenNumber != 3) return false;
            shown = Texts(frmPR->pnlLesson);
            frmPR->cmdNavigate[kNavReturnToMenu].click();
            return true;
        });
    RunPassesFrom(MultiplyingBy1DigitNumbersLesson);
    EXPECT_TRUE(student.done());
    // Only screen 3's own lines may be on the panel, with nothing left over from the screens
    // before it.
    EXPECT_EQ(shown, "Let's look at some more examples of|multiplication.|");
    // After leaving for the menu the comment box must be gone, whether or not the lesson window is
    // still loaded.
    EXPECT_FALSE(frmPR.isLoaded() && frmPR->picCommentBox[1].Visible());
}

} // namespace
