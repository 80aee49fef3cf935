// Positive and Negative Exponents: the powers over a thousand seeds against repeated
// multiplication (negative exponents as fractions), the choices of the cases the lesson names,
// and the worked example of a negative exponent.
#include "lessons/unit07/Positive_and_Negative_Exponents.h"

#include "engine/draw/activity.h"
#include "engine/text/glyphs.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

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
        ASSERT_TRUE(n == -3 || n == -2 || n == 0 || (n >= 2 && n <= pe::kMaxExponent[size_t(std::abs(b))])) << n;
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

TEST_F(ExponentsRun, ANegativeExponentIsRewrittenAsAFractionAndSimplified) {
    int16_t seed = 0;
    for (;; ++seed) {
        Pose(seed);
        if (pe::gBase == 5 && pe::gExponent == -2) break;
    }
    gActivity = 2;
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
    EXPECT_EQ(gActivity, 3);
}

} // namespace
