// Positive and Negative Exponents: the powers over a thousand seeds against repeated
// multiplication (negative exponents as fractions), the choices of the cases the lesson names,
// and the worked example of a negative exponent.
#include "lessons/unit07/Positive_and_Negative_Exponents.h"

#include "engine/dispatch.h"
#include "engine/draw/activity.h"
#include "engine/text/glyphs.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "platform/raster.h"
#include "support/cells.h"

#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
namespace pe = positive_and_negative_exponents;

namespace {

long Power(long base, int exponent) {
    long p = 1;
    while (exponent-- > 0)
        p *= base;
    return p;
}

// The value of base raised to exponent, written as the choices write it.
std::string ValueText(long base, int exponent) {
    if (exponent >= 0) return std::to_string(Power(base, exponent));
    const long p = Power(base, -exponent);
    return (p < 0 ? "-1/" : "1/") + std::to_string(std::abs(p));
}

void Pose(int16_t seed) {
    SeedRandom(seed);
    pe::GenerateProblem();
    pe::BuildChoices();
}

TEST(ExponentsModel, PowersMatchRepeatedMultiplicationForAThousandSeeds) {
    std::set<int> exponents;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        Pose(seed);
        const int b = pe::gBase, n = pe::gExponent;
        ASSERT_TRUE(std::abs(b) >= 2 && std::abs(b) <= 9) << b;
        ASSERT_TRUE(n == -3 || n == -2 || n == 0 || (n >= 2 && n <= pe::kMaxExponent[size_t(std::abs(b))]))
            << n;
        if (b < 0) {
            ASSERT_NE(n, -3);
        }
        exponents.insert(n);
        ASSERT_EQ(Choices[1], ValueText(b, n));
        ASSERT_EQ(CorrectChoice, 1);
        ASSERT_EQ(std::set<std::string>(Choices.begin() + 1, Choices.begin() + 5).size(), 4u);
    }
    EXPECT_TRUE(exponents.count(-3) && exponents.count(-2) && exponents.count(0) && exponents.count(7));
}

