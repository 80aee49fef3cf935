// Multiplying Fractions and Mixed Numbers: posed products and their choices over many seeds
// against std::gcd, the worked products on screen, and the lesson taught to a scripted student.
#include "lessons/unit05/Multiplying_Fractions_and_Mixed_Numbers.h"

#include "lessons/unit05/fraction_lesson_checks.h"

#include <gtest/gtest.h>

namespace mm = multiplying_mixed;
namespace fc = fraction_choices;
using namespace frametest;
using namespace unit05test;

namespace {

fc::Frac Product(const mm::Problem& p) {
    return Lowest(long(p.Num1 + p.Den1 * p.Whole1) * (p.Num2 + p.Den2 * p.Whole2), long(p.Den1) * p.Den2);
}

} // namespace

TEST(MultiplyingMixedSweep, AThousandSeedsPoseSoundProblemsAndChoices) {
    SweepSeeds(mm::GenerateProblem, mm::BuildChoices, [](const mm::Problem& p, const fc::FiveChoices& c) {
        ASSERT_TRUE(p.Whole1 >= 1 && p.Whole1 <= 3 && p.Whole2 >= 1 && p.Whole2 <= 3);
        ASSERT_NO_FATAL_FAILURE(ExpectProperInLowestTerms(p, 20));
        ExpectSoundChoices(c, Product(p));
    });
}

// 2 1/2 . 3 4/9 = 155/18: the near candidates lie within half a whole of 8, the far ones half a
// whole to one and a half above it, unless a repeat made them a proper fraction.
TEST(MultiplyingMixedSweep, CandidatesStandAroundTheWholePart) {
    for (int16_t seed = 0; seed < 50; ++seed) {
        SeedRandom(seed);
        const fc::FiveChoices c = mm::BuildChoices({2, 1, 2, 3, 4, 9});
        if (c.CorrectChoice == 1) {
            EXPECT_EQ(c.slot[1], (fc::Frac{155, 18}));
        }
        for (size_t j = 2; j <= 5; ++j) {
            const double v = double(c.slot[j].num) / c.slot[j].den;
            if (v < 1) continue;
            EXPECT_GE(v, j <= 3 ? 7.5 : 8.5) << j;
            EXPECT_LT(v, j <= 3 ? 8.5 : 9.5) << j;
        }
    }
}

TEST(MultiplyingMixedSweep, GreatestCommonFactorText) {
    EXPECT_EQ(mm::GcfText(372, 45, 3),
              "Yes, it can.  The greatest common factor of 372 and 45 is 3.  So we divide both numerator and "
              "denominator by 3.");
}

class MultiplyingMixedRun : public lessontest::LessonRun {};

TEST_F(MultiplyingMixedRun, ConceptExamplePracticeRetryAndExplanation) {
    const fractionrun::PracticeSeen seen =
        fractionrun::RunPractice(MultiplyingFractionsAndMixedNumbersLesson, "multiplying_mixed");
    ASSERT_TRUE(seen.finished);
    ASSERT_EQ(seen.conceptPauses.size(), 7u);
    EXPECT_NE(
        seen.conceptPauses.back().find("TO MULTIPLY TWO OR MORE MIXED NUMBERS\n1. Change the mixed numbers "
                                       "to\n   improper fractions.\n2. Multiply the numerators.\n"),
        std::string::npos)
        << seen.conceptPauses.back();
    EXPECT_NE(seen.exampleMessages.find("Let's make a copy of the problem for reference.|"),
              std::string::npos);
    EXPECT_NE(seen.exampleMessages.find("Let's rewrite the second mixed number as a fraction.|"),
              std::string::npos);
    ExpectPracticeKeptTheProblem(seen);
}

// The problem line's whole numbers stand clear of their bars and of the dot before the second one,
// and so does the worked product's whole part.
TEST_F(MultiplyingMixedRun, WholeNumbersStandClearOfTheirBarsAndSigns) {
    const auto seen = fractionrun::CheckWorkedWholeNumbers(MultiplyingFractionsAndMixedNumbersLesson, 7,
                                                           "multiplying_mixed");
    EXPECT_TRUE(seen.finished);
    EXPECT_EQ(seen.line, 3); // the two whole parts and the "?" of the answer
    EXPECT_EQ(seen.answer, 1);
}

// The worked line ends in the product as a mixed number in lowest terms.
TEST_F(MultiplyingMixedRun, WorkedProductsEndInTheMixedNumber) {
    std::vector<mm::Problem> problems;
    const auto lines = fractionrun::WorkedLines(MultiplyingFractionsAndMixedNumbersLesson, {3, 17, 256, 999},
                                                [&] { problems.push_back(mm::gProblem); });
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const fc::Frac f = Product(problems[i]);
        std::string tail = std::to_string(f.num / f.den) + "|";
        if (f.num % f.den) tail += std::to_string(f.num % f.den) + "|" + std::to_string(f.den) + "|";
        EXPECT_EQ(lines[i].substr(lines[i].size() - tail.size()), tail) << lines[i];
    }
}