TEST(ExponentsModel, ChoicesOfTheNamedCases) {
    struct Case {
        int base, exponent;
        std::set<std::vector<std::string>> choices; // each possible set, by the neighbouring exponent
    };
    const Case cases[] = {
        {7, 0, {{"1", "7", "1/10", "1/7"}}},
        {-3, 2, {{"9", "-27", "1/9", "-1/27"}, {"9", "-3", "1/9", "-1/3"}}},
        {5, -2, {{"1/25", "1/125", "25", "125"}, {"1/25", "1/5", "25", "5"}}},
        {-2, -2, {{"1/4", "-1/8", "4", "-8"}, {"1/4", "-1/2", "4", "-2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base * 100 + c.exponent);
        std::set<std::vector<std::string>> seen;
        for (int16_t seed = 0; seed < 3000 && seen.size() < c.choices.size(); ++seed) {
            Pose(seed);
            if (pe::gBase == c.base && pe::gExponent == c.exponent)
                seen.insert({Choices[1], Choices[2], Choices[3], Choices[4]});
        }
        EXPECT_EQ(seen, c.choices);
    }
    pe::gBase = -3;
    pe::gExponent = 2;
    EXPECT_EQ(pe::ProblemText(), "(-3)^2^");
}

class ExponentsRun : public LessonRun {};

int16_t SeedOfFiveToTheMinusTwo() {
    int16_t seed = 0;
    for (Pose(seed); pe::gBase != 5 || pe::gExponent != -2; Pose(++seed)) {
    }
    return seed;
}

TEST_F(ExponentsRun, ANegativeExponentIsRewrittenAsAFractionAndSimplified) {
    const int16_t seed = SeedOfFiveToTheMinusTwo();
    gActivity = kActivityExamples;
    gRepeatExample = 1;
    gProblemSeed = seed;
    std::string said;
    testsupport::ScriptedStudent student;
    student.then(ContinueLogging([] { return platform::openBox().has_value(); }, said));
    student.answer(platform::vbNo);
    RunOnePass(PositiveAndNegativeExponentsLesson);
    SaveWindow("exponents_negative_example");
    // "5^-2^ = ?" from column 3: the "=" in column 8, so the answer lines start there.
    // "5^-2^ = ?" from column 3 puts the "=" in column 7: the answer lines start there, each
    // fraction's bar on the "=" row (the transcript notes the drawn dot as a blank cell).
    EXPECT_EQ(PanelRow(6).substr(2, 5), "5   =");
    EXPECT_EQ(PanelRow(7).substr(8, 2), "52");
    for (int row : {10, 14})
        EXPECT_EQ(PanelRow(row).substr(6, 2), "= ") << row;
    EXPECT_EQ(PanelRow(11).substr(8, 3), "5 5");
    EXPECT_EQ(PanelRow(15).substr(8, 2), "25");
    EXPECT_TRUE(Has(said, "Let's rewrite the expression using a positive exponent."));
    EXPECT_TRUE(Has(said, "And this is our final answer."));
    EXPECT_EQ(gActivity, kActivityPractice);
}

// The pixel columns that hold ink of the raised exponent after the base in column 3 of row 6.
std::vector<int> ExponentInkColumns() {
    const QImage image = frmPR->pnlLesson.image();
    const int top = testsupport::cellTop(6) - 6;
    std::vector<int> columns;
    for (int x = testsupport::cellLeft(4); x < testsupport::cellLeft(6); ++x)
        for (int y = top; y < top + gCellHeight; ++y)
            if (platform::raster::pixel(image, x, y) == platform::vbWhite) {
                columns.push_back(x);
                break;
            }
    return columns;
}

// 5 to the power -2, in the worked example and in a unit-test problem: the raised minus stands
// against the raised 2, so the two read as one exponent, and the "=" keeps its column.
TEST_F(ExponentsRun, TheRaisedMinusAndTwoStandTogether) {
    const int16_t seed = SeedOfFiveToTheMinusTwo();
    const auto example = [seed] {
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
    };
    const auto unitTestProblem = [seed] {
        gChapterTest = 1;
        gChapterTestStatus = 2;
        gTestFromMenu = -1;
        gActivity = kActivityUnitTest;
        gChapterTestNumProbs = 10;
        gChapterTestProbNum = 1;
        gChapterTestProbs[1][1] = "Positive and Negative Exponents";
        gChapterTestProbs[1][2] = std::to_string(seed);
    };
    const std::pair<const char*, std::function<void()>> passes[] = {{"example", example},
                                                                    {"unit_test", unitTestProblem}};
    for (const auto& [name, start] : passes) {
        SCOPED_TRACE(name);
        frametest::ResetWorld();
        start();
        std::vector<int> ink;
        testsupport::ScriptedStudent student;
        // The name is captured by value: Clang 14 cannot capture a structured binding.
        student.then([&, name = name] {
            const bool answering = AtAnswerWait();
            if (!answering && !AtPause()) return false;
            ink = ExponentInkColumns();
            SaveWindow(std::string("exponents_minus_two_") + name);
            if (answering)
                frmPR->picAnswer[1].click();
            else
                frmPR->cmdNavigate[kNavReturnToMenu].click();
            return true;
        });
        RunOnePass(PositiveAndNegativeExponentsLesson);
        ASSERT_TRUE(student.done());
        EXPECT_EQ(PanelRow(6).substr(2, 5), "5   =");
        // Two strokes of ink, the minus and the 2, with less than a quarter cell between them.
        ASSERT_GE(ink.size(), 2u);
        int gaps = 0, gap = 0;
        for (size_t i = 1; i < ink.size(); ++i)
            if (ink[i] - ink[i - 1] > 1) {
                ++gaps;
                gap = ink[i] - ink[i - 1] - 1;
            }
        EXPECT_EQ(gaps, 1);
        EXPECT_LE(gap, gCellWidth / 4);
    }
}

} // namespace
